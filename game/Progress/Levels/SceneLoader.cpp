#include "game/Progress/Levels/SceneLoader.h"

#include <cmath>
#include <utility>

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"

namespace game {

SceneLoader::SceneLoader(IAnalyticsProvider& analyticsProvider, engine::SceneSystem& scenes,
                         engine::FrameLoop& loop)
    : _analyticsProvider(analyticsProvider), _scenes(scenes), _loop(loop) {
    _subscription =
        _scenes.SubscribeSceneLoaded([this](engine::Scene&, engine::LoadSceneMode) { OnSceneLoaded(); });
}

SceneLoader::~SceneLoader() {
    _scenes.UnsubscribeSceneLoaded(_subscription);
}

void SceneLoader::OnSceneLoaded() {
    _sceneLoadFrames = _loop.Time().frameCount;
    _sceneLoadTime = static_cast<float>(_loop.Time().time);
    if (!std::exchange(_disposeRunScopeOnLoad, false)) return;
    if (engine::SceneObject* runScope = _scenes.PersistentScene().FindByPath(RunScopeObjectName)) {
        engine::Log::Info("Dispose the run scope");
        _scenes.DestroyImmediate(*runScope);
    }
}

float SceneLoader::FramesPerSecondSinceLoad() const {
    const float frames = static_cast<float>(_loop.Time().frameCount - _sceneLoadFrames);
    const float seconds = static_cast<float>(_loop.Time().time) - _sceneLoadTime;
    // Two loads within one frame, or a stopped time scale, leave no time to divide by.
    if (!(seconds > 0)) return 0;
    const float fps = frames / seconds;
    return std::isfinite(fps) ? fps : 0;
}

void SceneLoader::LoadScene(std::string_view sceneName) {
    _analyticsProvider.TrackEvent(
        "FrameRate",
        AnalyticsParameters{{"FPS", FramesPerSecondSinceLoad()}, {"Scene", _scenes.ActiveScene().Name()}},
        AnalyticsNetworkType::Tenjin);
    _sceneToLoad = std::string(sceneName);
    _scenes.LoadScene(LoadingScene, engine::LoadSceneMode::Single);
}

void SceneLoader::LoadIdle() {
    _loop.SetTimeScale(1);
    // The run scope is kept across scene loads, so it sits at the root of the persistent scene. It goes
    // once the battle's scene has unloaded: until then that scene's objects and tasks still run (later
    // in this very frame) and reach the run's services.
    _disposeRunScopeOnLoad = true;
    LoadScene(IdleMetaScene);
}

}  // namespace game
