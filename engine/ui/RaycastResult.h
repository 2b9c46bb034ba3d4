#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Ref.h"

namespace engine {

class SceneObject;
class Graphic;
class GraphicRaycaster;

// One UI element under a screen point. Results of one raycast sort top-most first, as the canvases are
// drawn: the higher canvas sorting order, then (between canvases of one order) the canvas enabled later,
// then the greater depth (drawing order within the canvas).
struct RaycastResult {
    Ref<SceneObject> gameObject;
    Ref<Graphic> graphic;
    Ref<GraphicRaycaster> module;
    float distance = 0;
    // Drawing order within the canvas: later is greater and on top.
    int depth = 0;
    int sortingOrder = 0;
    // The canvas's place among the enabled canvases (UiSystem::Canvases): drawn later when greater.
    int canvasOrder = 0;
    Vector2 screenPosition{0.0f};
    Vector3 worldPosition{0.0f};

    bool IsValid() const { return gameObject.IsAlive(); }
    void Clear() { *this = RaycastResult(); }
};

// True when `a` lies above `b`.
inline bool IsAbove(const RaycastResult& a, const RaycastResult& b) {
    if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
    if (a.canvasOrder != b.canvasOrder) return a.canvasOrder > b.canvasOrder;
    return a.depth > b.depth;
}

}  // namespace engine
