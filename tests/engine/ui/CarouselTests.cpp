/*
 * Builds a carousel of ten cards for each test and moves it by jumps, pointer drags and timed
 * scrolls. Two listeners record what it reports: the order in which cards became active, and the
 * last place given for each index. Positions are counted in cards, and places run from 0 to 1
 * across the carousel with the active card at 0.5. Frames have to pass after a drag or a scroll,
 * since the movement is played out over time, while a jump is checked at once.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/ui/Carousel.h"
#include "engine/ui/Image.h"
#include "tests/engine/ui/UiTestSupport.h"

using namespace engine;
using ui_tests::UiFixture;

// An 800 × 300 carousel in the middle of the screen (x 100..900) with 100 × 200 cards from an
// inactive template, a quarter of the carousel apart: one card is 200 pixels of drag.
class CarouselTests : public UiFixture {
protected:
    CarouselTests() {
        SceneObject& canvas = MakeCanvas();
        SceneObject& object = Child(canvas, "Carousel", {800, 300});
        object.AddComponent<Image>();
        carousel = &object.AddComponent<Carousel>();
        SceneObject& card = Child(object, "Card", {100, 200});
        card.AddComponent<Image>();
        // The template is switched off so that it does not show as a card itself.
        card.SetActive(false);
        carousel->SetCellTemplate(&card);
        carousel->SetCellInterval(0.25f);
        carousel->SetCellBinder(
            [](SceneObject& cell, int index) { cell.SetName("Card " + std::to_string(index)); });
        // Both listeners are added before the item count is set, so the first card's activation is
        // recorded and `actives` begins with 0 in the tests.
        activeChanged =
            carousel->OnActiveChanged().AddListener([this](int index) { actives.push_back(index); });
        // Holds the latest place for each index; a card that has left the view keeps its old
        // entry.
        placed = carousel->OnCellPositionChanged().AddListener(
            [this](SceneObject&, int index, float p) { places[index] = p; });
        carousel->SetItemCount(10);
        world.Frames(1);
    }

    // Lists the indices that have a cell at the moment. On the way it checks each cell's name,
    // which would give away a reused cell that was not bound again to its new index.
    std::vector<int> Shown() const {
        std::vector<int> shown;
        for (int i = 0; i < carousel->ItemCount(); ++i) {
            if (SceneObject* cell = carousel->CellAt(i)) {
                EXPECT_EQ(cell->Name(), "Card " + std::to_string(i));
                shown.push_back(i);
            }
        }
        return shown;
    }
    // Runs a frame after each pointer event, so `steps` sets the speed: the same distance in fewer
    // steps is a faster flick. The last step lands exactly on `toX`.
    void Drag(float fromX, float toX, int steps) {
        Events().PointerDown(0, {fromX, 1000});
        world.Frames(1);
        for (int i = 1; i <= steps; ++i) {
            Events().PointerMove(
                0, {fromX + (toX - fromX) * static_cast<float>(i) / static_cast<float>(steps), 1000});
            world.Frames(1);
        }
        Events().PointerUp(0, {toX, 1000});
        world.Frames(1);
    }

    Carousel* carousel = nullptr;
    std::vector<int> actives;
    std::map<int, float> places;
    ListenerSubscription activeChanged;
    ListenerSubscription placed;
};

TEST_F(CarouselTests, TheActiveCardSitsInTheMiddleWithItsNeighboursAnIntervalApart) {
    EXPECT_EQ(carousel->ActiveIndex(), 0);
    // Card 3 would sit at 0.5 + 3 × 0.25 = 1.25, so one card beyond the edge is kept ready.
    EXPECT_EQ(Shown(), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_FLOAT_EQ(places[0], 0.5f);
    EXPECT_FLOAT_EQ(places[2], 1.0f);
    // Placed along the carousel by default: p 0.5 in its middle, 0.75 three quarters across.
    EXPECT_NEAR(carousel->CellAt(1)->GetTransform().Position().x, 700, 1e-3f);
    carousel->JumpTo(5);
    EXPECT_EQ(Shown(), (std::vector<int>{2, 3, 4, 5, 6, 7, 8}));
    EXPECT_FLOAT_EQ(places[5], 0.5f);
    // Two intervals before the active card: 0.5 - 2 × 0.25 = 0.
    EXPECT_FLOAT_EQ(places[3], 0.0f);
    EXPECT_EQ(actives, (std::vector<int>{0, 5}));
    // An index past the end goes to the last of the ten cards.
    carousel->JumpTo(42);
    EXPECT_EQ(carousel->ActiveIndex(), 9);
    EXPECT_LE(carousel->CellAt(9)->GetTransform().Parent()->GetObject().ChildCount(), 1 + 7 + 1)
        << "cards are reused, not made anew";
    carousel->SetItemCount(0);
    // With no items there is no active card, which is told by -1.
    EXPECT_EQ(carousel->ActiveIndex(), -1);
    EXPECT_TRUE(Shown().empty());
}

TEST_F(CarouselTests, ADragMovesThroughTheCardsAndSettlesOnTheNearest) {
    // 280 pixels to the left, slowly (the drag begins 12 pixels in): 1.34 cards, back to card 1.
    Drag(700, 420, 70);
    EXPECT_TRUE(carousel->IsMoving());
    world.Seconds(0.5);
    EXPECT_FALSE(carousel->IsMoving());
    EXPECT_FLOAT_EQ(carousel->Position(), 1);
    EXPECT_EQ(actives, (std::vector<int>{0, 1}));
    // A quick flick of less than half a card goes on to the next one.
    Drag(500, 380, 4);
    // The first of the four 30-pixel steps goes into beginning the drag, which leaves 90 of 200
    // pixels, 0.45 of a card. The nearest card would still be 1, so the speed decides.
    world.Seconds(0.5);
    EXPECT_FLOAT_EQ(carousel->Position(), 2);
    // Not draggable: drags do nothing.
    carousel->SetDraggable(false);
    Drag(700, 100, 6);
    world.Seconds(0.5);
    EXPECT_FLOAT_EQ(carousel->Position(), 2);
}

TEST_F(CarouselTests, AMoveRunsOverItsTimeWithItsEaseAndADragStopsIt) {
    bool done = false;
    carousel->ScrollTo(
        4, 0.5f, [](float t) { return t; }, [&done] { done = true; });
    // Half the time with a linear ease is halfway to card 4. The tolerance leaves room for a few
    // frames more or less.
    world.Seconds(0.25);
    EXPECT_NEAR(carousel->Position(), 2, 0.1f);
    EXPECT_FALSE(done);
    world.Seconds(0.3);
    EXPECT_TRUE(done);
    EXPECT_FLOAT_EQ(carousel->Position(), 4);
    // A scroll passes through the cards between, and each becomes active in turn, unlike the jump
    // from 0 to 5.
    EXPECT_EQ(actives, (std::vector<int>{0, 1, 2, 3, 4}));

    done = false;
    // An empty ease function is accepted here in place of one supplied by the caller.
    carousel->ScrollTo(0, 1, {}, [&done] { done = true; });
    world.Seconds(0.1);
    Drag(500, 500 + 50, 5);
    // Longer than the 1 s scroll would have needed, so a callback that was merely late would show
    // up here.
    world.Seconds(1.5);
    EXPECT_FALSE(done);
    // Which card it settles on is left open; the position just has to be a whole number.
    EXPECT_FLOAT_EQ(carousel->Position(), std::round(carousel->Position()));
}
