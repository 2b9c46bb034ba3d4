#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/RenderCommand.h"
#include "engine/render/RenderCommandList.h"

namespace engine {

// A list of rendering commands recorded now and run when a render context executes it (its commands
// are copied; the buffer can be cleared and reused at once). Main thread.
class CommandBuffer {
public:
    CommandBuffer() = default;
    explicit CommandBuffer(std::string name) : _name(std::move(name)) {}

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    const std::vector<RenderCommand>& Commands() const { return _commands.Items(); }
    bool IsEmpty() const { return _commands.Empty(); }
    // Keeps the storage: a buffer recorded anew every frame allocates nothing once warm.
    void Clear() { _commands.Clear(); }

    void ClearRenderTarget(bool clearDepth, bool clearColor, const Color& color, float depth = 1.0f);
    void SetRenderTarget(const RenderTargetIdentifier& color,
                         RenderBufferLoadAction load = RenderBufferLoadAction::Load,
                         RenderBufferStoreAction store = RenderBufferStoreAction::Store);
    void SetRenderTarget(const RenderTargetIdentifier& color, const RenderTargetIdentifier& depth,
                         RenderBufferLoadAction load = RenderBufferLoadAction::Load,
                         RenderBufferStoreAction store = RenderBufferStoreAction::Store);
    // A pooled target named `nameId` for the rest of the frame or until released.
    void GetTemporaryRT(int nameId, const RenderTextureDescriptor& descriptor,
                        FilterMode filter = FilterMode::Point);
    void GetTemporaryRT(int nameId, int width, int height, int depthBits = 0,
                        FilterMode filter = FilterMode::Point,
                        RenderTextureFormat format = RenderTextureFormat::Default);
    void ReleaseTemporaryRT(int nameId);

    void SetGlobalFloat(int nameId, float value);
    void SetGlobalInt(int nameId, std::int32_t value);
    void SetGlobalVector(int nameId, const Vector4& value);
    void SetGlobalColor(int nameId, const Color& value);
    void SetGlobalMatrix(int nameId, const Matrix4x4& value);
    void SetGlobalTexture(int nameId, const RenderTargetIdentifier& value);
    void SetGlobalVectorArray(int nameId, std::span<const Vector4> values);
    void EnableShaderKeyword(std::string_view keyword);
    void DisableShaderKeyword(std::string_view keyword);
    void SetKeyword(const GlobalKeyword& keyword, bool enabled);

    void DrawProcedural(const Matrix4x4& matrix, MaterialPtr material, int pass, MeshTopology topology,
                        int vertexCount, int instanceCount = 1);
    void DrawMesh(MeshPtr mesh, const Matrix4x4& matrix, MaterialPtr material, int submesh = 0, int pass = 0);

    void BeginSample(std::string_view name);
    void EndSample(std::string_view name);

private:
    void AddGlobal(int nameId, ShaderValue value);

    std::string _name;
    RenderCommandList _commands;
};

}  // namespace engine
