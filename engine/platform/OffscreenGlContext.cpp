/*
 * Makes an OpenGL context current without a window or surface, through EGL's surfaceless platform.
 * The constructor checks for each thing before the call that relies on it: the library, the client
 * extensions, the display, its extensions, then the context. The handles live in Impl, so when a
 * step throws, the destruction of _impl undoes what had been reached.
 */
#include "engine/platform/OffscreenGlContext.h"

#include <epoxy/egl.h>
#include <epoxy/gl.h>

#include <cstdio>

#include "engine/core/Exceptions.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// Call it directly after the failed step: eglGetError gives the result of this thread's latest EGL
// call and resets it. An uninitialised display, for example, reads "failed with EGL error 0x3001".
std::string ErrorText(const char* step) {
    char code[16];
    std::snprintf(code, sizeof code, "0x%04X", static_cast<unsigned>(eglGetError()));
    return std::string(step) + " failed with EGL error " + code;
}

}  // namespace

// The two "no" values mark what was never obtained, and the destructor skips those parts.
struct OffscreenGlContext::Impl {
    EGLDisplay display = EGL_NO_DISPLAY;
    EGLContext context = EGL_NO_CONTEXT;

    ~Impl() {
        if (display == EGL_NO_DISPLAY) return;
        // The context is released first because EGL only postpones the destruction of a context
        // that is still current.
        eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        if (context != EGL_NO_CONTEXT) eglDestroyContext(display, context);
        // The display stays initialised: the next context reuses it, and Mesa's driver stays loaded
        // until exit, so the leak checker can still name the driver's own allocations.
        eglReleaseThread();
    }

    // The version of a context made without asking for one, for the message when 3.3 core cannot be had.
    std::string OfferedVersion() {
        // The list asks for no version, but the API bound by eglBindAPI still applies, so an Es30
        // request probes OpenGL ES. The result is "none" when even this context fails, and
        // "unknown" when it cannot be made current or gives no version text.
        const EGLint plain[] = {EGL_NONE};
        EGLContext probe = eglCreateContext(display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, plain);
        if (probe == EGL_NO_CONTEXT) return "none";
        std::string version = "unknown";
        if (eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, probe)) {
            // Copied into the string while the probe is current, since the text belongs to the
            // context.
            if (const GLubyte* text = glGetString(GL_VERSION)) version = reinterpret_cast<const char*>(text);
            eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        }
        eglDestroyContext(display, probe);
        return version;
    }
};

OffscreenGlContext::OffscreenGlContext(Api api) : _impl(std::make_unique<Impl>()) {
    // Without libEGL every EGL call would end the process.
    if (!epoxy_has_egl())
        throw InvalidOperationException("Cannot draw without a window: EGL is not installed (libEGL.so.1)");
    Impl& c = *_impl;
    // Client extensions: asked of no display, before there is one.
    if (!epoxy_has_egl_extension(EGL_NO_DISPLAY, "EGL_EXT_platform_base") ||
        !epoxy_has_egl_extension(EGL_NO_DISPLAY, "EGL_MESA_platform_surfaceless"))
        throw InvalidOperationException("Cannot draw without a window: EGL has no surfaceless platform");
    c.display = eglGetPlatformDisplayEXT(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    if (c.display == EGL_NO_DISPLAY)
        throw InvalidOperationException("Cannot draw without a window: EGL has no surfaceless platform");
    EGLint major = 0, minor = 0;
    if (!eglInitialize(c.display, &major, &minor)) {
        // Makes ~Impl return early, as this display was never initialised. No EGL call is made in
        // between, so ErrorText still reads the error of eglInitialize.
        c.display = EGL_NO_DISPLAY;
        throw InvalidOperationException("Cannot draw without a window: " + ErrorText("eglInitialize"));
    }
    if (!epoxy_has_egl_extension(c.display, "EGL_KHR_surfaceless_context") ||
        !epoxy_has_egl_extension(c.display, "EGL_KHR_no_config_context"))
        throw InvalidOperationException(
            "Cannot draw without a window: EGL cannot make a context without a surface");
    const bool es = api == Api::Es30;
    // eglCreateContext makes a context of the API bound on this thread, so this has to precede
    // both the real context and the probe.
    if (!eglBindAPI(es ? EGL_OPENGL_ES_API : EGL_OPENGL_API))
        throw InvalidOperationException("Cannot draw without a window: " + ErrorText("eglBindAPI"));
    const EGLint desktop[] = {EGL_CONTEXT_MAJOR_VERSION,
                              3,
                              EGL_CONTEXT_MINOR_VERSION,
                              3,
                              EGL_CONTEXT_OPENGL_PROFILE_MASK,
                              EGL_CONTEXT_OPENGL_CORE_PROFILE_BIT,
                              EGL_NONE};
    // The profile mask belongs to desktop OpenGL, so this list goes without it.
    const EGLint mobile[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 0, EGL_NONE};
    c.context = eglCreateContext(c.display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, es ? mobile : desktop);
    if (c.context == EGL_NO_CONTEXT) {
        throw InvalidOperationException(std::string("Cannot draw without a window: OpenGL ") +
                                        (es ? "ES 3.0" : "3.3 core") + " is needed, EGL offers OpenGL " +
                                        c.OfferedVersion());
    }
    if (!eglMakeCurrent(c.display, EGL_NO_SURFACE, EGL_NO_SURFACE, c.context))
        throw InvalidOperationException("Cannot draw without a window: " + ErrorText("eglMakeCurrent"));
    // glGetString needs a current context, hence the log only after eglMakeCurrent.
    Log::Info(std::string("Offscreen OpenGL ") + reinterpret_cast<const char*>(glGetString(GL_VERSION)) +
              " (" + reinterpret_cast<const char*>(glGetString(GL_RENDERER)) + ")");
}

// Defined here because unique_ptr needs the complete Impl to delete it.
OffscreenGlContext::~OffscreenGlContext() = default;

}  // namespace engine
