/*
 * Checks what a run starts with: how a chapter is chosen from the mode, level and best wave, how
 * its amounts are displayed, and how they are handed over in battle. The controller computes the
 * values and stores them in the level data holder; the applier later takes them from that holder,
 * gives experience and coins, and clears it. The fixture wires real statistics and scaling to
 * small made-up chapters, while the battle's intake is replaced by a recorder. The values must be
 * set before they are applied, and they are given once.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/di/ContainerBuilder.h"
#include "game/Battle/RunRecord/Experience/IdleExperienceController.h"
#include "game/Battle/RunRecord/Experience/InitialResourceApplier.h"
#include "game/Battle/RunRecord/Experience/InitialResourceController.h"
#include "game/Battle/RunRecord/ResourceController/IBattleResourceController.h"
#include "game/Battle/Units/LazyPlayer.h"
#include "game/Data/GameResources/ResourceDefinitions.h"
#include "game/Data/Idle/Chapters/IdleChapterConfig.h"
#include "game/Progress/GameResources/ResourceScaling/IResourceScaler.h"
#include "game/Progress/GameResources/ResourceScaling/ResourceScalerFactory.h"
#include "game/Progress/GameResources/ResourceScaling/ResourceScalingModule.h"
#include "game/Progress/GameResources/ResourceScaling/ResourceScalingService.h"
#include "game/Progress/LevelPassStatistic/LevelPassStatisticModule.h"
#include "game/Progress/Levels/Loading/IdleLevelDataHolder.h"
#include "game/Progress/Levels/Loading/LoadingConfig.h"
#include "tests/game/Battle/Units/Support/TestBoosters.h"
#include "tests/game/Battle/Units/Support/UnitsTestContext.h"
#include "tests/game/Progress/ChallengeModes/Support/ChapterListChallengeModes.h"

using namespace game;
using namespace units_test;

namespace {

// Coins of a scene that pays 1.3715 times the base.
class CoinsTimes final : public GenericResourceScalerBase<CoinsResource> {
public:
    // Changes the amount in place, so the scaled value is read from the caller's own variable. The
    // factor gives a fraction on purpose-sized amounts: 300 becomes 411.45.
    void Scale(double& count) override { count *= 1.3715; }
};

// What reaches the battle's intake.
class RecordingBattleResources final : public IBattleResourceController {
public:
    // The source is stored as a string because the argument is a view, whose text may be gone by
    // the time the test looks at it.
    struct Added {
        const GameResourceBase* resource;
        float count;
        std::string source;
        bool sendEvent;
        bool isAlreadyScaled;
    };
    // The applier is expected to use the overload taking a resource and a count. A call to either
    // of the other two fails the test.
    void Add(const ResourceRewardData&, std::string_view) override { ADD_FAILURE(); }
    void Add(const GameResourceBase& resource, float count, std::string_view source, bool sendEvent,
             bool isAlreadyScaled) override {
        added.push_back({&resource, count, std::string(source), sendEvent, isAlreadyScaled});
    }
    void Add(std::span<const RewardWrapper>, std::string_view) override { ADD_FAILURE(); }
    // The remaining members exist to satisfy the interface; they record nothing, and the count
    // always reads 0.
    void AddUncollectedDrop(const GameResourceBase&, float) override {}
    void CollectDrops() override {}
    void OnDropCollected(const GameResourceBase&, float) override {}
    float GetResourceCount(const GameResourceBase&) const override { return 0; }
    std::vector<Added> added;
};

// Builds the objects from the bottom up: definitions, chapters, player, container, then the
// modules that depend on them. Tests use the finished parts and mostly set just the best wave
// reached.
struct InitialResourcesTests : testing::Test {
    InitialResourcesTests() {
        coins = &context.Definitions().Add<CoinsResource>("Coins_Res");
        exp = &context.Definitions().Add<ExperienceResource>("Exp_Res");
        followers = &context.Definitions().Add<FollowersResources>("Followers_Res");
        // Three main chapters of 10 waves starting with more the further they are.
        for (int i = 0; i < 3; ++i)
            main.Chapters.push_back(MainChapter("Main" + std::to_string(i), 10, 100 * (i + 1)));
        // Challenge levels of 5 waves.
        for (int i = 0; i < 4; ++i)
            challenge.Chapters.push_back(ChallengeChapter("Boss" + std::to_string(i), 5, 1000 * (i + 1)));
        // The loading config refers to the chapter lists by pointer, so both must stay alive as
        // long as it is used; they are members of the same fixture.
        loading.MainChapters = &main;
        loading.BossRushChapters = &challenge;

        player = &context.SpawnPlayer();
        // A bonus of 25 percent gives the player an experience modifier of 1.25, which turns 3000
        // into 3750 and 2000 into 2500.
        auto& bonus =
            ParamDefinition(context, "ExpBonus", ParamType::ExperienceModifier, ModificatorType::Pct, 0.25f);
        player->AddEffect(&bonus, 1, EquipType::None);

        engine::ContainerBuilder builder;
        builder.RegisterInstance(*player).As<IPlayer>();
        // The state is registered as an existing instance, so the statistic module works on the
        // fixture's own object and a test can clear its data directly.
        builder.RegisterInstance(statisticState);
        // Registered under the base type, which is the type the coin scaler is looked up by.
        builder.RegisterInstance(coinsTimes).As<GenericResourceScalerBase<CoinsResource>>();
        scope = builder.Build();
        lazyPlayer = std::make_unique<LazyPlayer>(*scope);
        lazyState = std::make_unique<LazyState<LevelPassStatisticState>>(*scope);
        statistic = std::make_unique<LevelPassStatisticModule>(
            *lazyState, context.Publisher<NewWaveReachedEvent>(), context.Publisher<LevelPassedEvent>());
        challengeModes = std::make_unique<challenge_test_support::ChapterListChallengeModes>(loading);
        factory = std::make_unique<ResourceScalerFactory>(*scope);
        service = std::make_unique<ResourceScalingService>(scaling, factory.get());
        // Initialization comes last, once the container holds the scaler and the factory can reach
        // it.
        service->Initialize();
    }
    // The destructor's body runs before any member is destroyed, so the service is disposed while
    // the scaling module, factory and container still exist.
    ~InitialResourcesTests() override { service->Dispose(); }

    // Only the number of waves matters to these tests, so the waves are left with default
    // contents. The definitions keep the level, which is why a chapter can hold its address.
    const IdleLevelData& Level(const std::string& name, int waves) {
        auto& level = context.Definitions().Add<IdleLevelData>(name);
        level.Waves.resize(static_cast<std::size_t>(waves));
        return level;
    }
    // A campaign chapter of `waves` waves whose runs start with `n` coins and 10n experience.
    MainChapterData MainChapter(const std::string& name, int waves, int n) {
        MainChapterData chapter;
        chapter.LevelData = &Level(name, waves);
        // Despite the wording of these two fields, they are what a run in this same chapter starts
        // with: 100 coins and 1000 experience for the first one.
        chapter.CoinsForNextChapter = n;
        chapter.ExpForNextChapter = 10 * n;
        return chapter;
    }
    // A challenge chapter whose runs start with `startExp` experience and no coins.
    ChallengeChapterData ChallengeChapter(const std::string& name, int waves, int startExp) {
        ChallengeChapterData chapter;
        chapter.LevelData = &Level(name, waves);
        chapter._expStartCount = startExp;
        return chapter;
    }

    // The player is passed as a pointer because a scene may have none; nullptr then leaves
    // experience unmodified. The controllers returned share the fixture's holder, so values set
    // through one are visible to another.
    InitialResourceController Controller(LazyPlayer* withPlayer) {
        return InitialResourceController(loading, *challengeModes, *statistic, scaling, holder, withPlayer);
    }

    // Declaration order fixes the lifetimes: the context and container outlive the lazy wrappers
    // and modules built on them, and the service goes before the scaling module and factory it
    // uses.
    UnitsTestContext context;
    const CoinsResource* coins = nullptr;
    const ExperienceResource* exp = nullptr;
    const FollowersResources* followers = nullptr;
    MainChaptersConfig main;
    ChallengeChaptersConfig challenge;
    LoadingConfig loading;
    PlayerCore* player = nullptr;
    LevelPassStatisticState statisticState;
    CoinsTimes coinsTimes;
    std::unique_ptr<engine::Container> scope;
    std::unique_ptr<LazyPlayer> lazyPlayer;
    std::unique_ptr<LazyState<LevelPassStatisticState>> lazyState;
    std::unique_ptr<LevelPassStatisticModule> statistic;
    std::unique_ptr<challenge_test_support::ChapterListChallengeModes> challengeModes;
    ResourceScalingModule scaling;
    std::unique_ptr<ResourceScalerFactory> factory;
    std::unique_ptr<ResourceScalingService> service;
    // The meeting point of both halves: the controller writes initial values here, and the applier
    // reads and clears them.
    IdleLevelDataHolder holder;
};

}  // namespace

TEST_F(InitialResourcesTests, TheChapterIsTheChallengeLevelsOrThatOfTheBestWaveReached) {
    InitialResourceController controller = Controller(lazyPlayer.get());
    struct Case {
        LevelMode mode;
        std::int32_t lvl;
        std::int32_t bestWave;  // -1: the mode was never played
        std::int32_t coins;
        std::int32_t exp;
    };
    const std::vector<Case> cases = {
        {LevelMode::Main, 0, -1, 100, 1000},   // a new player starts in the first chapter
        {LevelMode::Main, 0, 9, 100, 1000},    // the last wave of chapter 1
        {LevelMode::Main, 0, 10, 200, 2000},   // the first of chapter 2
        {LevelMode::Main, 3, 25, 300, 3000},   // the level plays no part outside the challenges
        {LevelMode::Main, 0, 400, 300, 3000},  // past the end: the last chapter
        // A challenge chapter starts with experience only: the third level, whatever waves were reached.
        {LevelMode::BossRush, 3, 19, 0, 3000},
        {LevelMode::BossRush, 1, -1, 0, 1000},
        {LevelMode::BossRush, 9, 0, 0, 0},      // no such level: nothing
        {LevelMode::BossRush, 0, 19, 0, 1000},  // no level passed yet: the first level
    };
    for (const Case& c : cases) {
        // Clearing drops the best wave of the previous case, which would otherwise carry over,
        // notably into the cases for a mode never played.
        statisticState.Data.clear();
        // Waves are counted from 0, with ten to a main chapter: 9 is still in the first, 10 opens
        // the second and 25 falls in the third. For -1 nothing is recorded at all.
        if (c.bestWave >= 0) statistic->OnWaveStart(c.mode, c.bestWave);
        // The amounts here are the chapter's own, before scaling and before the player's modifier.
        const InitialResourceValues values = controller.GetInitialResources(c.mode, c.lvl);
        const std::string where =
            engine::EnumToString(c.mode) + " " + std::to_string(c.lvl) + " " + std::to_string(c.bestWave);
        EXPECT_EQ(values.Coins, c.coins) << where;
        EXPECT_EQ(values.Exp, c.exp) << where;
        EXPECT_EQ(values.Followers, 0) << where << ": no chapter starts a run with followers";
    }
}

TEST_F(InitialResourcesTests, DisplayedCoinsAreScaledAndRoundedAndExperienceTakesThePlayersModifier) {
    // Wave 25 lies in the range 20 to 29, the third chapter.
    statistic->OnWaveStart(LevelMode::Main, 25);
    // Chapter 3: 300 coins, 3000 experience.
    const InitialResourceValues shown =
        Controller(lazyPlayer.get()).GetDisplayedInitialResources(LevelMode::Main, 0);
    EXPECT_EQ(shown.Coins, 411);  // 411.45, rounded
    // 3000 times the player's 1.25.
    EXPECT_EQ(shown.Exp, 3750);
    EXPECT_EQ(shown.Followers, 0);

    // A scene without a player character shows the experience as listed.
    EXPECT_EQ(Controller(nullptr).GetDisplayedInitialResources(LevelMode::Main, 0).Exp, 3000);
}

TEST_F(InitialResourcesTests, SetValuesAreGivenOnceInTheBattleThenCleared) {
    InitialResourceController controller = Controller(lazyPlayer.get());
    // Nothing has been set yet, so there is nothing to apply.
    EXPECT_FALSE(controller.WillApplyInitialResources());
    // Wave 12 belongs to the second chapter, which lists 200 coins and 2000 experience.
    statistic->OnWaveStart(LevelMode::Main, 12);
    controller.SetInitialResources(LevelMode::Main, 0);
    EXPECT_TRUE(controller.WillApplyInitialResources());

    IdleExperienceController experience(context.Publisher<ExperienceCountChanged>());
    RecordingBattleResources battle;
    // The applier gets the holder and not the controller, so the stored values are the only link
    // between the two.
    InitialResourceApplier applier(holder, experience, battle, context.Definitions(), *lazyPlayer);
    applier.ApplyInitialResources("skipTicket");

    EXPECT_TRUE(applier.InitialResourcesApplied);
    EXPECT_FLOAT_EQ(experience.ExperienceCount(), 2500);  // chapter 2's 2000 times the modifier
    ASSERT_EQ(battle.added.size(), 1u);
    EXPECT_EQ(battle.added[0].resource, coins);
    EXPECT_FLOAT_EQ(battle.added[0].count, 200);  // the intake scales it itself, unrounded
    EXPECT_EQ(battle.added[0].source, "skipTicket");
    EXPECT_TRUE(battle.added[0].sendEvent);
    // The unscaled flag goes with the raw 200. Sending a scaled amount under it would have the
    // intake scale the coins twice.
    EXPECT_FALSE(battle.added[0].isAlreadyScaled);
    EXPECT_FALSE(holder.InitialResources.HasValue());
    // The controller's answer follows the holder, so clearing the holder after giving the values
    // changes it too.
    EXPECT_FALSE(controller.WillApplyInitialResources());

    // Given once: a second call finds nothing and leaves the mark as the pop-up set it.
    applier.InitialResourcesApplied = false;
    applier.ApplyInitialResources("skipTicket");
    EXPECT_FALSE(applier.InitialResourcesApplied);
    EXPECT_EQ(battle.added.size(), 1u);
    EXPECT_FLOAT_EQ(experience.ExperienceCount(), 2500);
}

TEST_F(InitialResourcesTests, FollowersAloneAreHeldAndCountedButNotGiven) {
    // The third value is the followers; coins and experience are zero.
    holder.SetInitialResources({0, 0, 7});
    EXPECT_TRUE(Controller(lazyPlayer.get()).WillApplyInitialResources());
    IdleExperienceController experience(context.Publisher<ExperienceCountChanged>());
    RecordingBattleResources battle;
    InitialResourceApplier applier(holder, experience, battle, context.Definitions(), *lazyPlayer);
    applier.ApplyInitialResources("skipTicket");
    // Followers alone are enough to count as something to apply, so the mark is set.
    EXPECT_TRUE(applier.InitialResourcesApplied);
    ASSERT_EQ(battle.added.size(), 1u);
    // The coin entry is sent even at zero, and the 7 followers appear in no entry.
    EXPECT_FLOAT_EQ(battle.added[0].count, 0);
    EXPECT_FLOAT_EQ(experience.TotalExp(), 0);
    // The followers are cleared from the holder along with the rest, though they were not given to
    // the battle.
    EXPECT_EQ(holder.InitialResources.Followers, 0);
}
