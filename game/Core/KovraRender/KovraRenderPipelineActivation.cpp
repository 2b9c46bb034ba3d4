/*
 * Loads the pipeline asset and, if there is one, validates it, binds it to the services and passes
 * it to the render system, in that order.
 */
#include "game/Core/KovraRender/KovraRenderPipelineActivation.h"

#include "engine/core/Exceptions.h"
#include "engine/core/Log.h"
#include "engine/render/RenderSystem.h"
#include "game/Core/App/ResourceSystem/ResourceProviders/IResourceProvider.h"
#include "game/Core/KovraRender/Runtime/SRP/KovraRenderPipelineConfig.h"

namespace game {

void KovraRenderPipelineActivation::Initialize() {
    IResourceProvider& resources = *_services.resources;
    const std::string name(PipelineAssetName);
    try {
        if (resources.Exist(name)) _config = resources.Load<KovraRenderPipelineConfig>(name);
    } catch (const engine::Exception& e) {
        engine::Log::Error("The render pipeline asset " + name + " cannot be read: " + e.what());
    }
    // A missing asset and a failed load both end here, so a failed load logs two errors.
    if (!_config) {
        engine::Log::Error("No render pipeline asset " + name + ": the engine's default pipeline draws");
        return;
    }
    _config->Validate(name);
    // Bound before the render system gets it, so the asset already has its services when it is
    // first asked to draw.
    _config->Bind(_services);
    _services.render->SetRenderPipelineAsset(_config);
}

void KovraRenderPipelineActivation::Dispose() {
    // The render system may already be gone: only the asset is told.
    if (_config) _config->Unbind();
}

}  // namespace game
