/*
 * Builds battle scopes over a meta root and checks which objects they share, how long those live,
 * and what the analytics builders report from them. A test makes the root context, equips the
 * chair, then adds a BattleContext beside a PlayerCore and a Level. Run state such as
 * BattleRunData is resolved through a scene's container, yet it is the same object for the next
 * scene and is replaced only after DisposeAlive. Both tests end by requiring that the root
 * collected no error lines.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "engine/core/Guid.h"
#include "engine/scene/AssetRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneSystem.h"
#include "game/Battle/LevelSpace/Level.h"
#include "game/Battle/Player/PlayerBoosterEffectsHolder.h"
#include "game/Battle/Player/PlayerCore.h"
#include "game/Battle/RunAnalytics/AnalyticsUIExtensions.h"
#include "game/Battle/RunRecord/BattleRunData.h"
#include "game/Battle/Units/IReviveController.h"
#include "game/Contexts/BattleContext.h"
#include "game/Contexts/BattleRunScope.h"
#include "game/Data/Idle/Parts/PartInventoryData.h"
#include "game/Progress/Equipment/EquipmentSystem/EquipmentModule.h"
#include "tests/game/Contexts/Support/MetaRootContext.h"

namespace {

// A chapter scene's scope over a scene with its player character and its level.
game::BattleContext& MakeBattleScope(const char* name) {
    // The player and the level exist before the context is added. The name prefix keeps scenes
    // apart: "Chapter1" gives "Chapter1Player" and "Chapter1Level".
    engine::SceneObject::Create(std::string(name) + "Player").AddComponent<game::PlayerCore>();
    engine::SceneObject::Create(std::string(name) + "Level").AddComponent<game::Level>();
    engine::SceneObject& object = engine::SceneObject::Create(name);
    // The scope must be built by the time AddComponent returns, as callers check IsBuilt or
    // resolve from its container straight away.
    return object.AddComponent<game::BattleContext>();
}

// The chair the player character reads its health from.
void EquipChair(engine::Container& root) {
    auto part = std::make_shared<game::PartInventoryData>(
        "Chair", game::PartType::Body, game::PartTier::Tier1, 0, std::string(), game::RarityType::Common,
        std::map<game::RarityType, std::string>(), engine::DateTime());
    part->SetLevelStats({{game::ParamType::MaxHealth, 100.0f}});
    // The item goes into the root's module, so a test calls this before it makes a battle scope.
    root.Resolve<game::EquipmentModule>().PutInSlot(
        game::EquipType::PartBody, game::UnStackableGameResourceItem(engine::Guid::NewGuid(), part));
}

TEST(BattleRunScopeTests, TheBattleScenesOfOneRunShareItsScopeUntilItIsDisposed) {
    root_test_support::MetaRootContext context;
    EquipChair(context.Root());
    engine::SceneSystem& scenes = context.World().Engine().Scenes();
    game::BattleContext& first = MakeBattleScope("Chapter1");
    ASSERT_TRUE(first.IsBuilt());
    game::BattleRunScope& run = game::BattleRunScope::GetOrCreate(scenes, context.World().Engine().Assets());
    // Addresses are compared: a repeated call must return the living scope, not an equal second
    // one.
    EXPECT_EQ(&run, &game::BattleRunScope::GetOrCreate(scenes, context.World().Engine().Assets()));
    EXPECT_EQ(run.GetObject().Name(), "BattleRunScope");

    // The 5 marks this record, so that a fresh one, which counts 0, can be told from it at the
    // end.
    auto& record = first.GetContainer().Resolve<game::BattleRunData>();
    record.numbersKilledEnemy = 5;
    auto& holder = first.GetContainer().Resolve<game::PlayerBoosterEffectsHolder>();
    // The battle scene has its own revive controller.
    (void)first.GetContainer().Resolve<game::IReviveController>();

    // The next chapter scene's scope sees the same run.
    game::BattleContext& second = MakeBattleScope("Chapter2");
    EXPECT_EQ(&second.GetContainer().Resolve<game::BattleRunData>(), &record);
    EXPECT_EQ(&second.GetContainer().Resolve<game::PlayerBoosterEffectsHolder>(), &holder);
    EXPECT_EQ(&run, &game::BattleRunScope::GetOrCreate(scenes, context.World().Engine().Assets()));

    // Back to the meta scene: the chapter scene goes, the run ends, the next run has a fresh record.
    engine::DestroyImmediate(first.GetObject());
    engine::DestroyImmediate(second.GetObject());
    // The first call finds a run to end, the second finds none and returns false. The references
    // run, record and holder must not be used from here on.
    EXPECT_TRUE(game::IBattleRunScope::DisposeAlive(scenes));
    EXPECT_FALSE(game::IBattleRunScope::DisposeAlive(scenes));
    // Building a battle scope is enough to start the next run; no explicit GetOrCreate is needed.
    game::BattleContext& next = MakeBattleScope("Chapter1Again");
    EXPECT_EQ(next.GetContainer().Resolve<game::BattleRunData>().numbersKilledEnemy, 0);
    EXPECT_TRUE(context.ErrorLines().empty());
}

// The analytics builders read the battle through the scope that resolved them.
TEST(BattleRunScopeTests, TheBattleScopesAnalyticsBuildersReadItsStats) {
    root_test_support::MetaRootContext context;
    EquipChair(context.Root());
    game::BattleContext& battle = MakeBattleScope("Chapter1");
    ASSERT_TRUE(battle.IsBuilt());
    auto& extensions = battle.GetContainer().Resolve<game::AnalyticsUIExtensions>();

    const game::AnalyticsParameters stats = extensions.GetStatParams();
    std::vector<std::string> keys;
    // Keys are gathered in iteration order, so the checks below fix the order of the parameters,
    // not just their presence.
    for (const auto& [key, value] : stats) keys.push_back(key);
    // Stops the test before begin() + 4 could pass the end; with five keys the last one is also
    // distinct from the first four.
    ASSERT_GE(keys.size(), 5u);
    EXPECT_EQ(std::vector<std::string>(keys.begin(), keys.begin() + 4),
              (std::vector<std::string>{"BattleNumber", "Mode", "core_id", "Wave"}));
    EXPECT_EQ(keys.back(), "DamageMultiplierLevel");
    EXPECT_EQ(stats.Find("ScrollingSpeedLevel"), nullptr) << "the lab's stat only in the lab";
    // Find gives a null pointer for an absent key, so this has to hold before the result is
    // dereferenced.
    ASSERT_NE(stats.Find("DamageLevel"), nullptr);
    EXPECT_EQ(*stats.Find("DamageLevel"), game::AnalyticsValue(-1)) << "no weapon, so no damage on offer";
    EXPECT_EQ(*stats.Find("Wave"), game::AnalyticsValue(1)) << "before the level's scenario starts";

    const game::AnalyticsParameters run = extensions.GetRunParameters(false);
    ASSERT_NE(run.Find("skill_build"), nullptr);
    // The build is one string of name_number pairs in a fixed order, all nine at 0 here; std::get
    // throws if the value holds another type.
    EXPECT_EQ(std::get<std::string>(*run.Find("skill_build")),
              "dmg_0,as_0,hp_0,critmulti_0,critchance_0,exp_0,gold_0,regen_0,dmgmulti_0");
    EXPECT_EQ(*run.Find("gadget_usage"), game::AnalyticsValue(0));
    EXPECT_TRUE(context.ErrorLines().empty());
}

}  // namespace
