#pragma once

#include <memory>
#include <string>

#include "engine/platform/PlatformInput.h"

namespace engine {

class Application;
class FrameLoop;
class Screen;

struct WindowOptions {
    std::string title = "game";
    int width = 540;
    int height = 960;
};

// The desktop window with its OpenGL 3.3 core context. Window events become application notifications
// (closing asks the loop to quit; minimising or the app going to the background pauses, restoring
// resumes; low memory), raw input goes to the listeners, and the screen's size follows the window.
// Losing the display (the X server's connection gone) asks the loop to quit as closing does, instead
// of ending the process; from then on nothing is shown or read. Main thread only.
class Window {
public:
    // Throws InvalidOperationException naming the reason when no window or context can be created (no
    // display, no OpenGL 3.3).
    Window(const WindowOptions& options, FrameLoop& loop, Application& application, Screen& screen);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Handles every pending window event. Called at FrameStage::PlatformEvents.
    void PumpEvents();
    // Shows the frame drawn, clears the next one and waits as long as the target frame rate asks. Called
    // at the end of FrameStage::Render.
    void Present();
    // The connection to the display is gone.
    bool DisplayLost() const;

    // Listeners are not owned; remove one before it is destroyed.
    void AddInputListener(IPlatformInputListener* listener);
    void RemoveInputListener(IPlatformInputListener* listener);

    // The OpenGL function of that name for the renderer, or nullptr.
    void* GetProcAddress(const char* name) const;

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

}  // namespace engine
