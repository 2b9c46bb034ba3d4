/*
 * Turns raw pointer, touch, wheel and key events into state that holds for one frame. BeginFrame
 * opens a frame: it drops touches that have ended, applies releases held back from the frame
 * before and clears the down and up edges. Feed then applies the events as they arrive and passes
 * pointer, wheel and key-down input to the UI's event system if one exists. Touches are worked on
 * in _states, and SyncTouches copies them to _touches, which callers read. A press and release
 * within one frame is spread over two, for touches, buttons and keys alike.
 */
#include "engine/input/InputSystem.h"

#include <algorithm>
#include <string>

#include "engine/core/Assert.h"
#include "engine/core/Exceptions.h"
#include "engine/platform/Platform.h"
#include "engine/ui/EventSystem.h"

namespace engine {
namespace {
// The newest live system; each system keeps the one before it in _previous.
InputSystem* g_input = nullptr;
}  // namespace

namespace input_system_detail {
bool IsOver(TouchPhase phase) {
    return phase == TouchPhase::Ended || phase == TouchPhase::Canceled;
}
}  // namespace input_system_detail

using input_system_detail::IsOver;

InputSystem::InputSystem(FrameLoop& loop, Platform& platform)
    : _loop(loop), _platform(platform), _screen(platform.GetScreen()) {
    _hook = _loop.AddHook(FrameStage::PlatformEvents, HookOrder::InputFrame, [this] { BeginFrame(); });
    if (Window* window = _platform.GetWindow()) window->AddInputListener(this);
    _pauseSubscription = _platform.GetApplication().SubscribePause([this](bool paused) {
        if (paused) CancelTouches();
    });
    _previous = g_input;
    g_input = this;
}

InputSystem::~InputSystem() {
    _loop.RemoveHook(_hook);
    if (Window* window = _platform.GetWindow()) window->RemoveInputListener(this);
    _platform.GetApplication().UnsubscribePause(_pauseSubscription);
    if (g_input == this) g_input = _previous;
}

InputSystem& InputSystem::Current() {
    ENGINE_ASSERT(g_input != nullptr, "no input system exists");
    return *g_input;
}

InputSystem* InputSystem::TryCurrent() {
    return g_input;
}

const Touch& InputSystem::GetTouch(int index) const {
    if (index < 0 || index >= TouchCount()) {
        throw ArgumentOutOfRangeException("Touch index " + std::to_string(index) +
                                          " is out of range: there are " + std::to_string(TouchCount()) +
                                          " touches.");
    }
    return _touches[static_cast<std::size_t>(index)];
}

// The range test comes first because the mask has eight bits and a negative shift is undefined;
// any other number reads as not pressed.
bool InputSystem::GetMouseButton(int button) const {
    return button >= 0 && button < 8 && (_buttons & (1u << button)) != 0;
}

bool InputSystem::GetMouseButtonDown(int button) const {
    return button >= 0 && button < 8 && (_buttonsDown & (1u << button)) != 0;
}

bool InputSystem::GetMouseButtonUp(int button) const {
    return button >= 0 && button < 8 && (_buttonsUp & (1u << button)) != 0;
}

void InputSystem::BeginFrame() {
    // Ended touches go before the held-back ends are applied below; in the other order a quick tap
    // would vanish without its Ended phase being seen.
    std::erase_if(_states, [](const TouchState& s) { return IsOver(s.touch.phase); });
    for (TouchState& s : _states) {
        s.touch.deltaPosition = Vector2(0.0f);
        if (s.endPending) {
            s.endPending = false;
            s.touch.phase = s.pendingPhase;
        } else if (s.touch.phase == TouchPhase::Began || s.touch.phase == TouchPhase::Moved) {
            s.touch.phase = TouchPhase::Stationary;
        }
    }
    // After a left click that began and ended last frame, _buttons, _buttonsDown and _pendingUps
    // all hold 1 here; these lines leave _buttonsUp at 1 and the other three at 0. _pendingUps is
    // read twice, so it must be cleared last.
    _buttonsDown = 0;
    _buttonsUp = _pendingUps;
    _buttons &= static_cast<std::uint8_t>(~_pendingUps);
    _pendingUps = 0;
    _keysDown.clear();
    _keysUp.clear();
    for (std::int32_t key : _pendingKeyUps) {
        _keys.erase(key);
        _keysUp.insert(key);
    }
    _pendingKeyUps.clear();
    _scroll = Vector2(0.0f);
    SyncTouches();
}

// Flips y: on a screen 1080 pixels high, 100 from the top becomes 980 from the bottom.
Vector2 InputSystem::ToScreen(float x, float y) const {
    return {x, static_cast<float>(_screen.Height()) - y};
}

// Skips touches that are ending, so a finger that goes down again under the same id starts a new
// touch. The pointer is into _states and must not be kept across a push_back or erase there.
InputSystem::TouchState* InputSystem::FindSource(std::int64_t source) {
    for (TouchState& s : _states) {
        if (s.source == source && !s.endPending && !IsOver(s.touch.phase)) return &s;
    }
    return nullptr;
}

int InputSystem::ButtonIndex(PointerButton button) {
    switch (button) {
        case PointerButton::Left:
            return kPrimaryButton;
        case PointerButton::Right:
            return kSecondaryButton;
        case PointerButton::Middle:
            return kMiddleButton;
        case PointerButton::Back:
            return 3;
        case PointerButton::Forward:
            return 4;
        case PointerButton::None:
            break;
    }
    return -1;
}

void InputSystem::ButtonDown(int button) {
    if (button < 0) return;
    const auto bit = static_cast<std::uint8_t>(1u << button);
    // Pressing again in the frame of a held-back release drops that release, so the button stays
    // held with no second down edge.
    _pendingUps &= static_cast<std::uint8_t>(~bit);
    if (_buttons & bit) return;
    _buttons |= bit;
    _buttonsDown |= bit;
}

void InputSystem::ButtonUp(int button) {
    if (button < 0) return;
    const auto bit = static_cast<std::uint8_t>(1u << button);
    if (!(_buttons & bit)) return;
    if (_buttonsDown & bit) {
        _pendingUps |= bit;  // seen held for one frame, released in the next
        return;
    }
    _buttons &= static_cast<std::uint8_t>(~bit);
    _buttonsUp |= bit;
}

// A source that is already down is handled as a move, which keeps one live touch per source.
int InputSystem::TouchDown(std::int64_t source, Vector2 position, float pressure) {
    if (FindSource(source)) return TouchMove(source, position, pressure);
    // Takes the lowest free id: with 0 and 2 in use, the new touch gets 1. Ended touches keep
    // their id until BeginFrame erases them.
    int id = 0;
    while (std::any_of(_states.begin(), _states.end(),
                       [id](const TouchState& s) { return s.touch.fingerId == id; }))
        ++id;
    TouchState state;
    state.source = source;
    state.lastChange = _loop.Time().unscaledTime;
    state.touch.fingerId = id;
    state.touch.position = state.touch.startPosition = position;
    state.touch.pressure = pressure;
    state.touch.phase = TouchPhase::Began;
    _states.push_back(state);
    SyncTouches();
    return id;
}

int InputSystem::TouchMove(std::int64_t source, Vector2 position, float pressure) {
    TouchState* s = FindSource(source);
    if (!s) return -1;
    if (position != s->touch.position) {
        const double now = _loop.Time().unscaledTime;
        // Moves within one frame add up: x going from 10 to 13 to 18 gives a delta of 8, while
        // deltaTime covers only the latest change.
        s->touch.deltaPosition += position - s->touch.position;
        s->touch.position = position;
        s->touch.deltaTime = now - s->lastChange;
        s->lastChange = now;
        // Began outlasts moves in the same frame, so that the start is not hidden.
        if (s->touch.phase != TouchPhase::Began) s->touch.phase = TouchPhase::Moved;
    }
    s->touch.pressure = pressure;
    SyncTouches();
    return s->touch.fingerId;
}

int InputSystem::TouchUp(std::int64_t source, Vector2 position, bool canceled) {
    if (!FindSource(source)) return -1;
    // Applies the last position first, so the final stretch counts in deltaPosition; the touch's
    // own pressure is passed back in to leave it unchanged.
    const int id = TouchMove(source, position, FindSource(source)->touch.pressure);
    TouchState* s = FindSource(source);
    const TouchPhase end = canceled ? TouchPhase::Canceled : TouchPhase::Ended;
    // endPending hides the touch from FindSource at once, though callers still see Began until
    // BeginFrame runs.
    if (s->touch.phase == TouchPhase::Began) {
        s->endPending = true;
        s->pendingPhase = end;
    } else {
        s->touch.phase = end;
    }
    SyncTouches();
    return id;
}

// Needed after every change to _states; references and spans taken from _touches earlier are
// invalid afterwards.
void InputSystem::SyncTouches() {
    _touches.clear();
    for (const TouchState& s : _states) _touches.push_back(s.touch);
}

void InputSystem::Feed(const PlatformInputEvent& event) {
    EventSystem* ui = EventSystem::TryCurrent();
    const Vector2 position = ToScreen(event.x, event.y);
    switch (event.type) {
        case PlatformInputType::PointerDown:
            _mousePosition = position;
            ButtonDown(ButtonIndex(event.button));
            if (event.button == PointerButton::Left) TouchDown(kMouseSource, position, 1.0f);
            if (ui) ui->PointerDown(EventSystem::kMousePointerId, position, event.button);
            break;
        case PlatformInputType::PointerMove:
            _mousePosition = position;
            // With the left button up no live touch has this source, so hovering leaves the
            // touches as they are.
            TouchMove(kMouseSource, position, 1.0f);
            if (ui) ui->PointerMove(EventSystem::kMousePointerId, position);
            break;
        case PlatformInputType::PointerUp:
            _mousePosition = position;
            ButtonUp(ButtonIndex(event.button));
            if (event.button == PointerButton::Left) TouchUp(kMouseSource, position, false);
            if (ui) ui->PointerUp(EventSystem::kMousePointerId, position);
            break;
        case PlatformInputType::Wheel:
            _scroll += Vector2(event.deltaX, event.deltaY);
            if (ui) ui->Scroll(_mousePosition, Vector2(event.deltaX, event.deltaY));
            break;
        case PlatformInputType::TouchDown: {
            const int id = TouchDown(event.fingerId, position, event.pressure);
            // Only a finger that goes down while there is no primary takes the role; when the
            // primary lifts, fingers still down do not inherit it.
            if (!_hasPrimary) {
                _hasPrimary = true;
                _primarySource = event.fingerId;
                _mousePosition = position;
                ButtonDown(kPrimaryButton);
            }
            if (ui && id >= 0) ui->PointerDown(id, position);
            break;
        }
        case PlatformInputType::TouchMove: {
            const int id = TouchMove(event.fingerId, position, event.pressure);
            if (_hasPrimary && _primarySource == event.fingerId) _mousePosition = position;
            if (ui && id >= 0) ui->PointerMove(id, position);
            break;
        }
        case PlatformInputType::TouchUp: {
            const int id = TouchUp(event.fingerId, position, false);
            if (_hasPrimary && _primarySource == event.fingerId) {
                _hasPrimary = false;
                _mousePosition = position;
                ButtonUp(kPrimaryButton);
            }
            if (ui && id >= 0) ui->PointerUp(id, position);
            break;
        }
        case PlatformInputType::KeyDown:
            if (ui) ui->KeyDown(event.key);
            // Repeats reach the UI above but set no new down edge.
            if (event.repeat) break;
            _pendingKeyUps.erase(event.key);
            if (_keys.insert(event.key).second) _keysDown.insert(event.key);
            break;
        case PlatformInputType::KeyUp:
            if (!_keys.contains(event.key)) break;
            // A key pressed this frame stays held until BeginFrame, which then reports it as up.
            if (_keysDown.contains(event.key)) {
                _pendingKeyUps.insert(event.key);
            } else {
                _keys.erase(event.key);
                _keysUp.insert(event.key);
            }
            break;
    }
}

void InputSystem::FeedText(std::string_view text) {
    if (EventSystem* ui = EventSystem::TryCurrent()) ui->TextInput(text);
}

void InputSystem::CancelTouches() {
    EventSystem* ui = EventSystem::TryCurrent();
    // Sources are gathered first, leaving out touches already ending, because TouchUp changes the
    // phases this test reads.
    std::vector<std::int64_t> sources;
    for (const TouchState& s : _states) {
        if (!s.endPending && !IsOver(s.touch.phase)) sources.push_back(s.source);
    }
    for (std::int64_t source : sources) {
        const Vector2 at = FindSource(source)->touch.position;
        const int id = TouchUp(source, at, true);
        // The UI must get the id that Feed gave it at the press, which for the mouse is its own
        // pointer id and not the touch's.
        if (ui) ui->PointerCancel(source == kMouseSource ? EventSystem::kMousePointerId : id);
    }
    if (_hasPrimary) {
        _hasPrimary = false;
        ButtonUp(kPrimaryButton);
    }
}

}  // namespace engine
