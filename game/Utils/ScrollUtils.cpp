/*
 * Converts a distance into a share of the room left for scrolling: content 1000 long in a view of
 * 400 leaves 600, so 150 becomes 0.25.
 */
#include "game/Utils/ScrollUtils.h"

#include "engine/core/Exceptions.h"
#include "engine/scene/RectTransform.h"
#include "game/Utils/TransformUtils.h"

namespace game {

float ScrollUtils::NormalizeScrollDistance(const engine::ScrollRect& scrollRect, std::int32_t axis,
                                           float distance) {
    if (axis < 0 || axis > 2)
        throw engine::ArgumentOutOfRangeException("Index was outside the bounds of the array.");
    const engine::RectTransform& view = scrollRect.ViewRect();
    const engine::Rect rect = view.GetRect();
    const engine::Vector3 viewSize(rect.width, rect.height, 0.0f);
    engine::Vector3 contentSize(0.0f);
    if (const engine::RectTransform* content = scrollRect.Content()) {
        // Measured in the view's space, so that both sizes are in the same units before they are
        // subtracted.
        contentSize = TransformUtils::TransformBoundsTo(content, view).Size();
    }
    // Negative when the content is smaller than the view, which flips the sign of the result.
    const float room = contentSize[axis] - viewSize[axis];
    if (room == 0.0f) return 0.0f;
    return distance / room;
}

}  // namespace game
