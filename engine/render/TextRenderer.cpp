#include "engine/render/TextRenderer.h"

#include "engine/render/RenderAssets.h"

namespace engine {

void TextRenderer::Awake() {
    // Texts draw with the built-in transparent material unless given their own.
    if (RenderAssets* assets = RenderAssets::TryCurrent(); assets && !SharedMaterial())
        SetSharedMaterial(assets->LoadMaterial("Text-Default"));
}

}  // namespace engine
