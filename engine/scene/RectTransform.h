#pragma once

#include <array>
#include <string_view>

#include "engine/math/Rect.h"
#include "engine/scene/Transform.h"

namespace engine {

// The transform of an object under a canvas: a rectangle placed relative to the parent's rectangle.
// Anchors (anchorMin, anchorMax) are fractions of the parent rectangle; their corners plus sizeDelta
// give the size, and the pivot (a fraction of the own rectangle) sits at anchoredPosition from the
// anchor point (the anchors interpolated by the pivot). A parent without a rect transform counts as a
// rectangle of zero size at its origin. Local x and y follow from these; z is kept as set.
class RectTransform final : public Transform {
public:
    static constexpr std::string_view TypeName = "RectTransform";
    enum class Axis : std::uint8_t { Horizontal = 0, Vertical = 1 };
    enum class Edge : std::uint8_t { Left = 0, Right = 1, Top = 2, Bottom = 3 };

    RectTransform() { _isRect = true; }

    const Vector2& AnchorMin() const { return _anchorMin; }
    void SetAnchorMin(const Vector2& value);
    const Vector2& AnchorMax() const { return _anchorMax; }
    void SetAnchorMax(const Vector2& value);
    const Vector2& Pivot() const { return _pivot; }
    // The rectangle moves about the pivot; anchoredPosition is kept.
    void SetPivot(const Vector2& value);
    const Vector2& SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(const Vector2& value);
    const Vector2& AnchoredPosition() const { return _anchoredPosition; }
    void SetAnchoredPosition(const Vector2& value);
    // Offsets of the lower-left and upper-right corners from their anchors.
    Vector2 OffsetMin() const { return _anchoredPosition - _sizeDelta * _pivot; }
    void SetOffsetMin(const Vector2& value);
    Vector2 OffsetMax() const { return _anchoredPosition + _sizeDelta * (Vector2(1.0f) - _pivot); }
    void SetOffsetMax(const Vector2& value);

    // The rectangle in local space (relative to the pivot).
    Rect GetRect() const;
    // The rectangle's corners in world space: bottom-left, top-left, top-right, bottom-right.
    std::array<Vector3, 4> GetWorldCorners() const;
    std::array<Vector3, 4> GetLocalCorners() const;

    // Sets the size along `axis` with the anchors as they are (sizeDelta absorbs the difference).
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors the rectangle to one edge of the parent, `inset` from it, with `size` along that axis.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

protected:
    Vector3 ComputeLocalPosition() const override;
    void StoreLocalPosition(const Vector3& position) override;

private:
    friend class Transform;
    Rect ParentRect() const;
    Vector2 AnchorReference() const;
    void Changed();
    void CopyRectFrom(const RectTransform& other);

    Vector2 _anchorMin{0.5f, 0.5f};
    Vector2 _anchorMax{0.5f, 0.5f};
    Vector2 _pivot{0.5f, 0.5f};
    Vector2 _sizeDelta{100.0f, 100.0f};
    Vector2 _anchoredPosition{0.0f};
};

}  // namespace engine
