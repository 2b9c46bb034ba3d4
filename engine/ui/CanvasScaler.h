#pragma once

#include <cstdint>
#include <string_view>

#include "engine/math/Math.h"
#include "engine/serialization/EnumNames.h"
#include "engine/ui/UiBehaviour.h"

namespace engine {

// How a root canvas's scale factor follows the screen.
class CanvasScaler : public UiBehaviour {
public:
    static constexpr std::string_view TypeName = "CanvasScaler";

    enum class ScaleMode : std::uint8_t {
        ConstantPixelSize = 0,    // ScaleFactor as set
        ScaleWithScreenSize = 1,  // from the reference resolution
    };
    // How the screen's width and height are weighed against the reference resolution.
    enum class ScreenMatchMode : std::uint8_t {
        MatchWidthOrHeight = 0,  // a logarithmic blend: 0 follows the width, 1 the height
        Expand = 1,              // the smaller ratio: the reference area always fits the screen
        Shrink = 2,              // the larger ratio: the reference area always fills the screen
    };

    ScaleMode UiScaleMode() const { return _scaleMode; }
    void SetUiScaleMode(ScaleMode mode) { _scaleMode = mode; }
    float ScaleFactor() const { return _scaleFactor; }
    void SetScaleFactor(float factor) { _scaleFactor = factor > 0 ? factor : _scaleFactor; }
    const Vector2& ReferenceResolution() const { return _referenceResolution; }
    void SetReferenceResolution(const Vector2& resolution) { _referenceResolution = resolution; }
    ScreenMatchMode MatchMode() const { return _matchMode; }
    void SetMatchMode(ScreenMatchMode mode) { _matchMode = mode; }
    float MatchWidthOrHeight() const { return _match; }
    void SetMatchWidthOrHeight(float match) { _match = match; }
    float ReferencePixelsPerUnit() const { return _referencePixelsPerUnit; }
    void SetReferencePixelsPerUnit(float value) { _referencePixelsPerUnit = value; }

    // The scale factor for a screen of `width` × `height` pixels.
    float ComputeScaleFactor(float width, float height) const;

    template <class V>
    void Visit(V& v) {
        v("uiScaleMode", _scaleMode);
        v("scaleFactor", _scaleFactor);
        v("referenceResolution", _referenceResolution);
        v("screenMatchMode", _matchMode);
        v("matchWidthOrHeight", _match);
        v("referencePixelsPerUnit", _referencePixelsPerUnit);
    }

private:
    ScaleMode _scaleMode = ScaleMode::ConstantPixelSize;
    float _scaleFactor = 1;
    Vector2 _referenceResolution{800, 600};
    ScreenMatchMode _matchMode = ScreenMatchMode::MatchWidthOrHeight;
    float _match = 0;
    float _referencePixelsPerUnit = 100;
};
ENGINE_ENUM_NAMES(CanvasScaler::ScaleMode, ConstantPixelSize, ScaleWithScreenSize)
ENGINE_ENUM_NAMES(CanvasScaler::ScreenMatchMode, MatchWidthOrHeight, Expand, Shrink)

}  // namespace engine
