#pragma once

#include <cstdint>

#include "engine/math/Bounds.h"
#include "engine/math/Math.h"
#include "engine/platform/Screen.h"
#include "engine/scene/RectTransform.h"
#include "engine/serialization/EnumNames.h"

namespace game {

// Where a tooltip panel goes on the screen, in screen pixels.
class TooltipExtensions {
public:
    // Where the panel goes relative to the touch point.
    enum class ShowVariant : std::int32_t {
        Left = 0,
        Right = 1,
        Top = 2,
        TopRight = 3,
        TopLeft = 4,
        Down = 5,
        DownRight = 6,
        DownLeft = 7
    };

    // The point with each coordinate that lies off the screen brought to `offset` from the edge it passed.
    static engine::Vector2 GetClampedScreenPosition(engine::Vector2 point, engine::Vector2 offset,
                                                    const engine::Screen& screen);
    // Above the point when the panel fits there; else below, to the right in the left half of the screen
    // and to the left in the right half.
    static ShowVariant GetShowVariant(engine::Vector2 position, engine::Vector2 size, engine::Vector2 padding,
                                      float offsetFromTouchPoint, const engine::Screen& screen);
    // Places the panel (pivot at its centre) by the touch point, its size, padding and offset given in
    // canvas units and scaled by `scaleFactor` into pixels, kept inside the screen sideways.
    static void SetupScreenPositionBySize(engine::RectTransform& transform, engine::Vector2 position,
                                          engine::Vector2 size, float scaleFactor, engine::Vector2 padding,
                                          engine::Vector2 offsetFromTouchPoint, const engine::Screen& screen);
    // The rectangle's bounds in its own space, grown to hold those of each direct child.
    static engine::Bounds GetBoundsWithChildren(const engine::RectTransform& rectangle, float scaleFactor);
};

ENGINE_ENUM_NAMES(TooltipExtensions::ShowVariant, Left, Right, Top, TopRight, TopLeft, Down, DownRight,
                  DownLeft)

}  // namespace game
