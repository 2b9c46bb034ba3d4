/*
 * Works out where a tooltip goes on the screen and how large a rectangle is together with its
 * children. SetupScreenPositionBySize scales the sizes to screen units, asks GetShowVariant for
 * the side of the touch point, then shifts the result back inside the left and right edges. Screen
 * y grows upwards here, so Top means a larger y.
 */
#include "game/UI/Tooltips/TooltipExtensions.h"

#include "engine/scene/SceneObject.h"

namespace game {

// The margin applies only to a point off the screen. With width 1080 and margin 20, -5 becomes 20
// and 1100 becomes 1060, while 1075 stays as it is.
engine::Vector2 TooltipExtensions::GetClampedScreenPosition(engine::Vector2 point, engine::Vector2 offset,
                                                            const engine::Screen& screen) {
    const auto clamp = [](float value, float margin, float size) {
        float result = value < 0 ? margin : value;
        if (result > size) result = size - margin;
        return result;
    };
    return {clamp(point.x, offset.x, static_cast<float>(screen.Width())),
            clamp(point.y, offset.y, static_cast<float>(screen.Height()))};
}

// Above the touch point is preferred whenever it fits. On a height of 1920 with size 200, padding
// 10 and offset 30, a touch at y 1600 needs 1840 and gives Top; at 1700 it needs 1940, so the
// tooltip goes below, towards the half of the screen with more room.
TooltipExtensions::ShowVariant TooltipExtensions::GetShowVariant(engine::Vector2 position,
                                                                 engine::Vector2 size,
                                                                 engine::Vector2 padding,
                                                                 float offsetFromTouchPoint,
                                                                 const engine::Screen& screen) {
    if (padding.y + position.y + size.y + offsetFromTouchPoint <= static_cast<float>(screen.Height()))
        return ShowVariant::Top;
    return position.x <= static_cast<float>(screen.Width()) / 2 ? ShowVariant::DownRight
                                                                : ShowVariant::DownLeft;
}

// `position` is already in screen units, while size, padding and offset are multiplied by
// `scaleFactor`. The sums treat the result as the tooltip's centre, so the transform needs a
// centred pivot.
void TooltipExtensions::SetupScreenPositionBySize(engine::RectTransform& transform, engine::Vector2 position,
                                                  engine::Vector2 size, float scaleFactor,
                                                  engine::Vector2 padding,
                                                  engine::Vector2 offsetFromTouchPoint,
                                                  const engine::Screen& screen) {
    const float w = size.x * scaleFactor;
    const float h = size.y * scaleFactor;
    const float px = padding.x * scaleFactor;
    const float py = padding.y * scaleFactor;
    const float ox = offsetFromTouchPoint.x * scaleFactor;
    const float oy = offsetFromTouchPoint.y * scaleFactor;
    const ShowVariant variant = GetShowVariant(position, {w, h}, {px, py}, oy, screen);
    float x = position.x;
    if (variant == ShowVariant::DownLeft) x -= w / 2 + ox;
    if (variant == ShowVariant::DownRight) x += w / 2 + ox;
    const auto width = static_cast<float>(screen.Width());
    // With w 400, px 20 and x 100 the left edge would be at -100, so x becomes 220. The left edge
    // is tested first and wins if both sides overflow.
    if (x - w / 2 < 0) {
        x = px + w / 2;
    } else if (x + w / 2 > width) {
        x = width - w / 2 - px;
    }
    const float y = variant == ShowVariant::Top ? position.y + (h / 2 + oy) : position.y - (h / 2 + oy);
    transform.SetPosition({x, y, 0.0f});
}

// The result is in the rectangle's own local space and takes in direct children only, active or
// not; deeper descendants do not widen it.
engine::Bounds TooltipExtensions::GetBoundsWithChildren(const engine::RectTransform& rectangle, float) {
    const engine::Rect own = rectangle.GetRect();
    engine::Bounds bounds =
        engine::Bounds::FromMinMax({own.XMin(), own.YMin(), 0.0f}, {own.XMax(), own.YMax(), 0.0f});
    const engine::SceneObject& object = rectangle.GetObject();
    for (int i = 0; i < object.ChildCount(); ++i) {
        const engine::RectTransform* child = object.GetChild(i).GetRectTransform();
        if (!child) continue;
        for (const engine::Vector3& corner : child->GetWorldCorners()) {
            // World corners are brought into local space so that children with their own scale or
            // rotation are measured correctly; z is dropped to keep the bounds flat.
            engine::Vector3 local = rectangle.InverseTransformPoint(corner);
            local.z = 0;
            bounds.Encapsulate(local);
        }
    }
    return bounds;
}

}  // namespace game
