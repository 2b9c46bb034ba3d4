/*
 * Opens an SDL window with an OpenGL 3.3 core context and turns SDL events into input events,
 * pause notices and quit requests. In a frame, PumpEvents applies changed settings, drains the
 * event queue and holds the loop while the window is out of focus and may not run in the
 * background; Present swaps the buffers, clears the next one and paces the frame. Both work on
 * Impl and on a process-wide flag that Xlib's error handlers raise when the display goes away.
 * After that no more events are polled and nothing is shown, and the loop is asked to quit.
 */
#include "engine/platform/Window.h"

#define SDL_MAIN_HANDLED
#include <SDL2/SDL.h>
// Without Xlib's header and its macros: the display is read from the union's first bytes below.
#undef SDL_VIDEO_DRIVER_X11
#include <SDL2/SDL_syswm.h>
#include <dlfcn.h>

#include <cstring>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <vector>

#include "engine/core/Exceptions.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/FramePacer.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "engine/platform/StopSignals.h"

namespace engine {
namespace {

// Written out because no OpenGL header is included; the functions that take these values are
// looked up at run time.
constexpr unsigned kColorBufferBit = 0x4000;
constexpr unsigned kDepthBufferBit = 0x0100;
constexpr unsigned kStencilBufferBit = 0x0400;
constexpr float kDefaultDpi = 96;

constexpr unsigned kVersion = 0x1F02;

using GlClear = void (*)(unsigned mask);
using GlGetString = const unsigned char* (*)(unsigned name);
using GlClearColor = void (*)(float r, float g, float b, float a);
using GlViewport = void (*)(int x, int y, int width, int height);

PointerButton ButtonOf(std::uint8_t sdlButton) {
    switch (sdlButton) {
        case SDL_BUTTON_LEFT:
            return PointerButton::Left;
        case SDL_BUTTON_MIDDLE:
            return PointerButton::Middle;
        case SDL_BUTTON_RIGHT:
            return PointerButton::Right;
        case SDL_BUTTON_X1:
            return PointerButton::Back;
        case SDL_BUTTON_X2:
            return PointerButton::Forward;
        default:
            return PointerButton::None;
    }
}

// Key codes without the scancode bit are already the character or control code that Key uses, so
// they pass through: 'a' stays 97. The others have no character and are mapped one by one, except
// F1 to F12, which are consecutive in both sets: F3 gives Key::F1 + 2.
std::int32_t KeyOf(SDL_Keycode code) {
    if ((code & SDLK_SCANCODE_MASK) == 0) return static_cast<std::int32_t>(code);
    if (code >= SDLK_F1 && code <= SDLK_F12) return Key::F1 + (code - SDLK_F1);
    switch (code) {
        case SDLK_LEFT:
            return Key::Left;
        case SDLK_RIGHT:
            return Key::Right;
        case SDLK_UP:
            return Key::Up;
        case SDLK_DOWN:
            return Key::Down;
        case SDLK_HOME:
            return Key::Home;
        case SDLK_END:
            return Key::End;
        case SDLK_PAGEUP:
            return Key::PageUp;
        case SDLK_PAGEDOWN:
            return Key::PageDown;
        case SDLK_INSERT:
            return Key::Insert;
        case SDLK_LSHIFT:
            return Key::LeftShift;
        case SDLK_RSHIFT:
            return Key::RightShift;
        case SDLK_LCTRL:
            return Key::LeftControl;
        case SDLK_RCTRL:
            return Key::RightControl;
        case SDLK_LALT:
            return Key::LeftAlt;
        case SDLK_RALT:
            return Key::RightAlt;
        case SDLK_AC_BACK:
            return Key::Escape;
        default:
            return Key::Unknown;
    }
}

// The OpenGL version a plain context of the window gets, for the message when 3.3 core cannot be had.
std::string OfferedGlVersion(SDL_Window* window) {
    // Drops the 3.3 core request made by the constructor, so that the driver may offer whatever it
    // has.
    SDL_GL_ResetAttributes();
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (context == nullptr) return "none";
    std::string version = "unknown";
    if (auto getString = reinterpret_cast<GlGetString>(SDL_GL_GetProcAddress("glGetString"))) {
        // The text is copied while the context that supplied it still exists.
        if (const unsigned char* text = getString(kVersion)) version = reinterpret_cast<const char*>(text);
    }
    SDL_GL_DeleteContext(context);
    return version;
}

// Set by Xlib's handlers when the connection to the X server is gone.
std::atomic<bool> g_displayLost{false};

int OnXIoError(void*) {
    g_displayLost = true;
    return 0;
}

// Xlib would end the process after an I/O error; returning instead lets the game save and end as when
// its window is closed. Later requests on the dead connection return at once.
void OnXIoErrorExit(void*, void*) {
    g_displayLost = true;
}

// The handlers of the Xlib the video layer loaded (looked up at run time: the video layer loads it
// itself, and Xlib before 1.7 cannot be told not to exit).
void WatchXConnection(SDL_Window* window) {
    SDL_SysWMinfo info;
    // SDL uses this version to tell which layout of the struct the caller was built with, so it
    // must be filled in before the query.
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) return;
    // The X11 member of the union starts with the Display pointer.
    void* display = nullptr;
    std::memcpy(&display, &info.info, sizeof(display));
    if (display == nullptr) return;
    // RTLD_NOLOAD gives a handle only to a library that is already in the process, so a second
    // Xlib is never pulled in just to set handlers on it.
    void* xlib = dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);
    if (xlib == nullptr) return;
    using SetIoErrorHandler = int (*(*)(int (*)(void*)))(void*);
    using SetIoErrorExitHandler = void (*)(void*, void (*)(void*, void*), void*);
    const auto setExit = reinterpret_cast<SetIoErrorExitHandler>(dlsym(xlib, "XSetIOErrorExitHandler"));
    const auto setHandler = reinterpret_cast<SetIoErrorHandler>(dlsym(xlib, "XSetIOErrorHandler"));
    // Both or neither: after the first handler returns, Xlib calls the exit handler, whose default
    // ends the process.
    if (setExit != nullptr && setHandler != nullptr) {
        setHandler(&OnXIoError);
        setExit(display, &OnXIoErrorExit, nullptr);
    }
    // Gives back only the reference taken by dlopen; the video layer holds its own, so the library
    // and the handlers stay in place.
    dlclose(xlib);
}

[[noreturn]] void ThrowNoWindow(const char* step) {
    throw InvalidOperationException(std::string("Could not open a window (") + step + ": " + SDL_GetError() +
                                    "). Without a display, run with --headless.");
}

}  // namespace

// The window's state, shared by the event, settings and drawing steps. The loop, application and
// screen are borrowed and must outlive it; listeners are not owned either and have to stay alive
// until they are removed.
struct Window::Impl {
    FrameLoop& loop;
    Application& application;
    Screen& screen;
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    GlClear clear = nullptr;
    GlClearColor clearColor = nullptr;
    GlViewport viewport = nullptr;
    std::vector<IPlatformInputListener*> listeners;
    bool paused = false;
    bool focused = true;
    // Raised once LoseDisplay has warned and asked to quit, whereas g_displayLost is the bare
    // notice from Xlib.
    bool displayLost = false;
    // This and the next field hold the values last applied; ApplySettings compares against them
    // and calls SDL only on a change.
    int appliedSleepTimeout = Application::SystemSetting;
    int appliedFrameRate = 0;
    FramePacer pacer;

    Impl(FrameLoop& l, Application& a, Screen& s) : loop(l), application(a), screen(s) {}

    void SetPaused(bool value) {
        // Several events can report the same change, such as the two for entering the background;
        // the application hears of it once.
        if (paused == value) return;
        paused = value;
        application.RaisePause(value);
    }

    // Window points to drawable pixels (they differ on high-density displays).
    float PixelScale() const {
        int points = 0, pixels = 0, unused = 0;
        SDL_GetWindowSize(window, &points, &unused);
        SDL_GL_GetDrawableSize(window, &pixels, &unused);
        // 540 points on 1080 drawable pixels give 2. The width alone decides, and the result
        // serves both axes. A width of 0 gives 1 instead of a division by zero.
        return points > 0 ? static_cast<float>(pixels) / static_cast<float>(points) : 1.0f;
    }

    void UpdateScreen() {
        int width = 0, height = 0;
        // Asked for in drawable pixels, not window points, because Screen's native size is in
        // pixels and the viewport is set from it.
        SDL_GL_GetDrawableSize(window, &width, &height);
        screen.SetSize(width, height);
    }

    struct Point {
        float x, y;
    };

    // Window points to the screen's pixels: drawable pixels, then the set resolution's.
    Point ToScreen(float x, float y) const {
        // With 540 points on 1080 native pixels and a set resolution 720 wide, x = 100 becomes 100
        // * 2 * 720 / 1080, about 133.3. Without a set resolution the second factor is 1.
        const float scale = PixelScale();
        const float sx = screen.NativeWidth() > 0
                             ? static_cast<float>(screen.Width()) / static_cast<float>(screen.NativeWidth())
                             : 1.0f;
        const float sy = screen.NativeHeight() > 0
                             ? static_cast<float>(screen.Height()) / static_cast<float>(screen.NativeHeight())
                             : 1.0f;
        return {x * scale * sx, y * scale * sy};
    }

    void Send(const PlatformInputEvent& event) {
        // A snapshot: a listener may remove itself while it handles the event.
        const std::vector<IPlatformInputListener*> targets = listeners;
        for (IPlatformInputListener* listener : targets) {
            // A listener removed by another one during this event may already be destroyed, so the
            // live list is checked before each call. One added meanwhile gets its first event next
            // time.
            if (std::find(listeners.begin(), listeners.end(), listener) == listeners.end()) continue;
            // Caught for each listener, so that one failing does not keep the event from the rest.
            try {
                listener->OnPlatformInput(event);
            } catch (const std::exception& e) {
                Log::Exception(e);
            }
        }
    }

    // Events about the program or the window are dealt with in the switch and return; only cases
    // that fill in input break out of it and reach Send.
    void Handle(const SDL_Event& e) {
        PlatformInputEvent input;
        switch (e.type) {
            case SDL_QUIT:
            case SDL_APP_TERMINATING:
                loop.RequestQuit(0);
                return;
            case SDL_APP_LOWMEMORY:
                application.RaiseLowMemory();
                return;
            case SDL_APP_WILLENTERBACKGROUND:
            case SDL_APP_DIDENTERBACKGROUND:
                SetPaused(true);
                return;
            case SDL_APP_DIDENTERFOREGROUND:
                SetPaused(false);
                return;
            case SDL_WINDOWEVENT:
                // Minimizing pauses the application, while losing the focus only lowers a flag
                // that PumpEvents reads after draining the queue.
                if (e.window.event == SDL_WINDOWEVENT_MINIMIZED)
                    SetPaused(true);
                else if (e.window.event == SDL_WINDOWEVENT_RESTORED)
                    SetPaused(false);
                else if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
                    UpdateScreen();
                else if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
                    focused = false;
                else if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED)
                    focused = true;
                return;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: {
                if (e.button.which == SDL_TOUCH_MOUSEID) return;  // the touch events carry it
                input.type = e.type == SDL_MOUSEBUTTONDOWN ? PlatformInputType::PointerDown
                                                           : PlatformInputType::PointerUp;
                input.button = ButtonOf(e.button.button);
                const Point at = ToScreen(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
                input.x = at.x;
                input.y = at.y;
                break;
            }
            case SDL_MOUSEMOTION: {
                if (e.motion.which == SDL_TOUCH_MOUSEID) return;
                input.type = PlatformInputType::PointerMove;
                const Point at = ToScreen(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
                // A movement can go through the same conversion as a position because ToScreen
                // only multiplies and adds no offset.
                const Point delta =
                    ToScreen(static_cast<float>(e.motion.xrel), static_cast<float>(e.motion.yrel));
                input.x = at.x;
                input.y = at.y;
                input.deltaX = delta.x;
                input.deltaY = delta.y;
                break;
            }
            case SDL_MOUSEWHEEL: {
                if (e.wheel.which == SDL_TOUCH_MOUSEID) return;
                int x = 0, y = 0;
                // The wheel event's own x and y are scroll amounts, so the pointer's position is
                // asked for separately.
                SDL_GetMouseState(&x, &y);
                input.type = PlatformInputType::Wheel;
                const Point at = ToScreen(static_cast<float>(x), static_cast<float>(y));
                input.x = at.x;
                input.y = at.y;
                // Wheel steps are not pixels and stay unscaled; the precise values keep the
                // fractions that smooth wheels and touchpads report.
                input.deltaX = e.wheel.preciseX;
                input.deltaY = e.wheel.preciseY;
                break;
            }
            case SDL_FINGERDOWN:
            case SDL_FINGERUP:
            case SDL_FINGERMOTION:
                input.type = e.type == SDL_FINGERDOWN ? PlatformInputType::TouchDown
                             : e.type == SDL_FINGERUP ? PlatformInputType::TouchUp
                                                      : PlatformInputType::TouchMove;
                input.fingerId = static_cast<std::int64_t>(e.tfinger.fingerId);
                // Touch positions come as fractions from 0 to 1, so they are multiplied by the
                // drawn resolution directly instead of going through ToScreen: 0.5 on a width of
                // 1080 is 540.
                input.x = e.tfinger.x * static_cast<float>(screen.Width());
                input.y = e.tfinger.y * static_cast<float>(screen.Height());
                input.deltaX = e.tfinger.dx * static_cast<float>(screen.Width());
                input.deltaY = e.tfinger.dy * static_cast<float>(screen.Height());
                input.pressure = e.tfinger.pressure;
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                input.type = e.type == SDL_KEYDOWN ? PlatformInputType::KeyDown : PlatformInputType::KeyUp;
                input.key = KeyOf(e.key.keysym.sym);
                input.repeat = e.key.repeat != 0;
                break;
            default:
                return;
        }
        Send(input);
    }

    void ApplySettings() {
        if (application.SleepTimeout() != appliedSleepTimeout) {
            appliedSleepTimeout = application.SleepTimeout();
            if (appliedSleepTimeout == Application::NeverSleep)
                SDL_DisableScreenSaver();
            else
                SDL_EnableScreenSaver();
        }
        // An explicit rate turns display sync off, as otherwise the swap and the pacer would both
        // wait. For the default, -1 asks for adaptive sync, which shows a late frame at once; a
        // driver may refuse it, and then ordinary sync is set with 1.
        if (application.TargetFrameRate() != appliedFrameRate) {
            appliedFrameRate = application.TargetFrameRate();
            // Display sync paces the platform default; an explicit rate is paced by sleeping.
            if (appliedFrameRate > 0)
                SDL_GL_SetSwapInterval(0);
            else if (SDL_GL_SetSwapInterval(-1) != 0)
                SDL_GL_SetSwapInterval(1);
            pacer.Reset();
        }
    }

    void ClearBackBuffer() {
        // These pointers come from run-time lookups that can yield null; clearing is then left
        // out.
        if (clear == nullptr || clearColor == nullptr || viewport == nullptr) return;
        // The native size is used because the back buffer has the window's pixels, whatever
        // resolution is set for drawing.
        viewport(0, 0, screen.NativeWidth(), screen.NativeHeight());
        clearColor(0, 0, 0, 1);
        clear(kColorBufferBit | kDepthBufferBit | kStencilBufferBit);
    }

    void Pace() {
        // Without an explicit rate the timing is left to the buffer swap, so nothing sleeps here.
        if (appliedFrameRate > 0) pacer.Wait(appliedFrameRate);
    }

    // The X server went away: as when the window is closed, the game saves and ends.
    void LoseDisplay() {
        // PumpEvents and Present both lead here, and Present does so on every later frame; the
        // warning and the quit request are made once.
        if (displayLost) return;
        displayLost = true;
        Log::Warning("The display is gone: saving and ending as when the window closes");
        loop.RequestQuit(0);
    }
};

// The order of the steps matters: hints come before SDL starts, OpenGL attributes before the
// window and context are created, and the function lookups after that. Each failure releases what
// was opened so far before it throws, because the destructor does not run for an object whose
// constructor threw.
Window::Window(const WindowOptions& options, FrameLoop& loop, Application& application, Screen& screen)
    : _impl(std::make_unique<Impl>(loop, application, screen)) {
    // With SDL_MAIN_HANDLED the program keeps its own main, so SDL must be told that its start-up
    // is taken care of.
    SDL_SetMainReady();
    // The program ends on SIGINT and SIGTERM itself (StopSignals), the same way headless and in a window.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Without a Wayland display, trying Wayland only prints third-party complaints before X11 is used.
    if (std::getenv("SDL_VIDEODRIVER") == nullptr && std::getenv("WAYLAND_DISPLAY") == nullptr)
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) ThrowNoWindow("no video device");
    // Without a display the video layer falls back to drivers that show nothing; a window nobody can see
    // is a failure unless that driver was asked for (SDL_VIDEODRIVER, as tests do).
    const std::string driver = SDL_GetCurrentVideoDriver() != nullptr ? SDL_GetCurrentVideoDriver() : "";
    if ((driver == "offscreen" || driver == "dummy") && std::getenv("SDL_VIDEODRIVER") == nullptr) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        throw InvalidOperationException(
            "Could not open a window: no display found (DISPLAY and WAYLAND_DISPLAY are "
            "not set). Without a display, run with --headless.");
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    Impl& w = *_impl;
    w.window =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                         options.height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (w.window == nullptr) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        ThrowNoWindow("no window");
    }
    w.context = SDL_GL_CreateContext(w.window);
    if (w.context == nullptr) {
        // Saved first, because the SDL calls in OfferedGlVersion can replace the error text. That
        // function also needs the window, which is therefore destroyed only after it.
        const std::string reason = SDL_GetError();
        const std::string offered = OfferedGlVersion(w.window);
        SDL_DestroyWindow(w.window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        throw InvalidOperationException(
            "Could not open a window: OpenGL 3.3 core is needed, this display offers "
            "OpenGL " +
            offered + " (" + reason + "). Without a display, run with --headless.");
    }
    // Creating the context also made it current, which these lookups rely on.
    w.clear = reinterpret_cast<GlClear>(SDL_GL_GetProcAddress("glClear"));
    w.clearColor = reinterpret_cast<GlClearColor>(SDL_GL_GetProcAddress("glClearColor"));
    w.viewport = reinterpret_cast<GlViewport>(SDL_GL_GetProcAddress("glViewport"));
    float dpi = kDefaultDpi;
    // SetDpi ignores 0 and would keep the earlier density, so a failed or empty answer is replaced
    // by the default here.
    if (SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(w.window), &dpi, nullptr, nullptr) != 0 || dpi <= 0)
        dpi = kDefaultDpi;
    screen.SetDpi(dpi);
    // The flag belongs to the process and may still be up from an earlier window. It is lowered
    // before the handlers are set, so that a loss noticed from then on is not wiped out.
    g_displayLost = false;
    WatchXConnection(w.window);
    // Has to come before ClearBackBuffer and the log line, which both use the native size read
    // here.
    w.UpdateScreen();
    w.ApplySettings();
    w.ClearBackBuffer();
    Log::Info("Window " + std::to_string(screen.NativeWidth()) + "x" + std::to_string(screen.NativeHeight()) +
              " opened (" + SDL_GetCurrentVideoDriver() + ")");
}

Window::~Window() {
    // Nothing is left to release on a connection that is gone, and asking would only fail.
    if (DisplayLost()) return;
    // Released in reverse order of creation: the context, then its window, then the video
    // subsystem.
    SDL_GL_DeleteContext(_impl->context);
    SDL_DestroyWindow(_impl->window);
    // Takes back a disabled screen saver that ApplySettings may have left behind.
    SDL_EnableScreenSaver();
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void Window::PumpEvents() {
    Impl& w = *_impl;
    if (w.displayLost) return;
    // Done before the wait for the focus below, so a setting changed in the last frame takes
    // effect even if this call then blocks.
    w.ApplySettings();
    // The loop tests g_displayLost before every poll, since handling the previous event may have
    // run into the dead connection.
    SDL_Event event;
    while (!g_displayLost && SDL_PollEvent(&event) != 0) w.Handle(event);
    // Out of focus and not to run in the background: no frame until the focus is back (or a quit).
    while (!w.focused && !w.application.RunInBackground() && !w.loop.QuitRequested() && !g_displayLost &&
           StopSignals::Received() == 0) {
        // The limit of 100 ms lets the conditions be tested again when no event comes, so a stop
        // signal, which is no SDL event here, ends the wait within about a tenth of a second.
        // Events are still handled, as the returning focus and a quit arrive through them.
        if (SDL_WaitEventTimeout(&event, 100) != 0) w.Handle(event);
    }
    // Xlib's handlers only raise the flag; the log entry and the quit request are made here,
    // outside Xlib's call.
    if (g_displayLost) w.LoseDisplay();
}

bool Window::DisplayLost() const {
    // The connection can fail between two pumps, before LoseDisplay has run, so either flag
    // counts.
    return _impl->displayLost || g_displayLost;
}

void Window::Present() {
    Impl& w = *_impl;
    if (DisplayLost()) {
        // The pictures have nowhere to go; the frames go on until the game has saved.
        w.LoseDisplay();
        w.Pace();
        return;
    }
    SDL_GL_SwapWindow(w.window);
    // The back buffer's content is undefined after a swap, so the next frame would otherwise start
    // from leftovers.
    w.ClearBackBuffer();
    // The sleep comes after the swap, so that it does not delay the finished picture.
    w.Pace();
}

void Window::AddInputListener(IPlatformInputListener* listener) {
    // Adding a listener twice has no effect: it gets each event once, and one removal is enough.
    if (std::find(_impl->listeners.begin(), _impl->listeners.end(), listener) == _impl->listeners.end()) {
        _impl->listeners.push_back(listener);
    }
}

void Window::RemoveInputListener(IPlatformInputListener* listener) {
    // A listener that was never added is ignored. This may be called from within OnPlatformInput,
    // because Send walks a copy of the list.
    std::erase(_impl->listeners, listener);
}

void* Window::GetProcAddress(const char* name) const {
    // A non-null result does not prove that the function is supported, since some drivers return a
    // pointer for any name; callers need to check the version or extension as well.
    return SDL_GL_GetProcAddress(name);
}

}  // namespace engine
