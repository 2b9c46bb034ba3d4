#pragma once

#include <string_view>

#include "engine/math/Math.h"
#include "engine/math/Rect.h"
#include "engine/scene/Ref.h"
#include "engine/ui/MeshEffects.h"
#include "engine/ui/RaycastFilter.h"
#include "engine/ui/RectOffset.h"
#include "engine/ui/UiBehaviour.h"

namespace engine {

class RectTransform;

// A hole in the graphic of its object (a dimming overlay that points at one control): nothing of the
// graphic is drawn inside the hole, and pointers inside it go through the graphic to what lies below.
// The hole is the screen bounds of the target rectangle (its own object's when none is set), grown by
// the padding; it follows the target as it moves or changes size.
class Cutout : public UiBehaviour, public IMeshModifier, public IRaycastFilter {
public:
    static constexpr std::string_view TypeName = "Cutout";

    RectTransform* Target() const { return _target.Get(); }
    void SetTarget(RectTransform* target);
    // Added on each side (negative values shrink the hole).
    const RectOffset& Padding() const { return _padding; }
    void SetPadding(const RectOffset& padding);

    // The hole in screen pixels; empty (zero size) when there is nothing to cut.
    Rect ScreenHole() const;

    void ModifyMesh(UiMesh& mesh, const Rect& rect) override;
    bool IsRaycastLocationValid(const Vector2& screenPoint) const override;

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    template <class V>
    void Visit(V& v) {
        v("target", _target);
        v("padding", _padding);
    }

private:
    void Redraw();

    Ref<RectTransform> _target;
    RectOffset _padding;
    Rect _drawnHole;
};

}  // namespace engine
