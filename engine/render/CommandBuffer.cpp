/*
 * Records rendering work without running it: each method packs its arguments into a command and
 * appends it to one list, so the order of calls is the order of the commands. Setters for single
 * global values share AddGlobal, while arrays have their own path into the list. Keyword and
 * sample names are resolved while recording, not when the commands are executed.
 */
#include "engine/render/CommandBuffer.h"

namespace engine {

void CommandBuffer::ClearRenderTarget(bool clearDepth, bool clearColor, const Color& color, float depth) {
    _commands.Push(render_commands::ClearRenderTarget{clearDepth, clearColor, color, depth});
}

void CommandBuffer::SetRenderTarget(const RenderTargetIdentifier& color, RenderBufferLoadAction load,
                                    RenderBufferStoreAction store) {
    // The empty braces value-initialise the depth field, since this overload names no depth
    // target.
    _commands.Push(render_commands::SetRenderTarget{color, {}, load, store});
}

void CommandBuffer::SetRenderTarget(const RenderTargetIdentifier& color, const RenderTargetIdentifier& depth,
                                    RenderBufferLoadAction load, RenderBufferStoreAction store) {
    _commands.Push(render_commands::SetRenderTarget{color, depth, load, store});
}

void CommandBuffer::GetTemporaryRT(int nameId, const RenderTextureDescriptor& descriptor, FilterMode filter) {
    _commands.Push(render_commands::GetTemporaryRT{nameId, descriptor, filter});
}

void CommandBuffer::GetTemporaryRT(int nameId, int width, int height, int depthBits, FilterMode filter,
                                   RenderTextureFormat format) {
    // The descriptor takes the format before the depth bits, unlike this method's own parameters;
    // swapping them here would mix up the two.
    GetTemporaryRT(nameId, RenderTextureDescriptor(width, height, format, depthBits), filter);
}

void CommandBuffer::AddGlobal(int nameId, ShaderValue value) {
    render_commands::SetGlobal command;
    command.nameId = nameId;
    // The value was taken by copy, so it can be moved into the command.
    command.value = std::move(value);
    _commands.Push(std::move(command));
}

void CommandBuffer::SetGlobalFloat(int nameId, float value) {
    AddGlobal(nameId, value);
}
void CommandBuffer::SetGlobalInt(int nameId, std::int32_t value) {
    AddGlobal(nameId, value);
}
void CommandBuffer::SetGlobalVector(int nameId, const Vector4& value) {
    AddGlobal(nameId, value);
}
void CommandBuffer::SetGlobalColor(int nameId, const Color& value) {
    // Recorded as the vector ToVector gives, so a colour travels the same way as SetGlobalVector's
    // value.
    AddGlobal(nameId, value.ToVector());
}
void CommandBuffer::SetGlobalMatrix(int nameId, const Matrix4x4& value) {
    AddGlobal(nameId, value);
}
void CommandBuffer::SetGlobalTexture(int nameId, const RenderTargetIdentifier& value) {
    AddGlobal(nameId, value);
}
void CommandBuffer::SetGlobalVectorArray(int nameId, std::span<const Vector4> values) {
    // Passes the span straight to the list, as it is not wrapped in a ShaderValue like the single
    // values.
    _commands.PushVectorArray(nameId, values);
}

void CommandBuffer::SetKeyword(const GlobalKeyword& keyword, bool enabled) {
    // The keyword already carries its id, so no name is looked up; EnableShaderKeyword and
    // DisableShaderKeyword record the same command after finding the id.
    _commands.Push(render_commands::SetKeyword{keyword.id, enabled});
}

void CommandBuffer::BeginSample(std::string_view name) {
    _commands.Push(render_commands::BeginSample{render_commands::InternSampleName(name)});
}

void CommandBuffer::EndSample(std::string_view name) {
    // Interned the same way as in BeginSample. Pairing the two calls is left to the caller.
    _commands.Push(render_commands::EndSample{render_commands::InternSampleName(name)});
}

void CommandBuffer::ReleaseTemporaryRT(int nameId) {
    _commands.Push(render_commands::ReleaseTemporaryRT{nameId});
}

void CommandBuffer::EnableShaderKeyword(std::string_view keyword) {
    _commands.Push(render_commands::SetKeyword{ShaderNames::KeywordId(keyword), true});
}

void CommandBuffer::DisableShaderKeyword(std::string_view keyword) {
    _commands.Push(render_commands::SetKeyword{ShaderNames::KeywordId(keyword), false});
}

void CommandBuffer::DrawProcedural(const Matrix4x4& matrix, MaterialPtr material, int pass,
                                   MeshTopology topology, int vertexCount, int instanceCount) {
    _commands.Push(render_commands::DrawProcedural{matrix, std::move(material), pass, topology, vertexCount,
                                                   instanceCount});
}

void CommandBuffer::DrawMesh(MeshPtr mesh, const Matrix4x4& matrix, MaterialPtr material, int submesh,
                             int pass) {
    // Both handles were taken by value and are moved on, which spares a second copy.
    _commands.Push(render_commands::DrawMesh{std::move(mesh), matrix, std::move(material), submesh, pass});
}

}  // namespace engine
