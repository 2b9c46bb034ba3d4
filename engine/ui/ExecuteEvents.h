#pragma once

#include <cstdint>
#include <exception>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/detail/UiKinds.h"

namespace engine {

namespace detail {
template <class Handler>
constexpr std::uint32_t HandlerKind();
template <>
constexpr std::uint32_t HandlerKind<IPointerEnterHandler>() {
    return kUiPointerEnter;
}
template <>
constexpr std::uint32_t HandlerKind<IPointerExitHandler>() {
    return kUiPointerExit;
}
template <>
constexpr std::uint32_t HandlerKind<IPointerDownHandler>() {
    return kUiPointerDown;
}
template <>
constexpr std::uint32_t HandlerKind<IPointerUpHandler>() {
    return kUiPointerUp;
}
template <>
constexpr std::uint32_t HandlerKind<IPointerClickHandler>() {
    return kUiPointerClick;
}
template <>
constexpr std::uint32_t HandlerKind<IInitializePotentialDragHandler>() {
    return kUiInitializePotentialDrag;
}
template <>
constexpr std::uint32_t HandlerKind<IBeginDragHandler>() {
    return kUiBeginDrag;
}
template <>
constexpr std::uint32_t HandlerKind<IDragHandler>() {
    return kUiDrag;
}
template <>
constexpr std::uint32_t HandlerKind<IEndDragHandler>() {
    return kUiEndDrag;
}
template <>
constexpr std::uint32_t HandlerKind<IDropHandler>() {
    return kUiDrop;
}
template <>
constexpr std::uint32_t HandlerKind<IScrollHandler>() {
    return kUiScroll;
}
template <>
constexpr std::uint32_t HandlerKind<ISelectHandler>() {
    return kUiSelect;
}
template <>
constexpr std::uint32_t HandlerKind<IDeselectHandler>() {
    return kUiDeselect;
}
template <>
constexpr std::uint32_t HandlerKind<IKeyboardHandler>() {
    return kUiKeyboard;
}

void LogHandlerException(const Component& component, const char* handler, const std::exception& e);
}  // namespace detail

// Sends an event to the handlers of an object (EventHandlers.h). Only enabled components of objects
// active in the hierarchy receive events. An exception thrown by a handler is logged with the object
// and component names; the other handlers still run.
class ExecuteEvents {
public:
    // Whether `object` has an enabled component implementing Handler.
    template <class Handler>
    static bool CanHandle(const SceneObject& object) {
        if (!object.ActiveInHierarchy()) return false;
        for (const auto& component : object.Components()) {
            if (detail::IsUiKind(*component, detail::HandlerKind<Handler>()) &&
                component->IsActiveAndEnabled()) {
                return true;
            }
        }
        return false;
    }

    // The first object from `start` up to its root that can handle the event, or nullptr.
    template <class Handler>
    static SceneObject* GetEventHandler(SceneObject* start) {
        for (SceneObject* o = start; o; o = o->Parent()) {
            if (CanHandle<Handler>(*o)) return o;
        }
        return nullptr;
    }

    // Calls `call(handler)` for every enabled component of `target` implementing Handler; false when
    // there was none.
    template <class Handler, class F>
    static bool Execute(SceneObject& target, F&& call, const char* name = "event handler") {
        if (!target.ActiveInHierarchy()) return false;
        std::vector<Ref<Component>> handlers;
        for (const auto& component : target.Components()) {
            if (detail::IsUiKind(*component, detail::HandlerKind<Handler>()) &&
                component->IsActiveAndEnabled()) {
                handlers.emplace_back(component.get());
            }
        }
        for (const Ref<Component>& ref : handlers) {
            // A handler may disable or destroy what comes after it.
            Component* component = ref.Get();
            if (!component || !component->IsActiveAndEnabled()) continue;
            try {
                call(*dynamic_cast<Handler*>(component));
            } catch (const std::exception& e) {
                detail::LogHandlerException(*component, name, e);
            }
        }
        return !handlers.empty();
    }

    // Sends the event to the first object from `start` up that handles it; returns that object or nullptr.
    template <class Handler, class F>
    static SceneObject* ExecuteHierarchy(SceneObject* start, F&& call, const char* name = "event handler") {
        SceneObject* target = GetEventHandler<Handler>(start);
        if (target) Execute<Handler>(*target, call, name);
        return target;
    }
};

}  // namespace engine
