#pragma once

#include "engine/render/RenderSystem.h"

namespace engine {

class Screen;

// The screen's size as the render system reads it (the platform's screen follows the window).
RenderSystem::ScreenSizeSource ScreenSizeOf(const Screen& screen);
// Sprite renderers take their sprites from the UI's sprite library.
void ConnectSpriteRenderers();

}  // namespace engine
