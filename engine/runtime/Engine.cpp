#include "engine/runtime/Engine.h"

#include "engine/animation/AnimationSystem.h"
#include "engine/async/MainThreadDispatcher.h"
#include "engine/async/TaskScheduler.h"
#include "engine/audio/AudioSystem.h"
#include "engine/bundles/AssetBundle.h"
#include "engine/core/Assert.h"
#include "engine/di/ContainerSystem.h"
#include "engine/input/InputSystem.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/Platform.h"
#include "engine/render/RenderSystem.h"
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
    platform.window.title = _options.applicationName;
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
    _render = std::make_unique<RenderSystem>(*_loop, ScreenSizeOf(_platform->GetScreen()));
    RegisterVfxComponents();
    ConnectSpriteRenderers();
    _physics = std::make_unique<PhysicsWorld>(*_loop, _assets.get());
    _navigation = std::make_unique<NavigationSystem>(*_loop, _assets.get());
    _previous = g_engine;
    g_engine = this;
}

Engine::~Engine() {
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

int Engine::Run(const RunLimit& limit) {
    std::int64_t frames = 0;
    const double start = _loop->Time().unscaledTime;
    while (!_loop->QuitRequested()) {
        if (limit.frames && frames >= *limit.frames) break;
        if (limit.seconds && _loop->Time().unscaledTime - start >= *limit.seconds) break;
        RunFrame();
        ++frames;
    }
    return _loop->ExitCode();
}

}  // namespace engine
