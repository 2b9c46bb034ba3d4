/*
 * Exercises buttons, toggles, sliders and scroll views through routed pointer events and direct
 * calls. The helpers build each control on a canvas with an image to receive the pointer, and
 * (500, 1000) is the middle of the screen, where a child without an offset lies. Listeners are
 * held by subscriptions that remove them when dropped, so tests keep a subscription for as long as
 * they want calls. Pointer events wait until they are routed, or until a frame runs, before a
 * control reacts. The scroll tests build on the same suite with a fixed viewport and content.
 */
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "tests/engine/ui/UiTestSupport.h"

using namespace engine;
using ui_tests::UiFixture;

class ControlTests : public UiFixture {
protected:
    // The image comes with the button because the tests tap it by position and read its tint
    // through TargetGraphic.
    Button& MakeButton(SceneObject& parent, const std::string& name, Vector2 position = {0, 0}) {
        SceneObject& object = Child(parent, name, {100, 100}, position);
        object.AddComponent<Image>();
        return object.AddComponent<Button>();
    }
    // The check mark is a child image handed to the toggle as its graphic, separate from the
    // background image that takes the taps.
    Toggle& MakeToggle(SceneObject& parent, const std::string& name, Vector2 position, ToggleGroup* group) {
        SceneObject& object = Child(parent, name, {100, 100}, position);
        object.AddComponent<Image>();
        auto& toggle = object.AddComponent<Toggle>();
        SceneObject& check = Child(object, "Check", {50, 50});
        toggle.SetGraphic(&check.AddComponent<Image>());
        toggle.SetGroup(group);
        return toggle;
    }
};

TEST_F(ControlTests, ButtonClicksOnlyWhileInteractableAndListenersCanBeRemoved) {
    SceneObject& canvas = MakeCanvas();
    Button& button = MakeButton(canvas, "Ok");
    int a = 0, b = 0;
    ListenerSubscription first = button.OnClick().AddListener([&] { ++a; });
    const ListenerSubscription second = button.OnClick().AddListener([&] { ++b; });
    // Taps go by screen position, so the button has to be laid out before the first one.
    Layout();
    Tap({500, 1000});
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 1);
    first.Dispose();
    // Disposing a second time must do nothing: the other listener is still there afterwards.
    first.Dispose();
    EXPECT_EQ(button.OnClick().ListenerCount(), 1u);
    button.SetInteractable(false);
    Tap({500, 1000});
    button.SetInteractable(true);
    // The tap made while the button was disabled is lost, not saved up, so `b` ends at 2 after
    // three taps.
    Tap({500, 1000});
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 2);
    // `second` is still alive at this point, so it is later destroyed with its listener already
    // gone.
    button.OnClick().RemoveAllListeners();
    Tap({500, 1000});
    EXPECT_EQ(b, 2);
}

TEST_F(ControlTests, ListenerRemovingItselfDuringTheClickDoesNotDisturbTheOthers) {
    SceneObject& canvas = MakeCanvas();
    Button& button = MakeButton(canvas, "Ok");
    std::vector<int> calls;
    ListenerSubscription self;
    // Declared outside the listener because the new subscription has to outlive the call; a local
    // one would remove its listener as soon as the call returned.
    ListenerSubscription added;
    self = button.OnClick().AddListener([&] {
        calls.push_back(1);
        self.Dispose();
        added = button.OnClick().AddListener([&] { calls.push_back(3); });  // waits for the next click
    });
    const ListenerSubscription second = button.OnClick().AddListener([&] { calls.push_back(2); });
    // The first press calls 1, which removes itself and adds 3, and then 2. The second press calls
    // 2 and 3, which gives 1, 2, 2, 3.
    button.Press();
    button.Press();
    EXPECT_EQ(calls, (std::vector<int>{1, 2, 2, 3}));
}

namespace control_tests {

// A window listening to a button it does not own, as windows listen to their buttons.
class ListeningWindow : public Component {
public:
    // Binds the subscription to this component's destroy token, so the listener goes away with the
    // window although the button lives on. The counter belongs to the caller and must outlive the
    // window.
    void Listen(Button& button, int& clicks) {
        _clicks = &clicks;
        button.OnClick().AddListener([this] { ++*_clicks; }).AddTo(DestroyCancellationToken());
    }

private:
    int* _clicks = nullptr;
};

}  // namespace control_tests

TEST_F(ControlTests, AListenerIsRemovedWhenItsSubscriptionIsDroppedAndKeptByForever) {
    SceneObject& canvas = MakeCanvas();
    Button& button = MakeButton(canvas, "Ok");
    int dropped = 0, kept = 0;
    {
        // Removed at the closing brace, when the subscription goes out of scope.
        const ListenerSubscription scoped = button.OnClick().AddListener([&] { ++dropped; });
    }
    // The cast throws the result away on purpose, so the subscription dies at the end of this
    // statement and takes its listener with it.
    static_cast<void>(button.OnClick().AddListener([&] { ++dropped; }));
    // This token can never be cancelled, so tying a listener to it would never remove it. The call
    // is refused, and the listener must not stay behind either.
    EXPECT_THROW(button.OnClick().AddListener([&] { ++dropped; }).AddTo(CancellationToken::None()),
                 ArgumentException);
    // Forever is called on an rvalue: it gives up the subscription for good, and the listener
    // stays with the button.
    std::move(button.OnClick().AddListener([&] { ++kept; })).Forever();
    button.Press();
    EXPECT_EQ(dropped, 0);
    EXPECT_EQ(kept, 1);
    EXPECT_EQ(button.OnClick().ListenerCount(), 1u);
}

TEST_F(ControlTests, AWindowDestroyedBeforeItsButtonLeavesNoListenerBehind) {
    SceneObject& canvas = MakeCanvas();
    Button& button = MakeButton(canvas, "Ok");
    // Created outside the canvas, so destroying the window leaves the button untouched.
    SceneObject& window = SceneObject::Create("Window");
    int clicks = 0;
    window.AddComponent<control_tests::ListeningWindow>().Listen(button, clicks);
    button.Press();
    EXPECT_EQ(clicks, 1);
    DestroyImmediate(window);
    // The listener is gone as soon as DestroyImmediate returns, without waiting for a frame.
    EXPECT_EQ(button.OnClick().ListenerCount(), 0u);
    button.Press();
    EXPECT_EQ(clicks, 1);
}

TEST_F(ControlTests, ASubscriptionMayOutliveItsButtonAndTheButtonItsClick) {
    SceneObject& canvas = MakeCanvas();
    Button& button = MakeButton(canvas, "Ok");
    // A weak reference: it does not keep the object alive and turns false once the object is
    // destroyed, which the last check relies on.
    const Ref<SceneObject> ok(button.GetObject());
    SceneObject& other = MakeButton(canvas, "Other").GetObject();
    int clicks = 0;
    ListenerSubscription outliving = other.GetComponent<Button>()->OnClick().AddListener([&] { ++clicks; });
    // The listener destroys the button it listens to; the click still ends normally.
    const ListenerSubscription destroying =
        button.OnClick().AddListener([&] { DestroyImmediate(button.GetObject()); });
    // The button is destroyed during this call, so the `button` reference must not be used after
    // it.
    button.Press();
    other.GetComponent<Button>()->Press();
    DestroyImmediate(other);
    // The event this subscription belonged to has gone with its button, and disposing it now must
    // have no effect.
    outliving.Dispose();
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(ok);
}

TEST_F(ControlTests, ColourTintFollowsTheStatesOfTheTargetGraphic) {
    SceneObject& canvas = MakeCanvas();
    Button& button = MakeButton(canvas, "Ok");
    ColorBlock colors;
    colors.pressedColor = {0.5f, 0.5f, 0.5f, 1};
    colors.selectedColor = {0.9f, 0.9f, 0.9f, 1};
    colors.disabledColor = {1, 1, 1, 0.25f};
    // Without a fade a new state shows its tint at once, so the checks below need no frames.
    colors.fadeDuration = 0;
    button.SetColors(colors);
    Graphic& image = *button.TargetGraphic();
    Layout();
    EXPECT_EQ(image.Tint(), Color::White());
    Events().PointerDown(0, {500, 1000});
    Route();
    EXPECT_EQ(image.Tint(), colors.pressedColor);
    Events().PointerUp(0, {500, 1000});
    Route();
    // Releasing leaves the button selected, so it takes the selected colour and does not go back
    // to the normal one.
    EXPECT_EQ(image.Tint(), colors.selectedColor);
    button.SetInteractable(false);
    // A change made in code tints the graphic directly, with no routing in between.
    EXPECT_EQ(image.Tint(), colors.disabledColor);

    // Without a transition a disabled button keeps its look.
    button.SetTransition(Selectable::Transition::None);
    // Switching the transition off also clears the disabled tint that was still on the graphic.
    EXPECT_EQ(image.Tint(), Color::White());
    button.SetInteractable(true);
    button.SetInteractable(false);
    EXPECT_EQ(image.Tint(), Color::White());
}

TEST_F(ControlTests, TintFadesOverUnscaledTime) {
    SceneObject& canvas = MakeCanvas();
    Button& button = MakeButton(canvas, "Ok");
    ColorBlock colors;
    colors.disabledColor = {0, 0, 0, 1};
    colors.fadeDuration = 0.5f;
    button.SetColors(colors);
    world.Frames(1);
    // With scaled time stopped, the fade can only move on unscaled time.
    world.Loop().SetTimeScale(0);
    button.SetInteractable(false);
    // Half of the 0.5 s fade from white to black. The bounds around 0.5 are wide because neither
    // the curve nor the exact number of frames is being tested.
    world.Seconds(0.25);
    const float halfway = button.TargetGraphic()->Tint().r;
    EXPECT_GT(halfway, 0.3f);
    EXPECT_LT(halfway, 0.7f);
    // Makes 0.55 s in all, just past the end of the fade.
    world.Seconds(0.3);
    EXPECT_EQ(button.TargetGraphic()->Tint(), colors.disabledColor);
}

TEST_F(ControlTests, ToggleGroupKeepsExactlyOneOn) {
    SceneObject& canvas = MakeCanvas();
    // The toggles are children of the canvas and not of this object; they belong to the group
    // through SetGroup alone.
    auto& group = Child(canvas, "Tabs", {1000, 200}).AddComponent<ToggleGroup>();
    Toggle& a = MakeToggle(canvas, "A", {-200, 0}, &group);
    Toggle& b = MakeToggle(canvas, "B", {0, 0}, &group);
    Toggle& c = MakeToggle(canvas, "C", {200, 0}, &group);
    std::vector<std::string> changes;
    const std::pair<Toggle*, std::string> toggles[] = {{&a, "A"}, {&b, "B"}, {&c, "C"}};
    // Keeps the subscriptions for the whole test; dropping one inside the loop would remove its
    // listener at once.
    std::vector<ListenerSubscription> listening;
    for (const auto& [toggle, name] : toggles) {
        listening.push_back(toggle->OnValueChanged().AddListener(
            [&changes, label = name](bool on) { changes.push_back(label + (on ? "+" : "-")); }));
    }
    world.Frames(1);  // the group starts and turns its first toggle on
    EXPECT_TRUE(a.IsOn());
    // Turning on the first toggle at the start is reported like any other change.
    EXPECT_EQ(changes, (std::vector<std::string>{"A+"}));

    changes.clear();
    Tap({500, 1000});  // B
    // The old toggle reports going off before the new one reports coming on.
    EXPECT_EQ(changes, (std::vector<std::string>{"A-", "B+"}));
    EXPECT_FALSE(a.IsOn());
    EXPECT_TRUE(b.IsOn());
    world.Seconds(0.2);  // the check marks fade
    EXPECT_EQ(a.GetGraphic()->Tint().a, 0.0f);
    EXPECT_EQ(b.GetGraphic()->Tint().a, 1.0f);

    changes.clear();
    Tap({500, 1000});  // B again: the last one on stays on
    EXPECT_TRUE(b.IsOn());
    EXPECT_TRUE(changes.empty());

    // With this allowed, the same tap that had no effect above turns the last toggle off and
    // leaves the group with none on.
    group.SetAllowSwitchOff(true);
    Tap({500, 1000});
    EXPECT_FALSE(b.IsOn());
    EXPECT_FALSE(group.AnyTogglesOn());
    EXPECT_EQ(changes, (std::vector<std::string>{"B-"}));

    changes.clear();
    // Silent for the listeners, but the group still finds the toggle as its active one.
    c.SetIsOnWithoutNotify(true);
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(group.GetFirstActiveToggle(), &c);
}

TEST_F(ControlTests, SliderTakesItsValueFromThePointerAlongItsTrack) {
    SceneObject& canvas = MakeCanvas();
    SceneObject& object = Child(canvas, "Volume", {400, 40});
    object.AddComponent<Image>();  // the track's background takes the presses
    auto& slider = object.AddComponent<Slider>();
    // Stretched over the whole track, so the anchors of the fill inside it can be read as
    // fractions of the track.
    SceneObject& fillArea = Child(object, "FillArea", {0, 0}, {0, 0}, {0, 0}, {1, 1});
    SceneObject& fill = Child(fillArea, "Fill", {0, 0}, {0, 0}, {0, 0}, {0, 1});
    fill.AddComponent<Image>();
    slider.SetFillRect(&RectOf(fill));
    slider.SetMinValue(0);
    slider.SetMaxValue(100);
    std::vector<float> values;
    const ListenerSubscription changed =
        slider.OnValueChanged().AddListener([&](float v) { values.push_back(v); });
    Layout();
    // The track runs from x 300 to 700.
    Events().PointerDown(0, {400, 1000});
    Events().PointerMove(0, {602, 1000});
    Events().PointerUp(0, {602, 1000});
    Route();
    // Three events give two values: the release is at the same place as the move and changes
    // nothing.
    ASSERT_EQ(values.size(), 2u);
    // (400 - 300) / 400 of the range 0 to 100 is 25, and (602 - 300) / 400 is 0.755, so 75.5. The
    // fill's right anchor ends at that same fraction.
    EXPECT_NEAR(values[0], 25, 1e-3f);
    EXPECT_NEAR(values[1], 75.5f, 1e-3f);
    EXPECT_NEAR(RectOf(fill).AnchorMax().x, 0.755f, 1e-5f);

    // The current value is rounded right away, from 75.5 to 76, without waiting for the next
    // change.
    slider.SetWholeNumbers(true);
    EXPECT_EQ(slider.Value(), 76);
    slider.SetDirection(Slider::Direction::RightToLeft);
    slider.SetValueWithoutNotify(20);
    // Filled from the right, the left anchor moves instead: 1 - 20/100 = 0.8.
    EXPECT_NEAR(RectOf(fill).AnchorMin().x, 0.8f, 1e-5f);
    // Values beyond the maximum are held at 100.
    slider.SetValue(500);
    EXPECT_EQ(slider.Value(), 100);
}

class ScrollRectTests : public ControlTests {
protected:
    // A 400 × 400 masked viewport in the middle of the screen (x 300-700, y 800-1200) with a content
    // 1000 high anchored at its top.
    ScrollRectTests() {
        SceneObject& canvas = MakeCanvas();
        SceneObject& view = Child(canvas, "Scroll", {400, 400});
        view.AddComponent<Image>();
        scroll = &view.AddComponent<ScrollRect>();
        SceneObject& viewport = Child(view, "Viewport", {0, 0}, {0, 0}, {0, 0}, {1, 1});
        viewport.AddComponent<Mask>();
        viewport.AddComponent<Image>();
        // As wide as the viewport, with anchor and pivot at its top, so the anchored y is 0 at the
        // top and grows as the content moves up. The range of travel is 1000 - 400 = 600, the
        // divisor in the tests below.
        content = &RectOf(Child(viewport, "Content", {0, 1000}, {0, 0}, {0, 1}, {1, 1}, {0.5f, 1}));
        // Its top lies 700 below the content's top, and at a height of 100 its centre lies at 750.
        item = &RectOf(
            Child(content->GetObject(), "Item", {100, 100}, {0, -700}, {0.5f, 1}, {0.5f, 1}, {0.5f, 1}));
        scroll->SetViewport(&RectOf(viewport));
        scroll->SetContent(content);
        scroll->SetHorizontal(false);
        scrolled = scroll->OnValueChanged().AddListener([this](Vector2 p) { positions.push_back(p.y); });
        // One frame lets the layout settle before a test reads positions or sends pointer events.
        world.Frames(1);
    }

    // Runs a frame after each pointer event, so that the scroll view sees a movement spread over
    // time and can take a speed from it. Fewer steps make a faster fling.
    void Drag(Vector2 from, Vector2 to, int steps) {
        Events().PointerDown(0, from);
        world.Frames(1);
        for (int i = 1; i <= steps; ++i) {
            Events().PointerMove(0, from + (to - from) * (static_cast<float>(i) / steps));
            world.Frames(1);
        }
        Events().PointerUp(0, to);
        world.Frames(1);
    }

    // Filled in by the constructor; the scene owns the objects behind these three pointers.
    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
    RectTransform* item = nullptr;
    std::vector<float> positions;
    ListenerSubscription scrolled;
};

TEST_F(ScrollRectTests, NormalisedPositionRunsFromBottomToTop) {
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1);
    scroll->SetVerticalNormalizedPosition(0);
    // The offset is (1 - position) × 600, so the bottom is at 600 and the middle at 300.
    EXPECT_NEAR(content->AnchoredPosition().y, 600, 1e-3f);
    scroll->SetVerticalNormalizedPosition(0.5f);
    EXPECT_NEAR(content->AnchoredPosition().y, 300, 1e-3f);
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 0.5f, 1e-5f);
}

TEST_F(ScrollRectTests, DraggingMovesTheContentWithThePointerAndReportsTheNewPosition) {
    // Clamping and no inertia leave the pointer's travel as the one thing that moves the content,
    // so exact offsets can be expected.
    scroll->SetMovementType(ScrollRect::MovementType::Clamped);
    scroll->SetInertia(false);
    // The content follows the pointer from where the drag began, the first step of 50.
    Drag({500, 900}, {500, 1100}, 4);
    // Four steps of 50 make 200 pixels, and the first goes into beginning the drag.
    EXPECT_NEAR(content->AnchoredPosition().y, 150, 1e-3f);
    ASSERT_FALSE(positions.empty());
    EXPECT_NEAR(positions.back(), 1 - 150.0f / 600, 1e-4f);
    // Clamped: it cannot be pulled past the top.
    Drag({500, 1100}, {500, 500}, 4);
    // The pull of 450 pixels is longer than the 150 the content has left, so it stops at 0.
    EXPECT_NEAR(content->AnchoredPosition().y, 0, 1e-3f);
}

TEST_F(ScrollRectTests, ElasticContentPulledPastItsEdgeSpringsBack) {
    // Without inertia the return after the release comes from the spring alone. The movement type
    // is left as it is, so the test rests on elastic being the default.
    scroll->SetInertia(false);
    Events().PointerDown(0, {500, 1110});
    Events().PointerMove(0, {500, 1100});  // the drag begins here
    world.Frames(1);
    Events().PointerMove(0, {500, 900});  // pulls the top edge 200 down
    world.Frames(1);
    const float pulled = content->AnchoredPosition().y;
    EXPECT_LT(pulled, 0);
    EXPECT_GT(pulled, -200) << "drawn back by the rubber band";
    Events().PointerUp(0, {500, 900});
    world.Seconds(1);
    // The spring draws closer and closer to the edge, so half a pixel is allowed after one second.
    EXPECT_NEAR(content->AnchoredPosition().y, 0, 0.5f);
}

TEST_F(ScrollRectTests, ContentGlidesAfterAFlingUntilStopped) {
    // 100 pixels a frame gives a clear upward speed. The content has moved about 200 of its 600 by
    // the release, which leaves it room to glide.
    Drag({500, 850}, {500, 1150}, 3);
    const float released = content->AnchoredPosition().y;
    EXPECT_GT(scroll->Velocity().y, 0);
    world.Frames(3);
    EXPECT_GT(content->AnchoredPosition().y, released);
    scroll->StopMovement();
    // Read after the stop and compared three frames later: nothing of the glide may be left.
    const float stopped = content->AnchoredPosition().y;
    world.Frames(3);
    EXPECT_FLOAT_EQ(content->AnchoredPosition().y, stopped);
}

TEST_F(ScrollRectTests, ScrollsToAnElementOverTimeAndCallsBackAtTheEnd) {
    // The item's centre is 750 from the content's top: centred in the view, the view's bottom is
    // 200 + 50 below it, 1000 - 750 - 200 = 50 above the content's bottom.
    const float target = scroll->GetNormalizedPositionFor(*item);
    EXPECT_NEAR(target, 50.0f / 600, 1e-4f);
    bool done = false;
    scroll->ScrollTo(*item, 0.5f, [&] { done = true; });
    world.Seconds(0.25);
    EXPECT_FALSE(done);
    // On the way, the position just has to lie between the start and the target, so the test does
    // not depend on the ease.
    EXPECT_LT(scroll->VerticalNormalizedPosition(), 1);
    EXPECT_GT(scroll->VerticalNormalizedPosition(), target);
    // 0.55 s in all, a little past the end of the scroll, when the callback must have come.
    world.Seconds(0.3);
    EXPECT_TRUE(done);
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), target, 1e-4f);
}

TEST_F(ScrollRectTests, ButtonInsideTheListIsNotClickedWhenTheTouchScrolls) {
    item->GetObject().AddComponent<Image>();
    Button& button = item->GetObject().AddComponent<Button>();
    // Without inertia the item stays where the drag leaves it, so the tap at the end can aim at a
    // known place.
    scroll->SetInertia(false);
    // Brings the item's centre to y 1000, the middle of the view, where the drag begins.
    scroll->SetVerticalNormalizedPosition(scroll->GetNormalizedPositionFor(*item));
    world.Frames(1);
    int clicks = 0;
    const ListenerSubscription clicked = button.OnClick().AddListener([&] { ++clicks; });
    Drag({500, 1000}, {500, 1100}, 2);  // starts on the button
    // The press and the release are both within reach of the button, but the scroll view took the
    // touch over, so it does not count as a click.
    EXPECT_EQ(clicks, 0);
    const auto corners = item->GetWorldCorners();
    // Corners 0 and 2 lie opposite each other, so their mean is the centre. Of the two 50-pixel
    // steps the first begins the drag and the second moves the content, from 1000 to 1050.
    EXPECT_NEAR((corners[0].y + corners[2].y) / 2, 1050, 1e-2f);
    // A tap without movement still clicks, so the scrolling did not leave the button blocked.
    Tap({500, 1050});
    EXPECT_EQ(clicks, 1);
}
