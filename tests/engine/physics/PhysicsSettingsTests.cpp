/*
 * Loads physics settings and scene templates from JSON and checks what they do to layer names, the
 * collision matrix, the grid and the components built from them. Some tests hand a document
 * straight to LoadSettings, another lets a new engine read it from its content folder, and the
 * last goes through the asset registry and Instantiate. They start from the layer names the shared
 * fixture has applied, so a successful load shows as replaced names and a failed one as names left
 * alone.
 */
#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <string>

#include "engine/core/Exceptions.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/AssetRegistry.h"
#include "engine/scene/AssetSource.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Instantiate.h"
#include "engine/serialization/Json.h"
#include "tests/engine/physics/PhysicsTestSupport.h"
#include "tests/support/TempFolder.h"

using namespace engine;

namespace physics_tests {

// A component with a layer mask field, as game components have.
class Aimer : public Component {
public:
    LayerMask targets;
    template <class V>
    void Visit(V& v) {
        v("targets", targets);
    }
};

}  // namespace physics_tests

// The string is what the templates below give as "type", so the two must stay the same. The class
// name is qualified because the macro stands outside its namespace.
ENGINE_REGISTER_COMPONENT(physics_tests::Aimer, "Test.Aimer");

class PhysicsSettingsTests : public physics_tests::PhysicsFixture {
protected:
    // Gives the message of the engine exception that the load throws, or an empty string when it
    // throws none. An empty result fails the searches in the caller, so a broken document that
    // loads without complaint is caught as well.
    std::string ErrorOf(const std::string& json) {
        try {
            Physics().LoadSettings(json, "Settings/Physics.json");
        } catch (const Exception& e) {
            return e.what();
        }
        return "";
    }
};

TEST_F(PhysicsSettingsTests, SettingsNameLayersAndTakePairsOutOfTheMatrix) {
    Physics().LoadSettings(R"({"layers": {"3": "Ground", "12": "LevelSection"},
                               "ignoredCollisions": [["LevelSection", "Ground"], ["Default", "Default"]]})",
                           "Settings/Physics.json");
    EXPECT_EQ(LayerMask::NameToLayer("LevelSection"), 12);
    // Layer 0 answers to "Default" though the document does not name it.
    EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
    EXPECT_FALSE(LayerMask::TryNameToLayer("Player").has_value()) << "the settings replace every name";
    // The document lists the pair once, as LevelSection then Ground, and both orders must come out
    // as not colliding. The pair of Default with itself covers a layer that ignores its own
    // members.
    EXPECT_FALSE(Physics().Layers().Collide(12, 3));
    EXPECT_FALSE(Physics().Layers().Collide(3, 12));
    EXPECT_FALSE(Physics().Layers().Collide(0, 0));
    EXPECT_TRUE(Physics().Layers().Collide(12, 0));
    // A mask has one bit per layer, so with only the pair 12 and 3 removed, layer 12 keeps every
    // bit but bit 3.
    EXPECT_EQ(Physics().Layers().CollisionMask(12), ~(1u << 3));
}

TEST_F(PhysicsSettingsTests, BrokenSettingsFailNamingTheDocumentAndWhatIsWrongAndChangeNothing) {
    struct Case {
        const char* json;
        const char* expected;
    };
    // Each row pairs a document with a piece of text its error must contain. They cover a pair
    // with an unknown layer, a layer number past the 32 bits of a mask, one name for two layers, a
    // name made of digits (which a mask in a document reads as a layer number), a zero cell size,
    // a list where an object belongs, and JSON that breaks off.
    const Case cases[] = {
        {R"({"layers": {"8": "Player"}, "ignoredCollisions": [["Player", "Enemies"]]})", "\"Enemies\""},
        {R"({"layers": {"40": "Far"}})", "40"},
        {R"({"layers": {"8": "A", "9": "A"}})", "\"A\""},
        {R"({"layers": {"8": "12"}})", "\"12\""},
        {R"({"cellSize": 0})", "cell size"},
        {R"({"layers": [1, 2]})", "layers"},
        {R"({"layers": )", "not valid JSON"},
    };
    for (const Case& c : cases) {
        const std::string error = ErrorOf(c.json);
        EXPECT_NE(error.find("Settings/Physics.json"), std::string::npos) << c.json << " -> " << error;
        EXPECT_NE(error.find(c.expected), std::string::npos) << c.json << " -> " << error;
        // Some rows name layer 8 properly before or beside their mistake. The fixture's "Enemy"
        // must still be there afterwards, so a load that fails halfway may not leave its names
        // behind.
        EXPECT_EQ(LayerMask::NameToLayer("Enemy"), kEnemy) << c.json;
    }
}

TEST_F(PhysicsSettingsTests, ASmallerCellSizeKeepsEveryColliderFindable) {
    SphereCollider& sphere = Sphere({10, 0, 10}, 1);
    BoxCollider& wall = Box(Vector3(0.0f), {60, 1, 1});
    // The colliders exist before the cell size changes, so the load has to keep them findable in
    // the new grid. The wall runs from x = -30 to 30, which is 120 cells of 0.5, and the query at
    // x = -25 looks near one end, far from its centre.
    Physics().LoadSettings(R"({"layers": {"9": "Enemy"}, "cellSize": 0.5})", "Settings/Physics.json");
    std::array<Collider*, 4> found{};
    ASSERT_EQ(Physics().OverlapSphereNonAlloc({10, 0, 10}, 0.5f, found), 1);
    EXPECT_EQ(found[0], &sphere);
    ASSERT_EQ(Physics().OverlapSphereNonAlloc({-25, 0, 0}, 0.5f, found), 1);
    EXPECT_EQ(found[0], &wall);
}

TEST_F(PhysicsSettingsTests, TheEngineReadsTheSettingsOfItsContent) {
    testing_support::TempFolder content;
    std::filesystem::create_directories(content.Path() / "Settings");
    // The stream is a temporary, so the file is written out and closed at the end of this
    // statement, before the engine below reads it.
    std::ofstream(content.Path() / "Settings" / "Physics.json") << R"({"layers": {"20": "Pickups"}})";
    EngineOptions options;
    options.contentFolder = content.Path();
    testing_support::HeadlessWorld other(options);
    EXPECT_EQ(LayerMask::NameToLayer("Pickups"), 20);

    // "Pickups" was layer 20 in the document before, but this one does not name it. Names from an
    // earlier load must not count, so building the engine has to throw.
    std::ofstream(content.Path() / "Settings" / "Physics.json", std::ios::trunc)
        << R"({"ignoredCollisions": [["Pickups", "Default"]]})";
    try {
        testing_support::HeadlessWorld broken(options);
        FAIL() << "no error";
    } catch (const ArgumentException& e) {
        EXPECT_NE(std::string(e.what()).find("\"Pickups\""), std::string::npos) << e.what();
    }
}

TEST_F(PhysicsSettingsTests, DocumentsGiveCollidersTheirShapeAndMasksByLayerName) {
    auto source = std::make_unique<testing_support::TempFolder>();
    std::filesystem::create_directories(source->Path() / "Templates");
    std::ofstream(source->Path() / "Templates" / "Target.json") << R"({
        "name": "Target", "layer": 9,
        "components": [
            {"type": "SphereCollider", "fields": {"radius": 2, "center": {"y": 1}}},
            {"type": "CapsuleCollider", "enabled": false, "fields": {"radius": 0.25, "height": 3, "direction": "Z"}},
            {"type": "RigidBody", "fields": {"isKinematic": true}},
            {"type": "Test.Aimer", "fields": {"targets": ["Enemy", "Walls", "5"]}}
        ]})";
    std::ofstream(source->Path() / "Templates" / "Broken.json") << R"({
        "name": "Broken", "components": [{"type": "Test.Aimer", "fields": {"targets": ["Enemies"]}}]})";
    AssetRegistry& assets = world.Engine().Assets();
    assets.AddSource(std::make_unique<ContentFolderSource>(source->Path()));

    SceneObject& copy = Instantiate(assets.LoadTemplate("Target"));
    std::array<Collider*, 4> found{};
    // The sphere's centre is at y = 1 and its radius is 2, so its top is at y = 3, where this
    // small query sits. Layer 9 of the template is the fixture's "Enemy".
    ASSERT_EQ(Physics().OverlapSphereNonAlloc({0, 3, 0}, 0.1f, found, LayerMask::GetMask({"Enemy"})), 1);
    EXPECT_EQ(found[0], copy.GetComponent<SphereCollider>());
    auto* capsule = copy.GetComponent<CapsuleCollider>();
    ASSERT_NE(capsule, nullptr);
    EXPECT_EQ(capsule->Direction(), CapsuleDirection::Z);
    EXPECT_FLOAT_EQ(capsule->Height(), 3.0f);
    EXPECT_TRUE(copy.GetComponent<RigidBody>()->IsKinematic());
    const LayerMask targets = copy.GetComponent<physics_tests::Aimer>()->targets;
    EXPECT_EQ(targets, LayerMask::GetMask({"Enemy", "Walls"}).With(5));
    // The mask is written in rising layer order, 5, 9, 10, and not in the document's order. Layer
    // 5 has no name, so it goes out as its number in quotes, the form it was read from.
    EXPECT_EQ(ToJson(targets), R"(["5","Enemy","Walls"])");

    // The unknown layer name has to fail when the template is loaded, without an Instantiate call.
    // The message must give both the template and the name.
    try {
        assets.LoadTemplate("Broken");
        FAIL() << "no error";
    } catch (const Exception& e) {
        const std::string message = e.what();
        EXPECT_NE(message.find("Broken"), std::string::npos) << message;
        EXPECT_NE(message.find("\"Enemies\""), std::string::npos) << message;
    }
}
