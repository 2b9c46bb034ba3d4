/*
 * Gives the fixed factor or one weighed from the width and height ratios to the reference
 * resolution.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

namespace engine {

float CanvasScaler::ComputeScaleFactor(float width, float height) const {
    if (_scaleMode == ScaleMode::ConstantPixelSize) return _scaleFactor;
    if (_referenceResolution.x <= 0 || _referenceResolution.y <= 0 || width <= 0 || height <= 0) return 1;
    const float rx = width / _referenceResolution.x;
    const float ry = height / _referenceResolution.y;
    switch (_matchMode) {
        case ScreenMatchMode::Expand:
            return std::min(rx, ry);
        case ScreenMatchMode::Shrink:
            return std::max(rx, ry);
        case ScreenMatchMode::MatchWidthOrHeight:
        default: {
            const float match = std::clamp(_match, 0.0f, 1.0f);
            // Blending logarithms lets opposite ratios cancel: rx 2, ry 0.5 and match 0.5 give
            // exp2(0.5 - 0.5) = 1, where a plain average gives 1.25.
            return std::exp2(std::log2(rx) * (1 - match) + std::log2(ry) * match);
        }
    }
}

}  // namespace engine
