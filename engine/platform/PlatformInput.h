#pragma once

#include <cstdint>

namespace engine {

enum class PlatformInputType : std::uint8_t {
    PointerDown,  // a mouse button went down
    PointerUp,
    PointerMove,
    Wheel,  // deltaX/deltaY in wheel steps
    TouchDown,
    TouchUp,
    TouchMove,
    KeyDown,
    KeyUp,
};

enum class PointerButton : std::uint8_t { None, Left, Middle, Right, Back, Forward };

// Keys outside Unicode. Printable keys are reported as the Unicode code point of their unshifted
// character ('a', '1', ' '), control keys as their ASCII code (Backspace 8, Tab 9, Return 13, Escape 27,
// Delete 127). The Android back button is Escape.
namespace Key {
constexpr std::int32_t Unknown = 0;
constexpr std::int32_t Backspace = 8;
constexpr std::int32_t Tab = 9;
constexpr std::int32_t Return = 13;
constexpr std::int32_t Escape = 27;
constexpr std::int32_t Space = 32;
constexpr std::int32_t Delete = 127;
constexpr std::int32_t Left = 0x110000;
constexpr std::int32_t Right = 0x110001;
constexpr std::int32_t Up = 0x110002;
constexpr std::int32_t Down = 0x110003;
constexpr std::int32_t Home = 0x110004;
constexpr std::int32_t End = 0x110005;
constexpr std::int32_t PageUp = 0x110006;
constexpr std::int32_t PageDown = 0x110007;
constexpr std::int32_t Insert = 0x110008;
constexpr std::int32_t LeftShift = 0x110009;
constexpr std::int32_t RightShift = 0x11000A;
constexpr std::int32_t LeftControl = 0x11000B;
constexpr std::int32_t RightControl = 0x11000C;
constexpr std::int32_t LeftAlt = 0x11000D;
constexpr std::int32_t RightAlt = 0x11000E;
constexpr std::int32_t F1 = 0x110100;  // F1 + n - 1 for Fn, up to F12
}  // namespace Key

// One raw input event of the window, in screen pixels from the top-left corner.
struct PlatformInputEvent {
    PlatformInputType type = PlatformInputType::PointerMove;
    PointerButton button = PointerButton::None;  // pointer events
    std::int64_t fingerId = 0;                   // touch events: stable while the finger is down
    float x = 0;
    float y = 0;
    float deltaX = 0;  // movement since the last event (pixels), or wheel steps
    float deltaY = 0;
    float pressure = 0;  // touch events, 0..1
    std::int32_t key = Key::Unknown;
    bool repeat = false;  // a key held down
};

// Receives raw input on the main thread at FrameStage::PlatformEvents, in the order it happened.
class IPlatformInputListener {
public:
    virtual ~IPlatformInputListener() = default;
    virtual void OnPlatformInput(const PlatformInputEvent& event) = 0;
};

}  // namespace engine
