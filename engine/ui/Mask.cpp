/*
 * Answers where a mask clips, as bounds of its world corners and as a point test in its own space,
 * so a rotated mask can have bounds larger than the area it accepts.
 */
#include "engine/ui/Mask.h"

#include <algorithm>

#include "engine/scene/RectTransform.h"

namespace engine {

Rect Mask::ScreenRect() const {
    const auto corners = GetRectTransform().GetWorldCorners();
    Vector2 min{corners[0]}, max{corners[0]};
    for (const Vector3& c : corners) {
        min = glm::min(min, Vector2(c));
        max = glm::max(max, Vector2(c));
    }
    return Rect::MinMax(min, max);
}

bool Mask::Contains(const Vector2& screenPoint) const {
    const RectTransform& rect = GetRectTransform();
    // The screen point is taken as a world point at z 0.
    const Vector3 local = rect.InverseTransformPoint(Vector3(screenPoint, 0));
    const Rect r = rect.GetRect();
    return local.x >= r.XMin() && local.x <= r.XMax() && local.y >= r.YMin() && local.y <= r.YMax();
}

}  // namespace engine
