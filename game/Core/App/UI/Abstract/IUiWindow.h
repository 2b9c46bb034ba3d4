#pragma once

#include <string>
#include <typeindex>
#include <unordered_map>

#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace game {

// A window: a scene component on its own object, made from the object template named after its class
// and shown and hidden by the window manager (which activates and deactivates its object). The plain
// form is IUiWindow<>; IUiWindow<TW> marks the window class TW and IUiWindow<TW, TP> adds the
// parameter record TP that a show hands over first.
template <class TW = void, class TP = void>
class IUiWindow;

template <>
class IUiWindow<void, void> {
public:
    virtual ~IUiWindow() = default;

    // The window's component (the object the manager shows and hides is its object).
    virtual engine::Component& WindowComponent() = 0;
    engine::Transform& transform() { return WindowComponent().GetTransform(); }
    engine::SceneObject& gameObject() { return WindowComponent().GetObject(); }

    // A window that is not counted when the manager asks which window is on top.
    virtual bool IgnoreAsSibling() const { return false; }
    // Called by the manager each time the window is shown.
    virtual void OnShow() {}
    // The short class name of the window's run-time type, worked out once per type.
    virtual const std::string& GetAnalyticsWindowName();

    // The analytics names worked out so far, shared by every window.
    static std::unordered_map<std::type_index, std::string>& CachedWindowName();
};

template <class TW>
class IUiWindow<TW, void> : public virtual IUiWindow<> {};

template <class TW, class TP>
class IUiWindow : public virtual IUiWindow<TW> {
public:
    // Called by the manager before a show with parameters.
    virtual void SetParameters(TP parameters) = 0;
};

}  // namespace game
