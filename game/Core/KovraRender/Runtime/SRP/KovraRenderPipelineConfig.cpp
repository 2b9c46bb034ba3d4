/*
 * Guards the pipeline asset between being read and being drawn with. Validate replaces stored
 * enumeration numbers that match no member, Bind keeps the services and turns the material names
 * into materials, and CreatePipeline passes the asset itself to a new pipeline. That pipeline
 * holds a reference to it, so the asset must outlive the pipeline. Bind has to come before
 * CreatePipeline, while Validate needs no services.
 */
#include "game/Core/KovraRender/Runtime/SRP/KovraRenderPipelineConfig.h"

#include "engine/core/Exceptions.h"
#include "engine/core/Log.h"
#include "engine/render/RenderSystem.h"
#include "game/Core/KovraRender/Runtime/SRP/KovraRenderPipeline.h"

namespace game {

bool IsDefined(MSAAMode mode) {
    // The members have gaps between them, so each is compared: a stored 3 lies between Off and _8x
    // but is still rejected.
    return mode == MSAAMode::Off || mode == MSAAMode::_2x || mode == MSAAMode::_4x || mode == MSAAMode::_8x;
}

bool IsDefined(ShadowsMode mode) {
    return mode >= ShadowsMode::Off && mode <= ShadowsMode::Ultra;
}

bool IsDefined(TextureSize size) {
    // High is the smallest value (0) and Low the largest (2), so the range runs from High to Low,
    // the reverse of ResolutionScale.
    return size >= TextureSize::High && size <= TextureSize::Low;
}

bool IsDefined(ResolutionScale scale) {
    return scale >= ResolutionScale::Low && scale <= ResolutionScale::High;
}

namespace {

template <class E>
void Check(E& field, E fallback, std::string_view asset, std::string_view name, std::string_view type,
           std::string_view fallbackName) {
    if (IsDefined(field)) return;
    engine::Log::Error(std::string(asset) + ": the field " + std::string(name) + " holds " +
                       std::to_string(static_cast<std::int32_t>(field)) + ", which is no " +
                       std::string(type) + "; " + std::string(fallbackName) + " is used");
    field = fallback;
}

engine::MaterialPtr FindMaterial(engine::RenderSystem& render, const std::string& name,
                                 std::string_view field) {
    // An empty name means the asset wants no override, so nothing is logged.
    if (name.empty()) return nullptr;
    try {
        if (engine::MaterialPtr material = render.Assets().TryLoadMaterial(name)) return material;
        engine::Log::Error(std::string(KovraRenderPipelineConfig::TypeName) + ": the " + std::string(field) +
                           " '" + name + "' does not exist; the draw has no override");
    } catch (const engine::Exception& e) {
        engine::Log::Error(std::string(KovraRenderPipelineConfig::TypeName) + ": the " + std::string(field) +
                           " cannot be read (" + e.what() + "); the draw has no override");
    }
    return nullptr;
}

}  // namespace

void KovraRenderPipelineConfig::Validate(std::string_view assetName) {
    // A default-constructed asset supplies the fallback values, so they follow the header's
    // initialisers; the fallback names below are plain text and must be changed along with them.
    const KovraRenderPipelineConfig defaults;
    Check(msaaMode, defaults.msaaMode, assetName, "msaaMode", "MSAAMode", "Off");
    Check(shadowsMode, defaults.shadowsMode, assetName, "shadowsMode", "ShadowsMode", "High");
    Check(textureSizes, defaults.textureSizes, assetName, "textureSizes", "TextureSize", "High");
    Check(resolutionScale, defaults.resolutionScale, assetName, "resolutionScale", "ResolutionScale", "High");
}

void KovraRenderPipelineConfig::Bind(const KovraRenderServices& services) {
    // Tested before anything is stored, so a throw leaves the earlier services and bound state
    // untouched.
    if (!services.render || !services.screen || !services.scenes || !services.loop || !services.resources)
        throw engine::ArgumentNullException("The render pipeline needs every one of its services");
    _services = services;
    _bound = true;
    opaqueDepthMaterial = FindMaterial(*services.render, _opaqueDepthMaterialName, "opaqueDepthMaterial");
    opaqueOutlineMaterial =
        FindMaterial(*services.render, _opaqueOutlineMaterialName, "opaqueOutlineMaterial");
}

std::unique_ptr<engine::RenderPipeline> KovraRenderPipelineConfig::CreatePipeline() {
    // Also true after Unbind, which clears the flag but leaves the stored services in place.
    if (!_bound)
        throw engine::InvalidOperationException(
            "The render pipeline asset was not given the services it draws with");
    return std::make_unique<KovraRenderPipeline>(*this);
}

}  // namespace game
