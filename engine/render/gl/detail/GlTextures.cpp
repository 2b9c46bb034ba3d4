/*
 * Owns the GL textures and render targets: images, glyph coverage pages, and the colour and depth
 * storage of render textures. Images are cached by key or texture id, and one that cannot be
 * decoded is replaced by a shared checker. A render texture goes through Target, which creates or
 * recreates its storage, then through Framebuffer to be drawn into and Sampled to be read, where a
 * multisampled one is first resolved into a plain texture. Framebuffers are cached by the GL names
 * attached to them, so freeing a target must also drop the framebuffers that use it.
 */
#include "engine/render/gl/detail/GlTextures.h"

#include <algorithm>

#include "engine/core/Exceptions.h"
#include "engine/core/Log.h"
#include "engine/render/Bitmap.h"

namespace engine::gl_detail {
namespace {

// Point picks the nearest texel of the nearest mipmap level. Without mipmaps a mipmap filter could
// make the texture incomplete, so the plain filters are returned then.
GLint MinFilter(FilterMode filter, bool mipmaps) {
    if (filter == FilterMode::Point) return mipmaps ? GL_NEAREST_MIPMAP_NEAREST : GL_NEAREST;
    if (!mipmaps) return GL_LINEAR;
    return filter == FilterMode::Trilinear ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR_MIPMAP_NEAREST;
}

GLint Wrap(TextureWrapMode wrap) {
    switch (wrap) {
        case TextureWrapMode::Clamp:
            return GL_CLAMP_TO_EDGE;
        case TextureWrapMode::Mirror:
            return GL_MIRRORED_REPEAT;
        default:
            return GL_REPEAT;
    }
}

// Length of the full chain down to 1x1, as glGenerateMipmap makes it: 300x200 goes 300, 150, 75,
// 37, 18, 9, 4, 2, 1, which is 9 levels.
int LevelCount(int width, int height) {
    int levels = 1;
    for (int size = std::max(width, height); size > 1; size /= 2) ++levels;
    return levels;
}

bool IsDepthFormat(RenderTextureFormat format) {
    return format == RenderTextureFormat::Depth || format == RenderTextureFormat::Shadowmap;
}

GLenum DepthInternalFormat(int bits) {
    switch (bits) {
        case 16:
            return GL_DEPTH_COMPONENT16;
        case 32:
            return GL_DEPTH_COMPONENT32F;
        default:
            return GL_DEPTH_COMPONENT24;
    }
}

struct ColorFormat {
    GLenum internal, format, type;
};

ColorFormat ColorFormatOf(RenderTextureFormat format) {
    switch (format) {
        case RenderTextureFormat::ARGBHalf:
        case RenderTextureFormat::DefaultHDR:
            return {GL_RGBA16F, GL_RGBA, GL_HALF_FLOAT};
        case RenderTextureFormat::R8:
            return {GL_R8, GL_RED, GL_UNSIGNED_BYTE};
        default:
            return {GL_RGBA8, GL_RGBA, GL_UNSIGNED_BYTE};
    }
}

// Allocates one level with undefined contents and leaves the texture bound. Level 0 is declared
// the last, as no mipmaps are made.
void Storage2D(GLuint texture, GLenum internal, GLenum format, GLenum type, int width, int height,
               GLint filter) {
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(internal), width, height, 0, format, type, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
}

}  // namespace

GlTextures::GlTextures() {
    const std::uint8_t white[4] = {255, 255, 255, 255};
    glGenTextures(1, &_white);
    glBindTexture(GL_TEXTURE_2D, _white);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    // The default minifying filter wants mipmaps; with the single level here the texture would be
    // incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);

    // Magenta and black squares: plainly not the picture that was meant.
    engine::Bitmap checker;
    checker.width = checker.height = 8;
    checker.pixels.resize(8 * 8 * 4);
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            std::uint8_t* p = checker.At(x, y);
            // Squares of 4 pixels: (5, 2) gives 1 + 0, odd, so black; (5, 6) gives 1 + 1, even, so
            // magenta.
            const bool magenta = ((x / 4) + (y / 4)) % 2 == 0;
            p[0] = magenta ? 255 : 0;
            p[1] = 0;
            p[2] = magenta ? 255 : 0;
            p[3] = 255;
        }
    }
    // Upload files its result under a key; the entry is taken out again so that _checker alone
    // holds this texture.
    _checker = Upload("", &checker, FilterMode::Point, TextureWrapMode::Repeat);
    _named.erase("");

    glGenTextures(1, &_whiteMultisample);
    glBindTexture(GL_TEXTURE_2D_MULTISAMPLE, _whiteMultisample);
    glTexImage2DMultisample(GL_TEXTURE_2D_MULTISAMPLE, 1, GL_RGBA8, 1, 1, GL_TRUE);
    glBindTexture(GL_TEXTURE_2D_MULTISAMPLE, 0);
    // Scratch framebuffers for Resolve, which attaches its textures for one blit and detaches
    // them.
    glGenFramebuffers(1, &_readFramebuffer);
    glGenFramebuffers(1, &_drawFramebuffer);
}

GlTextures::~GlTextures() {
    for (auto& [key, framebuffer] : _framebuffers) glDeleteFramebuffers(1, &framebuffer);
    for (auto& [id, target] : _targets) Free(target);
    for (auto& [id, image] : _images) {
        // Failed images share the checker, so it is skipped here and deleted once below.
        if (image.id != _checker) glDeleteTextures(1, &image.id);
    }
    for (auto& [key, image] : _named) {
        if (image.id != _checker) glDeleteTextures(1, &image.id);
    }
    for (auto& [key, image] : _coverage) glDeleteTextures(1, &image.id);
    glDeleteTextures(1, &_white);
    glDeleteTextures(1, &_checker);
    glDeleteTextures(1, &_whiteMultisample);
    glDeleteFramebuffers(1, &_readFramebuffer);
    glDeleteFramebuffers(1, &_drawFramebuffer);
}

void GlTextures::Report(const std::string& key, const std::string& problem) {
    if (_reported.insert(key).second) Log::Error(problem + "; a checker stands in");
}

GLuint GlTextures::Upload(const std::string& key, const engine::Bitmap* image, FilterMode filter,
                          TextureWrapMode wrap) {
    // A missing image is filed as the checker, so Find returns a usable texture for the key rather
    // than 0.
    if (!image) {
        _named[key] = Uploaded{_checker, 0, -1, 1};
        return _checker;
    }
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image->width, image->height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image->pixels.data());
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, MinFilter(filter, true));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER,
                    filter == FilterMode::Point ? GL_NEAREST : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, Wrap(wrap));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, Wrap(wrap));
    _named[key] = Uploaded{id, 0, 0, LevelCount(image->width, image->height)};
    return id;
}

GLuint GlTextures::Find(const std::string& key) const {
    auto it = _named.find(key);
    return it == _named.end() ? 0 : it->second.id;
}

GLuint GlTextures::ImageAsset(const Texture2D& texture, int mipmapLimit) {
    auto it = _images.find(texture.Id());
    if (it == _images.end()) {
        // Stays in place when there are no bytes or decoding throws, and is cached below, so a
        // broken image is decoded once, not at every use.
        Uploaded uploaded{_checker, 0, -1, 1};
        // A stand-in without bytes was reported when it was made.
        if (!texture.Encoded().empty()) {
            try {
                const engine::Bitmap image = engine::Bitmap::Decode(texture.Encoded());
                // Upload files by key, so a temporary one is used and the record moved to _images.
                // Left in both maps, the texture would have two owners.
                const std::string key = "#image" + std::to_string(texture.Id());
                Upload(key, &image, texture.GetFilterMode(), texture.WrapMode());
                uploaded = _named[key];
                _named.erase(key);
            } catch (const Exception& e) {
                Report("Textures/" + texture.Name(), "Texture '" + texture.Name() + "': " + e.what());
            }
        }
        it = _images.emplace(texture.Id(), uploaded).first;
    }
    Uploaded& uploaded = it->second;
    // The checker is shared, so its base level is left alone. A fresh upload has limit 0, which is
    // GL's default base level, so limit 0 needs no call.
    if (uploaded.id != _checker && uploaded.mipmapLimit != mipmapLimit) {
        // The limit leaves out the largest levels: 1 samples at half size, 2 at a quarter.
        uploaded.mipmapLimit = mipmapLimit;
        // A 256x256 image has 9 levels: limit 2 starts sampling at 64x64, and limit 12 is clamped
        // to 8, the 1x1 level. The unclamped value is stored, so the same limit does not come here
        // again.
        glBindTexture(GL_TEXTURE_2D, uploaded.id);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_BASE_LEVEL,
                        std::clamp(mipmapLimit, 0, uploaded.levels - 1));
    }
    return uploaded.id;
}

// One byte per pixel, sent when the key is new or the version differs; changed pixels under an
// unchanged version are not seen. The size must stay the same for a key, since an update writes
// into the storage of the first call.
GLuint GlTextures::Coverage(std::uint32_t key, int width, int height, const std::uint8_t* pixels,
                            std::uint64_t version) {
    auto [it, added] = _coverage.try_emplace(key);
    Uploaded& uploaded = it->second;
    if (added) {
        glGenTextures(1, &uploaded.id);
        glBindTexture(GL_TEXTURE_2D, uploaded.id);
        // Rows are tightly packed: at the default alignment of 4, a row of 5 pixels would be read
        // as 8 bytes and the picture would shear.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, width, height, 0, GL_RED, GL_UNSIGNED_BYTE, pixels);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        uploaded.version = version;
    } else if (uploaded.version != version) {
        // Glyphs were added to the page: it is sent again whole.
        glBindTexture(GL_TEXTURE_2D, uploaded.id);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width, height, GL_RED, GL_UNSIGNED_BYTE, pixels);
        uploaded.version = version;
    }
    return uploaded.id;
}

// Creates the storage for a descriptor. It overwrites the names in the target without deleting
// them, so an existing target has to go through Free first. For a depth format the depth texture
// itself sits in `color`, with no renderbuffer.
void GlTextures::Make(GlTarget& target, const RenderTextureDescriptor& d, FilterMode filter) {
    target.descriptor = d;
    target.depthFormat = IsDepthFormat(d.colorFormat);
    target.dirty = false;
    const int samples = std::max(1, d.msaaSamples);
    const GLint glFilter = filter == FilterMode::Point ? GL_NEAREST : GL_LINEAR;
    glGenTextures(1, &target.color);
    if (target.depthFormat) {
        const GLenum internal = DepthInternalFormat(d.depthBufferBits);
        if (samples > 1) {
            glBindTexture(GL_TEXTURE_2D_MULTISAMPLE, target.color);
            glTexImage2DMultisample(GL_TEXTURE_2D_MULTISAMPLE, samples, internal, d.width, d.height, GL_TRUE);
        } else {
            // The type has to suit the internal format even without data: 32F goes with GL_FLOAT.
            Storage2D(target.color, internal, GL_DEPTH_COMPONENT,
                      internal == GL_DEPTH_COMPONENT32F ? GL_FLOAT : GL_UNSIGNED_INT, d.width, d.height,
                      glFilter);
        }
    } else {
        const ColorFormat format = ColorFormatOf(d.colorFormat);
        if (samples > 1) {
            glBindTexture(GL_TEXTURE_2D_MULTISAMPLE, target.color);
            glTexImage2DMultisample(GL_TEXTURE_2D_MULTISAMPLE, samples, format.internal, d.width, d.height,
                                    GL_TRUE);
        } else {
            Storage2D(target.color, format.internal, format.format, format.type, d.width, d.height, glFilter);
        }
        if (d.depthBufferBits > 0) {
            glGenRenderbuffers(1, &target.depthBuffer);
            glBindRenderbuffer(GL_RENDERBUFFER, target.depthBuffer);
            // 0 samples gives ordinary storage. The count has to equal the colour texture's, or
            // the framebuffer is incomplete.
            glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples > 1 ? samples : 0,
                                             DepthInternalFormat(d.depthBufferBits), d.width, d.height);
            glBindRenderbuffer(GL_RENDERBUFFER, 0);
        }
    }
    glBindTexture(GL_TEXTURE_2D_MULTISAMPLE, 0);
    glBindTexture(GL_TEXTURE_2D, 0);
}

// GL may hand out deleted names again, so a stale entry could match a new texture and return a
// framebuffer without it. Texture and renderbuffer names are counted separately; an entry that
// matches by chance is dropped too and just built again on its next use.
void GlTextures::ForgetFramebuffers(GLuint texture) {
    for (auto it = _framebuffers.begin(); it != _framebuffers.end();) {
        if (it->first.color == texture || it->first.depth == texture || it->first.depthBuffer == texture) {
            glDeleteFramebuffers(1, &it->second);
            it = _framebuffers.erase(it);
        } else {
            ++it;
        }
    }
}

void GlTextures::Free(GlTarget& target) {
    if (target.color != 0) {
        ForgetFramebuffers(target.color);
        glDeleteTextures(1, &target.color);
    }
    if (target.depthBuffer != 0) {
        ForgetFramebuffers(target.depthBuffer);
        glDeleteRenderbuffers(1, &target.depthBuffer);
    }
    if (target.resolved != 0) glDeleteTextures(1, &target.resolved);
    target.color = target.depthBuffer = target.resolved = 0;
}

GlTarget& GlTextures::Target(const RenderTexture& texture) {
    auto [it, added] = _targets.try_emplace(texture.Id());
    GlTarget& target = it->second;
    if (added || target.descriptor != texture.Descriptor()) {
        // Frees first because the new descriptor may want no depth buffer or resolved copy, and
        // the old ones would otherwise stay in the target.
        if (!added) Free(target);
        target.textureId = texture.Id();
        Make(target, texture.Descriptor(), texture.GetFilterMode());
    }
    return target;
}

void GlTextures::Resolve(GlTarget& target) {
    const RenderTextureDescriptor& d = target.descriptor;
    if (target.resolved == 0) {
        glGenTextures(1, &target.resolved);
        if (target.depthFormat) {
            const GLenum internal = DepthInternalFormat(d.depthBufferBits);
            Storage2D(target.resolved, internal, GL_DEPTH_COMPONENT,
                      internal == GL_DEPTH_COMPONENT32F ? GL_FLOAT : GL_UNSIGNED_INT, d.width, d.height,
                      GL_NEAREST);
        } else {
            const ColorFormat format = ColorFormatOf(d.colorFormat);
            Storage2D(target.resolved, format.internal, format.format, format.type, d.width, d.height,
                      GL_LINEAR);
        }
        glBindTexture(GL_TEXTURE_2D, 0);
    }
    // Both bindings are saved and put back below, so a resolve between draws does not redirect
    // them.
    GLint drawn = 0, read = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &drawn);
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &read);
    const GLenum attachment = target.depthFormat ? GL_DEPTH_ATTACHMENT : GL_COLOR_ATTACHMENT0;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _readFramebuffer);
    glFramebufferTexture2D(GL_READ_FRAMEBUFFER, attachment, GL_TEXTURE_2D_MULTISAMPLE, target.color, 0);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _drawFramebuffer);
    glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, attachment, GL_TEXTURE_2D, target.resolved, 0);
    // The draw and read buffers are state of the framebuffer, and the same two serve depth and
    // colour targets in turn, so both cases set them.
    if (target.depthFormat) {
        glDrawBuffer(GL_NONE);
        glReadBuffer(GL_NONE);
    } else {
        glDrawBuffer(GL_COLOR_ATTACHMENT0);
        glReadBuffer(GL_COLOR_ATTACHMENT0);
    }
    // Blitting from multisampled to single-sampled storage does the resolve; the sizes must be
    // equal, and depth allows only GL_NEAREST.
    glBlitFramebuffer(0, 0, d.width, d.height, 0, 0, d.width, d.height,
                      target.depthFormat ? GL_DEPTH_BUFFER_BIT : GL_COLOR_BUFFER_BIT, GL_NEAREST);
    // Detached, so the scratch framebuffers do not keep a texture alive after Free deletes it.
    glFramebufferTexture2D(GL_READ_FRAMEBUFFER, attachment, GL_TEXTURE_2D_MULTISAMPLE, 0, 0);
    glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, attachment, GL_TEXTURE_2D, 0, 0);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(read));
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, static_cast<GLuint>(drawn));
    target.dirty = false;
}

// A plain 2D sampler cannot read a multisample texture, so such a target gives its resolved copy,
// refreshed when dirty. Whoever draws into the target has to set dirty, or the older copy is
// returned.
GLuint GlTextures::Sampled(GlTarget& target) {
    if (!target.Multisampled()) return target.color;
    if (target.dirty || target.resolved == 0) Resolve(target);
    return target.resolved;
}

// A given depth target replaces the colour target's own depth buffer, which is then left out of
// the key. A new framebuffer is left bound, while a cached one is only returned, so callers must
// bind the result themselves.
GLuint GlTextures::Framebuffer(GlTarget& color, GlTarget* depth) {
    const FramebufferKey key{color.color, depth ? depth->color : 0u, depth ? 0u : color.depthBuffer};
    if (auto it = _framebuffers.find(key); it != _framebuffers.end()) return it->second;
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    if (color.depthFormat) {
        // A depth target drawn into as the colour target: its depth is what is written.
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, color.Binding(), color.color, 0);
        glDrawBuffer(GL_NONE);
        glReadBuffer(GL_NONE);
    } else {
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, color.Binding(), color.color, 0);
        if (depth) {
            glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, depth->Binding(), depth->color, 0);
        } else if (color.depthBuffer != 0) {
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER,
                                      color.depthBuffer);
        }
    }
    // An incomplete framebuffer is cached like a complete one, so the check runs once per cached
    // combination.
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    if (status != GL_FRAMEBUFFER_COMPLETE &&
        _reported.insert("#framebuffer" + std::to_string(framebuffer)).second) {
        Log::Error("A render target cannot be drawn into (framebuffer status " + std::to_string(status) +
                   ")");
    }
    _framebuffers.emplace(key, framebuffer);
    return framebuffer;
}

}  // namespace engine::gl_detail
