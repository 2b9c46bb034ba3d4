/*
 * Joins the render pipeline to the game in two independent parts: one registers the singleton that
 * switches the pipeline asset on, the other lists the pipeline's types. The singleton comes from a
 * factory that gathers the engine services from the container. No asset is loaded here; that waits
 * until the activation's Initialize runs.
 */
#include "game/Core/KovraRender/KovraRenderInstaller.h"

#include <memory>

#include "engine/core/FrameLoop.h"
#include "engine/di/Container.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/platform/Screen.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/SceneSystem.h"
#include "game/Core/App/Definitions/DefinitionTypeOf.h"
#include "game/Core/App/ResourceSystem/ResourceProviders/ByResourcesResourceProvider.h"
#include "game/Core/KovraRender/KovraRenderPipelineActivation.h"
#include "game/Core/KovraRender/Runtime/Batching/RealTimeStaticBatching.h"
#include "game/Core/KovraRender/Runtime/Components/KovraRenderCamera.h"
#include "game/Core/KovraRender/Runtime/Components/KovraRenderLightCamera.h"
#include "game/Core/KovraRender/Runtime/Components/Utils/EmissionPingPong.h"
#include "game/Core/KovraRender/Runtime/Data/RenderSettings.h"
#include "game/Core/KovraRender/Runtime/PostProcessing/BlackWhite/BlackWhitePostProcess.h"
#include "game/Core/KovraRender/Runtime/PostProcessing/Bloom/BloomEffectPostProcess.h"
#include "game/Core/KovraRender/Runtime/PostProcessing/ChromaticAbberation/ChromaticAbberationPostProcess.h"
#include "game/Core/KovraRender/Runtime/PostProcessing/ColorCorrection/KovraColorCorrectionPostProcess.h"
#include "game/Core/KovraRender/Runtime/PostProcessing/DepthOfField/DepthOfFieldPostProcess.h"
#include "game/Core/KovraRender/Runtime/PostProcessing/MotionBlur/MotionBlurPostProcess.h"
#include "game/Core/KovraRender/Runtime/PostProcessing/ShadowsMidtonesHighlights/ShadowsMidtonesHighlightsPostProcess.h"
#include "game/Core/KovraRender/Runtime/PostProcessing/Vignette/VignettePostProcess.h"
#include "game/Core/KovraRender/Runtime/SRP/KovraRenderPipelineConfig.h"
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
                    // Only the addresses are kept: the activation copies this struct but not the
                    // services, which stay owned elsewhere and must still be alive when Initialize
                    // uses them. The braces fill the struct by position, so the order has to
                    // follow its members.
                    const KovraRenderServices services{
                        &container.Resolve<engine::RenderSystem>(), &container.Resolve<engine::Screen>(),
                        &container.Resolve<engine::SceneSystem>(), &container.Resolve<engine::FrameLoop>(),
                        &container.Resolve<ByResourcesResourceProvider>()};
                    // Registered under its interfaces as well as its own type, because Initialize
                    // and Dispose are overrides of IInitializeEntry and IDisposable.
                    return std::make_unique<KovraRenderPipelineActivation>(services);
                })
            .AsSelfAndInterfaces();
    });
}

void KovraRenderInstaller::RegisterKovraRenderTypes(FeatureTypes& types) {
    // Components sit on scene objects. The shared base of the two cameras is not listed, as it has
    // no type name of its own.
    types.Component<KovraRenderCamera>();
    types.Component<KovraRenderLightCamera>();
    types.Component<RealTimeStaticBatching>();
    types.Component<EmissionPingPong>();
    // Data assets from here on, not components.
    types.Record<KovraRenderPipelineConfig>();
    types.Record<RenderSettings>();
    // RenderSettings refers to its effects through the abstract PostProcessBase, which cannot be
    // created itself, so it is the concrete effects that are listed. A new effect needs its own
    // row here.
    types.Record<VignettePostProcess>();
    types.Record<ShadowsMidtonesHighlightsPostProcess>();
    types.Record<KovraColorCorrectionPostProcess>();
    types.Record<MotionBlurPostProcess>();
    types.Record<ChromaticAbberationPostProcess>();
    types.Record<DepthOfFieldPostProcess>();
    types.Record<BloomEffectPostProcess>();
    types.Record<BlackWhitePostProcess>();
}

}  // namespace game
