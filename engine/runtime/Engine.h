#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/FrameLoop.h"
#include "engine/core/TimeSpan.h"
#include "engine/platform/Device.h"

namespace engine {

class ContainerSystem;
class MainThreadDispatcher;
class Platform;
class TaskScheduler;
class SceneSystem;
class AssetRegistry;
class AudioSystem;
class UiSystem;
class TweenSystem;
class AnimationSystem;
class InputSystem;
class RenderSystem;
class PhysicsWorld;
class NavigationSystem;
class WebRequestSystem;
class OffscreenGlContext;
class GlRenderBackend;
class ManualClock;

struct EngineOptions {
    // Headless: fixed frame time, null renderer and audio, input from a script.
    bool headless = true;
    // Headless, but drawn with OpenGL into an offscreen frame (EGL) that can be captured; throws at
    // construction when no such context can be made.
    bool drawOffscreen = false;
    // The screen of a headless run, or the window's size; 0: the default (1080 x 1920 headless, 540 x 960
    // for a window).
    int screenWidth = 0;
    int screenHeight = 0;
    double frameTime = 1.0 / 60.0;
    double fixedDeltaTime = 0.02;
    // The persistent data folder, created when missing; empty: the XDG data home's folder named after
    // applicationName.
    std::filesystem::path dataFolder;
    std::string applicationName = "game";
    // The window's title; empty: applicationName.
    std::string title;
    std::string version = "0.1.0";
    std::filesystem::path contentFolder;
    // Settles a disagreement of the device identifier's file and its copy (engine::Device).
    IdentifierCheck identifierCheck;
    // A scripted or limited headless run's wall clock starts this far ahead of the device's (the
    // monotonic clock is not moved), as if the device had been left that long.
    TimeSpan clockAhead;
};

// How long Engine::Run goes on: a number of frames, seconds of game time at the frame time (the same
// number of frames in a window as headless), or until quit. With both, the smaller.
struct RunLimit {
    std::optional<std::int64_t> frames;
    std::optional<double> seconds;
    // An input script plays the run and ends it: headless, it runs as a limited run does.
    bool scripted = false;

    // The frames the limit allows at `frameTime`; none without a limit.
    std::optional<std::int64_t> FrameCount(double frameTime) const;
};

// The engine of one process: the frame loop and every facility that hooks into it. Facilities are
// created in dependency order and destroyed in reverse.
class Engine {
public:
    explicit Engine(EngineOptions options);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static Engine* TryCurrent();

    const EngineOptions& Options() const { return _options; }
    FrameLoop& Loop() { return *_loop; }
    SceneSystem& Scenes() { return *_scenes; }
    Platform& GetPlatform() { return *_platform; }
    AssetRegistry& Assets() { return *_assets; }
    AudioSystem& Audio() { return *_audio; }
    UiSystem& Ui() { return *_ui; }
    TweenSystem& Tweens() { return *_tweens; }
    AnimationSystem& Animation() { return *_animation; }
    InputSystem& Input() { return *_input; }
    RenderSystem& Render() { return *_render; }
    PhysicsWorld& Physics() { return *_physics; }
    NavigationSystem& Navigation() { return *_navigation; }

    // The OpenGL backend when drawing with one (a window, or offscreen), else nullptr.
    GlRenderBackend* Gpu() { return _gpu; }

    void RunFrame();
    // Runs frames until the limit is reached, quit is requested or a stop signal arrives (StopSignals,
    // logged as "Stopped by SIGTERM"); returns the exit code. Headless without a limit or a script,
    // frames are paced to the application's target frame rate (else 1 / frameTime). Headless with one,
    // frames run as fast as they can and each ends once the background work it started (the thread
    // pool's jobs, the file operations) is done, and the process clocks (Clock) move on by the frame
    // time from then on while the engine lives (a ManualClock of the engine's, which takes over from
    // one made before), so that the run takes the same frames however loaded the machine is.
    int Run(const RunLimit& limit);
    // Waits for the thread pool's jobs and the file operations in progress: the tasks awaiting them go
    // on at the next frame.
    void FinishBackgroundWork();
    // Writes the last frame drawn, as an opaque PNG. Throws InvalidOperationException when nothing is
    // drawn (the null renderer), IOException when the file cannot be written.
    void CaptureScreenshot(const std::filesystem::path& file);

private:
    // Moves the clocks of a flat-out run on by the last frame's unscaled time.
    void AdvanceGameClock();

    EngineOptions _options;
    std::unique_ptr<FrameLoop> _loop;
    std::unique_ptr<MainThreadDispatcher> _dispatcher;
    std::unique_ptr<WebRequestSystem> _web;
    std::unique_ptr<TaskScheduler> _tasks;
    std::unique_ptr<Platform> _platform;
    std::unique_ptr<ContainerSystem> _containers;
    std::unique_ptr<SceneSystem> _scenes;
    std::unique_ptr<AssetRegistry> _assets;
    std::unique_ptr<AudioSystem> _audio;
    std::unique_ptr<UiSystem> _ui;
    std::unique_ptr<TweenSystem> _tweens;
    std::unique_ptr<AnimationSystem> _animation;
    std::unique_ptr<InputSystem> _input;
    // Outlives the render system, whose backend frees its objects in it.
    std::unique_ptr<OffscreenGlContext> _offscreen;
    std::unique_ptr<RenderSystem> _render;
    GlRenderBackend* _gpu = nullptr;
    FrameLoop::HookId _presentHook = 0;
    FrameLoop::HookId _displayHook = 0;
    std::unique_ptr<PhysicsWorld> _physics;
    std::unique_ptr<NavigationSystem> _navigation;
    // The clocks of a run that does not keep to real time, and the game time they have moved on by.
    std::unique_ptr<ManualClock> _gameClock;
    double _gameClockSeconds = 0;
    std::int64_t _gameClockTicks = 0;
    Engine* _previous = nullptr;
};

}  // namespace engine
