#pragma once

#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/Math.h"
#include "engine/math/Rect.h"
#include "engine/ui/UiBehaviour.h"

namespace engine {

class UiMesh;

// Changes the mesh of the graphic on its object after the graphic filled it (in component order).
class IMeshModifier {
public:
    virtual ~IMeshModifier() = default;
    // `rect` is the graphic's rectangle in its own space.
    virtual void ModifyMesh(UiMesh& mesh, const Rect& rect) = 0;
};

// Base of the mesh effects: a colour, and a redraw of the graphic whenever a setting changes.
class MeshEffect : public UiBehaviour, public IMeshModifier {
public:
    const Color& EffectColor() const { return _effectColor; }
    void SetEffectColor(const Color& color);

    void OnEnable() override;
    void OnDisable() override;

    template <class V>
    void Visit(V& v) {
        v("effectColor", _effectColor);
    }

protected:
    explicit MeshEffect(Color color) : _effectColor(color) {}
    // The graphic redraws its mesh before the next frame.
    void Redraw();

private:
    Color _effectColor;
};

// A copy of the graphic drawn behind it, moved by EffectDistance, in the effect colour (its alpha
// multiplied by the graphic's own where UseGraphicAlpha).
class Shadow : public MeshEffect {
public:
    static constexpr std::string_view TypeName = "Shadow";

    Shadow() : MeshEffect(Color(0, 0, 0, 0.5f)) {}

    const Vector2& EffectDistance() const { return _effectDistance; }
    void SetEffectDistance(const Vector2& distance);
    bool UseGraphicAlpha() const { return _useGraphicAlpha; }
    void SetUseGraphicAlpha(bool value);

    void ModifyMesh(UiMesh& mesh, const Rect& rect) override;

    template <class V>
    void Visit(V& v) {
        MeshEffect::Visit(v);
        v("effectDistance", _effectDistance);
        v("useGraphicAlpha", _useGraphicAlpha);
    }

protected:
    // Adds to `out` a copy of `mesh` moved by `offset` in the effect colour.
    void AddCopy(UiMesh& out, const UiMesh& mesh, const Vector2& offset) const;

private:
    Vector2 _effectDistance{1, -1};
    bool _useGraphicAlpha = true;
};

// Four shadows, one toward each diagonal, that draw a border around the graphic.
class Outline : public Shadow {
public:
    static constexpr std::string_view TypeName = "Outline";

    void ModifyMesh(UiMesh& mesh, const Rect& rect) override;
};

// A glow behind the graphic's rectangle: solid in the effect colour out to Spread × Size beyond the
// rectangle's edges, then fading to nothing at Size beyond them; moved by Offset.
class SoftShadow : public MeshEffect {
public:
    static constexpr std::string_view TypeName = "SoftShadow";

    SoftShadow() : MeshEffect(Color(0, 0, 0, 0.5f)) {}

    float Size() const { return _size; }
    void SetSize(float size);
    // 0 to 1: the share of Size drawn solid.
    float Spread() const { return _spread; }
    void SetSpread(float spread);
    const Vector2& Offset() const { return _offset; }
    void SetOffset(const Vector2& offset);

    void ModifyMesh(UiMesh& mesh, const Rect& rect) override;

    template <class V>
    void Visit(V& v) {
        MeshEffect::Visit(v);
        v("size", _size);
        v("spread", _spread);
        v("offset", _offset);
    }

private:
    float _size = 10;
    float _spread = 0;
    Vector2 _offset{0, 0};
};

}  // namespace engine
