#pragma once

#include <cstdint>

#include "engine/scene/Component.h"

namespace engine {

class RectTransform;
class Canvas;

// Base of the UI components. Gives them their rect transform (made on first use) and the notices the
// UI system sends to behaviours that watch their rectangle: a change of its size, and a change of its
// children (added, removed, reordered, activated or deactivated). Subclasses that override OnEnable or
// OnDisable call the base version.
class UiBehaviour : public Component {
public:
    // The rect transform of its object (a plain transform is replaced by one on first use).
    RectTransform& GetRectTransform() const;
    // Enabled and active in the hierarchy.
    bool IsActive() const { return IsActiveAndEnabled(); }
    // The nearest enabled canvas at or above its object, or nullptr.
    Canvas* GetCanvas() const;

    // Called at the UI layout stage when the size of its rectangle changed since the last stage (only
    // while watched; see WatchRect).
    virtual void OnRectTransformDimensionsChange() {}
    // Called at the UI layout stage when its children changed since the last stage (only while watched).
    virtual void OnTransformChildrenChanged() {}

    void OnEnable() override;
    void OnDisable() override;

protected:
    UiBehaviour() = default;

    // Asks for the two notices above while the behaviour is enabled. Call in the constructor.
    void WatchRect() { _watchRect = true; }

private:
    friend class UiSystem;
    friend class LayoutRebuilder;

    bool _watchRect = false;
    bool _watched = false;
    // The layout rebuild that last laid this behaviour out: its own changes are not notices.
    std::uint64_t _layoutPass = 0;
};

}  // namespace engine
