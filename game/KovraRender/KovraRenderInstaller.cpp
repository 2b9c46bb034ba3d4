#include "game/KovraRender/KovraRenderInstaller.h"

#include "engine/di/Container.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/Core/Definitions/DefinitionType.h"
#include "game/KovraRender/KovraRenderPipelineActivation.h"
#include "game/KovraRender/Runtime/Components/KovraRenderCamera.h"
#include "game/KovraRender/Runtime/Components/KovraRenderLightCamera.h"
#include "game/KovraRender/Runtime/Data/RenderSettings.h"
#include "game/KovraRender/Runtime/SRP/KovraRenderPipelineConfig.h"

namespace game {

void RegisterKovraRenderTypes() {
    engine::RegisterComponent<KovraRenderCamera>();
    engine::RegisterComponent<KovraRenderLightCamera>();
    RegisterDefinitionType<KovraRenderPipelineConfig>();
    RegisterDefinitionType<RenderSettings>();
}

void InstallKovraRender(engine::ContainerBuilder& builder, const KovraRenderServices& services) {
    builder
        .RegisterFactory(engine::Lifespan::Singleton,
                         [services](engine::Container&) {
                             return std::make_unique<KovraRenderPipelineActivation>(services);
                         })
        .AsSelfAndInterfaces();
}

}  // namespace game
