/*
 * Exercises the roulette's widgets in a headless world: the strip of cells that a spin lights one
 * after another, and the track of fixed rewards that fills as spins add up. Both are assembled in
 * code from scene objects, with their fields set directly. The strip tests step the world frame by
 * frame and note which cell is lit, while the track tests change the total of a fake roulette and
 * then tell the track to refresh. The fake holds the collected flags, so a second track built over
 * it starts from what the first one collected.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/CancellationToken.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Data/GameResources/ResourceDefinitions.h"
#include "game/Meta/Roulette/IRoulette.h"
#include "game/Meta/Roulette/RouletteConfig.h"
#include "game/Meta/Roulette/UI/FixedRewardView.h"
#include "game/Meta/Roulette/UI/FixedRewardsProgressView.h"
#include "game/UI/Roulette/RouletteCell.h"
#include "game/UI/Roulette/RouletteCellsView.h"
#include "tests/support/HeadlessWorld.h"

namespace {

using namespace game;

// A roulette whose totals the test sets; collecting a fixed reward needs it unlocked and not collected.
class FakeRoulette final : public IRoulette {
public:
    std::string Id() const override { return "Fake"; }
    const RouletteConfig& BaseConfig() const override { return config; }
    std::int32_t TotalRolls() const override { return total; }
    const std::vector<bool>& CollectedFixedRewards() const override { return collected; }
    std::int32_t TillGuarantee() override { return 1; }
    // Empties the output list first and adds nothing to it, even on success; callers learn the
    // outcome from the return value and the collected flags. A reward is refused when the index is
    // out of range, the total is below its threshold or its flag is already set. A total equal to
    // the threshold is enough.
    bool TryCollectFixedReward(std::int32_t index, std::vector<AppliedRewardData>& claimed) override {
        claimed.clear();
        const auto& fixed = config.FixedRewards;
        if (index < 0 || static_cast<std::size_t>(index) >= fixed.size()) return false;
        if (total < fixed[static_cast<std::size_t>(index)].RequiredPoints) return false;
        // The flags grow only as far as the collected index, and new entries are false: collecting
        // index 2 on an empty list gives false, false, true.
        if (collected.size() <= static_cast<std::size_t>(index))
            collected.resize(static_cast<std::size_t>(index) + 1);
        if (collected[static_cast<std::size_t>(index)]) return false;
        collected[static_cast<std::size_t>(index)] = true;
        return true;
    }
    // Entries beyond the end of the flags count as not collected, and thresholds play no part, so
    // a locked reward can be returned. With three rewards all collected the result is 2; with no
    // rewards it is -1.
    std::int32_t GetFirstUnclaimedOrLockedRewardIndex() const override {
        for (std::size_t i = 0; i < config.FixedRewards.size(); ++i)
            if (i >= collected.size() || !collected[i]) return static_cast<std::int32_t>(i);
        return static_cast<std::int32_t>(config.FixedRewards.size()) - 1;
    }
    RewardWrapper GetActualReward(const RewardByPoint& reward) const override { return reward.Reward; }

    RouletteConfig config;
    std::int32_t total = 0;
    std::vector<bool> collected;
};

class RouletteCellsViewTests : public ::testing::Test {
protected:
    // Builds a strip whose cells are walked in the order they are added here. The default
    // specialAt of -1 matches no index, which gives a strip without a special cell.
    RouletteCellsView& Strip(int cells, int specialAt = -1) {
        // Built inactive, so that every component wakes with its fields set, as from a template.
        engine::SceneObject& root = engine::SceneObject::Create("Strip");
        root.SetActive(false);
        auto& view = root.AddComponent<RouletteCellsView>();
        for (int i = 0; i < cells; ++i) {
            engine::SceneObject& c =
                engine::SceneObject::Create("Cell" + std::to_string(i), &root.GetTransform());
            auto& cell = c.AddComponent<RouletteCell>();
            cell._isSpecial = i == specialAt;
            cell._glow =
                &engine::SceneObject::Create("Glow", &c.GetTransform()).AddComponent<engine::Image>();
            cell._arrow = &engine::SceneObject::Create("Arrow", &c.GetTransform());
            cell._shade = &engine::SceneObject::Create("Shade", &c.GetTransform());
            // The shade is switched off by hand, while the arrow is left on: the checks after
            // activation expect the waking cell to hide the arrow itself.
            cell._shade->SetActive(false);
            view._cells.emplace_back(&cell);
        }
        // With the shortest and the longest highlight equal, the pace stays flat and the easing
        // has no effect on the walking tests.
        view._cellHighlightDuration = 30;
        view._maxCellHighlightDuration = 30;
        view._rewardHighlightDuration = 60;
        // Activation wakes the components, so the fields they read on waking must be set above
        // this point.
        root.SetActive(true);
        for (const auto& cell : view._cells) {
            EXPECT_FALSE(cell->_arrow->ActiveSelf()) << "hidden when the cell wakes";
            EXPECT_FLOAT_EQ(cell->_glow->GetColor().a, 0.0f);
        }
        world.Frames(1);
        return view;
    }
    // The lit cell of each frame while the spin runs, runs of the same cell counted once.
    void Walk(RouletteCellsView& view, engine::Task<void>& task, std::vector<int>& lit) {
        // Cells are read before the world steps, so one lit at the moment the spin starts is
        // recorded too. The limit of 2000 frames ends the loop if the task never completes;
        // callers check the task afterwards.
        for (int frame = 0; frame < 2000 && !task.IsCompleted(); ++frame) {
            for (std::size_t i = 0; i < view._cells.size(); ++i)
                if (view._cells[i]->Selected() && (lit.empty() || lit.back() != static_cast<int>(i)))
                    lit.push_back(static_cast<int>(i));
            world.Frames(1);
        }
    }

    testing_support::HeadlessWorld world;
};

TEST_F(RouletteCellsViewTests, HighlightSpeedsUpOverTheFirstCellsAndSlowsDownBeforeTheFinalOne) {
    RouletteCellsView& view = Strip(1);
    // The pace runs between 50 and 250, a span of 200. With linear easing over four cells each
    // step is worth 50, which keeps the expected values below whole.
    view._cellHighlightDuration = 50;
    view._maxCellHighlightDuration = 250;
    view._speedUpCells = 4;
    view._speedDownCells = 4;
    view._inEase = engine::Ease::Linear;
    view._outEase = engine::Ease::Linear;
    struct Case {
        std::int32_t current, final, expected;
    };
    // Speeding up subtracts a quarter of the span for each cell: cell 2 gives 250 - 200 * 2 / 4 =
    // 150. Slowing down adds a share of it to 50: cell 15 of 20 gets 0 / 4 and stays at 50, cell
    // 16 gets 1 / 4 and takes 100, cell 19 gets 4 / 4 and takes 250.
    const Case cases[] = {
        {0, 20, 250},                                // the first cell about the slowest
        {2, 20, 150},                                // half-way through the speed-up
        {4, 20, 50},   {15, 20, 50}, {16, 20, 100},  // the slow-down replaces the pace: (16 + 4 - 20 + 1) / 4
        {19, 20, 250},                               // the cell before the final one, the slowest
        {1, 3, 200},                                 // a short walk: the slow-down wins over the speed-up
    };
    for (const Case& c : cases)
        EXPECT_EQ(view.GetHighlightDuration(c.current, c.final), c.expected)
            << c.current << " of " << c.final;
    // The slow-down share divides by this count, so zero has to skip that branch altogether.
    view._speedDownCells = 0;
    EXPECT_EQ(view.GetHighlightDuration(19, 20), 50) << "no slow-down cells keep the pace to the end";
}

TEST_F(RouletteCellsViewTests, TheSpinWalksWholePassesThenUpToTheRewardAndEndsUnlit) {
    RouletteCellsView& view = Strip(3);
    view._fullSpinsBeforeReward = 1;
    int callbacks = 0;
    std::size_t walkedAtCallback = 0;
    std::vector<int> lit;
    // The callback runs while the world steps inside Walk, which fills the same list. Its size at
    // that moment tells how many cells had been walked.
    engine::Task<void> task = view.AnimateRoll(2, {}, [&] {
        ++callbacks;
        walkedAtCallback = lit.size();
    });
    Walk(view, task, lit);
    EXPECT_TRUE(task.IsCompletedSuccessfully());
    // One full pass over the three cells, then a second walk from cell 0 that stops on the reward
    // at index 2.
    EXPECT_EQ(lit, (std::vector<int>{0, 1, 2, 0, 1, 2}));
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(walkedAtCallback, 3u) << "called once the whole pass is done";
    for (const auto& cell : view._cells) EXPECT_FALSE(cell->Selected());
}

TEST_F(RouletteCellsViewTests, WithoutFullSpinsARewardIndexOfZeroOnlyLightsTheFinalCell) {
    RouletteCellsView& view = Strip(3);
    view._fullSpinsBeforeReward = 0;
    // With no full pass and the reward on cell 0 the walk is a single cell. A null callback is
    // accepted.
    engine::Task<void> task = view.AnimateRoll(0, {}, nullptr);
    std::vector<int> lit;
    Walk(view, task, lit);
    EXPECT_EQ(lit, std::vector<int>{0});
    EXPECT_TRUE(task.IsCompletedSuccessfully());
}

TEST_F(RouletteCellsViewTests, ACancelledSpinEndsCancelledWithEveryCellUnlitAndTheGlowFading) {
    RouletteCellsView& view = Strip(3);
    // Three passes make the spin long enough to be still running after the three frames below, so
    // the cancel arrives midway.
    view._fullSpinsBeforeReward = 3;
    engine::CancellationTokenSource source;
    engine::Task<void> task = view.AnimateRoll(1, source.Token(), nullptr);
    world.Frames(3);
    ASSERT_FALSE(task.IsCompleted());
    source.Cancel();
    // Gives the spin frames in which to notice the cancelled token and clean up.
    world.Frames(2);
    EXPECT_TRUE(task.IsCanceled());
    for (const auto& cell : view._cells) EXPECT_FALSE(cell->Selected());
    for (const auto& cell : view._cells) EXPECT_FALSE(cell->_arrow->ActiveSelf());
    // Selection and arrow go off with the cancel, but the glow fades over time, so its alpha is
    // read only after half a second.
    world.Seconds(0.5);
    for (const auto& cell : view._cells) EXPECT_FLOAT_EQ(cell->_glow->GetColor().a, 0.0f);
}

TEST_F(RouletteCellsViewTests, ThePoolFillsTheCommonCellsAndTheSpecialCellKeepsTheSuperReward) {
    RouletteCellsView& view = Strip(3, 2);
    CoinsResource coins;
    CrystalsResource crystals;
    FakeRoulette roulette;
    // Two pool entries match the two common cells of the strip, leaving cell 2 to the super
    // reward.
    roulette.config.CommonRewardsPool = {ResourceRewardData(coins, 5), ResourceRewardData(crystals, 7)};
    // The second argument says whether the reward is the super reward. The special cell refuses a
    // common one and accepts the same resource when it is offered as super.
    EXPECT_FALSE(view._cells[2]->TrySetReward(ResourceRewardData(coins, 1), false));
    EXPECT_TRUE(view._cells[2]->TrySetReward(ResourceRewardData(coins, 1), true));
    EXPECT_EQ(view.SpecialCell(), view._cells[2].Get());
    view.Init(roulette);
    view.SetSpecialCellCollected();
    EXPECT_TRUE(view._cells[2]->_shade->ActiveSelf());
    EXPECT_FALSE(view._cells[0]->_shade->ActiveSelf());
    RouletteCellsView& plain = Strip(2);
    EXPECT_EQ(plain.SpecialCell(), nullptr);
    plain.SetSpecialCellCollected();  // a strip without a special cell has nothing to shade
    EXPECT_FALSE(plain._cells[0]->_shade->ActiveSelf());
}

// A track of three fixed rewards at 10, 25 and 50 spins, built from a plain template.
class FixedRewardsTrackTests : public ::testing::Test {
protected:
    FixedRewardsTrackTests() {
        roulette.config.FixedRewards = {{RewardWrapper(coins, 100), 10},
                                        {RewardWrapper(crystals, 5), 25},
                                        {RewardWrapper(coins, 500), 50}};
        // Nothing is registered: the track only needs some container to be injected from.
        container = engine::ContainerBuilder().Build();
    }
    // Builds a new track over the shared roulette on each call, so collected flags carry over from
    // one track to the next. Set the roulette's total beforehand, since Init shows it straight
    // away.
    FixedRewardsProgressView& Track() {
        engine::SceneObject& root = engine::SceneObject::Create("Track");
        root.AddRectTransform();
        auto& track = root.AddComponent<FixedRewardsProgressView>();
        track.Inject(*container);
        engine::SceneObject& content = engine::SceneObject::Create("Content", &root.GetTransform());
        content.AddRectTransform();
        track._container = &content.AddComponent<engine::HorizontalLayoutGroup>();
        engine::SceneObject& reward = engine::SceneObject::Create("Reward", &content.GetTransform());
        reward.AddRectTransform();
        auto& view = reward.AddComponent<FixedRewardView>();
        view._progressFill =
            &engine::SceneObject::Create("Fill", &reward.GetTransform()).AddComponent<engine::Image>();
        view._lock = &engine::SceneObject::Create("Lock", &reward.GetTransform());
        view._redDot = &engine::SceneObject::Create("Dot", &reward.GetTransform());
        view._checkMark = &engine::SceneObject::Create("Check", &reward.GetTransform());
        view._resourceCount =
            &engine::SceneObject::Create("Count", &reward.GetTransform()).AddComponent<engine::Text>();
        // Init makes the reward views from this one, so its child references must be set before
        // that call.
        track._template = &view;
        track._spinsCountText =
            &engine::SceneObject::Create("Spins", &root.GetTransform()).AddComponent<engine::Text>();
        world.Frames(1);
        track.Init(roulette);
        return track;
    }
    // Reads the object's own active flag, whatever the state of its parents.
    static bool Shown(const engine::Ref<engine::SceneObject>& object) { return object->ActiveSelf(); }

    testing_support::HeadlessWorld world;
    CoinsResource coins;
    CrystalsResource crystals;
    FakeRoulette roulette;
    std::unique_ptr<engine::Container> container;
};

TEST_F(FixedRewardsTrackTests, RewardsAreLaidOutFirstToLastWithTheFillOfTheRewardInProgress) {
    roulette.total = 15;
    FixedRewardsProgressView& track = Track();
    ASSERT_EQ(track.ViewCount(), 3u);
    EXPECT_EQ(track._spinsCountText->GetText(), "15");
    // 15 spins have passed the threshold of 10 but not that of 25, so reward 1 is in progress. Its
    // fill is measured from the previous threshold: (15 - 10) / (25 - 10).
    EXPECT_EQ(track.CurrentIndex(), 1);
    EXPECT_FLOAT_EQ(track.View(0)->Progress(), 1.0f);
    EXPECT_FLOAT_EQ(track.View(1)->Progress(), 5.0f / 15.0f);
    EXPECT_FLOAT_EQ(track.View(2)->Progress(), 0.0f);
    EXPECT_TRUE(Shown(track.View(0)->_redDot)) << "unlocked, not collected";
    EXPECT_TRUE(Shown(track.View(1)->_lock));
    EXPECT_EQ(track.View(1)->_resourceCount->GetText(), "5");
    // The first reward stands first among the container's children (the template hidden after them).
    EXPECT_EQ(
        track._container->GetObject().GetTransform().GetChild(0).GetObject().GetComponent<FixedRewardView>(),
        track.View(0));
    EXPECT_FALSE(track._template->GetObject().ActiveSelf());
}

TEST_F(FixedRewardsTrackTests, ATotalEqualToAThresholdUnlocksItAndMovesTheProgressOn) {
    roulette.total = 9;
    FixedRewardsProgressView& track = Track();
    ASSERT_EQ(track.CurrentIndex(), 0);
    // Exactly the second threshold. Reward 1 counts as reached, and reward 2 becomes current with
    // (25 - 25) / (50 - 25) = 0 of its fill.
    roulette.total = 25;
    track.UpdateCurrentFixedReward();
    EXPECT_EQ(track._spinsCountText->GetText(), "25");
    EXPECT_EQ(track.CurrentIndex(), 2);
    for (int i : {0, 1}) {
        EXPECT_FLOAT_EQ(track.View(i)->Progress(), 1.0f);
        EXPECT_TRUE(Shown(track.View(i)->_redDot));
        EXPECT_FALSE(Shown(track.View(i)->_lock));
    }
    EXPECT_FLOAT_EQ(track.View(2)->Progress(), 0.0f);
    roulette.total = 60;
    track.UpdateCurrentFixedReward();
    EXPECT_EQ(track.CurrentIndex(), -1) << "past the last reward nothing is in progress";
    // The index was already -1 before this refresh. The spin count must keep following the total
    // even when no reward is in progress.
    roulette.total = 61;
    track.UpdateCurrentFixedReward();
    EXPECT_EQ(track._spinsCountText->GetText(), "61");
    EXPECT_EQ(track.CurrentIndex(), -1);
}

TEST_F(FixedRewardsTrackTests, PressingALockedRewardChangesNothingAndAnUnlockedOneIsCollectedOnce) {
    roulette.total = 12;
    FixedRewardsProgressView& track = Track();
    // 12 spins unlock reward 0, at 10, and leave reward 1, at 25, locked.
    track.TryCollectFixedReward(1);
    // The fake lengthens its flags only on a successful collect, so a list too short for index 1
    // also means not collected.
    EXPECT_TRUE(roulette.collected.size() < 2 || !roulette.collected[1]);
    EXPECT_TRUE(Shown(track.View(1)->_lock));
    track.TryCollectFixedReward(0);
    ASSERT_FALSE(roulette.collected.empty());
    EXPECT_TRUE(roulette.collected[0]);
    EXPECT_TRUE(Shown(track.View(0)->_checkMark));
    EXPECT_FALSE(Shown(track.View(0)->_redDot));
    // A rebuilt track shows the collected reward as collected.
    FixedRewardsProgressView& again = Track();
    EXPECT_TRUE(Shown(again.View(0)->_checkMark));
}

TEST_F(FixedRewardsTrackTests, AFixedRewardThatIsNoResourceFailsTheView) {
    engine::SceneObject& reward = engine::SceneObject::Create("Reward");
    auto& view = reward.AddComponent<FixedRewardView>();
    // An empty wrapper holds no resource to show, so Init must throw.
    EXPECT_THROW(view.Init(RewardWrapper(), 10, false, false), engine::InvalidOperationException);
}

}  // namespace
