#pragma once

#include <cstdint>
#include <string_view>

#include "engine/serialization/EnumNames.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/UiBehaviour.h"

namespace engine {

// Sizes its own rectangle to its layout size (min or preferred, of the layout elements on the same
// object: a text, a layout group), along each axis it is asked to; the anchors stay as they are.
class ContentSizeFitter : public UiBehaviour, public ILayoutSelfController {
public:
    static constexpr std::string_view TypeName = "ContentSizeFitter";

    enum class FitMode : std::uint8_t { Unconstrained = 0, MinSize = 1, PreferredSize = 2 };

    FitMode HorizontalFit() const { return _horizontalFit; }
    void SetHorizontalFit(FitMode mode);
    FitMode VerticalFit() const { return _verticalFit; }
    void SetVerticalFit(FitMode mode);

    void SetLayoutHorizontal() override { Fit(0); }
    void SetLayoutVertical() override { Fit(1); }

    void SetDirty();
    void OnEnable() override;
    void OnDisable() override;
    void OnRectTransformDimensionsChange() override { SetDirty(); }

    template <class V>
    void Visit(V& v) {
        v("horizontalFit", _horizontalFit);
        v("verticalFit", _verticalFit);
    }

    ContentSizeFitter() { WatchRect(); }

private:
    void Fit(int axis);

    FitMode _horizontalFit = FitMode::Unconstrained;
    FitMode _verticalFit = FitMode::Unconstrained;
};
ENGINE_ENUM_NAMES(ContentSizeFitter::FitMode, Unconstrained, MinSize, PreferredSize)

}  // namespace engine
