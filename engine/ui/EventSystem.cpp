/*
 * Queues pointer, wheel, text and key reports and turns them, round by round, into calls on the
 * handlers of scene objects. A down, move, up or scroll report refreshes that pointer's record,
 * then raycasts at its position, and the press, drag, release or scroll step works from that hit;
 * text and keys go to the selected object instead. Hover, press, drag and click state lives in one
 * record per pointer id and carries over between rounds. Handlers run in the middle of these steps
 * and may destroy objects, so the records hold objects as Ref rather than as plain pointers.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/core/Assert.h"
#include "engine/core/FrameLoop.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {

// Top of a stack of event systems linked through _previous; the newest one is current.
EventSystem* g_eventSystem = nullptr;

// Presses on the same object closer than this in time count as one multi-click.
constexpr double kMultiClickSeconds = 0.3;

bool IsTouch(int pointerId) {
    return pointerId >= 0;
}

// Finds the deepest object that is an ancestor of both, where an object counts as its own
// ancestor. With root > panel > A and B, A and B give panel, and panel and A give panel. Gives
// nullptr when either is null or they are in separate trees, and callers then walk all the way to
// the root.
SceneObject* CommonRoot(SceneObject* a, SceneObject* b) {
    for (SceneObject* x = a; x; x = x->Parent()) {
        for (SceneObject* y = b; y; y = y->Parent()) {
            if (x == y) return x;
        }
    }
    return nullptr;
}

}  // namespace

// The hook captures this, which is why the destructor must remove it. The former current system is
// remembered so that it becomes current again when this one goes.
EventSystem::EventSystem(FrameLoop& loop, UiSystem& ui) : _loop(loop), _ui(ui) {
    _hook =
        _loop.AddHook(FrameStage::PlatformEvents, HookOrder::UiEvents, [this] { ProcessPendingEvents(); });
    _previous = g_eventSystem;
    g_eventSystem = this;
}

EventSystem::~EventSystem() {
    // A system that is not the current one leaves the global alone.
    if (g_eventSystem == this) g_eventSystem = _previous;
    _loop.RemoveHook(_hook);
}

EventSystem& EventSystem::Current() {
    ENGINE_ASSERT(g_eventSystem != nullptr, "no event system exists");
    return *g_eventSystem;
}

EventSystem* EventSystem::TryCurrent() {
    return g_eventSystem;
}

void EventSystem::PointerDown(int pointerId, const Vector2& position, PointerButton button) {
    if (_enabled) _queue.push_back({ReportType::Down, pointerId, position, {}, button});
}

void EventSystem::PointerMove(int pointerId, const Vector2& position) {
    if (_enabled) _queue.push_back({ReportType::Move, pointerId, position, {}, PointerButton::None});
}

void EventSystem::PointerUp(int pointerId, const Vector2& position) {
    if (_enabled) _queue.push_back({ReportType::Up, pointerId, position, {}, PointerButton::None});
}

// Carries no position: Route neither moves the pointer nor raycasts for a cancel, so handlers see
// the last known position.
void EventSystem::PointerCancel(int pointerId) {
    if (_enabled) _queue.push_back({ReportType::Cancel, pointerId, {}, {}, PointerButton::None});
}

// A wheel report goes through the mouse's record, so it also moves the mouse and updates its
// hover.
void EventSystem::Scroll(const Vector2& position, const Vector2& delta) {
    if (_enabled)
        _queue.push_back({ReportType::Scroll, kMousePointerId, position, delta, PointerButton::None});
}

// Both reports are routed in order, and the second relies on the first: an up is ignored unless
// its pointer is pressed.
void EventSystem::Tap(const Vector2& position) {
    PointerDown(0, position);
    PointerUp(0, position);
}

// The characters go into one shared buffer and the report keeps offsets, because a growing string
// may move its storage. "ab" followed by "cde" gives begin 0, length 2 and then begin 2, length 3.
// _queue and _text must therefore be swapped and cleared together.
void EventSystem::TextInput(std::string_view text) {
    if (!_enabled || text.empty()) return;
    Report report{ReportType::Text, kMousePointerId, {}, {}, PointerButton::None};
    report.textBegin = static_cast<std::uint32_t>(_text.size());
    report.textLength = static_cast<std::uint32_t>(text.size());
    _text.append(text);
    _queue.push_back(report);
}

void EventSystem::KeyDown(std::int32_t key) {
    if (!_enabled) return;
    Report report{ReportType::Key, kMousePointerId, {}, {}, PointerButton::None};
    report.key = key;
    _queue.push_back(report);
}

void EventSystem::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    // Set before any pointer is released, so that input reported by the handlers called below is
    // dropped.
    _enabled = enabled;
    if (enabled) return;
    _queue.clear();
    _text.clear();
    // Release calls handlers, which may change _pointers, so the ids are copied first and each one
    // is looked up again.
    std::vector<int> ids;
    for (const auto& [id, pointer] : _pointers) ids.push_back(id);
    for (int id : ids) {
        if (auto it = _pointers.find(id); it != _pointers.end()) Release(it->second, true);
    }
    _pointers.clear();
}

// Swapping two pairs of buffers keeps the vector being iterated apart from the one handlers append
// to, and lets both reuse their capacity.
void EventSystem::ProcessPendingEvents() {
    // Handlers may report more input; it waits for the next round.
    _routing.swap(_queue);
    _queue.clear();
    _routingText.swap(_text);
    _text.clear();
    for (const Report& report : _routing) {
        // Checked before each report, because a handler may disable the system halfway through;
        // the rest of the round is then discarded.
        if (!_enabled) break;
        Route(report);
    }
    _routing.clear();
    _routingText.clear();
}

// Finds or creates the record and resets what belongs to a single report. A new record starts at
// the reported position, so its first delta is zero; going from (100, 50) to (104, 50) then gives
// (4, 0). A release does not erase the record, which is how the last press and click time survive
// for counting multi-clicks.
EventSystem::Pointer& EventSystem::GetPointer(int pointerId, const Vector2& position) {
    auto [it, added] = _pointers.try_emplace(pointerId);
    Pointer& pointer = it->second;
    if (added) {
        pointer.data.pointerId = pointerId;
        pointer.data.position = position;
    }
    pointer.data.delta = position - pointer.data.position;
    pointer.data.position = position;
    pointer.data.scrollDelta = {0, 0};
    pointer.data.used = false;
    return pointer;
}

void EventSystem::Route(const Report& report) {
    switch (report.type) {
        case ReportType::Down: {
            Pointer& pointer = GetPointer(report.pointerId, report.position);
            // A press without the release of the one before: that one is cancelled, not clicked here.
            if (pointer.pressed) Release(pointer, true);
            // Must follow the cancelling release, which clears the raycast result that Press is
            // about to read.
            Hit(pointer);
            Press(pointer, report.button);
            break;
        }
        case ReportType::Move: {
            Pointer& pointer = GetPointer(report.pointerId, report.position);
            Hit(pointer);
            Move(pointer);
            break;
        }
        case ReportType::Up: {
            // An up for a pointer that is not pressed, for instance after a cancel, is ignored and
            // creates no record.
            auto it = _pointers.find(report.pointerId);
            if (it == _pointers.end() || !it->second.pressed) break;
            Pointer& pointer = GetPointer(report.pointerId, report.position);
            Hit(pointer);
            // The last stretch of movement is handled while the pointer still counts as pressed,
            // so it can begin or continue a drag before the release ends it.
            Move(pointer);
            Release(pointer, false);
            break;
        }
        case ReportType::Cancel: {
            auto it = _pointers.find(report.pointerId);
            if (it != _pointers.end()) Release(it->second, true);
            break;
        }
        case ReportType::Text: {
            // A view into the round's buffer, which is cleared when the round ends: a handler that
            // keeps the text must copy it.
            const std::string_view text =
                std::string_view(_routingText).substr(report.textBegin, report.textLength);
            if (SceneObject* selected = _selected.Get()) {
                ExecuteEvents::Execute<IKeyboardHandler>(
                    *selected, [&](IKeyboardHandler& h) { h.OnTextInput(text); }, "OnTextInput");
            }
            break;
        }
        case ReportType::Key:
            if (SceneObject* selected = _selected.Get()) {
                ExecuteEvents::Execute<IKeyboardHandler>(
                    *selected, [&](IKeyboardHandler& h) { h.OnKeyDown(report.key); }, "OnKeyDown");
            }
            break;
        case ReportType::Scroll: {
            Pointer& pointer = GetPointer(report.pointerId, report.position);
            pointer.data.scrollDelta = report.delta;
            SceneObject* current = Hit(pointer);
            ExecuteEvents::ExecuteHierarchy<IScrollHandler>(
                current, [&](IScrollHandler& h) { h.OnScroll(pointer.data); }, "OnScroll");
            break;
        }
    }
}

// Refreshes the raycast result and, from it, the hover state. An unpressed touch gets the result
// but no enter events; Press sends those once it has marked the pointer as pressed. Returns
// nullptr when nothing was hit.
SceneObject* EventSystem::Hit(Pointer& pointer) {
    PointerEventData& data = pointer.data;
    RaycastAll(data, _hits);
    data.pointerCurrentRaycast = _hits.empty() ? RaycastResult() : _hits.front();
    SceneObject* current = data.pointerCurrentRaycast.gameObject.Get();
    // A touch is over nothing until it presses.
    if (!IsTouch(data.pointerId) || pointer.pressed) HandleEnterExit(data, current);
    return current;
}

// Runs the steps of a press in a fixed order: hover, fresh press state, selection, down event,
// click count, drag target. The state is set before any press handler is called, so changes a
// handler makes to it are kept. The selection is cleared before the down event so that a handler
// selecting its object there is not undone.
void EventSystem::Press(Pointer& pointer, PointerButton button) {
    PointerEventData& data = pointer.data;
    SceneObject* current = data.pointerCurrentRaycast.gameObject.Get();
    pointer.pressed = true;
    if (IsTouch(data.pointerId)) HandleEnterExit(data, current);
    data.button = button;
    data.eligibleForClick = true;
    data.delta = {0, 0};
    data.dragging = false;
    data.useDragThreshold = true;
    data.pressPosition = data.position;
    data.pointerPressRaycast = data.pointerCurrentRaycast;

    // Pressing elsewhere than on the selected object's handler clears the selection.
    if (ExecuteEvents::GetEventHandler<ISelectHandler>(current) != _selected.Get())
        SetSelectedGameObject(nullptr);

    SceneObject* pressed = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
        current, [&](IPointerDownHandler& h) { h.OnPointerDown(data); }, "OnPointerDown");
    // An object that handles clicks but not presses still becomes the pressed one, otherwise it
    // could not be clicked.
    if (!pressed) pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(current);
    const double now = _loop.Time().realtimeSinceStartup;
    // The gap is measured from the previous press, not from the first of the series: presses on
    // one object at 1.0, 1.2 and 1.4 s count 1, 2, 3, and one at 1.8 s starts again at 1.
    // lastPress is used because a release resets pointerPress. Presses that find no handler always
    // count 1.
    if (pressed && pointer.lastPress.Get() == pressed && now - data.clickTime < kMultiClickSeconds) {
        ++data.clickCount;
    } else {
        data.clickCount = 1;
    }
    data.clickTime = now;
    data.pointerPress = Ref<SceneObject>(pressed);
    pointer.lastPress = Ref<SceneObject>(pressed);
    data.rawPointerPress = Ref<SceneObject>(current);
    // Looked up from the object that was hit, independently of the pressed one: a press on a
    // button inside a draggable list goes to the button while the list becomes the drag target.
    SceneObject* drag = ExecuteEvents::GetEventHandler<IDragHandler>(current);
    data.pointerDrag = Ref<SceneObject>(drag);
    if (drag) {
        ExecuteEvents::Execute<IInitializePotentialDragHandler>(
            *drag, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(data); },
            "OnInitializePotentialDrag");
    }
}

// Does nothing unless a pressed pointer with a live drag target has moved. The first accepted move
// sends begin drag and, right after it, drag.
void EventSystem::Move(Pointer& pointer) {
    PointerEventData& data = pointer.data;
    SceneObject* drag = data.pointerDrag.Get();
    if (!pointer.pressed || !drag || !data.IsPointerMoving()) return;
    if (!data.dragging) {
        // Distance is taken from the press position, so slow movement adds up over many reports.
        // Squares are compared to avoid a root: with a threshold of 10, a move of (6, 7) gives 85
        // < 100 and waits, while (6, 8) gives 100 and starts the drag.
        const Vector2 moved = data.position - data.pressPosition;
        if (data.useDragThreshold && glm::dot(moved, moved) < _dragThreshold * _dragThreshold) return;
        ExecuteEvents::Execute<IBeginDragHandler>(
            *drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(data); }, "OnBeginDrag");
        data.dragging = true;
    }
    // The press became a drag: the pressed object is released and will not be clicked.
    if (SceneObject* pressed = data.pointerPress.Get(); pressed && pressed != drag) {
        ExecuteEvents::Execute<IPointerUpHandler>(
            *pressed, [&](IPointerUpHandler& h) { h.OnPointerUp(data); }, "OnPointerUp");
        // Reached only when the pressed object and the drag target differ. An object that is both
        // keeps its press and its click eligibility, and gets its up event on release.
        data.eligibleForClick = false;
        data.pointerPress.Reset();
        data.rawPointerPress.Reset();
    }
    // Fetched again, since the begin drag and up handlers may have destroyed the target.
    if (SceneObject* target = data.pointerDrag.Get()) {
        ExecuteEvents::Execute<IDragHandler>(
            *target, [&](IDragHandler& h) { h.OnDrag(data); }, "OnDrag");
    }
}

// Sends up, then click or drop, then end drag, and last the exits for touches and cancels. A
// cancelled release skips click and drop.
void EventSystem::Release(Pointer& pointer, bool cancelled) {
    PointerEventData& data = pointer.data;
    if (!pointer.pressed) return;
    // Cleared before any handler runs, so that a second release of the same press does nothing.
    pointer.pressed = false;
    SceneObject* current = data.pointerCurrentRaycast.gameObject.Get();
    SceneObject* pressed = data.pointerPress.Get();
    if (pressed) {
        ExecuteEvents::Execute<IPointerUpHandler>(
            *pressed, [&](IPointerUpHandler& h) { h.OnPointerUp(data); }, "OnPointerUp");
    }
    const bool dragging = data.dragging && data.pointerDrag.IsAlive();
    if (!cancelled) {
        // The object under the pointer may be a child of the pressed one, so its nearest click
        // handler is compared, not the hit itself. A click takes precedence over a drop.
        SceneObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(current);
        if (pressed && pressed == clickHandler && data.eligibleForClick && data.pointerPress.IsAlive()) {
            data.pointerClick = Ref<SceneObject>(pressed);
            ExecuteEvents::Execute<IPointerClickHandler>(
                *pressed, [&](IPointerClickHandler& h) { h.OnPointerClick(data); }, "OnPointerClick");
        } else if (dragging) {
            ExecuteEvents::ExecuteHierarchy<IDropHandler>(
                current, [&](IDropHandler& h) { h.OnDrop(data); }, "OnDrop");
        }
    }
    data.eligibleForClick = false;
    data.pointerPress.Reset();
    data.rawPointerPress.Reset();
    if (dragging) {
        if (SceneObject* drag = data.pointerDrag.Get()) {
            ExecuteEvents::Execute<IEndDragHandler>(
                *drag, [&](IEndDragHandler& h) { h.OnEndDrag(data); }, "OnEndDrag");
        }
    }
    data.dragging = false;
    data.pointerDrag.Reset();
    // A lifted finger is over nothing; the mouse keeps hovering.
    if (IsTouch(data.pointerId) || cancelled) {
        HandleEnterExit(data, nullptr);
        data.pointerCurrentRaycast.Clear();
    }
}

// Sends exits and enters for whole chains of ancestors, not just for the object hit. Moving from A
// to B under the same panel exits A and enters B, and the panel hears nothing because both chains
// stop at the common ancestor. Coming from nothing, the chain up to the root is entered.
void EventSystem::HandleEnterExit(PointerEventData& data, SceneObject* entered) {
    SceneObject* previous = data.pointerEnter.Get();
    // Also taken when the object last entered has died: its surviving ancestors get an exit here
    // and, if there is a new target, those they share with it are entered again below.
    if (!entered || !previous) {
        // Leave everything hovered (dead ones included: they are just dropped).
        std::vector<Ref<SceneObject>> hovered;
        // Emptied before the exit handlers run, so the loop works on a list they cannot change.
        hovered.swap(data.hovered);
        for (const Ref<SceneObject>& h : hovered) {
            if (SceneObject* o = h.Get()) {
                ExecuteEvents::Execute<IPointerExitHandler>(
                    *o, [&](IPointerExitHandler& x) { x.OnPointerExit(data); }, "OnPointerExit");
            }
        }
        data.pointerEnter.Reset();
        if (!entered) return;
        previous = nullptr;
    }
    if (previous == entered) return;
    SceneObject* common = CommonRoot(previous, entered);
    for (SceneObject* o = previous; o && o != common; o = o->Parent()) {
        ExecuteEvents::Execute<IPointerExitHandler>(
            *o, [&](IPointerExitHandler& x) { x.OnPointerExit(data); }, "OnPointerExit");
        std::erase_if(data.hovered, [o](const Ref<SceneObject>& h) { return h.Get() == o || !h.IsAlive(); });
    }
    // Updated between the two loops: exit handlers still see the old object here, enter handlers
    // the new one.
    data.pointerEnter = Ref<SceneObject>(entered);
    for (SceneObject* o = entered; o && o != common; o = o->Parent()) {
        ExecuteEvents::Execute<IPointerEnterHandler>(
            *o, [&](IPointerEnterHandler& x) { x.OnPointerEnter(data); }, "OnPointerEnter");
        data.hovered.emplace_back(o);
    }
}

// The pointer leads into the map, whose entries keep their address as others are added; disabling
// the system clears them and ends its validity.
const PointerEventData* EventSystem::GetPointerEventData(int pointerId) const {
    auto it = _pointers.find(pointerId);
    return it == _pointers.end() ? nullptr : &it->second.data;
}

// Answers from the result of each pointer's last raycast and casts none itself, so queued reports
// do not count yet.
bool EventSystem::IsPointerOverGameObject(std::optional<int> pointerId) const {
    for (const auto& [id, pointer] : _pointers) {
        if (pointerId && id != *pointerId) continue;
        if (pointer.data.pointerCurrentRaycast.IsValid()) return true;
    }
    return false;
}

void EventSystem::SetSelectedGameObject(SceneObject* object) {
    SceneObject* old = _selected.Get();
    if (old == object) return;
    // Assigned before either event is sent, so handlers that ask for the selection get the new
    // object, and selecting it again returns early.
    _selected = Ref<SceneObject>(object);
    if (old)
        ExecuteEvents::Execute<IDeselectHandler>(
            *old, [](IDeselectHandler& h) { h.OnDeselect(); }, "OnDeselect");
    if (object)
        ExecuteEvents::Execute<ISelectHandler>(
            *object, [](ISelectHandler& h) { h.OnSelect(); }, "OnSelect");
}

void EventSystem::RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results) const {
    results.clear();
    for (GraphicRaycaster* raycaster : _ui.Raycasters()) raycaster->Raycast(eventData, results);
    // Stable, so hits that IsAbove ranks equal stay in the order the raycasters delivered them.
    std::stable_sort(results.begin(), results.end(),
                     [](const RaycastResult& a, const RaycastResult& b) { return IsAbove(a, b); });
}

// Works on local data, leaving pointer records, hover and _hits as they were.
std::optional<RaycastResult> EventSystem::RaycastTop(const Vector2& position) const {
    PointerEventData data;
    data.position = position;
    std::vector<RaycastResult> hits;
    RaycastAll(data, hits);
    if (hits.empty()) return std::nullopt;
    return hits.front();
}

}  // namespace engine
