/*
 * Keeps a graphic's mesh, colour and fading tint up to date. Setters only mark the mesh or the
 * layout dirty, and GetMesh does the rebuilding when the mesh is asked for. The tint is separate
 * from the mesh, so a fade started by CrossFadeColor and stepped by AdvanceFade causes no rebuild.
 */
#include "engine/ui/Graphic.h"

#include <algorithm>

#include "engine/scene/RectTransform.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/MeshEffects.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/detail/UiKinds.h"

namespace engine {

void Graphic::SetColor(const Color& color) {
    if (_color == color) return;
    _color = color;
    _meshDirty = true;
}

// An inactive graphic is skipped here; OnEnable marks everything dirty when it comes back.
void Graphic::SetLayoutDirty() {
    if (IsActive()) LayoutRebuilder::MarkLayoutForRebuild(GetRectTransform());
}

void Graphic::SetAllDirty() {
    _meshDirty = true;
    SetLayoutDirty();
}

void Graphic::CrossFadeColor(const Color& target, float duration, bool ignoreTimeScale, bool useAlpha) {
    Color to = target;
    if (!useAlpha) to.a = _tint.a;
    // Setting the duration to 0 also cancels a fade that is still running.
    if (duration <= 0 || !IsActive()) {
        _tint = to;
        _fadeDuration = 0;
        return;
    }
    // Starts from the current tint, so a fade that interrupts another continues without a jump.
    _fadeFrom = _tint;
    _fadeTo = to;
    _fadeElapsed = 0;
    _fadeDuration = duration;
    _fadeUnscaled = ignoreTimeScale;
    if (UiSystem* ui = UiSystem::TryCurrent()) ui->StartFade(*this);
}

void Graphic::CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
    Color target = _tint;
    target.a = alpha;
    CrossFadeColor(target, duration, ignoreTimeScale, true);
}

bool Graphic::AdvanceFade(double deltaTime, double unscaledDeltaTime) {
    if (_fadeDuration <= 0) return false;
    _fadeElapsed += static_cast<float>(_fadeUnscaled ? unscaledDeltaTime : deltaTime);
    // Capped at 1, so a long frame ends exactly on the target: 0.2 s into a 0.5 s fade gives 0.4,
    // and 0.6 s gives 1.
    const float t = std::min(1.0f, _fadeElapsed / _fadeDuration);
    _tint = Color::Lerp(_fadeFrom, _fadeTo, t);
    if (t >= 1.0f) {
        _fadeDuration = 0;
        return false;
    }
    return true;
}

bool Graphic::Raycast(const Vector2&) const {
    return true;
}

const UiMesh& Graphic::GetMesh(float scaleFactor) {
    const Rect rect = GetRectTransform().GetRect();
    // Only these three conditions cause a rebuild, so a change to anything else the mesh depends
    // on must call SetVerticesDirty.
    if (_meshDirty || rect != _meshRect || scaleFactor != _meshScale) {
        _mesh.Clear();
        OnPopulateMesh(_mesh, rect, scaleFactor);
        // Modifiers run in component order, each working on the mesh the previous one left.
        for (const auto& component : GetObject().Components()) {
            if (!detail::IsUiKind(*component, detail::kUiMeshModifier) || !component->IsActiveAndEnabled())
                continue;
            detail::AsMeshModifier(*component)->ModifyMesh(_mesh, rect);
        }
        _meshRect = rect;
        _meshScale = scaleFactor;
        _meshDirty = false;
    }
    return _mesh;
}

void Graphic::OnPopulateMesh(UiMesh& mesh, const Rect& rect, float) {
    mesh.SetTexture(kWhiteTexture);
    mesh.AddQuad(rect, Rect(0, 0, 1, 1), _color);
}

void Graphic::OnEnable() {
    UiBehaviour::OnEnable();
    SetAllDirty();
}

void Graphic::OnDisable() {
    UiBehaviour::OnDisable();
    _depth = -1;
    // The layout around it changes: it no longer counts.
    LayoutRebuilder::MarkLayoutForRebuild(GetRectTransform());
}

}  // namespace engine
