/*
 * Gives the post effects their shared materials, the full-screen draw and the depth resolve. The
 * shader source, its user count and the copy material are static, shared by all effects, while
 * each effect caches one material of its own. A generation number ties the two together: changing
 * the shader source raises it, and an effect compares it on its next draw to see whether its
 * material is stale.
 */
#include "game/Core/KovraRender/Runtime/PostProcessing/Abstractions/PostProcessBase.h"

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderAssets.h"
#include "game/Core/KovraRender/Runtime/SRP/ShaderConstants.h"

namespace game {

const int PostProcessBase::PostProcessSourceTexture =
    engine::ShaderNames::PropertyId("_postProcessSourceTex");
engine::MaterialPtr PostProcessBase::_copyMaterial;
engine::RenderAssets* PostProcessBase::_shaders = nullptr;
int PostProcessBase::_shadersGeneration = 0;
int PostProcessBase::_shaderUsers = 0;
std::unordered_set<std::string> PostProcessBase::_reportedShaders;

bool PostProcessBase::Supported(const engine::Camera& camera) const {
    return camera.GetCameraType() == engine::CameraType::Game;
}

void PostProcessBase::UseShaders(engine::RenderAssets* assets) {
    // A new pipeline may come with a new render system, even one at the address of the last: its
    // shaders make the material anew.
    if (assets != _shaders) _shaderUsers = 0;
    _shaders = assets;
    // Counted per call, so each pipeline that gives assets has to call ForgetShaders once with the
    // same ones.
    if (assets) ++_shaderUsers;
    _copyMaterial.reset();
    _reportedShaders.clear();
    ++_shadersGeneration;
}

void PostProcessBase::ForgetShaders(const engine::RenderAssets* assets) {
    // The order matters: the count only drops when the assets are the current ones, so a pipeline
    // from an older source changes nothing. With two users, the first call leaves 1 and returns,
    // the second reaches 0 and clears.
    if (!assets || _shaders != assets || --_shaderUsers > 0) return;
    _shaders = nullptr;
    _copyMaterial.reset();
    ++_shadersGeneration;
}

engine::MaterialPtr PostProcessBase::MakeMaterial(std::string_view shaderName) {
    engine::ShaderPtr shader = _shaders ? _shaders->FindShader(shaderName) : nullptr;
    if (!shader) {
        // Once for the shaders given: a missing shader stays missing.
        if (_reportedShaders.insert(std::string(shaderName)).second)
            engine::Log::Error("The post-effect shader " + std::string(shaderName) +
                               " does not exist: its effect is drawn magenta");
    }
    // A material is returned even without a shader, so callers need no null check.
    return std::make_shared<engine::Material>(std::move(shader), std::string(shaderName));
}

const engine::MaterialPtr& PostProcessBase::GetMaterial() {
    if (!_copyMaterial) _copyMaterial = MakeMaterial(CopyShaderName);
    return _copyMaterial;
}

const engine::MaterialPtr& PostProcessBase::CachedMaterial(std::string_view shaderName) {
    // An effect's generation starts at -1 and the shared one at 0, so the first call makes the
    // material. The shader name is not compared: an effect that passed a second name would get the
    // material of the first.
    if (!_cachedMaterial || _materialGeneration != _shadersGeneration) {
        _cachedMaterial = MakeMaterial(shaderName);
        _materialGeneration = _shadersGeneration;
    }
    return _cachedMaterial;
}

void PostProcessBase::ValidateOnce() {
    if (_validated) return;
    // Set before the call, so a Validate that throws is not run again.
    _validated = true;
    Validate();
}

void PostProcessBase::ReportField(std::string_view field, std::string_view problem) const {
    // Only logs; putting the default in place is up to the caller.
    engine::Log::Error("The post effect " + AssetName() + ": " + std::string(field) + " " +
                       std::string(problem) + "; the default is used");
}

std::pair<engine::RenderTargetIdentifier, int> PostProcessBase::DrawSinglePass(
    engine::CommandBuffer& buffer, const engine::Camera& camera,
    const engine::RenderTargetIdentifier& currentTarget, int resultName, std::string_view shaderName) {
    // Not released here: the name goes back with the result so that the caller can release it.
    buffer.GetTemporaryRT(resultName,
                          engine::RenderTextureDescriptor(camera.PixelWidth(), camera.PixelHeight(),
                                                          engine::RenderTextureFormat::Default, 0));
    Draw(buffer, currentTarget, resultName, CachedMaterial(shaderName), 0);
    return {engine::RenderTargetIdentifier(resultName), resultName};
}

void PostProcessBase::Draw(engine::CommandBuffer& buffer, const engine::RenderTargetIdentifier& sourceTex,
                           const engine::RenderTargetIdentifier& toTarget, const engine::MaterialPtr& mat,
                           int pass) {
    buffer.SetGlobalTexture(PostProcessSourceTexture, sourceTex);
    // The old content need not be loaded, because the triangle covers the whole target.
    buffer.SetRenderTarget(toTarget, engine::RenderBufferLoadAction::DontCare,
                           engine::RenderBufferStoreAction::Store);
    // No vertex buffer is used; the vertex shader has to derive the three corners from the vertex
    // index.
    buffer.DrawProcedural(engine::Matrix4x4(1.0f), mat, pass, engine::MeshTopology::Triangles, 3);
}

void PostProcessBase::DrawFinal(engine::CommandBuffer& buffer, const engine::RenderTargetIdentifier& t) {
    Draw(buffer, t, engine::RenderTargetIdentifier::CameraTarget(), GetMaterial(), 0);
}

void PostProcessBase::CopyMSAADepth(engine::CommandBuffer& buffer,
                                    const engine::RenderTargetIdentifier& toTarget, int msaa) {
    const ShaderConstants& sc = ShaderConstants::Get();
    if (msaa == 2 || msaa == 4 || msaa == 8) {
        // Keywords are global and outlast this call, so all four are set each time, and before the
        // draw that depends on them.
        buffer.SetKeyword(sc.DepthMsaa2, msaa == 2);
        buffer.SetKeyword(sc.DepthMsaa4, msaa == 4);
        buffer.SetKeyword(sc.DepthMsaa8, msaa == 8);
        buffer.SetKeyword(sc.DepthNoMsaa, false);
        buffer.SetRenderTarget(toTarget, engine::RenderBufferLoadAction::DontCare,
                               engine::RenderBufferStoreAction::Store);
        // Goes around Draw, so the post-process source texture is left as it was.
        buffer.DrawProcedural(engine::Matrix4x4(1.0f), GetMaterial(), 1, engine::MeshTopology::Triangles, 3);
        return;
    }
    // Clears what an earlier multisampled camera may have left on.
    buffer.SetKeyword(sc.DepthMsaa2, false);
    buffer.SetKeyword(sc.DepthMsaa4, false);
    buffer.SetKeyword(sc.DepthMsaa8, false);
    buffer.SetKeyword(sc.DepthNoMsaa, true);
}

}  // namespace game
