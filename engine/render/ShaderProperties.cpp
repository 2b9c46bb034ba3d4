/*
 * Stores shader values as a flat list of id and value pairs, searched from the front. Both Set
 * overloads replace the value of an id already present, so an id has at most one entry, and Remove
 * and Find can stop at the first match. The typed getters go through Find and fall back when the
 * id is missing or holds a type they don't read.
 */
#include "engine/render/ShaderProperties.h"

namespace engine {

void ShaderProperties::Set(int id, const ShaderValue& value) {
    for (auto& [key, existing] : _values) {
        if (key == id) {
            existing = value;
            return;
        }
    }
    _values.emplace_back(id, value);
}

void ShaderProperties::Set(int id, ShaderValue&& value) {
    for (auto& [key, existing] : _values) {
        if (key == id) {
            existing = std::move(value);
            return;
        }
    }
    _values.emplace_back(id, std::move(value));
}

// The pointer leads into the list, so don't keep it across a Set or Remove.
const ShaderValue* ShaderProperties::Find(int id) const {
    for (const auto& [key, value] : _values) {
        if (key == id) return &value;
    }
    return nullptr;
}

void ShaderProperties::Remove(int id) {
    for (auto it = _values.begin(); it != _values.end(); ++it) {
        if (it->first == id) {
            _values.erase(it);
            // Erasing invalidates `it`, so the loop must not go on.
            return;
        }
    }
}

void ShaderProperties::Merge(const ShaderProperties& other) {
    // The other set wins: {1: 2.0, 2: 3.0} merged with {2: 5.0} gives {1: 2.0, 2: 5.0}.
    for (const auto& [id, value] : other._values) Set(id, value);
}

float ShaderProperties::GetFloat(int id, float fallback) const {
    const ShaderValue* v = Find(id);
    if (!v) return fallback;
    if (auto* f = std::get_if<float>(v)) return *f;
    if (auto* i = std::get_if<std::int32_t>(v)) return static_cast<float>(*i);
    return fallback;
}

std::int32_t ShaderProperties::GetInt(int id, std::int32_t fallback) const {
    const ShaderValue* v = Find(id);
    if (!v) return fallback;
    if (auto* i = std::get_if<std::int32_t>(v)) return *i;
    // The cast drops the fraction: 2.9 reads as 2 and -2.9 as -2.
    if (auto* f = std::get_if<float>(v)) return static_cast<std::int32_t>(*f);
    return fallback;
}

Vector4 ShaderProperties::GetVector(int id, const Vector4& fallback) const {
    const ShaderValue* v = Find(id);
    if (auto* vector = v ? std::get_if<Vector4>(v) : nullptr) return *vector;
    return fallback;
}

Color ShaderProperties::GetColor(int id, const Color& fallback) const {
    const ShaderValue* v = Find(id);
    // A colour has no type of its own here; it is read from a vector, x to w in order.
    if (auto* vector = v ? std::get_if<Vector4>(v) : nullptr)
        return {vector->x, vector->y, vector->z, vector->w};
    return fallback;
}

Matrix4x4 ShaderProperties::GetMatrix(int id, const Matrix4x4& fallback) const {
    const ShaderValue* v = Find(id);
    if (auto* matrix = v ? std::get_if<Matrix4x4>(v) : nullptr) return *matrix;
    return fallback;
}

RenderTargetIdentifier ShaderProperties::GetTexture(int id) const {
    const ShaderValue* v = Find(id);
    if (auto* texture = v ? std::get_if<RenderTargetIdentifier>(v) : nullptr) return *texture;
    return {};
}

std::vector<Vector4> ShaderProperties::GetVectorArray(int id) const {
    const ShaderValue* v = Find(id);
    if (auto* array = v ? std::get_if<std::vector<Vector4>>(v) : nullptr) return *array;
    // A missing id and a value of another type both give an empty array.
    return {};
}

}  // namespace engine
