/*
 * Looks up shaders and their passes, and forwards global shader state to the current render
 * system. A shader's passes are numbered by their position in the list, and both pass searches
 * return that number. The global setters, getters and keyword calls keep nothing here: each goes
 * through Globals(), so the values belong to the system that is current at the time of the call.
 */
#include "engine/render/Shader.h"

#include "engine/core/Exceptions.h"
#include "engine/render/RenderAssets.h"
#include "engine/render/RenderSystem.h"

namespace engine {
namespace {

ShaderGlobals& Globals() {
    RenderSystem* system = RenderSystem::TryCurrent();
    // Global state has nowhere to live without a system, so this throws, whereas Find returns null
    // without assets.
    if (!system) throw InvalidOperationException("Shader globals need a render system");
    return system->Globals();
}

const ShaderTagId& DefaultTag() {
    // Made on first use, so the name is looked up once and later calls reuse its number.
    static const ShaderTagId tag("SRPDefaultUnlit");
    return tag;
}

}  // namespace

Shader::Shader(std::string name, std::vector<ShaderPass> passes, int renderQueue)
    : _name(std::move(name)), _passes(std::move(passes)), _renderQueue(renderQueue) {
    for (ShaderPass& pass : _passes) {
        // An untagged pass has id -1. Giving it the default tag lets FindPassByTag find it under
        // that name, and keeps an empty tag from matching it.
        if (pass.lightMode.IsNone()) pass.lightMode = DefaultTag();
    }
}

int Shader::FindPassByTag(ShaderTagId tag) const {
    for (std::size_t i = 0; i < _passes.size(); ++i) {
        // The first match wins: with tags A, B, B, a search for B returns 1.
        if (_passes[i].lightMode == tag) return static_cast<int>(i);
    }
    return -1;
}

int Shader::FindPass(std::string_view name) const {
    for (std::size_t i = 0; i < _passes.size(); ++i) {
        if (_passes[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

ShaderPtr Shader::Find(std::string_view name) {
    RenderAssets* assets = RenderAssets::TryCurrent();
    return assets ? assets->FindShader(name) : nullptr;
}

void Shader::SetGlobalFloat(int id, float value) {
    Globals().values.Set(id, value);
}
void Shader::SetGlobalInt(int id, std::int32_t value) {
    Globals().values.Set(id, value);
}
void Shader::SetGlobalVector(int id, const Vector4& value) {
    Globals().values.Set(id, value);
}
void Shader::SetGlobalColor(int id, const Color& value) {
    // Colours are stored as vectors, so GetGlobalVector can read them too.
    Globals().values.Set(id, value.ToVector());
}
void Shader::SetGlobalMatrix(int id, const Matrix4x4& value) {
    Globals().values.Set(id, value);
}
void Shader::SetGlobalTexture(int id, const RenderTargetIdentifier& value) {
    Globals().values.Set(id, value);
}
void Shader::SetGlobalVectorArray(int id, std::vector<Vector4> values) {
    Globals().values.Set(id, std::move(values));
}
float Shader::GetGlobalFloat(int id) {
    return Globals().values.GetFloat(id);
}
Vector4 Shader::GetGlobalVector(int id) {
    return Globals().values.GetVector(id);
}
Color Shader::GetGlobalColor(int id) {
    return Globals().values.GetColor(id);
}
Matrix4x4 Shader::GetGlobalMatrix(int id) {
    return Globals().values.GetMatrix(id);
}
void Shader::EnableKeyword(std::string_view keyword) {
    Globals().keywords.insert(ShaderNames::KeywordId(keyword));
}
void Shader::DisableKeyword(std::string_view keyword) {
    Globals().keywords.erase(ShaderNames::KeywordId(keyword));
}
bool Shader::IsKeywordEnabled(std::string_view keyword) {
    // Even a query gives an unseen keyword a number.
    return Globals().keywords.contains(ShaderNames::KeywordId(keyword));
}

}  // namespace engine
