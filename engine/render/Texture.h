#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/serialization/EnumNames.h"
#include "engine/serialization/Visitor.h"

namespace engine {

enum class FilterMode : std::uint8_t { Point, Bilinear, Trilinear };
ENGINE_ENUM_NAMES(FilterMode, Point, Bilinear, Trilinear)
enum class TextureWrapMode : std::uint8_t { Repeat, Clamp, Mirror };
ENGINE_ENUM_NAMES(TextureWrapMode, Repeat, Clamp, Mirror)

// A picture the shaders sample: an image asset or a render target.
class Texture {
public:
    virtual ~Texture() = default;
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    // Copies into the present name's storage.
    void AssignName(std::string_view name) { _name.assign(name); }
    int Width() const { return _width; }
    int Height() const { return _height; }
    FilterMode GetFilterMode() const { return _filterMode; }
    void SetFilterMode(FilterMode mode) { _filterMode = mode; }
    TextureWrapMode WrapMode() const { return _wrapMode; }
    void SetWrapMode(TextureWrapMode mode) { _wrapMode = mode; }
    // Unique for the process: backends tell textures apart by it (an address may be reused).
    std::uint64_t Id() const { return _id; }

protected:
    Texture(std::string name, int width, int height);
    void SetSize(int width, int height) {
        _width = width;
        _height = height;
    }

private:
    std::string _name;
    int _width;
    int _height;
    FilterMode _filterMode = FilterMode::Bilinear;
    TextureWrapMode _wrapMode = TextureWrapMode::Repeat;
    std::uint64_t _id;
};

// An image asset: a PNG file of the content ("Textures/<name>.png"), kept encoded for the backend
// that decodes and uploads it (a stand-in for a missing image has no bytes). Immutable.
class Texture2D final : public Texture {
public:
    Texture2D(std::string name, int width, int height, std::string encoded = {})
        : Texture(std::move(name), width, height), _encoded(std::move(encoded)) {}

    // Reads the size from a PNG file's header; throws FormatException for anything else.
    static std::shared_ptr<Texture2D> FromPng(std::string name, std::string bytes);
    const std::string& Encoded() const { return _encoded; }

private:
    std::string _encoded;
};

using TexturePtr = std::shared_ptr<const Texture>;
using Texture2DPtr = std::shared_ptr<const Texture2D>;

// A texture field is stored as the image asset's name ("" for none) and loaded when read
// (RenderAssets.h); a name with no image fails the read naming it.
template <>
struct SerializedAs<Texture2DPtr> {
    using Form = std::string;
    static std::string Save(const Texture2DPtr& value, const SerializationContext& context);
    static void Load(const std::string& name, Texture2DPtr& value, const SerializationContext& context);
};

}  // namespace engine
