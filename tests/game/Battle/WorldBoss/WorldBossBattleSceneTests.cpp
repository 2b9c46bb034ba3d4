/*
 * Plays the world boss scene on simulated time and checks when card choices appear, what stands
 * still meanwhile and what is reported. The constructor sets up a player, a level and the battle
 * scene on top of the meta root context, with analytics going to a recorder. The tests advance the
 * world, pick cards in the window and read back the recorded events and the player's effects.
 * Spawner, pause manager and card service come from the scene's container, so scope has to stay
 * alive while they are used.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/messaging/IPublisher.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneSystem.h"
#include "game/Battle/EffectCards/IEffectCardService.h"
#include "game/Battle/LevelSpace/Level.h"
#include "game/Battle/Player/PlayerBoosterEffectsHolder.h"
#include "game/Battle/Player/PlayerCore.h"
#include "game/Battle/Units/Parameters/BoosterEffect.h"
#include "game/Battle/Units/PlayerEvents.h"
#include "game/Battle/WorldBoss/Data/WorldBossModeConfig.h"
#include "game/Battle/WorldBoss/WorldBossCardSpawner.h"
#include "game/Contexts/BattleContext.h"
#include "game/Core/App/Analytics/IAnalyticsProvider.h"
#include "game/Core/App/UI/UiWindowsManager.h"
#include "game/Data/Idle/Parts/PartInventoryData.h"
#include "game/Progress/Equipment/EquipmentSystem/EquipmentModule.h"
#include "game/Progress/Levels/Loading/IBattleRunScope.h"
#include "game/Progress/Levels/Loading/IdleLevelDataHolder.h"
#include "game/Progress/Levels/Pause/PauseManager.h"
#include "game/UI/EffectCards/WorldBoss/WorldBossBuffsWindow.h"
#include "tests/game/Battle/LevelSpace/LevelsTestDoubles.h"
#include "tests/game/Contexts/Support/MetaRootContext.h"

namespace {

using namespace game;

// The world boss's battle scene over the shipped configuration: its card moments come after their game
// time, each offers three cards of each pool and every pick is reported as "QuickBuff".
class WorldBossBattleSceneTests : public ::testing::Test {
protected:
    WorldBossBattleSceneTests()
        : context({.extra = [this](engine::ContainerBuilder& builder) {
              builder.RegisterInstance(analytics).As<IAnalyticsProvider>();
          }}) {
        context.World().Frames(1);
        engine::Container& root = context.Root();
        // The player's body part, with a MaxHealth of 100. It is equipped, and the mode set,
        // before the player and the scene are created, so both are in place when the battle is
        // built.
        auto part = std::make_shared<PartInventoryData>(
            "Chair", PartType::Body, PartTier::Tier1, 0, std::string(), RarityType::Common,
            std::map<RarityType, std::string>(), engine::DateTime());
        part->SetLevelStats({{ParamType::MaxHealth, 100.0f}});
        root.Resolve<EquipmentModule>().PutInSlot(EquipType::PartBody,
                                                  UnStackableGameResourceItem(engine::Guid::NewGuid(), part));
        root.Resolve<IdleLevelDataHolder>().Mode = LevelMode::WorldBoss;
        engine::SceneObject::Create("WorldBossPlayer").AddComponent<PlayerCore>();
        engine::SceneObject::Create("WorldBossLevel").AddComponent<Level>();
        // Comes last, once the player and the level exist; the frames after it let the scene
        // build, which the first test asserts.
        scope = &engine::SceneObject::Create("WorldBossScene").AddComponent<WorldBossBattleContext>();
        context.World().Frames(2);
    }
    ~WorldBossBattleSceneTests() override {
        // The windows first: the HUD reads the scene's services until it goes.
        engine::DestroyImmediate(Scene().Resolve<UiWindowsManager>().GetObject());
        // The windows were resolved through this scope's container, so it can go only after them.
        // The world used in the next step is still there, because members are destroyed after this
        // body.
        engine::DestroyImmediate(scope->GetObject());
        IBattleRunScope::DisposeAlive(context.World().Engine().Scenes());
    }

    engine::Container& Scene() { return scope->GetContainer(); }
    // A window object may exist without being shown, so finding one is not enough; null means no
    // choice is on screen.
    WorldBossBuffsWindow* OpenWindow() {
        auto* window = Scene().Resolve<UiWindowsManager>().Get<WorldBossBuffsWindow>();
        return window && window->GetObject().ActiveInHierarchy() ? window : nullptr;
    }
    // The effect names of one parameter of every "QuickBuff" sent.
    std::vector<std::string> Reported(const char* key) const {
        // Values keep the order of sending, so one index under different keys belongs to the same
        // pick, as long as each event carries the key. A value that is not a string makes std::get
        // throw.
        std::vector<std::string> values;
        for (const auto& event : analytics.events) {
            if (event.name != "QuickBuff") continue;
            for (const auto& [name, value] : event.parameters)
                if (name == key) values.push_back(std::get<std::string>(value));
        }
        return values;
    }
    bool PlayerHas(const std::string& effect) {
        for (const auto& booster : Scene().Resolve<PlayerBoosterEffectsHolder>().Effects())
            if (booster->Data().Id() == effect) return true;
        return false;
    }

    // Declared before context, whose initialiser registers it with the container: it has to be
    // built first and destroyed later.
    levels_test::RecordingAnalytics analytics;
    root_test_support::MetaRootContext context;
    WorldBossBattleContext* scope = nullptr;
};

TEST_F(WorldBossBattleSceneTests, TimedMomentsOfferThreeCardsPerPoolPausedWhileChosenAndReportQuickBuffs) {
    ASSERT_TRUE(scope->IsBuilt());
    const auto& config = Scene().Resolve<WorldBossModeConfig>();
    // The intervals are read from the configuration, so the test follows their values; only the
    // number of moments is fixed here.
    ASSERT_EQ(config.CardSelections.size(), 2u);
    auto& spawner = Scene().Resolve<WorldBossCardSpawner>();
    auto& pause = Scene().Resolve<PauseManager>();
    auto& service = Scene().Resolve<IEffectCardService>();

    // Nothing before the first moment's interval.
    context.World().Seconds(config.CardSelections[0].TimeInterval - 1);
    EXPECT_EQ(spawner.MomentsPublished(), 0);
    EXPECT_EQ(OpenWindow(), nullptr);
    // Goes from 1 s before the interval to 0.5 s past it.
    context.World().Seconds(1.5);
    ASSERT_EQ(spawner.MomentsPublished(), 1);
    WorldBossBuffsWindow* window = OpenWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(service.IsInProgress().Value());
    EXPECT_TRUE(pause.IsPause());
    // Game time stands still while the player chooses: the next moment does not come.
    context.World().Seconds(config.CardSelections[1].TimeInterval + 5);
    EXPECT_EQ(spawner.MomentsPublished(), 1);
    // Index 1 is the second card, so the choice must equal SecondBuff. A single pick closes this
    // moment, which therefore has one set.
    window->Pick(1);
    context.World().Frames(2);
    EXPECT_FALSE(service.IsInProgress().Value());
    EXPECT_FALSE(pause.IsPause());
    ASSERT_EQ(Reported("ChosenBuff").size(), 1u);
    EXPECT_EQ(Reported("ChosenBuff")[0], Reported("SecondBuff")[0]);
    EXPECT_TRUE(PlayerHas(Reported("ChosenBuff")[0]));

    // The second moment, counted from the first: one set per pool, in order, three distinct cards each.
    context.World().Seconds(config.CardSelections[1].TimeInterval + 0.5);
    ASSERT_EQ(spawner.MomentsPublished(), 2);
    // Looked up again, as the first choice has been closed since.
    window = OpenWindow();
    ASSERT_NE(window, nullptr);
    // The first pick only moves the window on to the set of index 1, with no frame needed; the
    // second pick ends the choice.
    window->Pick(0);
    EXPECT_EQ(window->ShownSet(), 1u);
    window->Pick(2);
    context.World().Frames(2);
    // One report from the first moment and two from the second: index 0 is the earlier pick, 1 the
    // attack set and 2 the defence set.
    ASSERT_EQ(Reported("ChosenBuff").size(), 3u);
    const std::vector<std::string> first = Reported("FirstBuff");
    const std::vector<std::string> second = Reported("SecondBuff");
    const std::vector<std::string> third = Reported("ThirdBuff");
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_EQ(std::set<std::string>({first[i], second[i], third[i]}).size(), 3u) << "set " << i;
    EXPECT_EQ(Reported("ChosenBuff")[1], first[1]);
    EXPECT_EQ(Reported("ChosenBuff")[2], third[2]);
    EXPECT_EQ(Reported("Mode"), (std::vector<std::string>(3, "WorldBoss")));
    // The defence pool's cards are not the attack pool's.
    const auto& attack = config.CardSelections[1].Sources[0]->Cards();
    for (const auto& card : attack) EXPECT_NE(card->EffectToApply().Effect->Id(), third[2]);
}

TEST_F(WorldBossBattleSceneTests, ThePlayersDeathEndsTheMomentsToCome) {
    auto& spawner = Scene().Resolve<WorldBossCardSpawner>();
    // Announced before any moment is due, so not even the first may come. The 60 s after it equal
    // the full countdown in WorldBossLevelScenarioTests, where 55 are left after 5.
    Scene().Resolve<engine::IPublisher<PlayerStartDeathEvent>>().Publish(PlayerStartDeathEvent{});
    context.World().Seconds(60);
    EXPECT_EQ(spawner.MomentsPublished(), 0);
    EXPECT_EQ(OpenWindow(), nullptr);
    EXPECT_TRUE(Reported("ChosenBuff").empty());
}

}  // namespace
