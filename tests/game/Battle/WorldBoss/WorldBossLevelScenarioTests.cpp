/*
 * Checks the world boss battle from its countdown text to what its end records. The fixture equips
 * a strong player, adds two tickets, places the boss's spawn point and builds the scene; the tests
 * advance with Play, which also picks the cards that would otherwise hold time still. Four endings
 * are compared, by time, by death, by disposal and after the event has closed, through the
 * processed damage, the tickets left and the WorldBossResult event.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/messaging/IPublisher.h"
#include "engine/messaging/ISubscriber.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneSystem.h"
#include "game/Battle/EffectCards/WorldBoss/WorldBossEvents.h"
#include "game/Battle/Enemies/Enemy.h"
#include "game/Battle/LevelSpace/Level.h"
#include "game/Battle/Player/PlayerCore.h"
#include "game/Battle/RunRecord/BattleRunData.h"
#include "game/Battle/Units/BoosterEvents.h"
#include "game/Battle/Units/DamageParams.h"
#include "game/Battle/Units/Health.h"
#include "game/Battle/Units/PlayerEvents.h"
#include "game/Battle/Units/SpawnPoint.h"
#include "game/Battle/WorldBoss/Data/WorldBossModeConfig.h"
#include "game/Battle/WorldBoss/WorldBossLevelScenario.h"
#include "game/Battle/WorldBoss/WorldBossModule.h"
#include "game/Contexts/BattleContext.h"
#include "game/Core/App/Analytics/IAnalyticsProvider.h"
#include "game/Core/App/Definitions/IDefinitionsProvider.h"
#include "game/Core/App/UI/UiWindowsManager.h"
#include "game/Data/Idle/Parts/PartInventoryData.h"
#include "game/Data/LevelData/WorldBossLevelData.h"
#include "game/Progress/Equipment/EquipmentSystem/EquipmentModule.h"
#include "game/Progress/GameResources/GameResourcesModule.h"
#include "game/Progress/Levels/Loading/IBattleRunScope.h"
#include "game/Progress/Levels/Loading/IdleLevelDataHolder.h"
#include "game/UI/Battle/HUD/WorldBoss/WorldBossHud.h"
#include "game/UI/EffectCards/WorldBoss/WorldBossBuffsWindow.h"
#include "tests/game/Battle/LevelSpace/LevelsTestDoubles.h"
#include "tests/game/Contexts/Support/MetaRootContext.h"

namespace {

using namespace game;

TEST(WorldBossCountdownTests, WholeSecondsRoundHalvesToEven) {
    struct Case {
        float remaining;
        std::int32_t shown;
    };
    // 2.5 and 3.5 are exact in binary, so they are true ties and go to the even neighbours 2 and
    // 4. -0.5 goes to 0, not -1, so a countdown just past its end still shows 0.
    for (const Case c :
         {Case{59.98f, 60}, Case{2.5f, 2}, Case{3.5f, 4}, Case{-0.5f, 0}, Case{0.4f, 0}, Case{6.0f, 6}})
        EXPECT_EQ(WorldBossLevelScenario::WholeSeconds(c.remaining), c.shown) << c.remaining;
}

TEST(WorldBossHudTests, TheLastFiveSecondsShowInTheEndColour) {
    const engine::Color red{1, 0, 0, 1};
    const std::string six = WorldBossHud::TimeText(6, red);
    // Searches for the start of any tag, since 6 is one above the limit; 5 and 0 are the two ends
    // of the coloured range.
    EXPECT_EQ(six.find('<'), std::string::npos) << six;
    for (const std::int32_t seconds : {5, 0}) {
        const std::string shown = WorldBossHud::TimeText(seconds, red);
        EXPECT_NE(shown.find("<color"), std::string::npos) << shown;
    }
}

// The shipped world boss level in a battle scene of its own: the boss on the level's start point, the
// countdown, the card moments picked as they come, and what the end records.
class WorldBossLevelScenarioTests : public ::testing::Test {
protected:
    WorldBossLevelScenarioTests()
        : context({.extra = [this](engine::ContainerBuilder& builder) {
              builder.RegisterInstance(analytics).As<IAnalyticsProvider>();
          }}) {
        context.World().Frames(1);
        engine::Container& root = context.Root();
        auto part = std::make_shared<PartInventoryData>(
            "Chair", PartType::Body, PartTier::Tier1, 0, std::string(), RarityType::Common,
            std::map<RarityType, std::string>(), engine::DateTime());
        // Enough health to last the full 60 s, as the time-out test needs a player who is not
        // killed first.
        part->SetLevelStats({{ParamType::MaxHealth, 100000.0f}});
        root.Resolve<EquipmentModule>().PutInSlot(EquipType::PartBody,
                                                  UnStackableGameResourceItem(engine::Guid::NewGuid(), part));
        root.Resolve<IdleLevelDataHolder>().Mode = LevelMode::WorldBoss;
        // Two tickets tell the cases apart: 1 left is a single spend, 2 is none, and 0 would be a
        // double one.
        wallet().Add(Ticket(), 2, Grade::Common, "test", false);
        engine::SceneObject::Create("WorldBossPlayer").AddComponent<PlayerCore>();
        engine::SceneObject& levelObject = engine::SceneObject::Create("WorldBossLevel");
        engine::SceneObject& pointObject = engine::SceneObject::Create("BossPoint");
        pointObject.GetTransform().SetPosition(engine::Vector3(0, 0, 6));
        auto& point = pointObject.AddComponent<SpawnPoint>();
        // The tag marks the point for the boss, which the first battle test expects at its z of 6.
        // Level data and points are set before the scene is created, so it starts with them.
        point.SetTags({EnemyTag::WorldBoss});
        level = &levelObject.AddComponent<Level>();
        level->SetData(&root.Resolve<IDefinitionsProvider>().Get<BaseLevelData>("Level_WorldBoss_1"));
        level->SetStartSpawnPoints({&point});
        scope = &engine::SceneObject::Create("WorldBossScene").AddComponent<WorldBossBattleContext>();
        context.World().Frames(2);
        // Each message adds one entry, so the size of processed would also show a battle recorded
        // twice.
        damages = Scene().Resolve<engine::ISubscriber<WorldBossDamageProcessed>>().Subscribe(
            [this](const WorldBossDamageProcessed& m) { processed.push_back(m.Damage); });
    }
    ~WorldBossLevelScenarioTests() override {
        // scope is null when a test has already torn the scene down, and must not be used then.
        // The run scope is disposed of in either case.
        if (scope) {
            engine::DestroyImmediate(Scene().Resolve<UiWindowsManager>().GetObject());
            engine::DestroyImmediate(scope->GetObject());
        }
        IBattleRunScope::DisposeAlive(context.World().Engine().Scenes());
    }

    engine::Container& Scene() { return scope->GetContainer(); }
    WorldBossLevelScenario& Scenario() {
        // A cast to a reference throws std::bad_cast if the level runs another scenario, so a
        // wrong set-up ends the test at once.
        return dynamic_cast<WorldBossLevelScenario&>(*level->LevelScenario());
    }
    GameResourcesModule& wallet() { return context.Root().Resolve<GameResourcesModule>(); }
    const GameResourceBase& Ticket() {
        return context.Root().Resolve<IDefinitionsProvider>().Get<GameResourceBase>("TicketWorldBoss_Res");
    }
    // Plays game time, picking the first card of every set a card moment opens.
    void Play(double seconds) {
        // Game time stands still while a set is open, so less than the given seconds may pass in
        // the battle. A moment with two sets takes two steps, one pick each. Tests that must reach
        // the end ask for more than is left, such as 60 when 55 remain.
        for (double played = 0; played < seconds; played += 0.5) {
            context.World().Seconds(0.5);
            auto* window = Scene().Resolve<UiWindowsManager>().Get<WorldBossBuffsWindow>();
            if (window && window->GetObject().ActiveInHierarchy()) window->Pick(0);
        }
    }
    static game::AnalyticsValue Param(const levels_test::RecordingAnalytics::Sent& event, const char* key) {
        for (const auto& [name, value] : event.parameters)
            if (name == key) return value;
        return {};
    }
    // The pointers lead into analytics.events, so the tests call this again at each use instead of
    // keeping them while more events may be added.
    std::vector<const levels_test::RecordingAnalytics::Sent*> Results() const {
        std::vector<const levels_test::RecordingAnalytics::Sent*> found;
        for (const auto& event : analytics.events)
            if (event.name == "WorldBossResult") found.push_back(&event);
        return found;
    }

    levels_test::RecordingAnalytics analytics;
    root_test_support::MetaRootContext context;
    Level* level = nullptr;
    WorldBossBattleContext* scope = nullptr;
    engine::Subscription damages;
    std::vector<float> processed;
};

TEST_F(WorldBossLevelScenarioTests, TheBossCannotDieAndTheBattleEndsByTimeWithItsDamageRecorded) {
    ASSERT_TRUE(scope->IsBuilt());
    WorldBossLevelScenario& scenario = Scenario();
    // Captured by reference, so it is declared before the subscription and outlives it.
    int finished = 0;
    auto onFinished = scenario.OnFinished.Subscribe([&finished] { ++finished; });
    Enemy* boss = scenario.WorldBoss();
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(boss->Tag(), EnemyTag::WorldBoss);
    EXPECT_FLOAT_EQ(boss->GetTransform().Position().z, 6.0f);

    Play(5);
    // Whole seconds hide the few frames run during set-up: 54.97 would still read 55.
    EXPECT_EQ(scenario.RemainingSeconds().Value(), 55);
    // A hit far above its health leaves the boss standing and counts whole.
    const float before = Scene().Resolve<BattleRunData>().DamageDealt.Value();
    const float health = boss->Health()->Value();
    DamageParams hit;
    hit.AppliedDamage = health * 10;
    hit.UnclampedDamage = health * 10;
    boss->Health()->SetDamage(hit);
    EXPECT_TRUE(boss->IsAlive());
    EXPECT_NEAR(Scene().Resolve<BattleRunData>().DamageDealt.Value() - before, health * 10, 1.0f);

    Play(60);
    EXPECT_TRUE(scenario.IsFinished());
    EXPECT_EQ(scenario.RemainingSeconds().Value(), 0);
    EXPECT_EQ(scenario.Reason(), WorldBossLevelScenario::FinishReason::TimeOut);
    EXPECT_EQ(finished, 1);
    const float damage = Scene().Resolve<BattleRunData>().DamageDealt.Value();
    // The message, the stored maximum and the result event must all carry the same total. This is
    // the first battle on a fresh root, so its total is also the maximum.
    ASSERT_EQ(processed.size(), 1u);
    EXPECT_FLOAT_EQ(processed[0], damage);
    EXPECT_FLOAT_EQ(context.Root().Resolve<WorldBossModule>().GetMaxDamage(), damage);
    EXPECT_EQ(wallet().Count(Ticket().Id()), 1) << "one ticket for the battle";
    ASSERT_EQ(Results().size(), 1u);
    EXPECT_EQ(std::get<std::int32_t>(Param(*Results()[0], "DefeatReason")), 0);
    EXPECT_FLOAT_EQ(std::get<float>(Param(*Results()[0], "Damage")), damage);
}

TEST_F(WorldBossLevelScenarioTests, ADeathEndsTheBattleWithoutTheWinButRecordsAndPays) {
    WorldBossLevelScenario& scenario = Scenario();
    int finished = 0;
    auto onFinished = scenario.OnFinished.Subscribe([&finished] { ++finished; });
    Play(10);
    // About 50 s are still on the countdown, so only the death can end the battle here.
    Scene().Resolve<engine::IPublisher<PlayerStartDeathEvent>>().Publish(PlayerStartDeathEvent{});
    context.World().Frames(2);
    EXPECT_TRUE(scenario.IsFinished());
    EXPECT_EQ(scenario.Reason(), WorldBossLevelScenario::FinishReason::Death);
    // OnFinished stays silent on a death, unlike on a time-out, while damage, ticket and result
    // are handled alike. DefeatReason tells the two apart: 1 here, 0 there.
    EXPECT_EQ(finished, 0);
    EXPECT_EQ(processed.size(), 1u);
    EXPECT_EQ(wallet().Count(Ticket().Id()), 1);
    ASSERT_EQ(Results().size(), 1u);
    EXPECT_EQ(std::get<std::int32_t>(Param(*Results()[0], "DefeatReason")), 1);
}

TEST_F(WorldBossLevelScenarioTests, ABattleLeftByDisposalRecordsAndSpendsNothing) {
    Play(10);
    engine::DestroyImmediate(Scene().Resolve<UiWindowsManager>().GetObject());
    engine::DestroyImmediate(scope->GetObject());
    // Keeps the fixture's destructor from destroying the scene a second time.
    scope = nullptr;
    context.World().Frames(2);
    EXPECT_TRUE(processed.empty());
    // The wallet belongs to the root, not to the scene, so it can still be read.
    EXPECT_EQ(wallet().Count(Ticket().Id()), 2);
    EXPECT_TRUE(Results().empty());
}

TEST_F(WorldBossLevelScenarioTests, ABattleThatOutlivesTheEventSpendsNoTicket) {
    Play(10);
    // The event closes before the time is up (its last open day ends): no weekday stays open.
    auto& config = const_cast<WorldBossModeConfig&>(Scene().Resolve<WorldBossModeConfig>());
    // Changed in mid-battle on the instance the scene resolves, so the test shows that the open
    // days are looked at when the battle ends, not only when it starts.
    config.ActivationLock.Days.clear();
    Play(60);
    EXPECT_TRUE(Scenario().IsFinished());
    EXPECT_TRUE(processed.empty()) << "the damage is dropped";
    EXPECT_EQ(wallet().Count(Ticket().Id()), 2) << "and so is the ticket's spend";
    // The result event is still sent: a closed event holds back the damage message and the ticket,
    // not the analytics.
    EXPECT_EQ(Results().size(), 1u);
}

}  // namespace
