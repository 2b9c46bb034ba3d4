/*
 * Checks that JSON documents turn into templates and scenes, and that failures name the document
 * and the place inside it. The fixture adds an in-memory source to the asset registry, and each
 * test writes documents into its map before asking the registry or scene manager to load them by
 * name. Templates are built once, kept in a scene that does not run, and copied by Instantiate or
 * by documents that name them. The later tests cover text assets and the source that reads from a
 * real folder.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <map>

#include "engine/scene/AssetRegistry.h"
#include "engine/scene/AssetSource.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneLoadOperation.h"
#include "engine/serialization/JsonErrors.h"
#include "tests/engine/math/MathTestSupport.h"
#include "tests/engine/scene/SceneTestSupport.h"
#include "tests/support/TempFolder.h"

using namespace engine;

namespace document_tests {

// Holds one field for each kind of value a document can fill: a number, a string, references to a
// transform, a component and an object, and a list of references.
class Gun : public Component {
public:
    float rate = 1;
    std::string label;
    Ref<Transform> muzzle;
    Ref<Gun> partner;
    Ref<SceneObject> bullet;
    std::vector<Ref<SceneObject>> targets;
    // The names passed here are the keys used under "fields" in the documents, so the two must
    // match.
    template <class V>
    void Visit(V& v) {
        v("rate", rate);
        v("label", label);
        v("muzzle", muzzle);
        v("partner", partner);
        v("bullet", bullet);
        v("targets", targets);
    }
};

// Has no Visit, so a document that gives it "fields" must be refused.
class Plain : public Component {};

// Asset files held in memory.
class MemorySource final : public IAssetSource {
public:
    // std::less<> lets find() take a string_view without building a string. The map is sorted by
    // path, which also puts the result of List in path order.
    std::map<std::string, std::string, std::less<>> files;
    // A missing file gives nullopt, which keeps it distinct from a file with empty text.
    std::optional<std::string> ReadText(std::string_view path) override {
        auto it = files.find(path);
        return it == files.end() ? std::nullopt : std::optional<std::string>(it->second);
    }
    std::vector<std::string> List(std::string_view folder) override {
        std::vector<std::string> paths;
        const std::string prefix = std::string(folder) + "/";
        for (const auto& [path, text] : files) {
            // Accepts direct entries and skips subfolders. For "Configs" the prefix has 8
            // characters: "Configs/Readme.txt" has no further slash and is listed, while
            // "Configs/Definitions/Shop.json" has one and is not.
            if (path.rfind(prefix, 0) == 0 && path.find('/', prefix.size()) == std::string::npos)
                paths.push_back(path);
        }
        return paths;
    }
};

}  // namespace document_tests

// The string is the name documents give as a component's "type".
ENGINE_REGISTER_COMPONENT(document_tests::Gun, "Test.Gun");
ENGINE_REGISTER_COMPONENT(document_tests::Plain, "Test.Plain");

using document_tests::Gun;

class SceneDocumentTests : public scene_tests::SceneFixture {
protected:
    SceneDocumentTests() {
        auto source = std::make_unique<document_tests::MemorySource>();
        // The address must be taken before the move, which leaves source null. Moving the
        // unique_ptr does not move the object it owns, so the pointer remains good while the
        // registry keeps the source.
        files = &source->files;
        Assets().AddSource(std::move(source));
    }
    AssetRegistry& Assets() { return world.Engine().Assets(); }
    // The message of the exception that loading template `name` throws, or "" when it does not.
    std::string LoadError(const char* name) {
        try {
            Assets().LoadTemplate(name);
        } catch (const JsonException& e) {
            return e.what();
        }
        return "";
    }

    // Points into the source owned by the registry; writing through it changes what the next read
    // returns, even in the middle of a test.
    std::map<std::string, std::string, std::less<>>* files = nullptr;
};

TEST_F(SceneDocumentTests, ATemplateDocumentBuildsObjectsComponentsAndReferences) {
    (*files)["Templates/Bullet.json"] = R"({"name": "Bullet", "components": [{"type": "Test.Plain"}]})";
    (*files)["Templates/Turret.json"] = R"({
        "name": "Turret", "layer": 8, "tag": "Enemy",
        "transform": {"position": {"x": 1, "y": 2, "z": 3}, "rotation": {"y": 90}, "scale": {"x": 2, "y": 2, "z": 2}},
        "components": [
            {"type": "Test.Gun", "fields": {"rate": 2.5, "label": "main", "muzzle": {"ref": "Barrel/Muzzle"},
             "partner": {"ref": "Barrel#1"}, "bullet": {"asset": "Bullet"},
             "targets": [{"ref": "."}, null, {"ref": "Barrel/Muzzle"}]}}
        ],
        "children": [
            {"name": "Barrel", "active": false,
             "components": [{"type": "Test.Gun"}, {"type": "Test.Gun", "enabled": false, "fields": {"label": "second"}}],
             "children": [{"name": "Muzzle", "transform": {"position": {"z": 1.5}}}]}
        ]
    })";
    SceneObject& turret = Assets().LoadTemplate("Turret");
    // The second load returns the same object, so a template has one stored instance.
    EXPECT_EQ(&turret, &Assets().LoadTemplate("Turret"));
    EXPECT_FALSE(turret.GetScene().IsRunning());
    EXPECT_EQ(turret.Layer(), 8);
    EXPECT_EQ(turret.Tag(), "Enemy");
    math_tests::ExpectNear(turret.GetTransform().LocalPosition(), {1, 2, 3});
    // The document gives just y for the rotation; the axes left out read as zero.
    math_tests::ExpectNear(turret.GetTransform().LocalEulerAngles(), {0, 90, 0});
    SceneObject& barrel = turret.GetChild(0);
    EXPECT_FALSE(barrel.ActiveSelf());
    Gun* gun = turret.GetComponent<Gun>();
    ASSERT_NE(gun, nullptr);
    EXPECT_EQ(gun->rate, 2.5f);
    EXPECT_EQ(gun->label, "main");
    // Inside a template, paths start below the root: "Barrel/Muzzle", without "Turret" in front.
    EXPECT_EQ(gun->muzzle.Get(), &barrel.GetChild(0).GetTransform());
    // The number after "#" counts from zero among components of the field's type, so "Barrel#1" is
    // the barrel's second Gun.
    EXPECT_EQ(gun->partner.Get(), barrel.GetComponents<Gun>()[1]);
    EXPECT_EQ(gun->partner->label, "second");
    EXPECT_FALSE(gun->partner->Enabled());
    // An asset reference points to the stored template itself, not to a copy.
    EXPECT_EQ(gun->bullet.Get(), &Assets().LoadTemplate("Bullet"));
    ASSERT_EQ(gun->targets.size(), 3u);
    // "." resolves to the turret here. The null entry after it keeps its place as an empty
    // reference, which is why the list still has three elements.
    EXPECT_EQ(gun->targets[0].Get(), &turret);
    EXPECT_FALSE(gun->targets[1]);

    // Copies remap inner references and keep those to other assets.
    SceneObject& copy = Instantiate(turret);
    Gun* copied = copy.GetComponent<Gun>();
    EXPECT_EQ(copy.Name(), "Turret(Clone)");
    EXPECT_TRUE(copy.GetScene().IsRunning());
    // The copied Gun must follow its muzzle into the copy; pointing at the template's muzzle would
    // tie it to an object that is not running.
    EXPECT_EQ(copied->muzzle.Get(), &copy.GetChild(0).GetChild(0).GetTransform());
    EXPECT_EQ(copied->bullet.Get(), gun->bullet.Get());
    EXPECT_EQ(copied->targets[0].Get(), &copy);
}

TEST_F(SceneDocumentTests, ErrorsNameTheDocumentAndThePathInsideIt) {
    (*files)["Templates/Unknown.json"] =
        R"({"children": [{"components": [{"type": "Test.Plain"}, {"type": "Nope"}]}]})";
    (*files)["Templates/WrongType.json"] =
        R"({"components": [{"type": "Test.Gun", "fields": {"rate": "fast"}}]})";
    (*files)["Templates/Dangling.json"] =
        R"({"components": [{"type": "Test.Gun", "fields": {"muzzle": {"ref": "Missing"}}}]})";
    (*files)["Templates/NoAsset.json"] =
        R"({"components": [{"type": "Test.Gun", "fields": {"bullet": {"asset": "Ghost"}}}]})";
    (*files)["Templates/NoComponent.json"] =
        R"({"components": [{"type": "Test.Gun", "fields": {"partner": {"ref": ".#1"}}}]})";
    (*files)["Templates/BadLayer.json"] = R"({"layer": 40})";
    (*files)["Templates/NotJson.json"] = R"({"name": )";
    (*files)["Templates/FieldsOnPlain.json"] =
        R"({"components": [{"type": "Test.Plain", "fields": {"x": 1}}]})";
    // Compared again after the failed loads, to show that half-built templates do not stay behind
    // in storage.
    const int stored = Scenes().AssetStorage().RootCount();

    // The indexes count from zero, so this is the second component of the first child.
    EXPECT_EQ(LoadError("Unknown"),
              "Templates/Unknown.json: children[0].components[1].type: unknown component type \"Nope\"");
    EXPECT_EQ(LoadError("WrongType"),
              "Templates/WrongType.json: components[0].fields.rate: expected a number, got a string");
    EXPECT_EQ(
        LoadError("Dangling"),
        "Templates/Dangling.json: components[0].fields.muzzle: no object at \"Missing\" in this document");
    EXPECT_EQ(LoadError("NoAsset"),
              "Templates/NoAsset.json: components[0].fields.bullet: no template asset named \"Ghost\"");
    // The object has one Gun, numbered 0, so ".#1" finds nothing. The document gives the object no
    // name, and the message calls it by the template's name.
    EXPECT_NE(LoadError("NoComponent")
                  .find("components[0].fields.partner: 'NoComponent' has no component number 1"),
              std::string::npos);
    EXPECT_EQ(LoadError("BadLayer"),
              "Templates/BadLayer.json: layer: a layer must be between 0 and 31, got 40");
    EXPECT_NE(LoadError("NotJson").find("Templates/NotJson.json"), std::string::npos);
    EXPECT_EQ(LoadError("FieldsOnPlain"),
              "Templates/FieldsOnPlain.json: components[0].fields: component type \"Test.Plain\" has no "
              "serialised fields");
    EXPECT_EQ(Scenes().AssetStorage().RootCount(), stored);
    // A missing asset is an exception from LoadTemplate but a plain null from TryLoadTemplate.
    EXPECT_THROW(Assets().LoadTemplate("Absent"), KeyNotFoundException);
    EXPECT_EQ(Assets().TryLoadTemplate("Absent"), nullptr);
}

TEST_F(SceneDocumentTests, ATemplateThatReachesItselfFailsInsteadOfRecursing) {
    (*files)["Templates/Loop.json"] =
        R"({"components": [{"type": "Test.Gun", "fields": {"bullet": {"asset": "Loop"}}}]})";
    // The bullet asks for the template that is still being built. Without a check for this, each
    // load would start another one.
    EXPECT_THROW(Assets().LoadTemplate("Loop"), Exception);
}

TEST_F(SceneDocumentTests, BuildersMakeTemplatesInCode) {
    int builds = 0;
    Assets().RegisterTemplateBuilder("Pool", [&builds](SceneObject& root) {
        ++builds;
        // The builder fills in the root it is handed; that root is named after the registered
        // template.
        SceneObject::Create("Slot", &root.GetTransform()).AddComponent<Gun>().rate = 4;
    });
    SceneObject& pool = Assets().LoadTemplate("Pool");
    Assets().LoadTemplate("Pool");
    // The second load is answered from the stored template, so the builder does not run again.
    EXPECT_EQ(builds, 1);
    EXPECT_EQ(pool.Name(), "Pool");
    EXPECT_FALSE(pool.GetScene().IsRunning());
    EXPECT_EQ(pool.GetComponentInChildren<Gun>()->rate, 4);
    // Instantiating a component copies the object it sits on and returns the matching component of
    // the copy, hence the name "Slot(Clone)".
    Gun& copy = Instantiate(*pool.GetComponentInChildren<Gun>());
    EXPECT_EQ(copy.rate, 4);
    EXPECT_EQ(copy.GetObject().Name(), "Slot(Clone)");
}

TEST_F(SceneDocumentTests, RectTransformsComeFromTheirOwnMember) {
    (*files)["Templates/Panel.json"] =
        R"({"rectTransform": {"anchorMin": {"x": 0, "y": 0}, "anchorMax": {"x": 1, "y": 1},
        "sizeDelta": {"x": -10, "y": -10}, "pivot": {"x": 0, "y": 1}, "anchoredPosition": {"x": 3, "y": 4}, "z": 2},
        "children": [{"name": "Label", "rectTransform": {"sizeDelta": {"x": 50, "y": 20}}}]})";
    SceneObject& panel = Assets().LoadTemplate("Panel");
    RectTransform* rect = panel.GetRectTransform();
    ASSERT_NE(rect, nullptr);
    EXPECT_EQ(rect->AnchorMax(), Vector2(1, 1));
    EXPECT_EQ(rect->Pivot(), Vector2(0, 1));
    EXPECT_EQ(rect->SizeDelta(), Vector2(-10, -10));
    EXPECT_EQ(rect->AnchoredPosition(), Vector2(3, 4));
    // The document's "z" sits beside anchoredPosition, which has two axes, and supplies the local
    // depth.
    EXPECT_EQ(rect->LocalPosition().z, 2);
    ASSERT_NE(panel.GetChild(0).GetRectTransform(), nullptr);
    EXPECT_EQ(panel.GetChild(0).GetRectTransform()->SizeDelta(), Vector2(50, 20));
}

TEST_F(SceneDocumentTests, SceneDocumentsLoadByNameAndReferenceAcrossRoots) {
    (*files)["Scenes/Arena.json"] = R"({"objects": [
        {"name": "Player", "components": [{"type": "Test.Gun", "fields": {"muzzle": {"ref": "Camera/Rig"}}}]},
        {"name": "Camera", "children": [{"name": "Rig"}]}
    ]})";
    scene_tests::LogCapture log;
    auto operation = Scenes().LoadScene("Arena");
    // LoadScene hands back an operation, and one frame is enough to complete it.
    world.Frames(1);
    ASSERT_TRUE(operation->IsDone());
    ASSERT_EQ(operation->Error(), nullptr);
    Scene& arena = Scenes().ActiveScene();
    EXPECT_EQ(arena.Name(), "Arena");
    ASSERT_EQ(arena.RootCount(), 2);
    Gun* gun = arena.GetRoot(0).GetComponent<Gun>();
    ASSERT_NE(gun, nullptr);
    EXPECT_TRUE(gun->IsActiveAndEnabled());
    // A scene has several roots, so its paths begin with a root's name. The Player refers to the
    // Camera listed after it, so references can be resolved only once the later objects exist.
    EXPECT_EQ(gun->muzzle.Get(), &arena.GetRoot(1).GetChild(0).GetTransform());

    (*files)["Scenes/Broken.json"] = R"({"objects": [{"components": [{"type": "Nope"}]}]})";
    auto broken = Scenes().LoadScene("Broken");
    world.Frames(1);
    // The JSON is well formed but its content is wrong, so LoadScene returns normally and the
    // failure shows up on the operation and in the log after the frame.
    EXPECT_NE(broken->Error(), nullptr);
    EXPECT_TRUE(log.Contains("Scenes/Broken.json: objects[0].components[0].type: unknown component type"));
    (*files)["Scenes/Garbled.json"] = "{";
    // Text that does not parse is reported by the LoadScene call itself, before there is an
    // operation to wait for.
    EXPECT_THROW(Scenes().LoadScene("Garbled"), JsonParseException);
}

TEST_F(SceneDocumentTests, ObjectsMayBeInstancesOfTemplatesWithTheirOwnChanges) {
    (*files)["Templates/Bullet.json"] = R"({"name": "Bullet"})";
    (*files)["Templates/Turret.json"] = R"({
        "name": "Turret", "layer": 8, "tag": "Enemy",
        "transform": {"position": {"x": 1, "y": 2, "z": 3}, "rotation": {"y": 90}, "scale": {"x": 2, "y": 2, "z": 2}},
        "components": [{"type": "Test.Gun", "fields": {"rate": 3, "muzzle": {"ref": "Barrel/Muzzle"},
                                                     "bullet": {"asset": "Bullet"}}}],
        "children": [{"name": "Barrel", "children": [{"name": "Muzzle"}]}]
    })";
    (*files)["Scenes/Range.json"] = R"({"objects": [
        {"template": "Turret"},
        {"template": "Turret", "name": "Left", "active": false, "layer": 3,
         "transform": {"position": {"x": -5, "y": 0, "z": 0}},
         "components": [{"type": "Test.Gun", "fields": {"partner": {"ref": "Turret"}, "muzzle": {"ref": "Left/Barrel/Muzzle"}}}],
         "children": [{"name": "Sight"}]},
        {"name": "Aim", "components": [{"type": "Test.Gun", "fields": {"muzzle": {"ref": "Left/Barrel/Muzzle"}}}]}
    ]})";
    auto operation = Scenes().LoadScene("Range");
    world.Frames(1);
    ASSERT_TRUE(operation->IsDone());
    ASSERT_EQ(operation->Error(), nullptr);
    Scene& range = Scenes().ActiveScene();
    ASSERT_EQ(range.RootCount(), 3);

    // Left out, everything is the template's; inner references point inside each copy.
    SceneObject& plain = range.GetRoot(0);
    EXPECT_EQ(plain.Name(), "Turret");
    EXPECT_EQ(plain.Layer(), 8);
    EXPECT_EQ(plain.Tag(), "Enemy");
    EXPECT_TRUE(plain.ActiveInHierarchy());
    math_tests::ExpectNear(plain.GetTransform().LocalPosition(), {1, 2, 3});
    Gun* gun = plain.GetComponent<Gun>();
    ASSERT_NE(gun, nullptr);
    EXPECT_EQ(gun->rate, 3);
    EXPECT_EQ(gun->muzzle.Get(), &plain.GetChild(0).GetChild(0).GetTransform());
    // The instance still points to the shared Bullet template, since only references inside the
    // copied tree are remapped.
    EXPECT_EQ(gun->bullet.Get(), &Assets().LoadTemplate("Bullet"));

    // Given members replace the template's, one by one; components and children are added.
    SceneObject& left = range.GetRoot(1);
    EXPECT_EQ(left.Name(), "Left");
    EXPECT_FALSE(left.ActiveSelf());
    EXPECT_EQ(left.Layer(), 3);
    EXPECT_EQ(left.Tag(), "Enemy");
    // The override gives a position and nothing else, so the rotation and scale checked next still
    // come from the template.
    math_tests::ExpectNear(left.GetTransform().LocalPosition(), {-5, 0, 0});
    math_tests::ExpectNear(left.GetTransform().LocalEulerAngles(), {0, 90, 0});
    math_tests::ExpectNear(left.GetTransform().LocalScale(), {2, 2, 2});
    const auto guns = left.GetComponents<Gun>();
    // The listed Gun is added to the one from the template and does not replace it, although the
    // types are the same.
    ASSERT_EQ(guns.size(), 2u);
    EXPECT_EQ(guns[0]->muzzle.Get(), &left.GetChild(0).GetChild(0).GetTransform());
    // As a reference in the scene, "Turret" means the first root, which took that name from its
    // template; it does not mean the template asset.
    EXPECT_EQ(guns[1]->partner.Get(), plain.GetComponent<Gun>());
    // The template's path was relative to its own root and the added component's path starts at
    // the scene's root "Left", yet both reach the same muzzle.
    EXPECT_EQ(guns[1]->muzzle.Get(), guns[0]->muzzle.Get());
    ASSERT_EQ(left.ChildCount(), 2);
    EXPECT_EQ(left.GetChild(1).Name(), "Sight");
    // Objects elsewhere in the scene can refer to parts that an instance brought in from its
    // template.
    EXPECT_EQ(range.GetRoot(2).GetComponent<Gun>()->muzzle.Get(), guns[0]->muzzle.Get());

    // The template itself is untouched.
    SceneObject& original = Assets().LoadTemplate("Turret");
    EXPECT_EQ(original.Name(), "Turret");
    // If the instance's additions had been applied to the stored template, it would now have two
    // Guns and two children.
    EXPECT_EQ(original.GetComponents<Gun>().size(), 1u);
    EXPECT_EQ(original.ChildCount(), 1);
}

TEST_F(SceneDocumentTests, AnInstanceOfAMissingOrBrokenTemplateFailsNamingIt) {
    (*files)["Templates/Broken.json"] = R"({"components": [{"type": "Nope"}]})";
    (*files)["Templates/Holder.json"] = R"({"children": [{"template": "Absent"}]})";
    (*files)["Templates/Wrapper.json"] = R"({"children": [{"template": "Broken"}]})";
    (*files)["Templates/Numbered.json"] = R"({"template": 4})";
    (*files)["Templates/Plain.json"] = R"({})";
    (*files)["Templates/Framed.json"] = R"({"template": "Plain", "rectTransform": {}})";
    EXPECT_EQ(LoadError("Holder"),
              "Templates/Holder.json: children[0].template: no template asset named \"Absent\"");
    // The outer document and path come first, followed by the inner template's own message, so the
    // reader can trace the failure through both files.
    EXPECT_NE(LoadError("Wrapper").find(
                  "Templates/Wrapper.json: children[0].template: the template does not build: "
                  "Templates/Broken.json: components[0].type: unknown component type"),
              std::string::npos);
    EXPECT_NE(LoadError("Numbered").find("Templates/Numbered.json: template:"), std::string::npos);
    // Even an empty rectTransform is refused, because the kind of transform is settled by the
    // template's root.
    EXPECT_EQ(LoadError("Framed"),
              "Templates/Framed.json: rectTransform: the template's root has a plain transform, not a rect "
              "transform");
    (*files)["Templates/Self.json"] = R"({"children": [{"template": "Self"}]})";
    // Here the loop runs through an instance in the children instead of an asset field, and it
    // must end in an error as well.
    EXPECT_THROW(Assets().LoadTemplate("Self"), Exception);
}

TEST_F(SceneDocumentTests, TextAssetsLoadByNameAndUnusedOnesAreForgotten) {
    (*files)["Configs/Definitions/Shop.json"] = R"([1])";
    (*files)["Configs/Definitions/Pets.json"] = R"([2])";
    (*files)["Configs/Readme.txt"] = "hello";
    // Text assets are asked for without their extension; the path member holds the full file name.
    auto shop = Assets().TryLoadText("Configs/Definitions/Shop");
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->text, "[1]");
    EXPECT_EQ(shop->path, "Configs/Definitions/Shop.json");
    EXPECT_EQ(Assets().TryLoadText("Configs/Readme")->Bytes(), "hello");
    EXPECT_EQ(Assets().TryLoadText("Configs/Nothing"), nullptr);
    auto all = Assets().LoadAllTexts("Configs/Definitions");
    ASSERT_EQ(all.size(), 2u);
    // Pets comes before Shop although Shop was written first, so the order follows the path.
    EXPECT_EQ(all[0]->name, "Configs/Definitions/Pets");
    // The asset is still held by shop, so the folder load hands out that same object instead of
    // reading it again.
    EXPECT_EQ(all[1].get(), shop.get());
    // Drops the last reference the test holds to Pets, while shop keeps its own asset in use.
    all.clear();

    (*files)["Configs/Definitions/Shop.json"] = R"([3])";
    (*files)["Configs/Definitions/Pets.json"] = R"([4])";
    // Both files were changed just before this, so the text read next reveals whether an asset was
    // kept or read again.
    Task<void> unload = Assets().UnloadUnusedAssets();
    EXPECT_TRUE(unload.IsCompleted());
    EXPECT_EQ(Assets().TryLoadText("Configs/Definitions/Shop")->text, "[1]") << "still held, so kept";
    EXPECT_EQ(Assets().TryLoadText("Configs/Definitions/Pets")->text, "[4]") << "unused, so read anew";
}

TEST(ContentFolderSourceTests, ReadsFilesUnderItsRootOnly) {
    testing_support::TempFolder folder;
    // The content folder sits one level down so that a real file can lie outside the source's
    // root. The folders must exist first, since ofstream does not create them.
    std::filesystem::create_directories(folder.Path() / "content" / "Templates");
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // source reads it.
    std::ofstream(folder.Path() / "content" / "Templates" / "A.json") << "{}";
    std::ofstream(folder.Path() / "secret.txt") << "no";
    ContentFolderSource source(folder.Path() / "content");
    EXPECT_EQ(source.ReadText("Templates/A.json"), "{}");
    EXPECT_EQ(source.ReadText("Templates/B.json"), std::nullopt);
    // Three ways of naming an existing file outside the root: a leading "..", a ".." behind a real
    // folder, and an absolute path. Joining an absolute path to the root with std::filesystem
    // would discard the root. Each must read as missing.
    EXPECT_EQ(source.ReadText("../secret.txt"), std::nullopt);
    EXPECT_EQ(source.ReadText("Templates/../../secret.txt"), std::nullopt);
    EXPECT_EQ(source.ReadText((folder.Path() / "secret.txt").string()), std::nullopt);
    // Listed paths include the folder and are relative to the root, so they can be passed straight
    // to ReadText.
    EXPECT_EQ(source.List("Templates"), (std::vector<std::string>{"Templates/A.json"}));
    // Listing a folder outside the root gives an empty result, not an exception.
    EXPECT_TRUE(source.List("..").empty());
}
