#pragma once

#include <cstdint>
#include <string_view>

#include "engine/scene/Ref.h"
#include "engine/serialization/EnumNames.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/Sprite.h"

namespace engine {

class Canvas;

// How an image covers its rectangle.
enum class ImageType : std::uint8_t {
    Simple = 0,  // the whole sprite stretched over the rectangle
    Sliced = 1,  // the borders keep their size, the middle stretches (nine parts)
    Filled = 2,  // a part of the sprite, by FillMethod and FillAmount
};
ENGINE_ENUM_NAMES(ImageType, Simple, Sliced, Filled)

// How a filled image grows with its fill amount. FillOrigin says where it starts: Horizontal 0 left,
// 1 right; Vertical 0 bottom, 1 top; Radial90 (about a corner) 0 bottom-left, 1 top-left, 2 top-right,
// 3 bottom-right; Radial180 (about an edge's middle) 0 bottom, 1 left, 2 top, 3 right; Radial360
// (about the centre) 0 bottom, 1 right, 2 top, 3 left.
enum class FillMethod : std::uint8_t {
    Horizontal = 0,
    Vertical = 1,
    Radial90 = 2,
    Radial180 = 3,
    Radial360 = 4
};
ENGINE_ENUM_NAMES(FillMethod, Horizontal, Vertical, Radial90, Radial180, Radial360)

// Draws a sprite (or plain colour without one) in its rectangle. Its preferred size is the sprite's
// native size (its pixels over the pixels per unit); a sliced image cannot shrink below its borders.
class Image : public Graphic, public ILayoutElement {
public:
    static constexpr std::string_view TypeName = "Image";

    const SpritePtr& GetSprite() const { return _sprite; }
    void SetSprite(SpritePtr sprite);
    // The sprite of the library by name; a name it lacks is reported once and drawn plain.
    void SetSprite(std::string_view name);

    ImageType GetImageType() const { return _type; }
    void SetImageType(ImageType type);
    FillMethod GetFillMethod() const { return _fillMethod; }
    void SetFillMethod(FillMethod method);
    // 0 to 1; values outside are clamped.
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount);
    bool FillClockwise() const { return _fillClockwise; }
    void SetFillClockwise(bool value);
    int FillOrigin() const { return _fillOrigin; }
    void SetFillOrigin(int origin);
    bool FillCenter() const { return _fillCenter; }
    void SetFillCenter(bool value);
    bool PreserveAspect() const { return _preserveAspect; }
    void SetPreserveAspect(bool value);
    float PixelsPerUnitMultiplier() const { return _pixelsPerUnitMultiplier; }
    void SetPixelsPerUnitMultiplier(float value);

    // Sprite pixels per canvas unit.
    float PixelsPerUnit() const;
    // Sizes the rectangle to the sprite's native size (anchors joined at their minimum).
    void SetNativeSize();

    void CalculateLayoutInputHorizontal() override {}
    void CalculateLayoutInputVertical() override {}
    float MinWidth() const override;
    float PreferredWidth() const override;
    float FlexibleWidth() const override { return -1; }
    float MinHeight() const override;
    float PreferredHeight() const override;
    float FlexibleHeight() const override { return -1; }
    int LayoutPriority() const override { return 0; }

    template <class V>
    void Visit(V& v) {
        Graphic::Visit(v);
        v("sprite", _sprite);
        v("type", _type);
        v("preserveAspect", _preserveAspect);
        v("fillCenter", _fillCenter);
        v("fillMethod", _fillMethod);
        v("fillAmount", _fillAmount);
        v("fillClockwise", _fillClockwise);
        v("fillOrigin", _fillOrigin);
        v("pixelsPerUnitMultiplier", _pixelsPerUnitMultiplier);
    }

protected:
    void OnPopulateMesh(UiMesh& mesh, const Rect& rect, float scaleFactor) override;

private:
    Rect DrawRect(const Rect& rect) const;
    void AddSimple(UiMesh& mesh, const Rect& rect, const Rect& uv) const;
    void AddSliced(UiMesh& mesh, const Rect& rect, const Rect& uv) const;
    void AddFilled(UiMesh& mesh, const Rect& rect, const Rect& uv) const;

    SpritePtr _sprite;
    // The canvas found last, checked to be still above before use.
    mutable Ref<Canvas> _canvas;
    ImageType _type = ImageType::Simple;
    bool _preserveAspect = false;
    bool _fillCenter = true;
    FillMethod _fillMethod = FillMethod::Radial360;
    float _fillAmount = 1;
    bool _fillClockwise = true;
    int _fillOrigin = 0;
    float _pixelsPerUnitMultiplier = 1;
};

}  // namespace engine
