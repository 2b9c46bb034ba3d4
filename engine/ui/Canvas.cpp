/*
 * Fits a canvas to the screen and answers scale queries from the outermost enabled canvas.
 * Enabling a canvas registers it with the UI system, and disabling removes it. FitScreen stores
 * the scale values on the canvas it is called on, while the getters read them from the root, so a
 * nested canvas reports its root's values and not its own.
 */
#include "engine/ui/Canvas.h"

#include "engine/platform/Screen.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/detail/UiKinds.h"

namespace engine {

float Canvas::ScaleFactor() const {
    return const_cast<Canvas*>(this)->RootCanvas()._scaleFactor;
}

float Canvas::ReferencePixelsPerUnit() const {
    return const_cast<Canvas*>(this)->RootCanvas()._referencePixelsPerUnit;
}

bool Canvas::IsRootCanvas() const {
    return &const_cast<Canvas*>(this)->RootCanvas() == this;
}

Canvas& Canvas::RootCanvas() {
    Canvas* root = this;
    for (SceneObject* o = GetObject().Parent(); o; o = o->Parent()) {
        for (const auto& component : o->Components()) {
            // The walk goes on to the top and each match replaces the last, so the outermost wins.
            // The kind check is what makes the static_cast valid.
            if (detail::IsUiKind(*component, detail::kUiCanvas) && component->IsActiveAndEnabled()) {
                root = static_cast<Canvas*>(component.get());
            }
        }
    }
    return *root;
}

void Canvas::ForceUpdateCanvases() {
    if (UiSystem* ui = UiSystem::TryCurrent()) ui->UpdateLayout();
}

void Canvas::OnEnable() {
    UiBehaviour::OnEnable();
    if (UiSystem* ui = UiSystem::TryCurrent()) {
        ui->AddCanvas(*this);
        // Gives a new root its size and scale without waiting for the next layout.
        if (IsRootCanvas()) FitScreen(ui->GetScreen());
    }
}

void Canvas::OnDisable() {
    UiBehaviour::OnDisable();
    if (UiSystem* ui = UiSystem::TryCurrent()) ui->RemoveCanvas(*this);
}

void Canvas::FitScreen(const Screen& screen) {
    const auto width = static_cast<float>(screen.Width());
    const auto height = static_cast<float>(screen.Height());
    const CanvasScaler* scaler = GetComponent<CanvasScaler>();
    float scale = scaler && scaler->Enabled() ? scaler->ComputeScaleFactor(width, height) : 1.0f;
    // Written as a negation so that NaN falls back to 1 along with zero and negatives; the size
    // below is divided by this.
    if (!(scale > 0)) scale = 1;
    _scaleFactor = scale;
    _referencePixelsPerUnit = scaler && scaler->Enabled() ? scaler->ReferencePixelsPerUnit() : 100.0f;
    RectTransform& rect = GetRectTransform();
    // A 1920 x 1080 screen at scale 2 gives 960 x 540 units.
    const Vector2 size{width / scale, height / scale};
    if (rect.SizeDelta() != size || rect.AnchorMin() != Vector2(0.5f) || rect.AnchorMax() != Vector2(0.5f) ||
        rect.Pivot() != Vector2(0.5f)) {
        rect.SetAnchorMin(Vector2(0.5f));
        rect.SetAnchorMax(Vector2(0.5f));
        rect.SetPivot(Vector2(0.5f));
        rect.SetSizeDelta(size);
    }
    // The pivot is central, so placing it mid-screen puts the bottom-left corner at the origin.
    const Vector3 position{width * 0.5f, height * 0.5f, 0};
    if (rect.Position() != position) rect.SetPosition(position);
    if (rect.Rotation() != Quaternion(1, 0, 0, 0)) rect.SetRotation(Quaternion(1, 0, 0, 0));
    const Vector3 scaleVector{scale, scale, 1};
    if (rect.LossyScale() != scaleVector) {
        const Transform* parent = rect.Parent();
        const Vector3 parentScale = parent ? parent->LossyScale() : Vector3(1.0f);
        // Cancels the parent's scale: for a scale of 3 under a parent at 2, the local scale is
        // 1.5.
        rect.SetLocalScale({scale / parentScale.x, scale / parentScale.y, 1 / parentScale.z});
    }
}

}  // namespace engine
