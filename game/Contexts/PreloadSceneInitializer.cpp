/*
 * Drives the first scene as one coroutine, from the loader steps to the activation of the start
 * scene. Start launches Run, which begins loading StartScene with activation held back, plays the
 * timed progress steps, builds the root scope, checks a battle named on the command line and waits
 * for the ad provider. The root must exist before the last two steps, since both resolve services
 * from its container. Failures on the way request a quit with a code and leave the start scene
 * unactivated.
 */
#include "game/Contexts/PreloadSceneInitializer.h"

#include <exception>
#include <memory>
#include <string>

#include "engine/async/Delay.h"
#include "engine/async/FrameAwaiters.h"
#include "engine/core/Exceptions.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/di_scene/ContainerScope.h"
#include "engine/scene/SceneLoadOperation.h"
#include "engine/scene/SceneSystem.h"
#include "engine/serialization/EnumNames.h"
#include "game/Battle/Run/Loading/IdleLoadingModule.h"
#include "game/Contexts/AppRoot.h"
#include "game/Data/Idle/Chapters/IdleChapterConfig.h"
#include "game/Progress/Levels/Loading/LoadingConfig.h"
#include "game/Services/Advertisement/AdvertisementProvider.h"

namespace game {

void PreloadSceneInitializer::Start() {
    // Start returns at once and Run goes on over later frames. The token is tied to the object, so
    // destroying it cancels the waits that were given the token.
    Run(GetObject().DestroyCancellationToken()).Forget();
}

void PreloadSceneInitializer::SetProgress(float progress) {
    // A missing screen is tolerated: the flow continues and merely shows no progress.
    if (SceneLoaderScreen* screen = _loaderScreen.Get()) screen->SetProgress(progress);
}

std::string PreloadSceneInitializer::DevelopmentBattleProblem(const LoadingConfig& loading, LevelMode mode,
                                                              std::int32_t wave) {
    const std::string name(engine::EnumToString(mode));
    std::int32_t waves = 0;
    try {
        const IdleChapterConfig& chapters = loading.GetChaptersConfig(mode);
        // The number of chapters goes in as the completed chapter, so the answer covers the waves
        // of the whole mode.
        waves = chapters.GetWavesCountWhenChapterCompleted(
            static_cast<std::int32_t>(chapters.AllChapters().size()));
    } catch (const engine::Exception& e) {
        return "Option --battle: the mode " + name + " has no levels to play (" + e.what() + ")";
    }
    // The world boss fights one boss for a set time: its battle has no waves, only a start.
    if (mode == LevelMode::WorldBoss)
        return wave == 0 ? std::string()
                         : "Option --battle: the mode " + name + " has no waves; start it at 0";
    if (waves <= 0) return "Option --battle: the mode " + name + " has no waves to play";
    // Waves count from 0: with 10 waves, wave 9 passes, while wave 10 gives the message that the
    // last wave is 9.
    if (wave < waves) return {};
    return "Option --battle: the last wave of " + name + " is " + std::to_string(waves - 1) + ", got " +
           std::to_string(wave);
}

engine::Task<bool> PreloadSceneInitializer::WaitForAdProvider(AdvertisementProvider& provider,
                                                              engine::CancellationToken token) {
    const double until = engine::Time::UnscaledTime() + AdProviderTimeout;
    // The provider is asked before the clock, so one that becomes ready in the very frame of the
    // deadline still counts as ready.
    while (!provider.Initialised()) {
        if (engine::Time::UnscaledTime() >= until) {
            engine::Log::Warning("The ad provider did not start within 5 s: the game starts without ads");
            co_return false;
        }
        co_await engine::NextFrame(token);
    }
    co_return true;
}

engine::Task<void> PreloadSceneInitializer::Run(engine::CancellationToken token) {
    std::shared_ptr<engine::SceneLoadOperation> startScene;
    try {
        _animationConfig.Validate();
        startScene = engine::SceneSystem::Current().LoadSceneAsync(StartScene);
        // Must come right after the load starts, or the new scene could replace this one, and
        // cancel this flow, before the root is built.
        startScene->SetAllowSceneActivation(false);
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("Cannot start: ") + e.what());
        engine::FrameLoop::Current().RequestQuit(1);
        co_return;
    }
    for (const LoaderAnimationSetting& setting : _animationConfig.loaderSettings) {
        // The wait comes before the update, so a setting's Time is the pause that leads up to its
        // Progress, counted from the previous step.
        co_await engine::Delay(setting.Time, engine::DelayType::Scaled, token);
        SetProgress(setting.Progress);
    }
    engine::Log::Info("Preload: loader steps done");
    try {
        AppRoot::Init();
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("Cannot build the root scope: ") + e.what());
        engine::FrameLoop::Current().RequestQuit(1);
        co_return;
    }
    engine::ContainerScope* root = engine::ContainerScope::Root();
    ENGINE_ASSERT(root != nullptr, "AppRoot::Init builds the root scope");
    // The command line named a battle before the content was read: its wave is checked now.
    if (const auto& battle = IdleLoadingModule::DevelopmentBattle) {
        const std::string problem = DevelopmentBattleProblem(root->GetContainer().Resolve<LoadingConfig>(),
                                                             battle->mode, battle->waveIndex);
        // The scene system has been loading StartScene all this while, but returning here leaves
        // its activation off, so the refused battle does not start.
        if (!problem.empty()) {
            engine::Log::Error(problem);
            engine::FrameLoop::Current().RequestQuit(2, problem);
            co_return;
        }
    }
    co_await engine::Delay(0.25, engine::DelayType::Scaled, token);
    // The result decides nothing but the log line: after a timeout the flow runs on to the same
    // activation, without ads.
    const bool ready =
        co_await WaitForAdProvider(root->GetContainer().Resolve<AdvertisementProvider>(), token);
    if (ready) engine::Log::Info("Preload: ad provider ready");
    SetProgress(1);
    co_await engine::Delay(0.25, engine::DelayType::Scaled, token);
    engine::Log::Info("Preload: StartScene activates");
    startScene->SetAllowSceneActivation(true);
}

}  // namespace game
