/*
 * Checks that a full-screen blocker swallows taps except inside one allowed rectangle. The fixture
 * lays the blocker over a button and counts the button's clicks, so the count tells whether a tap
 * got through. Each test taps fixed screen points, with or without allowedTargetRect set.
 */
#include "game/UI/Framework/ModalBlockerTouchHandler.h"

#include <gtest/gtest.h>

#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiSystem.h"
#include "tests/game/UI/Framework/Support/UiWorld.h"

class ModalBlockerTouchHandlerTests : public ::testing::Test {
protected:
    ModalBlockerTouchHandlerTests() {
        engine::SceneObject& canvas = ui.Manager().GetObject();
        engine::SceneObject& control = ui_test_support::UiWorld::Child(canvas, "Control", {200, 200});
        control.AddComponent<engine::Image>();
        button = &control.AddComponent<engine::Button>();
        clickSubscription = button->OnClick().AddListener([this] { ++clicks; });
        // Created after the control under the same canvas, so the blocker is the later sibling and
        // lies on top of it.
        engine::SceneObject& blocker = ui_test_support::UiWorld::Child(canvas, "Blocker");
        engine::RectTransform& rect = *blocker.GetRectTransform();
        // Anchors at opposite corners with no extra size stretch the blocker over its whole
        // parent, so both tapped points fall on it.
        rect.SetAnchorMin({0, 0});
        rect.SetAnchorMax({1, 1});
        rect.SetSizeDelta({0, 0});
        blocker.AddComponent<engine::Image>();
        handler = &blocker.AddComponent<game::ModalBlockerTouchHandler>();
        handler->Inject(ui.Manager());
        ui.Frames(1);
    }
    // The frames after the tap let the event system deliver the click before a test reads the
    // counter.
    void Tap(engine::Vector2 point) {
        ui.World().Engine().Ui().Events().Tap(point);
        ui.Frames(2);
    }

    ui_test_support::UiWorld ui;
    engine::Button* button = nullptr;
    game::ModalBlockerTouchHandler* handler = nullptr;
    int clicks = 0;
    // Declared last, so it is destroyed before the counter its listener writes to.
    engine::ListenerSubscription clickSubscription;
};

TEST_F(ModalBlockerTouchHandlerTests, AClickInsideTheAllowedAreaReachesTheControlBeneathTheBlocker) {
    handler->allowedTargetRect = button->GetObject().GetRectTransform();
    Tap({540, 960});
    EXPECT_EQ(clicks, 1);
    Tap({100, 100});
    EXPECT_EQ(clicks, 1) << "a click outside the area is swallowed";
}

TEST_F(ModalBlockerTouchHandlerTests, WithoutAnAllowedAreaEveryClickIsSwallowed) {
    Tap({540, 960});
    EXPECT_EQ(clicks, 0);
}
