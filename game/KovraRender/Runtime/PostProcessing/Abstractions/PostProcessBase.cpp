/*
 * Records full-screen draws for post-processing into a command buffer. Draw is the common step,
 * and DrawFinal uses it to copy a texture to the camera target; CopyMSAADepth makes its own draw
 * with pass 1 of the same copy material. That material and the shader source are static, so all
 * effects share them, and UseShaders has to come before the first copy.
 */
#include "game/KovraRender/Runtime/PostProcessing/Abstractions/PostProcessBase.h"

#include "engine/render/Camera.h"
#include "engine/render/RenderAssets.h"
#include "game/KovraRender/Runtime/SRP/ShaderConstants.h"

namespace game {

const int PostProcessBase::PostProcessSourceTexture =
    engine::ShaderNames::PropertyId("_postProcessSourceTex");
engine::MaterialPtr PostProcessBase::_copyMaterial;
engine::RenderAssets* PostProcessBase::_shaders = nullptr;

bool PostProcessBase::Supported(const engine::Camera& camera) const {
    return camera.GetCameraType() == engine::CameraType::Game;
}

void PostProcessBase::UseShaders(engine::RenderAssets* assets) {
    // A new pipeline may come with a new render system, even one at the address of the last: its
    // shaders make the material anew.
    _shaders = assets;
    _copyMaterial.reset();
}

const engine::MaterialPtr& PostProcessBase::GetMaterial() {
    // Made on first use and then kept. Without a shader source the material gets a null shader and
    // stays so until UseShaders resets it.
    if (!_copyMaterial) {
        engine::ShaderPtr shader = _shaders ? _shaders->FindShader(CopyShaderName) : nullptr;
        _copyMaterial = std::make_shared<engine::Material>(std::move(shader), std::string(CopyShaderName));
    }
    return _copyMaterial;
}

void PostProcessBase::Draw(engine::CommandBuffer& buffer, const engine::RenderTargetIdentifier& sourceTex,
                           const engine::RenderTargetIdentifier& toTarget, const engine::MaterialPtr& mat,
                           int pass) {
    // The source is bound as a global texture, so the next Draw replaces it. DontCare doesn't keep
    // the target's old contents, so the pass has to cover every pixel it wants defined.
    buffer.SetGlobalTexture(PostProcessSourceTexture, sourceTex);
    buffer.SetRenderTarget(toTarget, engine::RenderBufferLoadAction::DontCare,
                           engine::RenderBufferStoreAction::Store);
    // Three vertices without a mesh: the vertex shader has to make their positions itself.
    buffer.DrawProcedural(engine::Matrix4x4(1.0f), mat, pass, engine::MeshTopology::Triangles, 3);
}

void PostProcessBase::DrawFinal(engine::CommandBuffer& buffer, const engine::RenderTargetIdentifier& t) {
    Draw(buffer, t, engine::RenderTargetIdentifier::CameraTarget(), GetMaterial(), 0);
}

void PostProcessBase::CopyMSAADepth(engine::CommandBuffer& buffer,
                                    const engine::RenderTargetIdentifier& toTarget, int msaa) {
    const ShaderConstants& sc = ShaderConstants::Get();
    // Exactly one of the four keywords ends up on: for 4 samples DepthMsaa4 is set and the other
    // three are cleared, which undoes the choice of an earlier call.
    if (msaa == 2 || msaa == 4 || msaa == 8) {
        buffer.SetKeyword(sc.DepthMsaa2, msaa == 2);
        buffer.SetKeyword(sc.DepthMsaa4, msaa == 4);
        buffer.SetKeyword(sc.DepthMsaa8, msaa == 8);
        buffer.SetKeyword(sc.DepthNoMsaa, false);
        buffer.SetRenderTarget(toTarget, engine::RenderBufferLoadAction::DontCare,
                               engine::RenderBufferStoreAction::Store);
        buffer.DrawProcedural(engine::Matrix4x4(1.0f), GetMaterial(), 1, engine::MeshTopology::Triangles, 3);
        return;
    }
    // Any other count, 1 included, only sets the keywords: nothing is drawn and toTarget isn't
    // bound.
    buffer.SetKeyword(sc.DepthMsaa2, false);
    buffer.SetKeyword(sc.DepthMsaa4, false);
    buffer.SetKeyword(sc.DepthMsaa8, false);
    buffer.SetKeyword(sc.DepthNoMsaa, true);
}

}  // namespace game
