#include "engine/render/CommandBuffer.h"

namespace engine {

void CommandBuffer::ClearRenderTarget(bool clearDepth, bool clearColor, const Color& color, float depth) {
    Add(render_commands::ClearRenderTarget{clearDepth, clearColor, color, depth});
}

void CommandBuffer::SetRenderTarget(const RenderTargetIdentifier& color, RenderBufferLoadAction load,
                                    RenderBufferStoreAction store) {
    Add(render_commands::SetRenderTarget{color, {}, load, store});
}

void CommandBuffer::SetRenderTarget(const RenderTargetIdentifier& color, const RenderTargetIdentifier& depth,
                                    RenderBufferLoadAction load, RenderBufferStoreAction store) {
    Add(render_commands::SetRenderTarget{color, depth, load, store});
}

void CommandBuffer::GetTemporaryRT(int nameId, const RenderTextureDescriptor& descriptor, FilterMode filter) {
    Add(render_commands::GetTemporaryRT{nameId, descriptor, filter});
}

void CommandBuffer::GetTemporaryRT(int nameId, int width, int height, int depthBits, FilterMode filter,
                                   RenderTextureFormat format) {
    GetTemporaryRT(nameId, RenderTextureDescriptor(width, height, format, depthBits), filter);
}

void CommandBuffer::ReleaseTemporaryRT(int nameId) {
    Add(render_commands::ReleaseTemporaryRT{nameId});
}

void CommandBuffer::EnableShaderKeyword(std::string_view keyword) {
    Add(render_commands::SetKeyword{ShaderNames::KeywordId(keyword), true});
}

void CommandBuffer::DisableShaderKeyword(std::string_view keyword) {
    Add(render_commands::SetKeyword{ShaderNames::KeywordId(keyword), false});
}

void CommandBuffer::DrawProcedural(const Matrix4x4& matrix, MaterialPtr material, int pass, MeshTopology topology,
                                   int vertexCount, int instanceCount) {
    Add(render_commands::DrawProcedural{matrix, std::move(material), pass, topology, vertexCount, instanceCount});
}

void CommandBuffer::DrawMesh(MeshPtr mesh, const Matrix4x4& matrix, MaterialPtr material, int submesh, int pass) {
    Add(render_commands::DrawMesh{std::move(mesh), matrix, std::move(material), submesh, pass});
}

}  // namespace engine
