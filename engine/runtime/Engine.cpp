#include "engine/runtime/Engine.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/AnimationSystem.h"
#include "engine/async/MainThreadDispatcher.h"
#include "engine/async/TaskScheduler.h"
#include "engine/audio/AudioSystem.h"
#include "engine/bundles/AssetBundle.h"
#include "engine/core/Assert.h"
#include "engine/core/Clock.h"
#include "engine/core/Exceptions.h"
#include "engine/core/FramePacer.h"
#include "engine/core/Log.h"
#include "engine/di/ContainerSystem.h"
#include "engine/input/InputSystem.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/Application.h"
#include "engine/platform/File.h"
#include "engine/platform/OffscreenGlContext.h"
#include "engine/platform/Platform.h"
#include "engine/platform/StopSignals.h"
#include "engine/platform/Window.h"
#include "engine/render/Bitmap.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/gl/GlRenderBackend.h"
#include "engine/runtime/RenderWiring.h"
#include "engine/scene/AssetRegistry.h"
#include "engine/scene/AssetSource.h"
#include "engine/scene/SceneSystem.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/UiSystem.h"
#include "engine/vfx/VfxComponents.h"
#include "engine/web/WebRequestSystem.h"

namespace engine {
namespace {
Engine* g_engine = nullptr;
}

Engine::Engine(EngineOptions options) : _options(std::move(options)) {
    FrameLoopOptions loop;
    loop.fixedFrameTime = _options.headless;
    loop.frameTime = _options.frameTime;
    loop.fixedDeltaTime = _options.fixedDeltaTime;
    _loop = std::make_unique<FrameLoop>(loop);
    _dispatcher = std::make_unique<MainThreadDispatcher>(*_loop);
    _tasks = std::make_unique<TaskScheduler>(*_loop);
    _web = std::make_unique<WebRequestSystem>();
    PlatformOptions platform;
    platform.dataFolder = _options.dataFolder;
    platform.applicationName = _options.applicationName;
    platform.headless = _options.headless;
    platform.version = _options.version;
    platform.identifierCheck = _options.identifierCheck;
    platform.window.title = _options.title.empty() ? _options.applicationName : _options.title;
    if (_options.screenWidth > 0 && _options.screenHeight > 0) {
        platform.screenWidth = platform.window.width = _options.screenWidth;
        platform.screenHeight = platform.window.height = _options.screenHeight;
    }
    _platform = std::make_unique<Platform>(*_loop, platform);
    _options.dataFolder = _platform->DataFolder();
    _containers = std::make_unique<ContainerSystem>(*_loop);
    _scenes = std::make_unique<SceneSystem>(*_loop);
    _assets = std::make_unique<AssetRegistry>(*_scenes);
    if (!_options.contentFolder.empty())
        _assets->AddSource(std::make_unique<ContentFolderSource>(_options.contentFolder));
    _audio = std::make_unique<AudioSystem>(*_loop, _assets.get(),
                                           _options.headless ? nullptr : CreateDeviceAudioOutput());
    _ui = std::make_unique<UiSystem>(*_loop, _platform->GetScreen(), _assets.get());
    _tweens = std::make_unique<TweenSystem>(*_loop);
    _animation = std::make_unique<AnimationSystem>(*_loop);
    _input = std::make_unique<InputSystem>(*_loop, *_platform);
    std::unique_ptr<GlRenderBackend> gpu;
    if (!_options.headless || _options.drawOffscreen) {
        if (_options.headless) _offscreen = std::make_unique<OffscreenGlContext>();
        GlBackendOptions gl;
        if (_platform->GetWindow()) {
            Screen* screen = &_platform->GetScreen();
            gl.windowSize = [screen] { return Vector2Int(screen->NativeWidth(), screen->NativeHeight()); };
        }
        gpu = std::make_unique<GlRenderBackend>(std::move(gl));
        _gpu = gpu.get();
    }
    _render = std::make_unique<RenderSystem>(*_loop, ScreenSizeOf(_platform->GetScreen()), std::move(gpu));
    if (_gpu) {
        _ui->SetRenderBackend(_gpu);
        if (_platform->GetWindow()) {
            _presentHook = _loop->AddHook(FrameStage::Render, HookOrder::ScreenPresent, [this] {
                if (!_render->Suspended()) _gpu->Present();
            });
            // Once the window's display is gone, OpenGL has nothing left to draw into: drawing stops before
            // the frame's first drawing, for good.
            _displayHook = _loop->AddHook(FrameStage::Render, HookOrder::SceneRender - 1, [this] {
                if (_render->Suspended() || !_platform->GetWindow()->DisplayLost()) return;
                _render->SetSuspended(true);
                _ui->SetRenderBackend(nullptr);
            });
        }
    }
    RegisterVfxComponents();
    ConnectSpriteRenderers();
    _physics = std::make_unique<PhysicsWorld>(*_loop, _assets.get());
    _navigation = std::make_unique<NavigationSystem>(*_loop, _assets.get());
    _previous = g_engine;
    g_engine = this;
}

Engine::~Engine() {
    if (_gpu) {
        _ui->SetRenderBackend(nullptr);
        if (_presentHook != 0) _loop->RemoveHook(_presentHook);
        if (_displayHook != 0) _loop->RemoveHook(_displayHook);
    }
    // Bundles build their templates in the scene system: they go while it still exists.
    AssetBundle::UnloadAllAssetBundles(true);
    // Scene objects, and the container scopes they own, go first: services hold the engine's systems
    // by reference until they are disposed.
    _scenes->DestroyAllObjects();
    if (g_engine == this) g_engine = _previous;
}

Engine& Engine::Current() {
    ENGINE_ASSERT(g_engine != nullptr, "no engine exists");
    return *g_engine;
}

Engine* Engine::TryCurrent() {
    return g_engine;
}

void Engine::RunFrame() {
    _loop->RunFrame();
}

void Engine::CaptureScreenshot(const std::filesystem::path& file) {
    Bitmap image;
    if (!_render->Backend().ReadFrame(image))
        throw InvalidOperationException("No picture to capture: the run draws with the null renderer");
    image.WritePng(file);
}

void Engine::FinishBackgroundWork() {
    _tasks->WaitForPool();
    File::WaitForAsyncOperations();
}

void Engine::AdvanceGameClock() {
    // Whole ticks of the game time so far, so that the rounding of one frame does not add up.
    _gameClockSeconds += _loop->Time().unscaledDeltaTime;
    const auto ticks = static_cast<std::int64_t>(std::llround(_gameClockSeconds * TimeSpan::TicksPerSecond));
    if (ticks > _gameClockTicks) _gameClock->Advance(TimeSpan::FromTicks(ticks - _gameClockTicks));
    _gameClockTicks = ticks;
}

std::optional<std::int64_t> RunLimit::FrameCount(double frameTime) const {
    std::optional<std::int64_t> count = frames;
    if (seconds) {
        // Game seconds at the frame time; the small margin keeps 2 s at 1/60 s to 120 frames, not 121.
        const auto inSeconds = static_cast<std::int64_t>(std::ceil(*seconds / frameTime - 1e-6));
        count = count ? std::min(*count, inSeconds) : inSeconds;
    }
    return count;
}

int Engine::Run(const RunLimit& limit) {
    const std::optional<std::int64_t> frames = limit.FrameCount(_options.frameTime);
    // An endless headless run keeps to the frame rate instead of spinning a core; a limited or scripted
    // one runs as fast as it can on the fixed frame time, and its frames wait for the work they started
    // on other threads, so that loads take the same frames however long they take.
    const bool flatOut = _options.headless && (frames || limit.scripted);
    const bool paced = _options.headless && !flatOut;
    // Its clocks follow the frames too: a wait measured on them (an offer's delay, an ad's cool-down)
    // takes the same frames however fast the frames run.
    if (flatOut && !_gameClock)
        _gameClock =
            std::make_unique<ManualClock>(Clock::UtcNow() + _options.clockAhead, Clock::MonotonicTicks());
    FramePacer pacer;
    std::int64_t count = 0;
    while (!_loop->QuitRequested()) {
        if (frames && count >= *frames) break;
        if (const int signal = StopSignals::Received()) {
            Log::Info("Stopped by " + StopSignals::Name(signal));
            break;
        }
        RunFrame();
        ++count;
        if (flatOut) {
            FinishBackgroundWork();
            AdvanceGameClock();
        }
        if (paced) {
            const int rate = _platform->GetApplication().TargetFrameRate();
            pacer.Wait(rate > 0 ? rate : 1.0 / _options.frameTime);
        }
    }
    return _loop->ExitCode();
}

}  // namespace engine
