/*
 * Feeds pointer input to the UI event system and checks which object gets which events, and in
 * what order. A test builds canvases with image squares, attaches recorders that append
 * "Name.Event" strings to the fixture's events list, lays the scene out, then taps or queues
 * single pointer steps. Queued steps take effect at Route() or in the next frame, so the list is
 * read after that. Positions count from the screen centre, (500, 1000), where squares sit by
 * default. A plain tap gives enter, down, up, click, exit, so index 1 is the press.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "tests/engine/ui/UiTestSupport.h"

using namespace engine;
using ui_tests::UiFixture;
using Events_ = std::vector<std::string>;

namespace event_tests {

// Throws from its click handler.
class ThrowingClick : public Component, public IPointerClickHandler {
public:
    void OnPointerClick(PointerEventData&) override { throw std::runtime_error("broken handler"); }
};

// Takes presses and clicks but no drags.
class PressRecorder : public Component,
                      public IPointerEnterHandler,
                      public IPointerExitHandler,
                      public IPointerDownHandler,
                      public IPointerUpHandler,
                      public IPointerClickHandler {
public:
    // Must be set before input is routed, as the handlers dereference it unchecked. Pointing it at
    // the fixture's list puts these events in one sequence with those of the other recorders.
    std::vector<std::string>* log = nullptr;
    void OnPointerEnter(PointerEventData&) override { log->push_back("Item.Enter"); }
    void OnPointerExit(PointerEventData&) override { log->push_back("Item.Exit"); }
    void OnPointerDown(PointerEventData&) override { log->push_back("Item.Down"); }
    void OnPointerUp(PointerEventData&) override { log->push_back("Item.Up"); }
    void OnPointerClick(PointerEventData&) override { log->push_back("Item.Click"); }
};

}  // namespace event_tests

class EventSystemTests : public UiFixture {
protected:
    // The Image is what makes the object a raycast target. With the defaults it spans x 450 to 550
    // and y 950 to 1050 on screen, so a tap at (500, 1000) lands on it, and squares left at the
    // default position overlap.
    SceneObject& Square(SceneObject& parent, const std::string& name, Vector2 position = {0, 0},
                        Vector2 size = {100, 100}) {
        SceneObject& object = Child(parent, name, size, position);
        object.AddComponent<Image>();
        return object;
    }
};

TEST_F(EventSystemTests, TapGoesToTheTopMostTargetLaterSiblingsAreOnTop) {
    SceneObject& canvas = MakeCanvas();
    Record(Square(canvas, "Back"), "Back");
    Record(Square(canvas, "Front"), "Front");
    Layout();
    Tap({500, 1000});
    EXPECT_EQ(events, (Events_{"Front.Enter", "Front.Down", "Front.Up", "Front.Click", "Front.Exit"}));

    events.clear();
    // Child 0 is "Back"; as the last sibling it now covers "Front", so the same tap must change
    // its receiver.
    canvas.GetChild(0).GetTransform().SetAsLastSibling();
    Tap({500, 1000});
    EXPECT_EQ(events, (Events_{"Back.Enter", "Back.Down", "Back.Up", "Back.Click", "Back.Exit"}));
}

TEST_F(EventSystemTests, EventsBubbleToTheFirstAncestorThatHandlesThem) {
    SceneObject& canvas = MakeCanvas();
    SceneObject& panel = Square(canvas, "Panel", {0, 0}, {400, 400});
    Record(panel, "Panel");
    Square(panel, "Label");  // a raycast target without handlers
    Layout();
    Tap({500, 1000});
    EXPECT_EQ(events, (Events_{"Panel.Enter", "Panel.Down", "Panel.Up", "Panel.Click", "Panel.Exit"}));
}

TEST_F(EventSystemTests, HigherCanvasSortingOrderIsOnTopWhateverTheCreationOrder) {
    // The canvas with the higher order is made first, so a rule that went by creation order alone
    // would pick "Bottom" and fail.
    SceneObject& top = MakeCanvas("Top", 5);
    SceneObject& bottom = MakeCanvas("Bottom", 0);
    Record(Square(top, "A"), "Top");
    Record(Square(bottom, "B"), "Bottom");
    Layout();
    Tap({500, 1000});
    ASSERT_FALSE(events.empty());
    // Index 0 is the enter event and index 1 the press.
    EXPECT_EQ(events[1], "Top.Down");
}

TEST_F(EventSystemTests, OfCanvasesOfOneSortingOrderTheOneEnabledLaterIsOnTopAsItIsDrawn) {
    SceneObject& first = MakeCanvas("First");
    SceneObject& second = MakeCanvas("Second");
    // Deeper in its own canvas than anything of the second: depth does not compare across canvases.
    Square(first, "Under1");
    Square(first, "Under2");
    Record(Square(first, "A"), "First");
    Record(Square(second, "B"), "Second");
    Layout();
    Tap({500, 1000});
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events[1], "Second.Down");

    // Enabled again, the first canvas is drawn last, and takes the taps.
    events.clear();
    // Switching the canvas off and on moves it behind "Second" in the order of enabling, though
    // both keep the same sorting order.
    first.SetActive(false);
    first.SetActive(true);
    Layout();
    Tap({500, 1000});
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events[1], "First.Down");
}

TEST_F(EventSystemTests, CanvasGroupThatDoesNotBlockRaycastsLetsTapsThrough) {
    SceneObject& canvas = MakeCanvas();
    Record(Square(canvas, "Below"), "Below");
    // The overlay has no Image of its own, so only "Blocker" inside it can stand in the way of
    // "Below".
    SceneObject& overlay = Child(canvas, "Overlay", {1000, 2000});
    auto& group = overlay.AddComponent<CanvasGroup>();
    Record(Square(overlay, "Blocker", {0, 0}, {800, 800}), "Blocker");
    Layout();

    Tap({500, 1000});
    EXPECT_EQ(events[1], "Blocker.Down");

    events.clear();
    // The group sits on the overlay while the raycast target is its child, so this also shows that
    // the setting reaches descendants.
    group.SetBlocksRaycasts(false);
    Tap({500, 1000});
    EXPECT_EQ(events[1], "Below.Down");
}

TEST_F(EventSystemTests, NonInteractableGroupStillBlocksButItsButtonsDoNotClick) {
    SceneObject& canvas = MakeCanvas();
    Record(Square(canvas, "Below"), "Below");
    SceneObject& window = Child(canvas, "Window", {1000, 2000});
    auto& group = window.AddComponent<CanvasGroup>();
    SceneObject& ok = Square(window, "Ok");
    int clicks = 0;
    // The listener counts through a reference to a local, so it must not be called after this test
    // body ends.
    const ListenerSubscription clicked = ok.AddComponent<Button>().OnClick().AddListener([&] { ++clicks; });
    Layout();

    group.SetInteractable(false);
    Tap({500, 1000});
    EXPECT_EQ(clicks, 0);
    // Only "Below" records here, so an empty list means that the tap did not fall through the
    // disabled button to the square under it.
    EXPECT_TRUE(events.empty()) << "the button still takes the tap";

    group.SetInteractable(true);
    Tap({500, 1000});
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTests, MaskHidesItsChildrenFromPointersOutsideItsRectangle) {
    SceneObject& canvas = MakeCanvas();
    // On screen "Below" spans x 600 to 700, the viewport 400 to 600 and the content 400 to 800.
    // The content is therefore clipped at 600, and its hidden half lies over "Below".
    Record(Square(canvas, "Below", {150, 0}), "Below");
    SceneObject& viewport = Child(canvas, "Viewport", {200, 200});
    viewport.AddComponent<Mask>();
    // Sticks out of the viewport to the right, over "Below".
    Record(Square(viewport, "Content", {100, 0}, {400, 100}), "Content");
    Layout();

    Tap({520, 1000});  // inside the viewport
    EXPECT_EQ(events[1], "Content.Down");
    events.clear();
    // x = 650 is within the content's own rectangle but past the viewport's edge at 600, so the
    // mask has to reject the content for the tap to reach "Below".
    Tap({650, 1000});  // outside it, where only the clipped part of the content is
    EXPECT_EQ(events[1], "Below.Down");
}

TEST_F(EventSystemTests, RaycastTargetOffAndInactiveObjectsAreNotHit) {
    SceneObject& canvas = MakeCanvas();
    Record(Square(canvas, "Below"), "Below");
    SceneObject& ghost = Square(canvas, "Ghost");
    // Both squares lie over "Below" and have no recorder; if either were hit, the press would not
    // be logged for "Below".
    ghost.GetComponent<Image>()->SetRaycastTarget(false);
    SceneObject& hidden = Square(canvas, "Hidden");
    hidden.SetActive(false);
    Layout();
    Tap({500, 1000});
    EXPECT_EQ(events[1], "Below.Down");
}

TEST_F(EventSystemTests, DragSequenceReleasesThePressAndGivesNoClick) {
    SceneObject& canvas = MakeCanvas();
    SceneObject& list = Square(canvas, "List", {0, 0}, {600, 600});
    Record(list, "List");
    // Only the list handles drags; the item only presses and clicks.
    Square(list, "Item").AddComponent<event_tests::PressRecorder>().log = &events;
    Layout();

    // The press lands on the item, and the steps wait in the queue until Route() handles them in
    // order. The 3 pixel move logs nothing. The move to y = 1040 is far enough to begin the drag
    // but still on the item, which ends at 1050, so Item.Exit comes only with the move to 1080.
    Events().PointerDown(0, {500, 1000});
    Events().PointerMove(0, {503, 1000});  // under the drag threshold
    Events().PointerMove(0, {500, 1040});
    Events().PointerMove(0, {500, 1080});  // off the item, still on the list
    Events().PointerUp(0, {500, 1080});
    Route();
    // The press goes to the item; the drag bubbles up to the list and releases the item unclicked.
    EXPECT_EQ(events,
              (Events_{"Item.Enter", "List.Enter", "Item.Down", "List.BeginDrag", "Item.Up", "List.Drag",
                       "Item.Exit", "List.Drag", "List.Drop", "List.EndDrag", "List.Exit"}));
}

TEST_F(EventSystemTests, ReleaseOverAnotherObjectIsNoClick) {
    SceneObject& canvas = MakeCanvas();
    Record(Square(canvas, "A", {-200, 0}), "A");
    Record(Square(canvas, "B", {200, 0}), "B");
    Layout();
    // The pointer travels 400 pixels between press and release, which must stay below the
    // threshold or a drag could be what prevents the click.
    Events().SetPixelDragThreshold(100000);  // no drag: only the release position matters
    Events().PointerDown(0, {300, 1000});
    Events().PointerUp(0, {700, 1000});
    Route();
    // The release first moves the pointer, hence A.Exit and B.Enter, and only then raises the up
    // event. That goes to "A", which took the press, while "B" gets neither up nor click. B.Exit
    // follows because the lifted touch no longer points at anything.
    EXPECT_EQ(events, (Events_{"A.Enter", "A.Down", "A.Exit", "B.Enter", "A.Up", "B.Exit"}));
}

TEST_F(EventSystemTests, MouseHoverEntersAndExitsWithoutPressing) {
    SceneObject& canvas = MakeCanvas();
    SceneObject& panel = Square(canvas, "Panel", {0, 0}, {400, 400});
    Record(panel, "Panel");
    Record(Square(panel, "Inner"), "Inner");
    Layout();
    // The panel spans x 300 to 700 and the inner square 450 to 550, so 380 is on the panel alone.
    Events().PointerMove(EventSystem::kMousePointerId, {380, 1000});  // panel only
    Events().PointerMove(EventSystem::kMousePointerId, {500, 1000});  // into the inner square
    Events().PointerMove(EventSystem::kMousePointerId, {380, 1000});  // back to the panel
    Events().PointerMove(EventSystem::kMousePointerId, {50, 50});     // off everything
    Route();
    // "Inner" is a child of "Panel", so the pointer counts as inside the panel while it is over
    // the inner square. Going in and coming back therefore raises no Panel.Exit and no second
    // Panel.Enter.
    EXPECT_EQ(events, (Events_{"Panel.Enter", "Inner.Enter", "Inner.Exit", "Panel.Exit"}));
}

TEST_F(EventSystemTests, HandlerExceptionIsLoggedAndRoutingGoesOn) {
    SceneObject& canvas = MakeCanvas();
    SceneObject& square = Square(canvas, "Broken");
    // The throwing handler shares its object with the recorder, and Broken.Click is still
    // expected: one handler's exception must stop neither the other handler of the same event nor
    // the exit that follows.
    square.AddComponent<event_tests::ThrowingClick>();
    Record(square, "Broken");
    Layout();
    Tap({500, 1000});
    EXPECT_EQ(events, (Events_{"Broken.Enter", "Broken.Down", "Broken.Up", "Broken.Click", "Broken.Exit"}));
    ASSERT_FALSE(errors.empty());
    // The logged message has to name both the handler and the object, so that the broken component
    // can be found from the log.
    EXPECT_NE(errors.front().find("OnPointerClick"), std::string::npos);
    EXPECT_NE(errors.front().find("'Broken'"), std::string::npos);
}

TEST_F(EventSystemTests, QueuedInputIsRoutedAtThePlatformStageOfTheNextFrame) {
    SceneObject& canvas = MakeCanvas();
    int clicks = 0;
    const ListenerSubscription clicked =
        Square(canvas, "Ok").AddComponent<Button>().OnClick().AddListener([&] { ++clicks; });
    world.Frames(1);
    // This only queues the tap, so the count is still zero on the next line; the frame that
    // follows routes it.
    Events().Tap({500, 1000});
    EXPECT_EQ(clicks, 0);
    world.Frames(1);
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTests, DisabledEventSystemDropsInputAndCancelsPresses) {
    SceneObject& canvas = MakeCanvas();
    Record(Square(canvas, "A"), "A");
    Layout();
    Events().PointerDown(0, {500, 1000});
    // The press has to be routed before the system is disabled, or there would be no press to
    // cancel.
    Route();
    Events().SetEnabled(false);
    Events().PointerUp(0, {500, 1000});
    Route();
    // The cancelled press still gets its up and exit, so "A" is not left looking pressed or
    // hovered, but no click. The release queued while disabled adds nothing.
    EXPECT_EQ(events, (Events_{"A.Enter", "A.Down", "A.Up", "A.Exit"}));
    Events().SetEnabled(true);
}

TEST_F(EventSystemTests, SecondPressWithoutAReleaseCancelsTheFirstWithoutAClick) {
    SceneObject& canvas = MakeCanvas();
    Record(Square(canvas, "A"), "A");
    Layout();
    Events().PointerDown(0, {500, 1000});
    Events().PointerDown(0, {500, 1000});
    Events().PointerUp(0, {500, 1000});
    Route();
    // The second press closes the first with up and exit, then starts afresh with enter and down.
    // Only the second one has a real release, so there is a single click.
    EXPECT_EQ(events, (Events_{"A.Enter", "A.Down", "A.Up", "A.Exit", "A.Enter", "A.Down", "A.Up", "A.Click",
                               "A.Exit"}));
}
