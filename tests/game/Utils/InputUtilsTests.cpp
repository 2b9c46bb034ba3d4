/*
 * Checks touch starts and swipe recognition by sending platform touch events through a headless
 * engine. Touch queues an event, Frame runs one engine frame, in which a hook feeds the queue to
 * the input system, and then lets the detector look at the result; Drag builds a whole gesture
 * from both. Recognised directions are collected in swipes, which the tests that loop over cases
 * clear before each drag.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Log.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/Platform.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "game/Utils/InputExtensions.h"
#include "game/Utils/SwipeDetector.h"
#include "tests/support/HeadlessWorld.h"

using engine::PlatformInputType;
using engine::Vector3;
using game::SwipeDirection;

// A headless engine on a 1000 x 2000 screen. Touches are given in pixels from the bottom left (as
// the game reads them) and reach the input system in the next frame.
class InputUtilsTests : public testing::Test {
protected:
    InputUtilsTests() {
        engine::Log::SetConsoleEnabled(false);
        world.Engine().GetPlatform().GetScreen().SetSize(1000, 2000);
        // The queue is emptied inside the frame, at the stage and order of the platform pump, so
        // touches enter the input system at the point meant for platform events.
        _hook =
            world.Loop().AddHook(engine::FrameStage::PlatformEvents, engine::HookOrder::PlatformPump, [this] {
                for (const engine::PlatformInputEvent& e : _pending) world.Engine().Input().Feed(e);
                _pending.clear();
            });
    }
    // The hook captures this, so it has to be removed before the fixture's members are destroyed.
    // Console logging is a global setting and is switched on again for the tests that follow.
    ~InputUtilsTests() override {
        world.Loop().RemoveHook(_hook);
        engine::Log::SetConsoleEnabled(true);
    }

    void Touch(PlatformInputType type, float x, float y) {
        engine::PlatformInputEvent e;
        e.type = type;
        e.x = x;
        // Platform events count y from the top while the tests count from the bottom: 340 on the
        // 2000 pixel high screen is sent as 1660.
        e.y = 2000 - y;
        // One fixed finger id makes the down, move and up events parts of the same touch.
        e.fingerId = 1;
        e.pressure = 1;
        _pending.push_back(e);
    }
    // One frame, with the detector run as its owner would.
    void Frame() {
        world.Frames(1);
        detector.DetectSwipe();
    }
    // A drag from `from` to `to` over a few frames, then the release.
    void Drag(engine::Vector2 from, engine::Vector2 to, int steps = 3) {
        Touch(PlatformInputType::TouchDown, from.x, from.y);
        Frame();
        for (int i = 1; i <= steps; ++i) {
            // The cast keeps the division in floating point; with integers i / steps would be 0
            // until the last step.
            const engine::Vector2 p = from + (to - from) * (static_cast<float>(i) / steps);
            Touch(PlatformInputType::TouchMove, p.x, p.y);
            Frame();
            // No event is queued for this second frame, so a drag also contains frames in which
            // the finger rests.
            Frame();
        }
        Touch(PlatformInputType::TouchUp, to.x, to.y);
        Frame();
        Frame();
    }

    const engine::InputSystem& Input() { return world.Engine().Input(); }

    testing_support::HeadlessWorld world;
    std::vector<SwipeDirection> swipes;
    // The callback writes to swipes, which is declared above and therefore exists before the
    // detector. With nullptr as the area a swipe may start anywhere.
    game::SwipeDetector detector{world.Engine().Input(), [this](SwipeDirection d) { swipes.push_back(d); },
                                 nullptr};

private:
    std::vector<engine::PlatformInputEvent> _pending;
    engine::FrameLoop::HookId _hook = 0;
};

TEST_F(InputUtilsTests, TouchBeginIsTrueOnlyInTheFirstFrameOfATouch) {
    // Starts at 9 so that the check below proves the call sets the position to zero when there is
    // no touch.
    Vector3 position(9);
    EXPECT_FALSE(game::InputExtensions::TouchBegin(Input(), position));
    EXPECT_EQ(position, Vector3(0));
    Touch(PlatformInputType::TouchDown, 120, 340);
    Frame();
    EXPECT_TRUE(game::InputExtensions::TouchBegin(Input()));
    EXPECT_TRUE(game::InputExtensions::TouchBegin(Input(), position));
    EXPECT_EQ(position, Vector3(120, 340, 0));
    Frame();
    EXPECT_FALSE(game::InputExtensions::TouchBegin(Input(), position));
    EXPECT_EQ(position, Vector3(120, 340, 0));  // where the finger is, whatever the phase
    Touch(PlatformInputType::TouchUp, 120, 340);
    Frame();
    Frame();
    EXPECT_FALSE(game::InputExtensions::TouchBegin(Input()));
}

TEST_F(InputUtilsTests, TheDominantAxisBeyondTheThresholdNamesTheSwipe) {
    struct Case {
        engine::Vector2 travel;
        std::vector<SwipeDirection> expected;
    };
    // The axis with the longer travel gives the direction, and that travel must be more than 300
    // pixels: -301 counts, 300 does not. Equal travel on both axes names no direction, even when
    // both are long enough.
    const Case cases[] = {
        {{350, 400}, {SwipeDirection::Up}},
        {{350, -400}, {SwipeDirection::Down}},
        {{-301, 10}, {SwipeDirection::Left}},
        {{500, -499}, {SwipeDirection::Right}},
        {{350, 350}, {}},
        {{300, 0}, {}},
        {{0, -300}, {}},
    };
    for (const Case& c : cases) {
        swipes.clear();
        Drag({500, 1000}, engine::Vector2(500, 1000) + c.travel);
        EXPECT_EQ(swipes, c.expected) << c.travel.x << "," << c.travel.y;
    }
}

TEST_F(InputUtilsTests, ADragIsJudgedOnceWhenItsTouchEnds) {
    Touch(PlatformInputType::TouchDown, 100, 100);
    Frame();
    for (int y = 200; y <= 1500; y += 100) {
        Touch(PlatformInputType::TouchMove, 100, static_cast<float>(y));
        Frame();
    }
    // The finger has moved 1400 pixels by now, far beyond the threshold, but nothing may be
    // reported while it is still down.
    EXPECT_TRUE(swipes.empty());
    Touch(PlatformInputType::TouchUp, 100, 1500);
    Frame();
    Frame();
    EXPECT_EQ(swipes, std::vector<SwipeDirection>{SwipeDirection::Up});
}

TEST_F(InputUtilsTests, SwipesMustStartInsideTheAreaMinimumEdgesIncluded) {
    engine::SceneObject& panel = engine::SceneObject::Create("Tab");
    engine::RectTransform& area = panel.AddRectTransform();
    area.SetSizeDelta({400, 400});
    area.SetPivot({0, 0});
    area.SetAnchoredPosition({100, 100});  // covers x and y from 100 to 500
    // Takes the place of the fixture's detector, so Frame and Drag now run the one limited to the
    // area, and its results still go to swipes.
    detector = game::SwipeDetector(
        world.Engine().Input(), [this](SwipeDirection d) { swipes.push_back(d); }, &area);
    struct Case {
        engine::Vector2 start;
        bool counted;
    };
    // The lower and left edges belong to the area, the upper and right ones do not: a start at 100
    // counts, one at 500 does not.
    const Case cases[] = {
        {{100, 100}, true}, {{300, 300}, true}, {{500, 300}, false}, {{300, 500}, false}, {{99, 300}, false}};
    for (const Case& c : cases) {
        swipes.clear();
        // Moving up by 600 ends above the area in each case, at y = 700 for a start at 100, so
        // only the starting point can decide the result.
        Drag(c.start, c.start + engine::Vector2(0, 600));
        EXPECT_EQ(swipes.size(), c.counted ? 1u : 0u) << c.start.x << "," << c.start.y;
    }
}
