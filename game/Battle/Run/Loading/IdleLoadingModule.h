#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/di/TypeList.h"
#include "engine/messaging/IPublisher.h"
#include "engine/scene/SceneSystem.h"
#include "game/Battle/Session/BattleRunEvents.h"
#include "game/Data/LevelMode.h"
#include "game/Progress/ChallengeModes/IChallengeLoading.h"
#include "game/Progress/Levels/Loading/ILevelLoading.h"
#include "game/Progress/Levels/Loading/IdleLevelDataHolder.h"
#include "game/Progress/Levels/Loading/RunEndType.h"

namespace engine {
class FrameLoop;
class Device;
}  // namespace engine

namespace game {

class BattleRunData;
class EquipmentModule;
class GameSettingsModule;
class IAnalyticsProvider;
class IResultScreens;
class IdleChapterConfig;
class LevelPassStatisticModule;
class LoadingConfig;
class PauseManager;
class SceneLoader;
class StatisticModule;
class TutorialModule;
class UiWindowsManager;

// Starts runs and ends them: loads a chapter scene of a level mode at a wave, chains the chapters of a
// run, goes back to the meta scene, finds the campaign's checkpoint and finishes a run. One for the whole
// application; main thread only.
class IdleLoadingModule final : public ILevelLoading, public IChallengeLoading {
public:
    // The meta scene.
    static constexpr std::string_view IdleSceneName = "IdleMeta";

    using Interfaces = engine::TypeList<ILevelLoading, IChallengeLoading>;
    using Dependencies =
        engine::TypeList<const LoadingConfig&, IdleLevelDataHolder&, SceneLoader&, engine::SceneSystem&,
                         engine::FrameLoop&, LevelPassStatisticModule&, StatisticModule&, PauseManager&,
                         IAnalyticsProvider&, engine::IPublisher<RunEndedEvent>&, EquipmentModule&,
                         TutorialModule*, engine::Device*, GameSettingsModule*, IResultScreens*>;
    IdleLoadingModule(const LoadingConfig& config, IdleLevelDataHolder& data, SceneLoader& sceneLoader,
                      engine::SceneSystem& scenes, engine::FrameLoop& loop,
                      LevelPassStatisticModule& levelPassStatisticModule, StatisticModule& statisticModule,
                      PauseManager& pauseManager, IAnalyticsProvider& analyticsProvider,
                      engine::IPublisher<RunEndedEvent>& runEndedPub, EquipmentModule& equipmentModule,
                      TutorialModule* tutorialModule, engine::Device* device, GameSettingsModule* settings,
                      IResultScreens* resultScreens = nullptr);
    ~IdleLoadingModule() override;
    IdleLoadingModule(const IdleLoadingModule&) = delete;
    IdleLoadingModule& operator=(const IdleLoadingModule&) = delete;

    // A battle of development (the program's --battle option): the next hand-over after sign-in starts
    // it, once, instead of the meta scene.
    struct DevelopmentStart {
        LevelMode mode = LevelMode::Main;
        std::int32_t waveIndex = 0;
    };
    static inline std::optional<DevelopmentStart> DevelopmentBattle;

    // Once sign-in is done: the development battle when one is set; else the first battle when the
    // tutorial asks for a restart, else the meta scene.
    void LoadMetaOrCore() override;
    // Starts a run at a global wave index. Throws NotImplementedException for a mode without chapters.
    void LoadCore(LevelMode mode, std::int32_t waveIndex) override;
    // Starts a run at the first wave of the chapter holding the best wave reached (the skip ticket).
    void LoadLastCore(LevelMode mode);
    // Starts a challenge run at a chapter; the given scene, or the list's scene, is loaded.
    void LoadChallengeByChapterIndex(LevelMode mode, std::int32_t chapterIndex,
                                     std::optional<std::string> sceneName = std::nullopt) override;
    // Loads the next chapter of the current run when the list allows it; false otherwise.
    bool TryLoadNextChapter();
    void LoadMeta() override;
    // The scene of the chapter holding the wave (campaign lists), or of the equipped chair's tier (lists
    // with fixed scenes). Throws ArgumentOutOfRangeException("mode") for any other list.
    std::string GetSceneNameToLoad(LevelMode mode, const IdleChapterConfig& chapters,
                                   std::int32_t waveIndex) const;
    // (checkpoint wave, skip wave) of a campaign mode. Throws NotImplementedException for the others.
    std::pair<std::int32_t, std::int32_t> GetCheckpointAndSkipWaves(LevelMode mode);

    // The finish callbacks: the campaign's counts a finished run, the challenge's does not.
    void FinishRun(UiWindowsManager& windows, BattleRunData& run, RunEndType endType);
    void OpenLoseScreen(UiWindowsManager& windows, BattleRunData& run, RunEndType endType);
    void ShowLoseScreen(UiWindowsManager& windows);

    LevelMode PreviousProgressionMode() const { return _previousProgressionMode; }
    float LoadStartTime = 0;
    bool ReachedNewTier = false;

    void Dispose();

private:
    static constexpr std::string_view DevelopmentChairId = "Chair_T1";
    static constexpr float DevelopmentChairHealth = 100;
    void SeatDevelopmentChairIfNone();
    void SubscribeStartAnalytics();
    void SendStartAnalytics();
    void LoadScene(const std::string& sceneName);
    void LoadIdle();
    float GameTime() const;

    const LoadingConfig& _config;
    IdleLevelDataHolder& _data;
    SceneLoader& _sceneLoader;
    engine::SceneSystem& _scenes;
    engine::FrameLoop& _loop;
    LevelPassStatisticModule& _levelPassStatisticModule;
    StatisticModule& _statisticModule;
    PauseManager& _pauseManager;
    IAnalyticsProvider& _analyticsProvider;
    engine::IPublisher<RunEndedEvent>& _runEndedPub;
    EquipmentModule& _equipmentModule;
    TutorialModule* _tutorialModule;
    engine::Device* _device;
    GameSettingsModule* _settings;
    IResultScreens* _resultScreens;
    bool _firstLoadDone = false;
    LevelMode _previousProgressionMode = LevelMode::None;
    engine::SceneSystem::SubscriptionId _sceneLoaded = 0;
};

}  // namespace game
