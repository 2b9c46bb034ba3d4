#pragma once

namespace engine {
class FrameLoop;
class RenderSystem;
class SceneSystem;
class Screen;
}  // namespace engine

namespace game {

class IResourceProvider;

// The engine services the render pipeline draws with, handed to its asset by the installer.
struct KovraRenderServices {
    // Graphics and quality settings, shader assets, temporary targets.
    engine::RenderSystem* render = nullptr;
    // The resolution the frame is drawn at.
    engine::Screen* screen = nullptr;
    // Where the scene view finds the first game camera.
    engine::SceneSystem* scenes = nullptr;
    // Time since the scene was loaded.
    engine::FrameLoop* loop = nullptr;
    // "DefaultKovraRenderSettings" and the settings and effects that cameras name.
    IResourceProvider* resources = nullptr;
};

}  // namespace game
