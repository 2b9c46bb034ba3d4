/*
 * Checks where the battle pass list scrolls when it is filled and how its rows are bound. A fake
 * pass with fixed records feeds a real BattlePassListView over a recycling list built by hand from
 * scene objects. SetUpScrollData takes the steps and settles the last opened index and the row to
 * scroll to, and the binder names the cells from that context. The tests let the world run for a
 * moment before they look at visible cells, so that the scroll has finished.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "game/Meta/BattlePass/BattlePassListLogic.h"
#include "game/Meta/BattlePass/BattlePassStep.h"
#include "game/Meta/BattlePass/UI/BattlePassListView.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace game {

namespace {

// A pass of ten levels with levels 1 to 6 open and the Free rewards of 1 to 4 claimed.
class TenLevelPass final : public IBattlePassModule {
public:
    // Each item points into the steps and records arrays of this same object, so a copied pass
    // would still refer to the arrays of its source. Index i holds level i + 1: i < 6 opens levels
    // 1 to 6, and i < 4 marks the Free reward of levels 1 to 4.
    TenLevelPass() {
        for (int i = 0; i < 10; ++i) {
            steps[i].level = i + 1;
            records[i].isLevelUnlocked = i < 6;
            records[i].freeClaimed = i < 4;
            items.emplace_back(&steps[i], &records[i]);
        }
    }
    // Throws so that a test fails if the list starts to ask for the config.
    const game::BattlePassConfig& BattlePassConfig() const override {
        throw engine::NotSupportedException("none");
    }
    const std::string& Id() const override { return id; }
    bool IsPurchased(BattlePassType type) override { return type == BattlePassType::Free || battlePass; }
    // Returns an empty optional, so nothing can be claimed through this pass and the marks stay as
    // the constructor set them.
    std::optional<std::vector<AppliedRewardData>> Claim(std::int32_t, BattlePassType) override { return {}; }
    // Fixed to match the constructor, where index 6 is the first locked record; a change of the i
    // < 6 bound needs a change here too.
    std::int32_t GetFirstLockedLevel() override { return 7; }
    const std::vector<BattlePassStepItem>& GetActiveSteps() override { return items; }
    // Counts unlocked levels from the start and stops at the first locked one. Six open levels
    // give 6 - 1 = 5; with none open, or with an empty list, the result is -1.
    std::int32_t GetIndexOfLastOpenedLevel(const std::vector<BattlePassStepItem>& list) override {
        std::int32_t count = 0;
        while (count < static_cast<std::int32_t>(list.size()) && list[count].second->isLevelUnlocked) ++count;
        return count - 1;
    }
    bool IsAnyPassPurchased() override { return battlePass; }
    Event<>& OnBattlePassPurchased() override { return purchased; }
    Event<>& OnStateUpdate() override { return updated; }
    std::optional<std::vector<AppliedRewardData>> ClaimAll(BattlePassType) override { return {}; }

    std::string id = "TenLevelPass";
    bool battlePass = false;
    BattlePassStep steps[10];
    BattlePassLevelRewardData records[10];
    std::vector<BattlePassStepItem> items;
    Event<> purchased, updated;
};

// A 400 × 400 list of 100 high rows whose binder names each row after its level and marks the last open one.
class BattlePassListViewTests : public ui_tests::UiFixture {
protected:
    BattlePassListViewTests() {
        engine::SceneObject& canvas = MakeCanvas();
        engine::SceneObject& view = Child(canvas, "PassList", {400, 400});
        view.AddComponent<engine::Image>();
        auto& scroll = view.AddComponent<engine::ScrollRect>();
        engine::SceneObject& viewport = Child(view, "Viewport", {0, 0}, {0, 0}, {0, 0}, {1, 1});
        viewport.AddComponent<engine::Image>();
        viewport.AddComponent<engine::Mask>();
        auto& content = RectOf(Child(viewport, "Content", {0, 0}, {0, 0}, {0, 1}, {1, 1}, {0.5f, 1}));
        engine::SceneObject& row = Child(content.GetObject(), "Row", {400, 100});
        row.AddComponent<engine::Image>();
        // The row is only a model for the recycler's cells, so it is hidden and does not show up
        // as a row of its own.
        row.SetActive(false);
        scroll.SetViewport(&RectOf(viewport));
        scroll.SetContent(&content);
        scroll.SetHorizontal(false);
        scroll.SetInertia(false);
        auto& recycler = view.AddComponent<engine::RecyclingView>();
        recycler.SetCellTemplate(&row);
        list = &view.AddComponent<BattlePassListView>();
        list->_list = engine::Ref<engine::RecyclingView>(recycler);
        // The binder looks up list->Context() when a cell is bound, not here. So list has to be
        // assigned first, and the mark follows the index that SetUpScrollData stored.
        list->Initialize(pass, [this](engine::SceneObject& cell, const BattlePassStepItem& item, int index) {
            const bool last =
                BattlePassListLogic::IsLastOpened(index, list->Context().IndexOfLastOpenedLevel);
            cell.SetName("Level " + std::to_string(item.first->Level()) + (last ? " last" : ""));
        });
        world.Frames(1);
    }

    TenLevelPass pass;
    BattlePassListView* list = nullptr;
};

}  // namespace

TEST_F(BattlePassListViewTests, TheListScrollsToTwoRowsAboveTheFirstFreeRewardToClaim) {
    list->SetUpScrollData(pass.GetActiveSteps());
    EXPECT_EQ(list->Context().CellsCount, 10);
    EXPECT_EQ(list->Context().IndexOfLastOpenedLevel, 5);
    // Level 5 is the first open level whose Free reward is unclaimed. Its index is 4, and two rows
    // above that is 4 - 2 = 2.
    EXPECT_EQ(list->ScrolledTo(), 2);
    world.Seconds(0.6);
    EXPECT_EQ(list->_list->FirstVisibleIndex(), 2) << "level 5 is the third row from the top";
    // Four rows of 100 fit the 400 high view, so indices 2 to 5 are on screen and the last opened
    // level has a live cell.
    ASSERT_NE(list->_list->CellAt(5), nullptr);
    EXPECT_EQ(list->_list->CellAt(5)->Name(), "Level 6 last");
    EXPECT_EQ(list->_list->CellAt(4)->Name(), "Level 5");
}

TEST_F(BattlePassListViewTests, ABoughtTrackWithNothingClaimedKeepsTheListAtTheTop) {
    // With the paid track bought, level 1 already has a reward to claim. Two rows above index 0
    // would be -2, so the target has to stop at 0.
    pass.battlePass = true;
    list->SetUpScrollData(pass.GetActiveSteps());
    world.Seconds(0.6);
    EXPECT_EQ(list->ScrolledTo(), 0);
    EXPECT_EQ(list->_list->FirstVisibleIndex(), 0);
}

}  // namespace game
