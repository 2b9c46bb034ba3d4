/*
 * Feeds raw platform events into a running headless engine and checks the touches, mouse buttons,
 * keys and scroll that come out. Most tests queue events with Next(), run Frame(), then read the
 * state of that frame, so the expected values depend on how the events are split between frames.
 * Raw y counts down from the top and reported y counts up from the bottom, which on this screen
 * means 2000 - y. The key and wheel test skips the queue and feeds the input system directly.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Exceptions.h"
#include "engine/core/Log.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/Platform.h"
#include "tests/support/HeadlessWorld.h"

using namespace engine;

// A headless engine on a 1000 x 2000 screen; events queued with Next() reach the input system in the
// next frame, where the window's events would.
class InputSystemTests : public testing::Test {
public:
    InputSystemTests() {
        Log::SetConsoleEnabled(false);
        world.Engine().GetPlatform().GetScreen().SetSize(1000, 2000);
        _hook = world.Loop().AddHook(FrameStage::PlatformEvents, HookOrder::PlatformPump, [this] {
            // Events go in by queue order, and the queue is then emptied so that a later Frame()
            // does not deliver them again.
            for (const PlatformInputEvent& e : _pending) Input().Feed(e);
            _pending.clear();
        });
    }
    ~InputSystemTests() override {
        // The hook captures this and reads _pending, so it is taken out before the members are
        // destroyed.
        world.Loop().RemoveHook(_hook);
        Log::SetConsoleEnabled(true);
    }

    InputSystem& Input() { return world.Engine().Input(); }
    // Queues a raw event at (x, y) pixels from the top-left corner, as the platform reports them.
    InputSystemTests& Next(PlatformInputType type, float x = 0, float y = 0, std::int64_t finger = 7,
                           PointerButton button = PointerButton::Left) {
        // The default finger id is deliberately not 0, so a reported id of 0 shows that raw ids
        // are mapped to small ones.
        PlatformInputEvent e;
        e.type = type;
        e.x = x;
        e.y = y;
        e.fingerId = finger;
        e.button = button;
        e.pressure = 0.5f;
        _pending.push_back(e);
        // Returning the fixture lets calls be chained; chained events arrive in the same frame.
        return *this;
    }
    void Frame() { world.Frames(1); }
    // Needs a touch at that index, since GetTouch throws when the index is out of range.
    TouchPhase Phase(int index = 0) { return Input().GetTouch(index).phase; }

    testing_support::HeadlessWorld world;

private:
    std::vector<PlatformInputEvent> _pending;
    FrameLoop::HookId _hook = 0;
};

TEST_F(InputSystemTests, ATouchGoesThroughItsPhasesInPixelsFromTheBottomLeft) {
    Next(PlatformInputType::TouchDown, 100, 300);
    Frame();
    ASSERT_EQ(Input().TouchCount(), 1);
    EXPECT_EQ(Phase(), TouchPhase::Began);
    EXPECT_EQ(Input().GetTouch(0).position, Vector2(100, 1700));
    EXPECT_EQ(Input().GetTouch(0).fingerId, 0);
    EXPECT_EQ(Input().GetTouch(0).pressure, 0.5f);
    Frame();
    EXPECT_EQ(Phase(), TouchPhase::Stationary);
    // Two moves in one frame add up: from (100, 1700) to (130, 1750) the delta is (30, 50), not
    // the (20, 40) of the last move alone.
    Next(PlatformInputType::TouchMove, 110, 290).Next(PlatformInputType::TouchMove, 130, 250);
    Frame();
    EXPECT_EQ(Phase(), TouchPhase::Moved);
    EXPECT_EQ(Input().GetTouch(0).deltaPosition, Vector2(30, 50));
    EXPECT_EQ(Input().GetTouch(0).startPosition, Vector2(100, 1700));
    Frame();
    EXPECT_EQ(Phase(), TouchPhase::Stationary);
    EXPECT_EQ(Input().GetTouch(0).deltaPosition, Vector2(0, 0));
    Next(PlatformInputType::TouchUp, 130, 250);
    Frame();
    EXPECT_EQ(Phase(), TouchPhase::Ended);
    // An ended touch is reported for one frame and is gone in the next.
    Frame();
    EXPECT_EQ(Input().TouchCount(), 0);
    EXPECT_THROW(Input().GetTouch(0), ArgumentOutOfRangeException);
}

// The release is held back a frame, so code that polls once per frame still sees the press. The
// release position, y = 2000 - 10 = 1990, shows up together with Ended.
TEST_F(InputSystemTests, ATapWithinOneFrameIsSeenBeganThenEnded) {
    Next(PlatformInputType::TouchDown, 10, 10).Next(PlatformInputType::TouchUp, 12, 10);
    Frame();
    EXPECT_EQ(Phase(), TouchPhase::Began);
    EXPECT_TRUE(Input().GetMouseButtonDown(0));
    EXPECT_TRUE(Input().GetMouseButton(0));
    EXPECT_FALSE(Input().GetMouseButtonUp(0));
    Frame();
    EXPECT_EQ(Phase(), TouchPhase::Ended);
    EXPECT_EQ(Input().GetTouch(0).position, Vector2(12, 1990));
    EXPECT_TRUE(Input().GetMouseButtonUp(0));
    EXPECT_FALSE(Input().GetMouseButton(0));
    Frame();
    EXPECT_EQ(Input().TouchCount(), 0);
    EXPECT_FALSE(Input().GetMouseButtonUp(0));
}

TEST_F(InputSystemTests, TheMouseStandsInForTouchZeroAndTheFirstFingerForTheMouse) {
    Next(PlatformInputType::PointerDown, 50, 60, 0, PointerButton::Right);
    Frame();
    EXPECT_EQ(Input().TouchCount(), 0);  // only the left button makes a touch
    EXPECT_TRUE(Input().GetMouseButtonDown(1));
    Next(PlatformInputType::PointerUp, 50, 60, 0, PointerButton::Right)
        .Next(PlatformInputType::PointerDown, 50, 60);
    Frame();
    ASSERT_EQ(Input().TouchCount(), 1);
    EXPECT_EQ(Input().GetTouch(0).fingerId, 0);
    EXPECT_EQ(Phase(), TouchPhase::Began);
    EXPECT_EQ(Input().MousePosition(), Vector2(50, 1940));
    EXPECT_TRUE(Input().GetMouseButtonUp(1));
    Next(PlatformInputType::PointerMove, 80, 60);
    Frame();
    EXPECT_EQ(Phase(), TouchPhase::Moved);
    Next(PlatformInputType::PointerUp, 80, 60);
    Frame();
    EXPECT_EQ(Phase(), TouchPhase::Ended);
    EXPECT_TRUE(Input().GetMouseButtonUp(0));
    // Lets the ended mouse touch drop out, so the two fingers below start from an empty list and
    // get ids 0 and 1.
    Frame();

    Next(PlatformInputType::TouchDown, 200, 100, 41).Next(PlatformInputType::TouchDown, 300, 100, 42);
    Frame();
    ASSERT_EQ(Input().TouchCount(), 2);
    EXPECT_EQ(Input().GetTouch(1).fingerId, 1);
    EXPECT_TRUE(Input().GetMouseButtonDown(0));
    EXPECT_EQ(Input().MousePosition(), Vector2(200, 1900));
    Next(PlatformInputType::TouchUp, 300, 100, 42);
    Frame();
    EXPECT_TRUE(Input().GetMouseButton(0));  // the second finger is not the primary one
    // The primary finger lifts as a new one lands. The mouse button still goes up, so the new
    // finger does not take over the press in that frame.
    Next(PlatformInputType::TouchUp, 200, 100, 41).Next(PlatformInputType::TouchDown, 500, 100, 43);
    Frame();
    EXPECT_TRUE(Input().GetMouseButtonUp(0));
    ASSERT_EQ(Input().TouchCount(), 2);
    EXPECT_EQ(Input().GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input().GetTouch(1).fingerId, 1);  // 0 is still ending in this frame; 1 ended in the last
}

TEST_F(InputSystemTests, PausingTheApplicationCancelsTouches) {
    Next(PlatformInputType::TouchDown, 10, 10);
    Frame();
    // A second frame takes the touch past Began, so the pause hits one that is already being held.
    Frame();
    world.Engine().GetPlatform().GetApplication().RaisePause(true);
    Frame();
    EXPECT_EQ(Phase(), TouchPhase::Canceled);
    EXPECT_FALSE(Input().GetMouseButton(0));
    // The platform may still report the finger after the cancel; these late events must not bring
    // the touch back.
    Next(PlatformInputType::TouchMove, 20, 10).Next(PlatformInputType::TouchUp, 20, 10);
    Frame();
    EXPECT_EQ(Input().TouchCount(), 0);
}

TEST_F(InputSystemTests, KeysAndTheWheelLastOneFrame) {
    PlatformInputEvent down;
    down.type = PlatformInputType::KeyDown;
    down.key = Key::Escape;
    PlatformInputEvent up = down;
    up.type = PlatformInputType::KeyUp;
    PlatformInputEvent wheel;
    wheel.type = PlatformInputType::Wheel;
    wheel.deltaY = 2;
    // Fed without a frame in between, so the press and the scroll can be read at once. The release
    // that follows in the same frame is deferred: the key still counts as held, and GetKeyUp turns
    // true a frame later.
    Input().Feed(down);
    Input().Feed(up);
    Input().Feed(wheel);
    EXPECT_TRUE(Input().GetKeyDown(Key::Escape));
    EXPECT_TRUE(Input().GetKey(Key::Escape));
    EXPECT_EQ(Input().MouseScrollDelta(), Vector2(0, 2));
    Frame();
    EXPECT_FALSE(Input().GetKeyDown(Key::Escape));
    EXPECT_TRUE(Input().GetKeyUp(Key::Escape));
    EXPECT_FALSE(Input().GetKey(Key::Escape));
    EXPECT_EQ(Input().MouseScrollDelta(), Vector2(0, 0));
}
