/*
 * Turns render commands into text and keeps the shared names of profiling samples. Describe visits
 * the command variant and builds a line for the type it holds, with small helpers for targets,
 * numbers, shader values and materials that print a word such as "none" where a pointer is empty.
 * Property and keyword ids become names through ShaderNames. InternSampleName stands apart: it
 * owns a map from text to a shared string. Describe dereferences the name of a BeginSample or
 * EndSample, so that name must be set.
 */
#include "engine/render/RenderCommand.h"

#include <cstdio>
#include <functional>
#include <map>

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

// A temporary is printed by the name behind its id, so the text is the same whether or not that
// target is currently held.
std::string Target(const RenderTargetIdentifier& target) {
    switch (target.kind) {
        case RenderTargetIdentifier::Kind::None:
            return "none";
        case RenderTargetIdentifier::Kind::CameraTarget:
            return "camera target";
        case RenderTargetIdentifier::Kind::Temporary:
            return ShaderNames::PropertyName(target.nameId);
        case RenderTargetIdentifier::Kind::Texture:
            return target.texture ? target.texture->Name() : "none";
    }
    return "none";
}

// %g keeps six significant digits and drops trailing zeros: 1.0f gives "1", 0.5f gives "0.5" and
// 1234567.0f gives "1.23457e+06".
std::string Number(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
    return text;
}

// get_if yields null for every alternative but the one held, so a single line applies. Matrices
// and arrays are cut to a word or a count to keep the line short: 16 vectors print as "16
// vectors".
std::string Value(const ShaderValue& value) {
    if (auto* f = std::get_if<float>(&value)) return Number(*f);
    if (auto* i = std::get_if<std::int32_t>(&value)) return std::to_string(*i);
    if (auto* v = std::get_if<Vector4>(&value))
        return "(" + Number(v->x) + ", " + Number(v->y) + ", " + Number(v->z) + ", " + Number(v->w) + ")";
    if (std::holds_alternative<Matrix4x4>(value)) return "matrix";
    if (auto* t = std::get_if<RenderTargetIdentifier>(&value)) return Target(*t);
    if (auto* a = std::get_if<std::vector<Vector4>>(&value)) return std::to_string(a->size()) + " vectors";
    return "?";
}

std::string MaterialName(const MaterialPtr& material) {
    return material ? material->Name() : "none";
}

}  // namespace

render_commands::SampleName render_commands::InternSampleName(std::string_view name) {
    // std::less<> lets find compare the string_view with the stored keys directly, so looking up a
    // known name builds no temporary string. Entries are never removed: each distinct name stays
    // until the process ends.
    static std::map<std::string, SampleName, std::less<>> names;
    if (auto it = names.find(name); it != names.end()) return it->second;
    SampleName kept = std::make_shared<const std::string>(name);
    names.emplace(std::string(name), kept);
    return kept;
}

std::string Describe(const RenderCommand& command) {
    using namespace render_commands;
    // The lambda is instantiated for each alternative, and if constexpr discards the other
    // branches, which is why a branch may use members that only its own type has.
    return std::visit(
        [](const auto& c) -> std::string {
            using T = std::decay_t<decltype(c)>;
            if constexpr (std::is_same_v<T, SetupCamera>) {
                return "SetupCamera " + (c.camera ? c.camera->Name() : std::string("none")) +
                       (c.target ? " into " + c.target->Name() : std::string());
            } else if constexpr (std::is_same_v<T, ClearRenderTarget>) {
                return std::string("ClearRenderTarget") + (c.clearDepth ? " depth" : "") +
                       (c.clearColor ? " colour" : "");
            } else if constexpr (std::is_same_v<T, SetRenderTarget>) {
                return "SetRenderTarget " + Target(c.color) +
                       (c.depth.kind != RenderTargetIdentifier::Kind::None ? " depth " + Target(c.depth)
                                                                           : "");
            } else if constexpr (std::is_same_v<T, GetTemporaryRT>) {
                // The size is printed as requested. RenderSystem::Run raises a width or height
                // below 1 only in its own copy, so a request for 0 by 256 reads "0x256" here.
                return "GetTemporaryRT " + ShaderNames::PropertyName(c.nameId) + " " +
                       std::to_string(c.descriptor.width) + "x" + std::to_string(c.descriptor.height) +
                       " depth " + std::to_string(c.descriptor.depthBufferBits) + " samples " +
                       std::to_string(c.descriptor.msaaSamples);
            } else if constexpr (std::is_same_v<T, ReleaseTemporaryRT>) {
                return "ReleaseTemporaryRT " + ShaderNames::PropertyName(c.nameId);
            } else if constexpr (std::is_same_v<T, SetGlobal>) {
                return "SetGlobal " + ShaderNames::PropertyName(c.nameId) + " = " + Value(c.value);
            } else if constexpr (std::is_same_v<T, SetKeyword>) {
                return std::string(c.enabled ? "EnableKeyword " : "DisableKeyword ") +
                       ShaderNames::KeywordName(c.keywordId);
            } else if constexpr (std::is_same_v<T, DrawProcedural>) {
                return "DrawProcedural " + MaterialName(c.material) + " pass " + std::to_string(c.pass) +
                       " vertices " + std::to_string(c.vertexCount);
            } else if constexpr (std::is_same_v<T, DrawMesh>) {
                return "DrawMesh " + (c.mesh ? c.mesh->Name() : std::string("none")) + " " +
                       MaterialName(c.material);
            } else if constexpr (std::is_same_v<T, DrawRenderer>) {
                return "DrawRenderer " + (c.renderer ? c.renderer->Name() : std::string("none")) + " " +
                       c.tag.Name() + " " + MaterialName(c.material) + " pass " + std::to_string(c.pass) +
                       (c.batchMesh ? " batch " + c.batchMesh->Name() : std::string());
            } else if constexpr (std::is_same_v<T, DrawSkybox>) {
                return "DrawSkybox";
            } else if constexpr (std::is_same_v<T, BeginSample>) {
                return "BeginSample " + *c.name;
            } else {
                // This branch tests no type and takes whatever is left, which is EndSample. A new
                // alternative of RenderCommand needs its own branch above, or it is treated as an
                // EndSample here.
                return "EndSample " + *c.name;
            }
        },
        command);
}

}  // namespace engine
