#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/FrameLoop.h"
#include "engine/di/TypeList.h"
#include "engine/scene/SceneSystem.h"
#include "game/Core/App/Analytics/IAnalyticsProvider.h"
#include "game/Core/App/Starters/IAfterAuthStartable.h"

namespace game {

// Every scene change after the start scene goes through here: the target is remembered and the
// loading scene loads it after its downloads and the save. A root singleton; main thread only.
class SceneLoader final : public IAfterAuthStartable {
public:
    using Dependencies = engine::TypeList<IAnalyticsProvider&, engine::SceneSystem&, engine::FrameLoop&>;

    static constexpr std::string_view LoadingScene = "LoadingScene";
    static constexpr std::string_view IdleMetaScene = "IdleMeta";
    // The object of the run scope, which outlives the chapter scenes of one run.
    static constexpr std::string_view RunScopeObjectName = "BattleRunScope";

    SceneLoader(IAnalyticsProvider& analyticsProvider, engine::SceneSystem& scenes, engine::FrameLoop& loop);
    ~SceneLoader() override;
    SceneLoader(const SceneLoader&) = delete;
    SceneLoader& operator=(const SceneLoader&) = delete;

    // Reports the frame rate since the last scene load ("FrameRate"), remembers `sceneName` and loads
    // the loading scene. Throws ArgumentException when the loading scene does not exist.
    void LoadScene(std::string_view sceneName);
    // Back to the meta scene: the time scale runs again and the run scope, when one exists, is disposed
    // as the loading scene loads, after the battle's scene has unloaded.
    void LoadIdle();
    // The remembered target, or nothing before the first request.
    const std::optional<std::string>& GetSceneToLoad() const { return _sceneToLoad; }

    // Nothing is due after sign-in: it only counts among the after-sign-in services.
    void Start() override {}

    // Frames per second of scaled time since the last scene load; 0 when no scaled time has passed.
    float FramesPerSecondSinceLoad() const;

private:
    void OnSceneLoaded();

    IAnalyticsProvider& _analyticsProvider;
    engine::SceneSystem& _scenes;
    engine::FrameLoop& _loop;
    std::optional<std::string> _sceneToLoad;
    std::int64_t _sceneLoadFrames = 0;
    float _sceneLoadTime = 0;
    engine::SceneSystem::SubscriptionId _subscription = 0;
    bool _disposeRunScopeOnLoad = false;
};

}  // namespace game
