/*
 * Checks the booster content on disk: a booster definition that names a template must name one
 * that exists and carries the component its effect needs. The fixture reads the definitions and
 * the skills they mention, links them together, and builds the templates under their file names.
 * The test then walks the definitions, picks the check by their data type and looks the template
 * up by name. A wrong name in the content thus fails here, with the definition's id in the
 * message.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/scene/SceneDocument.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneSystem.h"
#include "engine/serialization/JsonValue.h"
#include "game/Battle/Boosters/BoosterApplyingArea/BoosterApplyingAreaRadial.h"
#include "game/Battle/Boosters/Data/ApplyingBoosters/SpawnBoosterApplyingAreaOnHitBoosterData.h"
#include "game/Battle/Boosters/Data/Spawning/SpawnBoosterData.h"
#include "game/Battle/DamageAreas/OverridableDamageAreaHub.h"
#include "game/Battle/Projectiles/BallisticBullet.h"
#include "game/Battle/Projectiles/Projectile.h"
#include "game/Core/App/Definitions/DefinitionType.h"
#include "game/Core/App/ResourceSystem/TypeRegistry.h"
#include "game/Data/Booster/ProjectileBoosters/ExplosionOnHitBoosterData.h"
#include "game/Data/Booster/ProjectileBoosters/WeaponProjectileBoosterData.h"
#include "tests/game/Battle/Units/Support/BattleSandbox.h"
#include "tests/game/Battle/Units/Support/UnitsTestContext.h"
#include "tests/support/TempFolder.h"

using namespace game;

namespace {

// Binary mode keeps the bytes as they are on disk, without newline conversion. A file that cannot
// be opened gives an empty string, so such trouble surfaces later, at the parsing.
std::string ReadText(const std::filesystem::path& path) {
    std::ifstream stream(path, std::ios::binary);
    std::ostringstream text;
    text << stream.rdbuf();
    return text.str();
}

// The shipped booster definitions and the booster templates, read as the game reads them.
struct BoosterContentTests : testing::Test {
    // The context is a member and exists before this body runs, which the definition store and the
    // current scene system used below rely on. Definitions are added first and linked afterwards,
    // and then the templates are built. An exception thrown here fails the test before its body
    // starts.
    BoosterContentTests() {
        const std::filesystem::path content = testing_support::SourceRoot() / "content";
        std::vector<std::filesystem::path> files;
        for (const auto& entry : std::filesystem::directory_iterator(content / "Configs/Boosters"))
            files.push_back(entry.path());
        // With the skills the boosters name (only those: the others name weapons not loaded here).
        std::set<std::filesystem::path> skills;
        // Skill paths are gathered in a set, so a skill named by several boosters is loaded once.
        // They are appended after the loop, because growing the vector during it would invalidate
        // its iterators.
        for (const std::filesystem::path& file : files) {
            const std::string text = ReadText(file);
            for (const std::string& id : units_test::SkillIdsNamedIn(text))
                skills.insert(content / "Configs/Skills" / (id + ".json"));
        }
        files.insert(files.end(), skills.begin(), skills.end());
        for (const std::filesystem::path& file : files) {
            const std::string text = ReadText(file);
            const engine::JsonDocument document = engine::JsonDocument::Parse(text, file.filename().string());
            const std::string tag(document.Root().Get("$type").AsString());
            // The cast gives null both for a tag that is not registered and for a registered type
            // that is not a definition type, so one check covers the two.
            const auto* type = dynamic_cast<const DefinitionType*>(TypeRegistry::FindEither(tag, tag));
            if (!type) throw engine::FormatException(file.filename().string() + ": unknown type " + tag);
            // The id is the file name without its extension: Foo.json becomes Foo. Other content
            // refers to the definition by this id, so renaming a file changes it.
            const std::string id = file.stem().string();
            context.Definitions().Add(id, type->ReadDataAsset(text, id, file.filename().string()));
        }
        // Linking has to wait until all the definitions are in. Directory order is unspecified, so
        // a definition may refer to one that is added after it.
        IDefinitionWithReferences::LinkAll(context.Definitions());
        for (const auto& entry : std::filesystem::directory_iterator(content / "Templates/Boosters")) {
            const engine::JsonDocument document =
                engine::JsonDocument::Parse(ReadText(entry.path()), entry.path().filename().string());
            // Templates are keyed by file name without extension too, the form in which the
            // booster data names them.
            templates[entry.path().stem().string()] = &engine::SceneDocument::BuildTemplate(
                document.Root(), engine::SceneSystem::Current().AssetStorage(), entry.path().stem().string(),
                nullptr);
        }
    }
    // Gives null both when there is no template of that name and when the template lacks the
    // component, so a single null check in the test catches either mistake.
    template <class T>
    const T* Component(const std::string& name) {
        const auto found = templates.find(name);
        return found == templates.end() ? nullptr : found->second->GetComponent<T>();
    }

    units_test::UnitsTestContext context;
    // Plain pointers to the built templates; nothing in this struct deletes them.
    std::map<std::string, engine::SceneObject*> templates;
};

}  // namespace

TEST_F(BoosterContentTests, EverySpawningDefinitionNamesATemplateOfTheKindItSpawns) {
    int checked = 0;
    for (const ILazyDefinition* lazy : context.Definitions().GetAll()) {
        // The store also holds the skills loaded for the links. Whatever is not booster effect
        // data is passed over here.
        const auto* data = dynamic_cast<const BoosterEffectData*>(lazy);
        if (!data) continue;
        const std::string& id = data->Id();
        // The first matching type decides, so a definition gets one kind of check. A new data type
        // that spawns something needs a branch of its own, or it falls to the last one and goes
        // unchecked.
        if (const auto* p = dynamic_cast<const WeaponProjectileBoosterDataBase*>(data)) {
            EXPECT_NE(Component<Projectile>(p->Projectile), nullptr) << id;
        } else if (const auto* g = dynamic_cast<const BallisticProjectileWithChanceBoosterData*>(data)) {
            EXPECT_NE(Component<BallisticBullet>(g->BallisticBullet), nullptr) << id;
        } else if (const auto* e = dynamic_cast<const ExplosionOnHitBoosterData*>(data)) {
            // An effect has to exist as a template, but no particular component is asked of it.
            EXPECT_TRUE(templates.contains(e->VFX)) << id;
        } else if (const auto* a = dynamic_cast<const SpawnBoosterApplyingAreaOnHitBoosterData*>(data)) {
            const auto* area = Component<BoosterApplyingAreaRadial>(a->Area);
            // An assertion and not an expectation, because the next line reads through the
            // pointer. It ends the whole test, so definitions after this one are not looked at.
            ASSERT_NE(area, nullptr) << id;
            EXPECT_TRUE(area->_area) << id;
        } else if (const auto* r = dynamic_cast<const MultiSpawnDamageAreaBoosterData*>(data)) {
            EXPECT_NE(Component<OverridableDamageAreaHub>(r->DamageAreaHub), nullptr) << id;
            // An empty size table would leave no tier with a size, even if the hub template itself
            // is right.
            EXPECT_GT(r->SizeByTier.Count(), 0) << id;
        } else if (const auto* t = dynamic_cast<const EnemyDamageAreaHubBoosterData*>(data)) {
            EXPECT_NE(Component<OverridableDamageAreaHub>(t->AreaHubPrefab()), nullptr) << id;
        } else {
            // Skips the counter below, so effects that match none of the types do not count as
            // checked.
            continue;
        }
        ++checked;
    }
    // Guards against passing for lack of work: if no definition matched a branch, no check would
    // run and none could fail.
    EXPECT_GE(checked, 7);
}
