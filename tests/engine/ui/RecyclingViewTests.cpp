#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/scene/Instantiate.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RecyclingView.h"
#include "engine/ui/ScrollRect.h"
#include "tests/engine/ui/UiTestSupport.h"

using namespace engine;
using ui_tests::UiFixture;

// A 400 × 400 scroll view in the middle of the screen whose content is anchored to the viewport's top
// (or left) edge, with a recycling view of 100 × 100 cells (an inactive template under the content)
// whose binder names each cell after its item.
class RecyclingViewTests : public UiFixture {
protected:
    void Build(RecyclingView::ScrollAxis axis = RecyclingView::ScrollAxis::Vertical) {
        SceneObject& canvas = MakeCanvas();
        SceneObject& view = Child(canvas, "Scroll", {400, 400});
        view.AddComponent<Image>();
        scroll = &view.AddComponent<ScrollRect>();
        SceneObject& viewport = Child(view, "Viewport", {0, 0}, {0, 0}, {0, 0}, {1, 1});
        viewport.AddComponent<Image>();
        viewport.AddComponent<Mask>();
        const bool vertical = axis == RecyclingView::ScrollAxis::Vertical;
        content = vertical ? &RectOf(Child(viewport, "Content", {0, 0}, {0, 0}, {0, 1}, {1, 1}, {0.5f, 1}))
                           : &RectOf(Child(viewport, "Content", {0, 0}, {0, 0}, {0, 0}, {0, 1}, {0, 0.5f}));
        SceneObject& cellTemplate = Child(content->GetObject(), "Cell", {100, 100});
        cellTemplate.AddComponent<Image>();
        cellTemplate.SetActive(false);
        scroll->SetViewport(&RectOf(viewport));
        scroll->SetContent(content);
        scroll->SetHorizontal(!vertical);
        scroll->SetVertical(vertical);
        scroll->SetInertia(false);
        recycler = &view.AddComponent<RecyclingView>();
        recycler->SetAxis(axis);
        recycler->SetCellTemplate(&cellTemplate);
        recycler->SetCellBinder([this](SceneObject& cell, int index) {
            cell.SetName("Item " + std::to_string(index));
            ++binds[index];
        });
        world.Frames(1);
    }

    // The shown cells by item, checked to carry their item's name.
    std::vector<int> Shown() {
        std::vector<int> shown;
        for (int i = recycler->FirstVisibleIndex(); i <= recycler->LastVisibleIndex(); ++i) {
            SceneObject* cell = recycler->CellAt(i);
            EXPECT_NE(cell, nullptr) << i;
            if (!cell) continue;
            EXPECT_EQ(cell->Name(), "Item " + std::to_string(i));
            EXPECT_TRUE(cell->ActiveSelf());
            shown.push_back(i);
        }
        return shown;
    }
    // A cell's top-left corner from the content's top-left corner, x right and y down.
    Vector2 PlaceOf(int index) {
        const Vector3 corner =
            content->InverseTransformPoint(RectOf(*recycler->CellAt(index)).GetWorldCorners()[1]);
        const Rect r = content->GetRect();
        return {corner.x - r.XMin(), r.YMax() - corner.y};
    }

    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
    RecyclingView* recycler = nullptr;
    std::map<int, int> binds;
};

TEST_F(RecyclingViewTests, AThousandItemsMakeOnlyTheCellsInSight) {
    Build();
    recycler->SetPadding({0, 0, 10, 20});
    recycler->SetSpacing({0, 5});
    recycler->SetItemCount(1000);
    EXPECT_FLOAT_EQ(content->GetRect().height, 10 + 1000 * 100 + 999 * 5 + 20);
    // 10 of padding, then lines every 105: the fourth line starts at 325 and reaches into the view.
    EXPECT_EQ(Shown(), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(recycler->CellCount(), 4);
    EXPECT_EQ(PlaceOf(0), Vector2(0, 10));
    EXPECT_EQ(PlaceOf(3), Vector2(0, 325));
    EXPECT_FLOAT_EQ(RectOf(*recycler->CellAt(3)).GetRect().width, 100);
    EXPECT_EQ(binds, (std::map<int, int>{{0, 1}, {1, 1}, {2, 1}, {3, 1}}));
    EXPECT_FALSE(recycler->CellTemplate()->ActiveSelf());
}

TEST_F(RecyclingViewTests, ScrollingReusesTheCellsThatLeftTheViewForTheItemsThatCameIn) {
    Build();
    recycler->SetItemCount(1000);
    const int made = recycler->CellCount();
    // 450 down: lines 4 (400..500) to 8 (800..900) are in sight.
    content->SetAnchoredPosition({0, 450});
    world.Frames(1);
    EXPECT_EQ(Shown(), (std::vector<int>{4, 5, 6, 7, 8}));
    EXPECT_EQ(recycler->CellCount(), 5);
    recycler->JumpTo(500);
    EXPECT_EQ(Shown(), (std::vector<int>{500, 501, 502, 503}));
    EXPECT_NEAR(content->AnchoredPosition().y, 500 * 100, 1e-2f);
    EXPECT_EQ(recycler->CellCount(), 5) << "no cell is made while scrolling, " << made << " at first";
    EXPECT_EQ(binds[500], 1);
    EXPECT_EQ(binds[0], 1) << "items that stay in sight are not bound again";
    // The last item sits at the bottom of the view when asked for alignment 1; the content cannot go
    // past its end.
    recycler->JumpTo(999, 1);
    EXPECT_EQ(Shown(), (std::vector<int>{996, 997, 998, 999}));
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 0);
}

TEST_F(RecyclingViewTests, GridLinesHoldSeveralCellsAndTheCountCanShrink) {
    Build();
    recycler->SetCellsPerLine(3);
    recycler->SetPadding({10, 0, 0, 0});
    recycler->SetSpacing({20, 0});
    recycler->SetItemCount(14);
    // Five lines of 100: four fit, so items 0..11 are shown.
    EXPECT_FLOAT_EQ(content->GetRect().height, 500);
    EXPECT_EQ(recycler->LastVisibleIndex(), 11);
    EXPECT_EQ(PlaceOf(4), Vector2(10 + 120, 100));
    EXPECT_EQ(PlaceOf(8), Vector2(10 + 240, 200));
    recycler->SetItemCount(5);
    EXPECT_EQ(Shown(), (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_FLOAT_EQ(content->GetRect().height, 200);
    EXPECT_EQ(recycler->CellAt(7), nullptr);
    // A refresh binds what is shown again.
    recycler->Refresh();
    EXPECT_EQ(binds[4], 3);
    recycler->SetItemCount(0);
    EXPECT_TRUE(Shown().empty());
    EXPECT_EQ(recycler->CellCount(), 12) << "the cells wait to be reused";
}

TEST_F(RecyclingViewTests, HorizontalListsRunFromTheLeftEdge) {
    Build(RecyclingView::ScrollAxis::Horizontal);
    recycler->SetCellsPerLine(2);
    recycler->SetItemCount(9);
    // Five columns of two cells, 100 wide: the content is 500 wide and 4 columns are in sight.
    EXPECT_FLOAT_EQ(content->GetRect().width, 500);
    EXPECT_EQ(Shown(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(PlaceOf(3), Vector2(100, 100));
    recycler->JumpTo(8, 1);
    EXPECT_EQ(Shown(), (std::vector<int>{2, 3, 4, 5, 6, 7, 8}));
    EXPECT_FLOAT_EQ(scroll->HorizontalNormalizedPosition(), 1);
}

TEST_F(RecyclingViewTests, ScrollsToAnItemOverTimeWithItsEaseAndCanBeStopped) {
    Build();
    recycler->SetItemCount(100);
    // Item 50 centred: its line's middle (5050) at the view's middle (200 down).
    const float target = recycler->GetNormalizedPositionOf(50, 0.5f);
    EXPECT_NEAR(target, 1 - 4850.0f / 9600, 1e-5f);
    bool done = false;
    recycler->ScrollTo(
        50, 0.5f, 0.5f, [](float t) { return t; }, [&done] { done = true; });
    world.Seconds(0.25);
    // Linear: half way after half the time.
    EXPECT_NEAR(content->AnchoredPosition().y, 4850 / 2.0f, 100);
    EXPECT_FALSE(done);
    world.Seconds(0.3);
    EXPECT_TRUE(done);
    EXPECT_NEAR(content->AnchoredPosition().y, 4850, 1e-2f);
    EXPECT_EQ(Shown(), (std::vector<int>{48, 49, 50, 51, 52}));

    done = false;
    recycler->ScrollTo(0, 1.0f, 0, {}, [&done] { done = true; });
    world.Seconds(0.2);
    recycler->StopScrolling();
    const float stopped = content->AnchoredPosition().y;
    world.Seconds(1);
    EXPECT_FALSE(done);
    EXPECT_FLOAT_EQ(content->AnchoredPosition().y, stopped);
}

TEST_F(RecyclingViewTests, CellsLearnWhereTheyAreInTheViewport) {
    Build();
    std::map<int, float> where;
    const ListenerSubscription placed = recycler->OnCellPositionChanged().AddListener(
        [&where](SceneObject&, int index, float position) { where[index] = position; });
    recycler->SetItemCount(20);
    EXPECT_FLOAT_EQ(where[0], 50.0f / 400);
    EXPECT_FLOAT_EQ(where[3], 350.0f / 400);
    content->SetAnchoredPosition({0, 150});
    world.Frames(1);
    EXPECT_FLOAT_EQ(where[3], 0.5f);
    EXPECT_FLOAT_EQ(where[1], 0.0f);
}

TEST_F(RecyclingViewTests, TheFactoryMakesTheCellsAndTheyAreReused) {
    Build();
    int made = 0;
    recycler->SetCellFactory([&](Transform& parent) -> SceneObject& {
        ++made;
        SceneObject& cell = Instantiate(*recycler->CellTemplate(), &parent, false);
        cell.AddComponent<Image>().SetColor({1, 0, 0, 1});
        return cell;
    });
    recycler->SetItemCount(50);
    EXPECT_EQ(made, 4);
    recycler->JumpTo(40);
    EXPECT_EQ(made, 4);
    EXPECT_EQ(recycler->CellAt(40)->GetComponents<Image>().size(), 2u);
    EXPECT_EQ(&recycler->CellAt(40)->GetTransform().Parent()->GetObject(), &content->GetObject());
}
