#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "engine/core/FrameLoop.h"
#include "engine/input/Touch.h"
#include "engine/math/Math.h"
#include "engine/platform/PlatformInput.h"

namespace engine {

class Platform;
class Screen;

// The pointer, touch and key state of the current frame, fed by the platform's raw input (the window's
// events, or the headless script through Feed). An engine system: at FrameStage::PlatformEvents
// (HookOrder::InputFrame, before the window's events) the state moves on to the new frame; the events
// that follow update it. Pointer input is also reported to the UI's event system, so that taps reach
// buttons. The mouse's left button stands in for a touch, and the first touch for the mouse's primary
// button and position, so that code written for either works with both. Positions are in pixels with
// the origin at the bottom-left corner. While the application is paused every touch is cancelled.
// Main thread only.
class InputSystem final : public IPlatformInputListener {
public:
    // Mouse buttons as numbered by GetMouseButton and friends.
    static constexpr int kPrimaryButton = 0;
    static constexpr int kSecondaryButton = 1;
    static constexpr int kMiddleButton = 2;

    InputSystem(FrameLoop& loop, Platform& platform);
    ~InputSystem() override;
    InputSystem(const InputSystem&) = delete;
    InputSystem& operator=(const InputSystem&) = delete;

    // The system created last and still alive; asserts that one exists.
    static InputSystem& Current();
    static InputSystem* TryCurrent();

    // --- Touches, in the order they began.
    int TouchCount() const { return static_cast<int>(_touches.size()); }
    // Throws ArgumentOutOfRangeException for an index outside [0, TouchCount()).
    const Touch& GetTouch(int index) const;
    std::span<const Touch> Touches() const { return _touches; }

    // --- Mouse (the first touch counts as its primary button). Buttons: 0 primary, 1 secondary, 2 middle.
    Vector2 MousePosition() const { return _mousePosition; }
    // Held down now.
    bool GetMouseButton(int button) const;
    // Went down or up in this frame.
    bool GetMouseButtonDown(int button) const;
    bool GetMouseButtonUp(int button) const;
    // Wheel steps of this frame (y up is away from the user).
    Vector2 MouseScrollDelta() const { return _scroll; }

    // --- Keys (engine::Key codes, PlatformInput.h).
    bool GetKey(std::int32_t key) const { return _keys.contains(key); }
    bool GetKeyDown(std::int32_t key) const { return _keysDown.contains(key); }
    bool GetKeyUp(std::int32_t key) const { return _keysUp.contains(key); }

    // Raw input as the platform reports it: pixels from the top-left corner. Key presses (held keys
    // repeating) also go to the UI's selected object.
    void Feed(const PlatformInputEvent& event);
    // Text typed on a keyboard (UTF-8), for the UI's selected object (a text field).
    void FeedText(std::string_view text);
    void OnPlatformInput(const PlatformInputEvent& event) override { Feed(event); }
    // Ends every touch as Canceled (and releases them in the UI without a click).
    void CancelTouches();

private:
    struct TouchState {
        Touch touch;
        std::int64_t source = 0;  // the platform's finger id, or kMouseSource
        double lastChange = 0;
        bool endPending = false;  // went up in the frame it began: it ends in the next frame
        TouchPhase pendingPhase = TouchPhase::Ended;
    };
    static constexpr std::int64_t kMouseSource = -1;

    void BeginFrame();
    Vector2 ToScreen(float x, float y) const;
    TouchState* FindSource(std::int64_t source);
    // Each returns the touch's small id, or -1 when nothing changed.
    int TouchDown(std::int64_t source, Vector2 position, float pressure);
    int TouchMove(std::int64_t source, Vector2 position, float pressure);
    int TouchUp(std::int64_t source, Vector2 position, bool canceled);
    void ButtonDown(int button);
    void ButtonUp(int button);
    static int ButtonIndex(PointerButton button);
    void SyncTouches();

    FrameLoop& _loop;
    Platform& _platform;
    Screen& _screen;
    FrameLoop::HookId _hook = 0;
    std::uint64_t _pauseSubscription = 0;
    InputSystem* _previous = nullptr;

    std::vector<TouchState> _states;
    std::vector<Touch> _touches;  // what Touches() shows, kept in step with _states
    Vector2 _mousePosition{0.0f};
    Vector2 _scroll{0.0f};
    std::uint8_t _buttons = 0;        // held
    std::uint8_t _buttonsDown = 0;    // went down this frame
    std::uint8_t _buttonsUp = 0;      // went up this frame
    std::uint8_t _pendingUps = 0;     // went down and up this frame: up in the next one
    std::int64_t _primarySource = 0;  // the platform finger that stands in for the primary button
    bool _hasPrimary = false;
    std::unordered_set<std::int32_t> _keys, _keysDown, _keysUp, _pendingKeyUps;
};

}  // namespace engine
