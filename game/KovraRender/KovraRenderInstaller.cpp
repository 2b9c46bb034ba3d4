/*
 * Joins the render pipeline to the game in two separate steps: a root registration of the
 * singleton that activates it, and the list of types it adds. The activation is made by a factory
 * that gathers its engine services and the resource provider from the container, so these need
 * registrations of their own.
 */
#include "game/KovraRender/KovraRenderInstaller.h"

#include <memory>

#include "engine/core/FrameLoop.h"
#include "engine/di/Container.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/platform/Screen.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/SceneSystem.h"
#include "game/Core/Definitions/DefinitionTypeOf.h"
#include "game/Core/ResourceSystem/ResourceProviders/ByResourcesResourceProvider.h"
#include "game/KovraRender/KovraRenderPipelineActivation.h"
#include "game/KovraRender/Runtime/Components/KovraRenderCamera.h"
#include "game/KovraRender/Runtime/Components/KovraRenderLightCamera.h"
#include "game/KovraRender/Runtime/Data/RenderSettings.h"
#include "game/KovraRender/Runtime/SRP/KovraRenderPipelineConfig.h"
#include "game/Utils/Installation/FeatureRows.h"
#include "game/Utils/Installation/FeatureTypes.h"

namespace game {

void KovraRenderInstaller::InstallKovraRender(const FeatureRows& rows) {
    rows.Root([](engine::ContainerBuilder& builder) {
        // The game's own render pipeline draws every frame, from the shipped pipeline asset.
        builder
            .RegisterFactory(
                engine::Lifespan::Singleton,
                [](engine::Container& container) {
                    // The struct holds plain addresses and owns nothing, so the resolved objects
                    // must live as long as they are used through it. The values are matched to the
                    // fields by position, so their order has to follow the struct's.
                    const KovraRenderServices services{
                        &container.Resolve<engine::RenderSystem>(), &container.Resolve<engine::Screen>(),
                        &container.Resolve<engine::SceneSystem>(), &container.Resolve<engine::FrameLoop>(),
                        &container.Resolve<ByResourcesResourceProvider>()};
                    return std::make_unique<KovraRenderPipelineActivation>(services);
                })
            .AsSelfAndInterfaces();
    });
}

// The cameras are registered as components, the pipeline config and the settings as records.
void KovraRenderInstaller::RegisterKovraRenderTypes(FeatureTypes& types) {
    types.Component<KovraRenderCamera>();
    types.Component<KovraRenderLightCamera>();
    types.Record<KovraRenderPipelineConfig>();
    types.Record<RenderSettings>();
}

}  // namespace game
