#pragma once

#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/ui/UiBehaviour.h"
#include "engine/ui/UiMesh.h"

namespace engine {

// Base of everything the UI draws. A graphic fills a mesh in its rectangle's space when it changes
// (OnPopulateMesh); the renderer places it on the screen each frame, in hierarchy order (parents
// before children, siblings in order), multiplied by the cross-fade tint and the canvas groups'
// alpha, clipped by the masks above it. A graphic that is a raycast target can receive pointer events.
class Graphic : public UiBehaviour {
public:
    const Color& GetColor() const { return _color; }
    void SetColor(const Color& color);
    bool RaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool value) { _raycastTarget = value; }

    // Fades the tint (which multiplies the colour when drawn) to `target` over `duration` seconds of
    // unscaled or scaled time; `useAlpha` false keeps the tint's alpha. A duration of 0 sets it at once.
    void CrossFadeColor(const Color& target, float duration, bool ignoreTimeScale, bool useAlpha = true);
    void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);
    const Color& Tint() const { return _tint; }

    // The mesh is rebuilt before it is next drawn.
    void SetVerticesDirty() { _meshDirty = true; }
    // The layout around the graphic is rebuilt at the next layout stage.
    void SetLayoutDirty();
    void SetAllDirty();

    // Its place in the drawing order of its canvas in the last frame drawn; -1 when it was not drawn.
    int Depth() const { return _depth; }

    // A further test after the raycaster found `screenPoint` inside the rectangle; true here.
    virtual bool Raycast(const Vector2& screenPoint) const;

    // The mesh for a canvas of `scaleFactor`, rebuilt when dirty or when its rectangle changed.
    const UiMesh& GetMesh(float scaleFactor);

    void OnEnable() override;
    void OnDisable() override;

    template <class V>
    void Visit(V& v) {
        v("color", _color);
        v("raycastTarget", _raycastTarget);
    }

protected:
    Graphic() = default;

    // Fills `mesh` (empty on entry) in the space of the rectangle `rect`. The base draws the rectangle
    // in the colour.
    virtual void OnPopulateMesh(UiMesh& mesh, const Rect& rect, float scaleFactor);

private:
    friend class UiSystem;
    friend class UiRenderer;

    // Advances the tint fade; false once it ended.
    bool AdvanceFade(double deltaTime, double unscaledDeltaTime);

    Color _color{1, 1, 1, 1};
    bool _raycastTarget = true;

    Color _tint{1, 1, 1, 1};
    Color _fadeFrom{1, 1, 1, 1};
    Color _fadeTo{1, 1, 1, 1};
    float _fadeElapsed = 0;
    float _fadeDuration = 0;
    bool _fadeUnscaled = true;

    UiMesh _mesh;
    bool _meshDirty = true;
    Rect _meshRect;
    float _meshScale = 0;
    int _depth = -1;
};

}  // namespace engine
