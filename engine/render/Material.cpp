/*
 * Resolves a material's properties in two steps, its own values first and then its shader's
 * defaults, and saves a material reference as a plain name. The numeric, colour and vector getters
 * repeat that order themselves and end in a fixed fallback without a shader, while HasProperty and
 * GetTexture go through Lookup. Scale and offset of a texture share one vector, so each setter
 * reads both before it writes its half.
 */
#include "engine/render/Material.h"

#include <string>

#include "engine/render/RenderAssets.h"

namespace engine {

Material::Material(ShaderPtr shader, std::string name) : _name(std::move(name)), _shader(std::move(shader)) {
    // Tests the members because both parameters have been moved from by now.
    if (_name.empty() && _shader) _name = _shader->Name();
}

int Material::MainColorId() {
    static const int id = Shader::PropertyToID("_Color");
    return id;
}

int Material::MainTextureId() {
    static const int id = Shader::PropertyToID("_MainTex");
    return id;
}

int Material::RenderQueue() const {
    // Zero counts as a queue that was set; a negative value such as the initial -1 defers to the
    // shader.
    if (_renderQueue >= 0) return _renderQueue;
    return _shader ? _shader->RenderQueue() : Shader::kQueueGeometry;
}

const ShaderValue* Material::Lookup(int id) const {
    if (const ShaderValue* value = _values.Find(id)) return value;
    return _shader ? _shader->Defaults().Find(id) : nullptr;
}

bool Material::HasProperty(int id) const {
    return Lookup(id) != nullptr;
}

float Material::GetFloat(int id) const {
    if (_values.Has(id)) return _values.GetFloat(id);
    return _shader ? _shader->Defaults().GetFloat(id) : 0.0f;
}

std::int32_t Material::GetInt(int id) const {
    if (_values.Has(id)) return _values.GetInt(id);
    return _shader ? _shader->Defaults().GetInt(id) : 0;
}

Color Material::GetColor(int id) const {
    if (_values.Has(id)) return _values.GetColor(id);
    return _shader ? _shader->Defaults().GetColor(id) : Color::Clear();
}

Vector4 Material::GetVector(int id) const {
    if (_values.Has(id)) return _values.GetVector(id);
    return _shader ? _shader->Defaults().GetVector(id) : Vector4(0.0f);
}

TexturePtr Material::GetTexture(int id) const {
    const ShaderValue* value = Lookup(id);
    // A value of another kind under this id, such as a float, reads as no texture.
    auto* target = value ? std::get_if<RenderTargetIdentifier>(value) : nullptr;
    return target ? target->texture : nullptr;
}

namespace {
int TextureStId(std::string_view slot) {
    return Shader::PropertyToID(std::string(slot) + "_ST");
}
}  // namespace

Vector4 Material::TextureSt(std::string_view slot) const {
    const int id = TextureStId(slot);
    // Scale one and offset zero, which leave texture coordinates unchanged.
    return HasProperty(id) ? GetVector(id) : Vector4(1, 1, 0, 0);
}

void Material::SetTextureOffset(std::string_view name, const Vector2& offset) {
    const Vector4 st = TextureSt(name);
    // With nothing set before, an offset of (0.5, 0) stores (1, 1, 0.5, 0). The result lands in
    // the material's own values, so a scale that came from the shader's default is fixed here from
    // then on.
    SetVector(TextureStId(name), {st.x, st.y, offset.x, offset.y});
}

Vector2 Material::GetTextureOffset(std::string_view name) const {
    const Vector4 st = TextureSt(name);
    return {st.z, st.w};
}

void Material::SetTextureScale(std::string_view name, const Vector2& scale) {
    const Vector4 st = TextureSt(name);
    SetVector(TextureStId(name), {scale.x, scale.y, st.z, st.w});
}

Vector2 Material::GetTextureScale(std::string_view name) const {
    const Vector4 st = TextureSt(name);
    return {st.x, st.y};
}

std::string SerializedAs<MaterialPtr>::Save(const MaterialPtr& value, const SerializationContext&) {
    return value ? value->Name() : std::string();
}

void SerializedAs<MaterialPtr>::Load(const std::string& name, MaterialPtr& value,
                                     const SerializationContext&) {
    value = name.empty() ? nullptr : RenderAssets::Current().LoadMaterial(name);
}

}  // namespace engine
