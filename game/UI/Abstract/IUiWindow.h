#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace game {

// A window: a scene component on its own object, made from the object template named after its class
// and shown and hidden by the window manager (which activates and deactivates its object).
class IUiWindow {
public:
    virtual ~IUiWindow() = default;
    virtual engine::Component& WindowComponent() = 0;
    // Called by the manager each time the window is shown.
    virtual void OnShow() {}
    // The name analytics reports the window by.
    virtual std::string GetAnalyticsWindowName() = 0;
};

// A window that takes a parameter record before it is shown.
template <class TP>
class IUiWindowWithParameters : public IUiWindow {
public:
    virtual void SetParameters(TP parameters) = 0;
};

}  // namespace game
