#pragma once

#include <string>
#include <string_view>
#include <unordered_set>
#include <utility>

#include "engine/render/CommandBuffer.h"
#include "engine/render/Material.h"
#include "engine/render/ShaderProperties.h"
#include "game/Core/App/Definitions/DataAssetById.h"

namespace engine {
class Camera;
class RenderAssets;
}  // namespace engine

namespace game {

// The base of the post-effect assets a camera's render settings list. An effect reads the current
// target, draws its result into a temporary target of its own and returns it with that temporary's
// name (never the target it was given: the caller releases that). Also the full-screen draw every
// effect uses, the final copy to the camera's target and the resolve of a multisampled depth target.
class PostProcessBase : public DataAssetById {
public:
    // The global through which every full-screen draw hands its source to the shader.
    static const int PostProcessSourceTexture;
    static constexpr std::string_view CopyShaderName = "Hidden/KovraRender/PostProcess/CopyPass";

    virtual bool Enabled() const { return true; }
    virtual bool UseDepthTexture() const { return false; }
    // Only cameras of the game kind.
    virtual bool Supported(const engine::Camera& camera) const;
    // The result target and the property number of the temporary that holds it.
    virtual std::pair<engine::RenderTargetIdentifier, int> Process(
        engine::CommandBuffer& buffer, engine::Camera& camera,
        const engine::RenderTargetIdentifier& currentTarget) = 0;

    // "_postProcessSourceTex" = `sourceTex`; `toTarget` becomes the render target (don't care, store);
    // one procedural triangle of 3 vertices with `mat` and `pass`, the identity matrix.
    static void Draw(engine::CommandBuffer& buffer, const engine::RenderTargetIdentifier& sourceTex,
                     const engine::RenderTargetIdentifier& toTarget, const engine::MaterialPtr& mat,
                     int pass);
    // Copies `t` to the camera's target with pass 0 of the copy material.
    static void DrawFinal(engine::CommandBuffer& buffer, const engine::RenderTargetIdentifier& t);
    // For 2, 4 or 8 samples, only that one of "_DEPTH_MSAA_2", "_DEPTH_MSAA_4", "_DEPTH_MSAA_8" is on,
    // "_DEPTH_NO_MSAA" off, and pass 1 of the copy material resolves "_CAMERA_DEPTH_TEX_MSAA" into
    // `toTarget`. Any other count: the three off, "_DEPTH_NO_MSAA" on, nothing drawn.
    static void CopyMSAADepth(engine::CommandBuffer& buffer, const engine::RenderTargetIdentifier& toTarget,
                              int msaa);
    // The copy material, made once from the copy shader of the assets last given to UseShaders (a
    // material without a shader when there is none).
    static const engine::MaterialPtr& GetMaterial();
    // Where the copy shader is found; the render pipeline gives its render system's assets when it is
    // made, and the copy material is made anew from them.
    static void UseShaders(engine::RenderAssets* assets);
    // A pipeline that gave `assets` is going: once no pipeline that gave them is left, no shader is
    // found until the next UseShaders (materials made from them are made anew then).
    static void ForgetShaders(const engine::RenderAssets* assets);

    // Checks the loaded values once: a value out of its range is named with the asset and the field,
    // and the field's default is used instead.
    void ValidateOnce();

protected:
    // Fixes the values loaded from the asset (ValidateOnce).
    virtual void Validate() {}
    // The effect's material, made from `shaderName` on first use and again once the shaders it came
    // from are gone. A missing shader is named once; its material has none and is drawn magenta.
    const engine::MaterialPtr& CachedMaterial(std::string_view shaderName);
    // The draw of the single-pass effects: `resultName` at the camera's pixel size (default format, no
    // depth), `currentTarget` drawn into it with pass 0 of the effect's material.
    std::pair<engine::RenderTargetIdentifier, int> DrawSinglePass(
        engine::CommandBuffer& buffer, const engine::Camera& camera,
        const engine::RenderTargetIdentifier& currentTarget, int resultName, std::string_view shaderName);
    // "<asset>: <field> <problem>; the default is used", as an error.
    void ReportField(std::string_view field, std::string_view problem) const;

    engine::MaterialPtr _cachedMaterial;

private:
    static engine::MaterialPtr MakeMaterial(std::string_view shaderName);

    static engine::MaterialPtr _copyMaterial;
    static engine::RenderAssets* _shaders;
    // Grows with every UseShaders: a material of an older generation went with its shaders.
    static int _shadersGeneration;
    // How many living pipelines gave the shaders in use.
    static int _shaderUsers;
    static std::unordered_set<std::string> _reportedShaders;
    int _materialGeneration = -1;
    bool _validated = false;
};

}  // namespace game
