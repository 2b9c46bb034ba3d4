/*
 * Runs the light pass and then the normal camera pass for an editor camera, borrowing the light
 * and settings of a game camera.
 */
#include "game/Core/KovraRender/Runtime/SRP/CameraRenderers/SceneCameraRenderer.h"

#include "engine/scene/SceneSystem.h"

namespace game {

SceneCameraRenderer::SceneCameraRenderer(KovraRenderPipelineConfig& config) : NormalCameraRenderer(config) {
    // The base constructor named the buffer after NormalCameraRenderer, its template argument;
    // this replaces that name.
    Buffer.SetName(GetBufferName());
}

void SceneCameraRenderer::Render(engine::ScriptableRenderContext& context, engine::Camera* camera,
                                 DirectionalLightCameraRenderer& shadowCameraRenderer) {
    // The scene is searched only while the kept reference is empty.
    if (!_kovraRenderCamera)
        _kovraRenderCamera = Config.Services().scenes->FindFirstObjectOfType<KovraRenderCamera>();
    KovraRenderCamera* gameCamera = _kovraRenderCamera.Get();
    KovraRenderLightCamera* lightCamera = gameCamera ? gameCamera->LightCam() : nullptr;
    RenderSettings* settings = SettingsOf(gameCamera);
    shadowCameraRenderer.SetCameraAndContext(context, lightCamera ? lightCamera->Cam() : nullptr);
    shadowCameraRenderer.Render(lightCamera, settings);
    SetCameraAndContext(context, camera);
    NormalCameraRenderer::Render(settings, gameCamera);
}

}  // namespace game
