/*
 * Tests a screen point in the rectangle's own local space, so position, rotation and scale are
 * already accounted for when the edges are compared.
 */
#include "game/UI/Framework/RectTransformExtensions.h"

namespace game {

bool RectTransformExtensions::ContainsScreenPoint(const engine::RectTransform& rect,
                                                  const engine::Vector2& screenPoint) {
    const engine::Vector3 local = rect.InverseTransformPoint(engine::Vector3(screenPoint, 0.0f));
    const engine::Rect bounds = rect.GetRect();
    return local.x >= bounds.XMin() && local.x <= bounds.XMax() && local.y >= bounds.YMin() &&
           local.y <= bounds.YMax();
}

}  // namespace game
