#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/Material.h"
#include "engine/render/RenderPipeline.h"
#include "game/Core/App/Definitions/IDefinition.h"
#include "game/Core/KovraRender/Runtime/SRP/KovraRenderServices.h"

namespace game {

// The value is the sample count given to the engine's anti-aliasing setting.
enum class MSAAMode : std::int32_t { Off = 0, _2x = 2, _4x = 4, _8x = 8 };
// Shadow map sizes 512, 1024, 2048, 4096; the light camera's override may only lower the mode.
enum class ShadowsMode : std::int32_t { Off = 0, Low = 1, Medium = 2, High = 3, Ultra = 4 };
// Written unchanged to the global texture mipmap limit (0 full size, 1 half, 2 quarter).
enum class TextureSize : std::int32_t { High = 0, Medium = 1, Low = 2 };
// Screen resolution factors 0.5, 0.75, 1.
enum class ResolutionScale : std::int32_t { Low = 0, Medium = 1, High = 2 };

// Whether `mode` is one of the members (a stored asset may hold any integer).
bool IsDefined(MSAAMode mode);
bool IsDefined(ShadowsMode mode);
bool IsDefined(TextureSize size);
bool IsDefined(ResolutionScale scale);

// The render pipeline's asset: the engine draws with the pipeline it makes. A data asset; before the
// engine uses it, the installer binds the services the pipeline draws with (Bind), which also finds
// the override materials it names.
class KovraRenderPipelineConfig : public IDefinition, public engine::RenderPipelineAsset {
public:
    static constexpr std::string_view TypeName = "KovraRender.Runtime.SRP.KovraRenderPipelineConfig";

    bool useDynamicBatching = true;
    bool useGPUInstancing = true;
    bool useSRPBatcher = true;
    bool drawOutline = true;
    MSAAMode msaaMode = MSAAMode::Off;
    ShadowsMode shadowsMode = ShadowsMode::High;
    TextureSize textureSizes = TextureSize::High;
    ResolutionScale resolutionScale = ResolutionScale::High;
    // Of the shadow pass's "KovraDepth" draw and of the outline pass's "KovraOutline" draw; none when
    // the asset names none (found by name when bound).
    engine::MaterialPtr opaqueDepthMaterial;
    engine::MaterialPtr opaqueOutlineMaterial;

    // A new KovraRenderPipeline made from this asset. Throws InvalidOperationException when the asset
    // was never bound, ArgumentOutOfRangeException for a resolution scale outside the members.
    std::unique_ptr<engine::RenderPipeline> CreatePipeline() override;

    // Gives the pipeline its services and finds the override materials by name in the render system's
    // assets (a name that finds none is logged; the draw then has no override).
    void Bind(const KovraRenderServices& services);
    // The pipelines made from it draw nothing from now on (their services are going away).
    void Unbind() { _bound = false; }
    bool IsBound() const { return _bound; }
    const KovraRenderServices& Services() const { return _services; }

    // Logs each enumeration field that holds no member, naming `assetName` and the field, and gives it
    // its default.
    void Validate(std::string_view assetName);

    template <class V>
    void Visit(V& v) {
        v("useDynamicBatching", useDynamicBatching);
        v("useGPUInstancing", useGPUInstancing);
        v("useSRPBatcher", useSRPBatcher);
        v("drawOutline", drawOutline);
        v("msaaMode", msaaMode);
        v("shadowsMode", shadowsMode);
        v("textureSizes", textureSizes);
        v("resolutionScale", resolutionScale);
        v("opaqueDepthMaterial", _opaqueDepthMaterialName);
        v("opaqueOutlineMaterial", _opaqueOutlineMaterialName);
    }

private:
    // The materials by name: the asset is read before any render system exists (by the content tools).
    std::string _opaqueDepthMaterialName;
    std::string _opaqueOutlineMaterialName;
    KovraRenderServices _services;
    bool _bound = false;
};

}  // namespace game
