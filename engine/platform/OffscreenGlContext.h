#pragma once

#include <memory>
#include <string>

namespace engine {

// An OpenGL 3.3 core context without a window, made through EGL's surfaceless platform, for drawing
// headless (screenshots, image tests). It is current on the thread that made it for as long as it
// lives; the default framebuffer has no pixels, so drawing goes into framebuffer objects. Main thread.
class OffscreenGlContext {
public:
    // Desktop OpenGL 3.3 core, or OpenGL ES 3.0 (what phones have: for checking shaders against it).
    enum class Api { DesktopCore33, Es30 };

    // Throws InvalidOperationException naming what is missing: EGL itself, its surfaceless platform, or
    // a context of that API (with the version a plain context gets).
    explicit OffscreenGlContext(Api api = Api::DesktopCore33);
    ~OffscreenGlContext();
    OffscreenGlContext(const OffscreenGlContext&) = delete;
    OffscreenGlContext& operator=(const OffscreenGlContext&) = delete;

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

}  // namespace engine
