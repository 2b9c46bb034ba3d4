#pragma once

#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/render/Shader.h"
#include "engine/render/ShaderProperties.h"
#include "engine/render/Texture.h"
#include "engine/serialization/Visitor.h"

namespace engine {

// A shader with values for its properties and its enabled keywords. Materials of the content
// ("Materials/<name>.json", RenderAssets.h) are shared by every renderer that names them; a
// renderer's own instance is a copy (Renderer::GetMaterial). A material may have no shader (one
// whose shader was not found): it then has no pass and draws nothing.
class Material {
public:
    explicit Material(ShaderPtr shader, std::string name = {});
    // A copy with the same shader, values and keywords.
    Material(const Material& other) = default;
    Material& operator=(const Material&) = delete;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    const ShaderPtr& GetShader() const { return _shader; }
    // Keeps the values; the render queue follows the new shader unless it was set.
    void SetShader(ShaderPtr shader) { _shader = std::move(shader); }
    // Its own queue when set (>= 0), else the shader's (2000 without a shader).
    int RenderQueue() const;
    void SetRenderQueue(int queue) { _renderQueue = queue; }
    int PassCount() const { return _shader ? _shader->PassCount() : 0; }

    // --- Properties: a value set here, else the shader's default, else the fallback of the kind.
    bool HasProperty(int id) const;
    bool HasProperty(std::string_view name) const { return HasProperty(Shader::PropertyToID(name)); }
    void SetFloat(int id, float value) { _values.Set(id, value); }
    void SetFloat(std::string_view name, float value) { SetFloat(Shader::PropertyToID(name), value); }
    float GetFloat(int id) const;
    float GetFloat(std::string_view name) const { return GetFloat(Shader::PropertyToID(name)); }
    void SetInt(int id, std::int32_t value) { _values.Set(id, value); }
    std::int32_t GetInt(int id) const;
    void SetColor(int id, const Color& value) { _values.Set(id, value.ToVector()); }
    void SetColor(std::string_view name, const Color& value) { SetColor(Shader::PropertyToID(name), value); }
    Color GetColor(int id) const;
    Color GetColor(std::string_view name) const { return GetColor(Shader::PropertyToID(name)); }
    void SetVector(int id, const Vector4& value) { _values.Set(id, value); }
    Vector4 GetVector(int id) const;
    void SetMatrix(int id, const Matrix4x4& value) { _values.Set(id, value); }
    void SetTexture(int id, TexturePtr texture) {
        _values.Set(id, RenderTargetIdentifier(std::move(texture)));
    }
    void SetTexture(std::string_view name, TexturePtr texture) {
        SetTexture(Shader::PropertyToID(name), std::move(texture));
    }
    TexturePtr GetTexture(int id) const;
    TexturePtr GetTexture(std::string_view name) const { return GetTexture(Shader::PropertyToID(name)); }
    // Offset and scale of a texture slot, kept in "<slot>_ST" as (scale x, scale y, offset x, offset y).
    void SetTextureOffset(std::string_view name, const Vector2& offset);
    Vector2 GetTextureOffset(std::string_view name) const;
    void SetTextureScale(std::string_view name, const Vector2& scale);
    Vector2 GetTextureScale(std::string_view name) const;

    // The main slots: "_Color", "_MainTex".
    Color GetMainColor() const { return GetColor(MainColorId()); }
    void SetMainColor(const Color& color) { SetColor(MainColorId(), color); }
    TexturePtr MainTexture() const { return GetTexture(MainTextureId()); }
    void SetMainTexture(TexturePtr texture) { SetTexture(MainTextureId(), std::move(texture)); }
    Vector2 MainTextureOffset() const { return GetTextureOffset("_MainTex"); }
    void SetMainTextureOffset(const Vector2& offset) { SetTextureOffset("_MainTex", offset); }

    void EnableKeyword(std::string_view keyword) { _keywords.insert(ShaderNames::KeywordId(keyword)); }
    void DisableKeyword(std::string_view keyword) { _keywords.erase(ShaderNames::KeywordId(keyword)); }
    bool IsKeywordEnabled(std::string_view keyword) const {
        return _keywords.contains(ShaderNames::KeywordId(keyword));
    }
    const std::set<int>& Keywords() const { return _keywords; }

    // The values set on this material (not the shader's defaults).
    const ShaderProperties& Values() const { return _values; }

    static int MainColorId();
    static int MainTextureId();

private:
    const ShaderValue* Lookup(int id) const;
    Vector4 TextureSt(std::string_view slot) const;

    std::string _name;
    ShaderPtr _shader;
    int _renderQueue = -1;
    ShaderProperties _values;
    std::set<int> _keywords;
};

using MaterialPtr = std::shared_ptr<Material>;

// A material field is stored as the material asset's name ("" for none) and loaded when read; a name
// with no material fails the read naming it.
template <>
struct SerializedAs<MaterialPtr> {
    using Form = std::string;
    static std::string Save(const MaterialPtr& value, const SerializationContext& context);
    static void Load(const std::string& name, MaterialPtr& value, const SerializationContext& context);
};

// Values that override a renderer's materials for that renderer alone (Renderer::SetPropertyBlock),
// so that renderers keep sharing their material.
class MaterialPropertyBlock {
public:
    void SetFloat(int id, float value) { _values.Set(id, value); }
    void SetFloat(std::string_view name, float value) { SetFloat(Shader::PropertyToID(name), value); }
    float GetFloat(int id) const { return _values.GetFloat(id); }
    float GetFloat(std::string_view name) const { return GetFloat(Shader::PropertyToID(name)); }
    void SetInt(int id, std::int32_t value) { _values.Set(id, value); }
    std::int32_t GetInt(int id) const { return _values.GetInt(id); }
    void SetColor(int id, const Color& value) { _values.Set(id, value.ToVector()); }
    void SetColor(std::string_view name, const Color& value) { SetColor(Shader::PropertyToID(name), value); }
    Color GetColor(int id) const { return _values.GetColor(id); }
    void SetVector(int id, const Vector4& value) { _values.Set(id, value); }
    Vector4 GetVector(int id) const { return _values.GetVector(id); }
    void SetTexture(int id, TexturePtr texture) {
        _values.Set(id, RenderTargetIdentifier(std::move(texture)));
    }
    bool HasProperty(int id) const { return _values.Has(id); }
    void Clear() { _values.Clear(); }
    bool IsEmpty() const { return _values.IsEmpty(); }

    const ShaderProperties& Values() const { return _values; }
    ShaderProperties& Values() { return _values; }

private:
    ShaderProperties _values;
};

}  // namespace engine
