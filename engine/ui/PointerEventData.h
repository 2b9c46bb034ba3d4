#pragma once

#include <vector>

#include "engine/math/Math.h"
#include "engine/platform/PlatformInput.h"
#include "engine/scene/Ref.h"
#include "engine/ui/RaycastResult.h"

namespace engine {

class SceneObject;

// The state of one pointer (a finger or the mouse) as the event system routes it. Positions are in
// screen pixels with the origin at the bottom-left corner.
class PointerEventData {
public:
    int pointerId = 0;
    PointerButton button = PointerButton::Left;
    Vector2 position{0.0f};
    // Movement since the previous event of this pointer.
    Vector2 delta{0.0f};
    Vector2 pressPosition{0.0f};
    // Wheel steps of a scroll event.
    Vector2 scrollDelta{0.0f};
    // Real time of the last press, in seconds since start-up, and presses in a row within 0.3 s.
    double clickTime = 0;
    int clickCount = 0;

    // The object the pointer is over (the one that received the enter event), and every object
    // between it and the root that is hovered.
    Ref<SceneObject> pointerEnter;
    std::vector<Ref<SceneObject>> hovered;
    // The object that received the press (down handler, or click handler when there is none).
    Ref<SceneObject> pointerPress;
    // The object under the pointer when it was pressed, whether it handles the press or not.
    Ref<SceneObject> rawPointerPress;
    // The object that receives drag events during this press.
    Ref<SceneObject> pointerDrag;
    // The object that received the last click.
    Ref<SceneObject> pointerClick;

    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;

    // A release over the pressed object is a click (cleared when the press turns into a drag).
    bool eligibleForClick = false;
    bool dragging = false;
    // Drags begin only past the event system's drag threshold (an initialize-potential-drag handler
    // may switch it off for this press).
    bool useDragThreshold = true;
    // Set by a handler that consumed the event.
    bool used = false;

    void Use() { used = true; }
    bool IsPointerMoving() const { return delta.x != 0 || delta.y != 0; }
    bool IsScrolling() const { return scrollDelta.x != 0 || scrollDelta.y != 0; }
};

}  // namespace engine
