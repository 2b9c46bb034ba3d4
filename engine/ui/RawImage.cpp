/*
 * Draws one textured quad over the rectangle; the setters mark the vertices dirty only on a real
 * change.
 */
#include "engine/ui/RawImage.h"

#include "engine/ui/UiSystem.h"
#include "engine/ui/UiTextures.h"

namespace engine {

void RawImage::SetTexture(std::string name) {
    if (_texture == name) return;
    _texture = std::move(name);
    SetVerticesDirty();
}

void RawImage::SetUvRect(const Rect& uv) {
    if (_uvRect == uv) return;
    _uvRect = uv;
    SetVerticesDirty();
}

void RawImage::OnPopulateMesh(UiMesh& mesh, const Rect& rect, float) {
    UiTextureId texture = kWhiteTexture;
    // Without a current UI system the white texture stays, so the quad shows the plain colour.
    if (UiSystem* ui = UiSystem::TryCurrent()) texture = ui->Textures().Find(_texture);
    mesh.SetTexture(texture);
    mesh.AddQuad(rect, _uvRect, GetColor());
}

}  // namespace engine
