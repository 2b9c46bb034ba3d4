#pragma once

#include <epoxy/gl.h>

#include <cstdint>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/RenderTexture.h"
#include "engine/render/Texture.h"

namespace engine {

struct Bitmap;

namespace gl_detail {

// The GPU storage of a render target: a colour texture (or, for a depth format, a depth texture) and
// its own depth buffer when it has one; multisampled targets keep a single-sampled copy that is
// resolved into before they are sampled.
struct GlTarget {
    std::uint64_t textureId = 0;
    RenderTextureDescriptor descriptor;
    bool depthFormat = false;
    GLuint color = 0;        // colour texture, or the depth texture of a depth format
    GLuint depthBuffer = 0;  // renderbuffer of its own depth
    GLuint resolved = 0;     // single-sampled copy of a multisampled target
    bool dirty = false;      // drawn into since it was last resolved
    bool Multisampled() const { return descriptor.msaaSamples > 1; }
    GLenum Binding() const { return Multisampled() ? GL_TEXTURE_2D_MULTISAMPLE : GL_TEXTURE_2D; }
};

// Textures for the shaders: image assets decoded and uploaded on first use (a missing or broken one
// is reported once and a checker stands in), render targets with their framebuffers, and the
// framebuffer that two attachments make.
class GlTextures {
public:
    GlTextures();
    ~GlTextures();
    GlTextures(const GlTextures&) = delete;
    GlTextures& operator=(const GlTextures&) = delete;

    // The texture of an image asset; the mipmap limit is the number of top levels left out.
    GLuint ImageAsset(const Texture2D& texture, int mipmapLimit);
    // Uploads decoded pixels (or the checker when `image` is null), kept under `key` until the key
    // is dropped.
    GLuint Upload(const std::string& key, const engine::Bitmap* image, FilterMode filter,
                  TextureWrapMode wrap);
    // The texture uploaded under `key`, or 0.
    GLuint Find(const std::string& key) const;
    // A one-byte-per-pixel coverage texture, uploaded again when `version` changes.
    GLuint Coverage(std::uint32_t key, int width, int height, const std::uint8_t* pixels,
                    std::uint64_t version);
    GLuint White() const { return _white; }
    GLuint Checker() const { return _checker; }
    // A texture the multisampled samplers read when nothing is bound.
    GLuint WhiteMultisample() const { return _whiteMultisample; }

    // The storage of a render texture, made (or remade, when its description changed) on first use.
    GlTarget& Target(const RenderTexture& texture);
    // A target that the backend owns (the frame), by description.
    void Make(GlTarget& target, const RenderTextureDescriptor& descriptor, FilterMode filter);
    void Free(GlTarget& target);
    // The single-sampled texture to sample: the target itself, or its copy resolved when drawn since.
    GLuint Sampled(GlTarget& target);
    // The framebuffer drawing into `color` (a depth format: depth only) with the depth of `depth`
    // (nullptr: the colour target's own).
    GLuint Framebuffer(GlTarget& color, GlTarget* depth);
    // Reports a broken image once.
    void Report(const std::string& key, const std::string& problem);

private:
    struct Uploaded {
        GLuint id = 0;
        std::uint64_t version = 0;
        int mipmapLimit = -1;
        int levels = 1;
    };
    struct FramebufferKey {
        GLuint color, depth, depthBuffer;
        friend bool operator==(const FramebufferKey&, const FramebufferKey&) = default;
    };
    struct FramebufferKeyHash {
        std::size_t operator()(const FramebufferKey& k) const {
            return (static_cast<std::size_t>(k.color) * 73856093u) ^
                   (static_cast<std::size_t>(k.depth) * 19349663u) ^
                   (static_cast<std::size_t>(k.depthBuffer) * 83492791u);
        }
    };

    void Resolve(GlTarget& target);
    void ForgetFramebuffers(GLuint texture);

    GLuint _white = 0;
    GLuint _checker = 0;
    GLuint _whiteMultisample = 0;
    GLuint _readFramebuffer = 0;
    GLuint _drawFramebuffer = 0;
    std::unordered_map<std::uint64_t, Uploaded> _images;  // by texture id
    std::unordered_map<std::string, Uploaded> _named;
    std::unordered_map<std::uint32_t, Uploaded> _coverage;
    std::unordered_map<std::uint64_t, GlTarget> _targets;  // by texture id
    std::unordered_map<FramebufferKey, GLuint, FramebufferKeyHash> _framebuffers;
    std::set<std::string> _reported;
};

}  // namespace gl_detail
}  // namespace engine
