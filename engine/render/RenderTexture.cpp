/*
 * Builds render textures from a checked description and turns references to them into names for
 * saving and back. The constructor rejects a description whose size, depth bits or sample count is
 * out of range. Save writes only the name, and Load asks the current RenderAssets for the texture
 * of that name.
 */
#include "engine/render/RenderTexture.h"

#include "engine/core/Exceptions.h"
#include "engine/render/RenderAssets.h"

namespace engine {

RenderTexture::RenderTexture(std::string name, const RenderTextureDescriptor& d)
    : Texture(std::move(name), d.width, d.height), _descriptor(d) {
    // `name` has already been moved from in the initialiser list, so the messages read Name()
    // instead.
    if (d.width < 1 || d.height < 1)
        throw ArgumentException("Render texture '" + Name() + "' needs a size of at least 1 x 1");
    if (d.depthBufferBits != 0 && d.depthBufferBits != 16 && d.depthBufferBits != 24 &&
        d.depthBufferBits != 32)
        throw ArgumentException("Render texture '" + Name() + "' needs 0, 16, 24 or 32 depth bits");
    if (d.msaaSamples != 1 && d.msaaSamples != 2 && d.msaaSamples != 4 && d.msaaSamples != 8)
        throw ArgumentException("Render texture '" + Name() + "' needs 1, 2, 4 or 8 samples");
}

std::string SerializedAs<RenderTexturePtr>::Save(const RenderTexturePtr& value, const SerializationContext&) {
    return value ? value->Name() : std::string();
}

void SerializedAs<RenderTexturePtr>::Load(const std::string& name, RenderTexturePtr& value,
                                          const SerializationContext&) {
    // Save writes a null pointer as an empty name, so an empty name loads as null without a
    // lookup.
    value = name.empty() ? nullptr : RenderAssets::Current().LoadRenderTexture(name);
}

}  // namespace engine
