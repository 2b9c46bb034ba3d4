#pragma once

#include <memory>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Math.h"
#include "engine/render/ShaderNames.h"

namespace engine {

class Texture;

// What a texture slot or a render target names: the current camera's target, a temporary target by
// property number (CommandBuffer::GetTemporaryRT), or a texture.
struct RenderTargetIdentifier {
    enum class Kind : std::uint8_t { None, CameraTarget, Temporary, Texture };

    Kind kind = Kind::None;
    int nameId = -1;
    std::shared_ptr<const Texture> texture;

    RenderTargetIdentifier() = default;
    // A temporary target (or a global texture) by its property number or name.
    RenderTargetIdentifier(int propertyId) : kind(Kind::Temporary), nameId(propertyId) {}
    RenderTargetIdentifier(std::string_view name) : RenderTargetIdentifier(ShaderNames::PropertyId(name)) {}
    RenderTargetIdentifier(const char* name) : RenderTargetIdentifier(std::string_view(name)) {}
    RenderTargetIdentifier(std::shared_ptr<const Texture> value)
        : kind(value ? Kind::Texture : Kind::None), texture(std::move(value)) {}
    static RenderTargetIdentifier CameraTarget() {
        RenderTargetIdentifier target;
        target.kind = Kind::CameraTarget;
        return target;
    }

    friend bool operator==(const RenderTargetIdentifier& a, const RenderTargetIdentifier& b) {
        return a.kind == b.kind && a.nameId == b.nameId && a.texture == b.texture;
    }
};

using ShaderValue =
    std::variant<float, std::int32_t, Vector4, Matrix4x4, RenderTargetIdentifier, std::vector<Vector4>>;

// Values of shader properties by property number: a material's, a property block's, the globals.
// Setting a property replaces its value whatever kind it had. Reads of a missing property, or of one
// of another kind, give the fallback.
class ShaderProperties {
public:
    // Copies into an existing entry's storage, so that a warm frame allocates nothing.
    void Set(int id, const ShaderValue& value);
    void Set(int id, ShaderValue&& value);
    const ShaderValue* Find(int id) const;
    bool Has(int id) const { return Find(id) != nullptr; }
    void Remove(int id);
    void Clear() { _values.clear(); }
    bool IsEmpty() const { return _values.empty(); }
    // Copies every value of `other` over these.
    void Merge(const ShaderProperties& other);

    float GetFloat(int id, float fallback = 0) const;
    std::int32_t GetInt(int id, std::int32_t fallback = 0) const;
    Vector4 GetVector(int id, const Vector4& fallback = Vector4(0.0f)) const;
    Color GetColor(int id, const Color& fallback = Color::Clear()) const;
    Matrix4x4 GetMatrix(int id, const Matrix4x4& fallback = Matrix4x4(1.0f)) const;
    RenderTargetIdentifier GetTexture(int id) const;
    std::vector<Vector4> GetVectorArray(int id) const;

    const std::vector<std::pair<int, ShaderValue>>& Values() const { return _values; }

private:
    std::vector<std::pair<int, ShaderValue>> _values;  // in the order they were first set
};

}  // namespace engine
