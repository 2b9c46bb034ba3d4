/*
 * Drives the hard-mode effect card handler through message brokers and checks when waves bring a
 * choice, how kills fill the challenge bar and how auto-play starts a ready challenge. The fixture
 * owns the brokers, the config and the run records; Start builds a handler over them, then a test
 * publishes events, advances the headless world and reads the recording service and the run data.
 * As the run data lives outside the handler, a test can drop one handler and start another to
 * continue the same run.
 */
#include "game/Battle/EffectCards/ProgressionModes/HardMode/HardModeEffectCardEventHandler.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/async/TaskCompletionSource.h"
#include "engine/messaging/MessageBroker.h"
#include "engine/platform/Application.h"
#include "game/Battle/EffectCards/EffectCardBattleRunData.h"
#include "game/Battle/EffectCards/EffectCardEvents.h"
#include "game/Battle/EffectCards/IEffectCardSourceSet.h"
#include "game/Battle/EffectCards/ProgressionModes/HardMode/HardModeConfig.h"
#include "game/Battle/RunRecord/BattleRunData.h"
#include "game/Battle/Session/HudEvents.h"
#include "game/Battle/Units/EnemyEvents.h"
#include "game/Data/LevelData/IdleLevelData.h"
#include "game/Meta/AutoPlay/AutoHardModeEffectCardController.h"
#include "game/Progress/Levels/Events/LevelEvents.h"
#include "game/Progress/Levels/Loading/IdleLevelDataHolder.h"
#include "game/Progress/Levels/Loading/LoadingConfig.h"
#include "tests/game/Battle/EffectCards/EffectCardsTestSupport.h"
#include "tests/game/Progress/Support/EconomyScope.h"
#include "tests/support/HeadlessWorld.h"

namespace {

using namespace game;

// Records each choice; holds it open while `hold` is set.
class RecordingCardService final : public IEffectCardService {
public:
    // What one request was given, copied out of the set so that a test can read it after the set
    // is gone.
    struct Choice {
        EffectCardSelectionType type;
        std::int32_t pools;
        bool isAuto;
    };
    engine::ReadOnlyReactiveProperty<bool>& IsInProgress() override { return inProgress; }
    engine::Task<void> ProcessEffectCardSetsChoice(IEffectCardSourceSet& set, std::int32_t, bool isAuto,
                                                   engine::CancellationToken token) override {
        // Recorded before any suspension, so a held choice is already visible to the test.
        choices.push_back({set.SelectionType(), set.Count(), isAuto});
        if (!hold) co_return;
        inProgress.SetValue(true);
        // Each held choice gets a fresh completion source, as a completed one cannot be waited on
        // again.
        held.emplace();
        co_await held->Task(token);
        inProgress.SetValue(false);
    }
    void SetBattleFinished(bool) override {}
    // Needs a choice that was processed while hold was set, since held is empty before that.
    // Clearing hold alone does not release a choice that is already waiting.
    void Finish() { held->SetResult(); }
    engine::ReactiveProperty<bool> inProgress{false};
    std::vector<Choice> choices;
    bool hold = false;
    std::optional<engine::TaskCompletionSource<void>> held;
};

// The handler is declared last and so destroyed first, while the brokers, config and run data it
// was built over still exist.
struct HandlerFixture : ::testing::Test {
    testing_support::HeadlessWorld world;
    economy_test::EconomyScope scope;
    engine::MessageBroker<NewWaveEvent> waves;
    engine::MessageBroker<CorePopUpsShowedEvent> popUps;
    engine::MessageBroker<EnemyKilledEvent> kills;
    engine::MessageBroker<EffectCardChallengeChoiceEvent> challenges;
    engine::MessageBroker<AdWatchEvent> watched;
    engine::MessageBroker<AdFailEvent> failed;
    RecordingCardService service;
    effect_cards_test::CardShelf shelf;
    HardModeConfig config;
    std::unique_ptr<BattleRunData> run;
    EffectCardBattleRunData cards;
    std::vector<std::unique_ptr<IdleLevelData>> levels;
    MainChaptersConfig chapters;
    LoadingConfig loading;
    IdleLevelDataHolder holder;
    engine::Application application{engine::ApplicationOptions{}};
    std::unique_ptr<HardModeEffectCardEventHandler> handler;

    HandlerFixture() {
        // The scope has to be built before the run record can resolve its definitions provider
        // from it.
        scope.Build({});
        run = std::make_unique<BattleRunData>(kills, watched, failed, scope.Resolve<IDefinitionsProvider>(),
                                              world.Loop());
        EffectCardData& good = shelf.Card("Good");
        EffectCardData& bad = shelf.Card("Bad", EffectCardType::ApplyEnemyEffect);
        auto& sides = shelf.Pool("Sides", {&bad});
        // Two wave pools of different rarity let a test tell by the pool count what was drawn
        // from: 1 for a rarity match, 2 for all of them.
        config._dualEffectCardSources = {
            &shelf.Dual("Common", DualEffectSourceType::Common, {&good}, &sides),
            &shelf.Dual("Rare", DualEffectSourceType::Rare, {&good}, &sides),
        };
        config._challengeDualEffectCardSources = {
            &shelf.Dual("Boss", DualEffectSourceType::Rare, {&good}, &sides)};
        config._giveEffectCardSetChoiceAtStart = true;
        config._waveIntervalForEffectCardChoice = 3;
        // A challenge needs the base plus the additional amount for each one already taken: 20,
        // then 30, then 40 kills.
        config._baseChallengeRequirementAmount = 20;
        config._additionalChallengeRequirementAmount = 10;
        // Two chapters of 10 waves.
        for (int i = 0; i < 2; ++i) {
            // Each level has its own allocation, so the pointers stored in the chapters survive
            // the vector's growth.
            levels.push_back(std::make_unique<IdleLevelData>());
            levels.back()->Waves.resize(10);
            MainChapterData chapter;
            chapter.LevelData = levels.back().get();
            chapters.Chapters.push_back(chapter);
        }
        loading.HardChapters = &chapters;
        holder.Mode = LevelMode::Hard;
    }
    void Start() {
        // Config values have to be set before this call. The new handler is constructed before the
        // assignment destroys an old one, so a restart resets the handler first to keep two from
        // overlapping.
        handler = std::make_unique<HardModeEffectCardEventHandler>(
            waves, popUps, kills, challenges, service, config, *run, cards, loading, holder, &application);
        handler->Start();
    }
    // Announces the wave; the chapter's first wave goes through the pop-ups and the 0.2 s wait.
    void Wave(int index) {
        waves.Publish(NewWaveEvent{index, false});
        // Published for each wave, so callers need not know which one is waiting for it; the 0.25
        // s that follow outlast the wait.
        popUps.Publish(CorePopUpsShowedEvent{});
        world.Seconds(0.25);
    }
    // Returns the waves of from..to, both included, that brought a new choice. It compares the
    // number of choices before and after each wave, so earlier records do not matter, but a choice
    // made later than the 0.25 s Wave advances would be put down to the next wave.
    std::vector<int> ChoiceWaves(int from, int to) {
        std::vector<int> offered;
        for (int wave = from; wave <= to; ++wave) {
            const std::size_t before = service.choices.size();
            Wave(wave);
            if (service.choices.size() > before) offered.push_back(wave);
        }
        return offered;
    }
    void Kill(int count) {
        for (int i = 0; i < count; ++i) kills.Publish(EnemyKilledEvent{});
    }
};

// The interval counts from the run's start wave, not from wave 0: starting at 4 with interval 3
// gives 4 and 7, and 10 is left out as the chapter's end.
TEST_F(HandlerFixture, ChoicesComeAtTheRunsFirstWaveThenEveryIntervalFromIt) {
    struct Case {
        const char* what;
        int interval;
        bool atStart;
        int firstWave;
        std::vector<int> offered;
    };
    const std::vector<Case> cases = {
        {"interval 3 from wave 0", 3, true, 0, {0, 3, 6, 9}},
        {"a run starting at wave 4", 3, true, 4, {4, 7}},
        {"no first choice: still counted from it", 3, false, 0, {3, 6, 9}},
        {"interval 0: the first choice only", 0, true, 0, {0}},
    };
    for (const Case& c : cases) {
        service.choices.clear();
        // Fresh run data makes the next wave the run's first again; otherwise the start wave of
        // the previous case would carry over.
        cards = EffectCardBattleRunData{};
        config._waveIntervalForEffectCardChoice = c.interval;
        config._giveEffectCardSetChoiceAtStart = c.atStart;
        Start();
        // Wave 10 ends chapter one: it offers nothing here.
        EXPECT_EQ(ChoiceWaves(c.firstWave, 10), c.offered) << c.what;
        // The start wave is stored even when no first choice is given, because later intervals are
        // counted from it.
        EXPECT_EQ(cards.StartWave, c.firstWave) << c.what;
        handler.reset();
    }
}

TEST_F(HandlerFixture, TheFirstChoiceIsOfTheStartTypeAndTheRegularOnesDrawFromEveryWavePool) {
    // Only one of the two wave pools is Rare, so the first choice has 1 pool and the regular one
    // at wave 3 has 2.
    config._startCardSourceType = DualEffectSourceType::Rare;
    Start();
    Wave(0);
    Wave(3);
    ASSERT_EQ(service.choices.size(), 2u);
    EXPECT_EQ(service.choices[0].type, EffectCardSelectionType::HardModeFirst);
    EXPECT_EQ(service.choices[0].pools, 1);
    EXPECT_EQ(service.choices[1].type, EffectCardSelectionType::HardModeWave);
    EXPECT_EQ(service.choices[1].pools, 2);

    // A rarity no wave pool has: the first choice falls back to all of them.
    handler.reset();
    service.choices.clear();
    cards = EffectCardBattleRunData{};
    config._startCardSourceType = DualEffectSourceType::Uncommon;
    Start();
    Wave(0);
    ASSERT_EQ(service.choices.size(), 1u);
    EXPECT_EQ(service.choices[0].pools, 2);
}

TEST_F(HandlerFixture, AChaptersFirstWaveWaitsForThePopUpsAndAFifthOfASecond) {
    Start();
    waves.Publish(NewWaveEvent{0, true});
    // A full second passes without the pop-up event, which shows that time alone does not release
    // the choice.
    world.Seconds(1);
    EXPECT_TRUE(service.choices.empty());
    popUps.Publish(CorePopUpsShowedEvent{});
    // 0.1 s is short of the 0.2 s wait; the next 0.15 s bring the total to 0.25 s, past it.
    world.Seconds(0.1);
    EXPECT_TRUE(service.choices.empty());
    world.Seconds(0.15);
    EXPECT_EQ(service.choices.size(), 1u);
}

TEST_F(HandlerFixture, TheNextChaptersSceneOffersTheWaveThatEndedTheLastOne) {
    config._waveIntervalForEffectCardChoice = 5;
    Start();
    // Wave 10 is also a multiple of the interval, yet this handler leaves it to the next chapter.
    // The run data is kept, so the second handler still counts from wave 0 and offers 10 and 15.
    EXPECT_EQ(ChoiceWaves(0, 10), (std::vector<int>{0, 5}));
    // A new scene: a new handler over the same run record; wave 10 opens chapter two.
    handler.reset();
    service.choices.clear();
    Start();
    EXPECT_EQ(ChoiceWaves(10, 15), (std::vector<int>{10, 15}));
}

TEST_F(HandlerFixture, KillsFillTheBarUntilItIsReadyAndEachChallengeNeedsMore) {
    Start();
    std::vector<float> fills;
    int ready = 0;
    // The lambdas write to fills and ready, which are declared first and so outlive both
    // subscriptions.
    auto fill =
        handler->OnChallengeFillProgressChanged.Subscribe([&](float value) { fills.push_back(value); });
    auto readied = handler->OnChallengeReady.Subscribe([&] { ++ready; });
    for (int requirement : {20, 30, 40}) {
        // One kill short of the requirement: 19 of 20 gives a fill of 0.95 and no readiness.
        Kill(requirement - 1);
        EXPECT_FALSE(handler->IsChallengeReady()) << requirement;
        EXPECT_FLOAT_EQ(fills.back(), static_cast<float>(requirement - 1) / requirement);
        Kill(1);
        EXPECT_TRUE(handler->IsChallengeReady());
        // While ready, kills count nothing.
        Kill(5);
        EXPECT_EQ(cards.ChallengeProgressValue, requirement);
        // Taking the challenge empties the bar and raises the number, so the next round starts at
        // 0 with a higher requirement.
        challenges.Publish(EffectCardChallengeChoiceEvent{});
        world.Frames(1);
        EXPECT_EQ(service.choices.back().type, EffectCardSelectionType::HardModeBoss);
        EXPECT_FALSE(handler->IsChallengeReady());
        EXPECT_FLOAT_EQ(fills.back(), 0);
    }
    // One signal per challenge: the five surplus kills in each round do not raise it again.
    EXPECT_EQ(ready, 3);
    EXPECT_EQ(cards.ChallengeNumber, 3);
}

TEST_F(HandlerFixture, AChallengeAskedDuringAChoiceWaitsForIt) {
    Start();
    // Keeps the wave's choice open, so the service reports a choice in progress when the challenge
    // is requested.
    service.hold = true;
    Wave(0);
    ASSERT_TRUE(service.inProgress.Value());
    // Kills still count while a choice is open, so the bar reaches its 20.
    Kill(20);
    challenges.Publish(EffectCardChallengeChoiceEvent{});
    world.Frames(3);
    // Not refused, not counted yet.
    EXPECT_EQ(service.choices.size(), 1u);
    EXPECT_EQ(cards.ChallengeNumber, 0);
    EXPECT_EQ(cards.ChallengeProgressValue, 20);
    // Cleared before Finish, or the challenge's own choice would be held open as well.
    service.hold = false;
    service.Finish();
    world.Frames(3);
    ASSERT_EQ(service.choices.size(), 2u);
    EXPECT_EQ(service.choices[1].type, EffectCardSelectionType::HardModeBoss);
    EXPECT_EQ(cards.ChallengeNumber, 1);
    EXPECT_EQ(cards.ChallengeProgressValue, 0);
}

TEST_F(HandlerFixture, AChallengeNeedsAFullBarUnlessTheRerollCheatIsOnInADevelopmentBuild) {
    Start();
    // 3 of 20 kills: the first request is refused for lack of progress, the second because the
    // build is not a development one, and only the third goes through.
    Kill(3);
    challenges.Publish(EffectCardChallengeChoiceEvent{});
    world.Frames(1);
    EXPECT_TRUE(service.choices.empty());
    run->CheatInfinityReroll = true;
    // Outside a development build the cheat counts for nothing.
    application.SetDevelopmentBuild(false);
    challenges.Publish(EffectCardChallengeChoiceEvent{});
    world.Frames(1);
    EXPECT_TRUE(service.choices.empty());
    application.SetDevelopmentBuild(true);
    challenges.Publish(EffectCardChallengeChoiceEvent{});
    world.Frames(1);
    ASSERT_EQ(service.choices.size(), 1u);
    // A challenge taken by the cheat is counted like an earned one.
    EXPECT_EQ(cards.ChallengeNumber, 1);
}

TEST_F(HandlerFixture, AutomaticChoicesAreHandedOnAndDisposalEndsEverything) {
    Start();
    handler->SetAuto(true, false);
    Wave(0);
    ASSERT_EQ(service.choices.size(), 1u);
    EXPECT_TRUE(service.choices[0].isAuto);
    // A second start is refused; disposal ends the subscriptions.
    handler->Start();
    handler->Dispose();
    // Disposal does not clear the started flag.
    EXPECT_TRUE(handler->IsStarted());
    Wave(3);
    // 25 kills would have filled the bar of 20, and wave 3 would have brought a regular choice,
    // had the subscriptions still been alive.
    Kill(25);
    EXPECT_EQ(service.choices.size(), 1u);
    EXPECT_EQ(cards.ChallengeProgressValue, 0);
}

TEST_F(HandlerFixture, AutoPlayStartsAReadyChallengeAfterTwoAndAHalfSecondsOfGameTime) {
    Start();
    AutoHardModeEffectCardController automatic;
    automatic.Inject(*handler, challenges);
    engine::CancellationTokenSource activation;
    automatic.Enable(false, true, activation.Token());
    Kill(20);
    ASSERT_TRUE(handler->IsChallengeReady());
    // 2.3 s is just short of the delay; with the next 0.4 s the total is 2.7 s, past it.
    world.Seconds(2.3);
    EXPECT_TRUE(service.choices.empty());
    world.Seconds(0.4);
    ASSERT_EQ(service.choices.size(), 1u);
    EXPECT_EQ(service.choices[0].type, EffectCardSelectionType::HardModeBoss);
    // The controller has also switched the handler to automatic choices, not merely published the
    // request.
    EXPECT_TRUE(service.choices[0].isAuto);
    activation.Cancel();
}

TEST_F(HandlerFixture, AutoPlayStartedOnAReadyBarWaitsItsDelayAndStoppingItHandsTheChoicesBack) {
    Start();
    // The bar fills before the controller is enabled, so the controller has to notice a readiness
    // that was reached earlier.
    Kill(20);
    AutoHardModeEffectCardController automatic;
    automatic.Inject(*handler, challenges);
    engine::CancellationTokenSource activation;
    automatic.Enable(true, true, activation.Token());
    world.Seconds(1);
    // Stopped during the delay: nothing is published, and the next choice is the player's.
    activation.Cancel();
    // 1 s before the cancellation and 3 s after exceed the 2.5 s delay, so a surviving timer would
    // have published by now.
    world.Seconds(3);
    EXPECT_TRUE(service.choices.empty());
    EXPECT_FALSE(automatic.IsPublicationPending());
    Wave(0);
    ASSERT_EQ(service.choices.size(), 1u);
    EXPECT_FALSE(service.choices[0].isAuto);
    // Ready before a new activation: published 2.5 s after it, and only while still ready.
    engine::CancellationTokenSource again;
    automatic.Enable(false, true, again.Token());
    // The request made by hand uses up the bar while the controller's delay is still running.
    challenges.Publish(EffectCardChallengeChoiceEvent{});
    world.Frames(2);
    ASSERT_EQ(service.choices.size(), 2u);
    world.Seconds(3);
    EXPECT_EQ(service.choices.size(), 2u) << "the bar was no longer ready";
    again.Cancel();
}

}  // namespace
