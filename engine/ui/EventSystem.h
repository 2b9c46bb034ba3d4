#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Math.h"
#include "engine/platform/PlatformInput.h"
#include "engine/scene/Ref.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RaycastResult.h"

namespace engine {

class FrameLoop;
class SceneObject;
class UiSystem;

// Routes pointer input to the UI. The input layer (or a test) reports what each pointer does, in
// screen pixels with the origin at the bottom-left corner; the reports are queued and routed at
// FrameStage::PlatformEvents (HookOrder::UiEvents), or at once by ProcessPendingEvents. Each event
// goes to the top-most raycast target under the pointer (GraphicRaycaster.h), then up its hierarchy
// to the first object that handles it (ExecuteEvents.h):
// - enter and exit as the pointer moves over objects (touches enter on press and exit on release);
// - down to the object under a press, up to that same object on release, and click when the release
//   is over the object that received the press and no drag happened in between;
// - begin drag once a pressed pointer moved past the drag threshold, drag on every move, end drag
//   (and drop on the object under it) on release; a press that turns into a drag gets its up event then
//   and no click.
// Fingers are pointer ids 0 and up; the mouse is kMousePointerId, which also hovers while no button is
// down. Main thread only.
class EventSystem {
public:
    static constexpr int kMousePointerId = -1;

    EventSystem(FrameLoop& loop, UiSystem& ui);
    ~EventSystem();
    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;

    // The event system of the current UI system.
    static EventSystem& Current();
    static EventSystem* TryCurrent();

    // --- Input reports (queued).
    void PointerDown(int pointerId, const Vector2& position, PointerButton button = PointerButton::Left);
    void PointerMove(int pointerId, const Vector2& position);
    void PointerUp(int pointerId, const Vector2& position);
    // The pointer is gone without a release (the touch was cancelled): up and end drag, no click.
    void PointerCancel(int pointerId);
    // A wheel turned over `position` by `delta` steps (y up is away from the user).
    void Scroll(const Vector2& position, const Vector2& delta);
    // A press and a release at `position` with pointer 0.
    void Tap(const Vector2& position);
    // Text typed (UTF-8) and keys pressed (engine::Key codes, PlatformInput.h), for the keyboard
    // handlers of the selected object (dropped when nothing is selected).
    void TextInput(std::string_view text);
    void KeyDown(std::int32_t key);

    // Routes the queued reports now.
    void ProcessPendingEvents();

    // Disabled: reports are dropped and pressed pointers are cancelled.
    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    // Pixels a pressed pointer must move before a drag begins.
    float PixelDragThreshold() const { return _dragThreshold; }
    void SetPixelDragThreshold(float pixels) { _dragThreshold = pixels; }

    // The state of a pointer that is down or hovering, or nullptr.
    const PointerEventData* GetPointerEventData(int pointerId) const;
    // Whether the pointer is over a UI raycast target (the mouse's or, with no id, any pointer's).
    bool IsPointerOverGameObject(std::optional<int> pointerId = std::nullopt) const;

    // The selected object: the last control pressed that takes selection; nullptr for none.
    SceneObject* CurrentSelectedGameObject() const { return _selected.Get(); }
    void SetSelectedGameObject(SceneObject* object);

    // Every UI element under `eventData.position` over all raycasters, top-most first.
    void RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results) const;
    // The top-most element under `position`, or nothing.
    std::optional<RaycastResult> RaycastTop(const Vector2& position) const;

private:
    enum class ReportType : std::uint8_t { Down, Move, Up, Cancel, Scroll, Text, Key };
    struct Report {
        ReportType type;
        int pointerId;
        Vector2 position;
        Vector2 delta;
        PointerButton button;
        // Text: where its characters are in the text buffer; Key: the key.
        std::uint32_t textBegin = 0;
        std::uint32_t textLength = 0;
        std::int32_t key = 0;
    };
    struct Pointer {
        PointerEventData data;
        Ref<SceneObject> lastPress;
        bool pressed = false;
    };

    void Route(const Report& report);
    Pointer& GetPointer(int pointerId, const Vector2& position);
    SceneObject* Hit(Pointer& pointer);
    void Press(Pointer& pointer, PointerButton button);
    void Move(Pointer& pointer);
    void Release(Pointer& pointer, bool cancelled);
    void HandleEnterExit(PointerEventData& data, SceneObject* entered);

    FrameLoop& _loop;
    UiSystem& _ui;
    EventSystem* _previous = nullptr;
    std::uint64_t _hook = 0;
    std::vector<Report> _queue;
    std::vector<Report> _routing;
    std::string _text;
    std::string _routingText;
    std::map<int, Pointer> _pointers;
    mutable std::vector<RaycastResult> _hits;
    Ref<SceneObject> _selected;
    float _dragThreshold = 10;
    bool _enabled = true;
};

}  // namespace engine
