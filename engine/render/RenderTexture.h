#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/render/Texture.h"

namespace engine {

enum class RenderTextureFormat : std::uint8_t { Default, ARGB32, ARGBHalf, DefaultHDR, R8, Depth, Shadowmap };
ENGINE_ENUM_NAMES(RenderTextureFormat, Default, ARGB32, ARGBHalf, DefaultHDR, R8, Depth, Shadowmap)

// The shape of a render target.
struct RenderTextureDescriptor {
    int width = 0;
    int height = 0;
    RenderTextureFormat colorFormat = RenderTextureFormat::Default;
    int depthBufferBits = 0;  // 0, 16, 24 or 32
    int msaaSamples = 1;      // 1, 2, 4 or 8
    bool bindMS = false;      // read as a multisampled texture
    bool useMipMap = false;

    RenderTextureDescriptor() = default;
    RenderTextureDescriptor(int w, int h, RenderTextureFormat format = RenderTextureFormat::Default,
                            int depth = 0)
        : width(w), height(h), colorFormat(format), depthBufferBits(depth) {}

    friend bool operator==(const RenderTextureDescriptor&, const RenderTextureDescriptor&) = default;

    template <class V>
    void Visit(V& v) {
        v("width", width);
        v("height", height);
        v("format", colorFormat);
        v("depth", depthBufferBits);
        v("antiAliasing", msaaSamples);
        v("bindMS", bindMS);
        v("mipMaps", useMipMap);
    }
};

// A texture that cameras and command buffers draw into. Its description is fixed; the backend makes
// its storage on Create (or on first use) and frees it on Release. Render textures of the content
// ("RenderTextures/<name>.json", the fields of RenderTextureDescriptor) are shared by name, so that
// a camera's target and the picture that shows it meet.
class RenderTexture final : public Texture {
public:
    // Throws ArgumentException for a size below 1, a depth other than 0, 16, 24 or 32, or a sample
    // count other than 1, 2, 4 or 8.
    RenderTexture(std::string name, const RenderTextureDescriptor& descriptor);

    const RenderTextureDescriptor& Descriptor() const { return _descriptor; }
    int Depth() const { return _descriptor.depthBufferBits; }
    int AntiAliasing() const { return _descriptor.msaaSamples; }
    RenderTextureFormat Format() const { return _descriptor.colorFormat; }

    void Create() { _created = true; }
    void Release() { _created = false; }
    bool IsCreated() const { return _created; }

private:
    RenderTextureDescriptor _descriptor;
    bool _created = false;
};

using RenderTexturePtr = std::shared_ptr<RenderTexture>;

template <>
struct SerializedAs<RenderTexturePtr> {
    using Form = std::string;
    static std::string Save(const RenderTexturePtr& value, const SerializationContext& context);
    static void Load(const std::string& name, RenderTexturePtr& value, const SerializationContext& context);
};

}  // namespace engine
