/*
 * Supplies the two callbacks that let the render module read the screen size and find sprites
 * without depending on the platform or UI modules itself.
 */
#include "engine/runtime/RenderWiring.h"

#include "engine/platform/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/SpriteLibrary.h"

namespace engine {

RenderSystem::ScreenSizeSource ScreenSizeOf(const Screen& screen) {
    // Holds a reference and reads the size at each call, so resizes are seen; the screen must
    // outlive the returned function.
    return [&screen] { return Vector2Int(screen.Width(), screen.Height()); };
}

void ConnectSpriteRenderers() {
    SpriteRenderer::SetSpriteResolver([](std::string_view name) -> std::optional<SpriteShape> {
        SpriteLibrary* library = SpriteLibrary::TryCurrent();
        SpritePtr sprite = library ? library->Find(name) : nullptr;
        if (!sprite) return std::nullopt;
        // A 200 x 100 sprite at 50 pixels per unit measures 4 x 2 units; zero or a negative value
        // falls back to 100, which also avoids dividing by zero.
        const float pixelsPerUnit = sprite->pixelsPerUnit > 0 ? sprite->pixelsPerUnit : 100.0f;
        return SpriteShape{{sprite->rect.width / pixelsPerUnit, sprite->rect.height / pixelsPerUnit},
                           sprite->pivot,
                           sprite->texture,
                           sprite->UvRect()};
    });
}

}  // namespace engine
