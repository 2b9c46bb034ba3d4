/*
 * Decides which scene comes next and prepares the run for it. Each battle load picks a chapter
 * list by mode, writes the chapter, start wave and end-of-run callback into the shared
 * IdleLevelDataHolder, and only then asks the scene loader for the scene, so that the new scene
 * finds its data in place. When the battle ends, that callback comes back here to stop the timer,
 * publish the end and pause under the result screen. TryLoadNextChapter continues a run from the
 * same holder, and LoadMeta clears it. The first load also arranges one-time launch analytics.
 */
#include "game/Battle/Run/Loading/IdleLoadingModule.h"

#include "engine/core/Exceptions.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Guid.h"
#include "engine/core/Log.h"
#include "engine/platform/Device.h"
#include "engine/serialization/EnumNames.h"
#include "game/Battle/RunRecord/BattleRunData.h"
#include "game/Core/App/Analytics/IAnalyticsProvider.h"
#include "game/Core/Settings/GameSettingsModule.h"
#include "game/Data/Idle/Chapters/IdleChapterConfig.h"
#include "game/Data/Idle/Parts/IPartInventoryData.h"
#include "game/Data/Idle/Parts/PartInventoryData.h"
#include "game/Progress/Equipment/EquipmentSystem/EquipmentModule.h"
#include "game/Progress/LevelPassStatistic/LevelPassStatisticModule.h"
#include "game/Progress/Levels/Loading/IResultScreens.h"
#include "game/Progress/Levels/Loading/LevelModeExtensions.h"
#include "game/Progress/Levels/Loading/LoadingConfig.h"
#include "game/Progress/Levels/Pause/PauseManager.h"
#include "game/Progress/Levels/SceneLoader.h"
#include "game/Progress/Statistic/StatisticModule.h"
#include "game/Progress/Tutorial/TutorialModule.h"

namespace game {

IdleLoadingModule::IdleLoadingModule(
    const LoadingConfig& config, IdleLevelDataHolder& data, SceneLoader& sceneLoader,
    engine::SceneSystem& scenes, engine::FrameLoop& loop, LevelPassStatisticModule& levelPassStatisticModule,
    StatisticModule& statisticModule, PauseManager& pauseManager, IAnalyticsProvider& analyticsProvider,
    engine::IPublisher<RunEndedEvent>& runEndedPub, EquipmentModule& equipmentModule,
    TutorialModule* tutorialModule, engine::Device* device, GameSettingsModule* settings,
    IResultScreens* resultScreens)
    : _config(config),
      _data(data),
      _sceneLoader(sceneLoader),
      _scenes(scenes),
      _loop(loop),
      _levelPassStatisticModule(levelPassStatisticModule),
      _statisticModule(statisticModule),
      _pauseManager(pauseManager),
      _analyticsProvider(analyticsProvider),
      _runEndedPub(runEndedPub),
      _equipmentModule(equipmentModule),
      _tutorialModule(tutorialModule),
      _device(device),
      _settings(settings),
      _resultScreens(resultScreens) {}

IdleLoadingModule::~IdleLoadingModule() {
    Dispose();
}

float IdleLoadingModule::GameTime() const {
    return static_cast<float>(_loop.Time().time);
}

// A requested development battle wins over the tutorial and the meta scene.
void IdleLoadingModule::LoadMetaOrCore() {
    if (DevelopmentBattle) {
        // Copied and reset before loading, so the request is used once and the next call takes the
        // normal path.
        const DevelopmentStart start = *DevelopmentBattle;
        DevelopmentBattle.reset();
        engine::Log::Info("Development battle: " + engine::EnumToString(start.mode) + " from wave " +
                          std::to_string(start.waveIndex));
        SeatDevelopmentChairIfNone();
        LoadCore(start.mode, start.waveIndex);
        return;
    }
    if (_tutorialModule && _tutorialModule->ShouldRestartGame())
        LoadCore(LevelMode::Main, 0);
    else
        LoadMeta();
}

// The player's health is its chair's: a development battle on an installation whose player owns no
// chair yet seats it on the first shipped one, so that the battle can be played at all.
void IdleLoadingModule::SeatDevelopmentChairIfNone() {
    // Any chair already equipped is kept, with its own stats.
    if (_equipmentModule.PartIn(EquipType::PartBody) != nullptr) return;
    auto chair = std::make_shared<PartInventoryData>(std::string(DevelopmentChairId), PartType::Body,
                                                     PartTier::Tier1, 0, std::string(), RarityType::Common,
                                                     std::map<RarityType, std::string>(), engine::DateTime());
    // The maximum health is set explicitly because the battle takes the player's health from this
    // part.
    chair->SetLevelStats({{ParamType::MaxHealth, DevelopmentChairHealth}});
    _equipmentModule.PutInSlot(EquipType::PartBody,
                               UnStackableGameResourceItem(engine::Guid::NewGuid(), chair));
    engine::Log::Warning("Development battle: no chair equipped, seated on " +
                         std::string(DevelopmentChairId));
}

// The wave index counts through the whole chapter list, and the chapter is derived from it. Both
// the missing chapter and a missing scene throw before OnRunStarted, so a load that fails there is
// not counted as a run.
void IdleLoadingModule::LoadCore(LevelMode mode, std::int32_t waveIndex) {
    // Must come before the scene is requested, or the first scene's loaded event could be missed.
    if (!_firstLoadDone) SubscribeStartAnalytics();
    const IdleChapterConfig& chapters = _config.GetChaptersConfig(mode);
    std::int32_t index = 0;
    const IdleChapterData* chapter = chapters.GetChapterByWaveIndex(waveIndex, index);
    if (chapter == nullptr)
        throw engine::InvalidOperationException("The chapters of " + chapters.Id() + " have no level data");
    // The position in the whole list, chapters without level data included.
    const std::int32_t chapterIndex = chapters.AllChapters().IndexOf(*chapter);
    _previousProgressionMode = mode;
    // The callback captures this object, so the module must outlive the last use of the holder's
    // FinishRun.
    _data.SetData(
        &chapters, chapterIndex, waveIndex,
        [this](UiWindowsManager& windows, BattleRunData& run, RunEndType endType) {
            FinishRun(windows, run, endType);
        },
        mode);
    LoadStartTime = GameTime();
    LoadScene(GetSceneNameToLoad(mode, chapters, waveIndex));
    _statisticModule.OnRunStarted();
}

// Starts at the beginning of the chapter last reached, not at the exact wave. If 25 waves are
// passed, wave index 24 is looked up, and the run starts from the wave count returned for that
// wave's chapter.
void IdleLoadingModule::LoadLastCore(LevelMode mode) {
    const IdleChapterConfig& chapters = _config.GetChaptersConfig(mode);
    const std::int32_t reached = _levelPassStatisticModule.WavesCount(mode);
    std::int32_t index = 0;
    chapters.GetChapterByWaveIndex(reached - 1, index);
    const std::int32_t startWave = chapters.GetWavesCountWhenChapterCompleted(index);
    if (mode == LevelMode::Main) _statisticModule.OnSpeedRun();
    LoadCore(mode, startWave);
}

// Here the chapter is given and the wave derived from it, the reverse of LoadCore. A given scene
// name replaces the lookup, so a list for which GetSceneNameToLoad would throw can still be
// played.
void IdleLoadingModule::LoadChallengeByChapterIndex(LevelMode mode, std::int32_t chapterIndex,
                                                    std::optional<std::string> sceneName) {
    const IdleChapterConfig& chapters = _config.GetChaptersConfig(mode);
    const std::int32_t startWave = chapters.GetWavesCountWhenChapterCompleted(chapterIndex);
    _data.SetData(
        &chapters, chapterIndex, startWave,
        [this](UiWindowsManager& windows, BattleRunData& run, RunEndType endType) {
            // Goes straight to the lose screen step, so unlike FinishRun it does not call
            // OnRunFinished on the statistics.
            OpenLoseScreen(windows, run, endType);
        },
        mode);
    LoadStartTime = GameTime();
    LoadScene(sceneName ? *sceneName : GetSceneNameToLoad(mode, chapters, startWave));
    _statisticModule.OnRunStarted();
}

// Returns false, with the holder's data unchanged, when no list is set, no chapter follows or the
// list says to leave play after this one; the caller then has to end the run.
bool IdleLoadingModule::TryLoadNextChapter() {
    const IdleChapterConfig* chapters = _data.ChapterConfig;
    if (chapters == nullptr) return false;
    std::int32_t index = 0;
    // The current chapter is found again from the held wave index, not taken from the held chapter
    // index.
    chapters->GetChapterByWaveIndex(_data.WaveIndex, index);
    // Set before the checks below, so it is updated even when the call returns false. Modes other
    // than Main leave the earlier value.
    if (_data.Mode == LevelMode::Main) ReachedNewTier = chapters->CheckChaptersTier(index, index + 1);
    if (chapters->TryGetNextChapter(index) == nullptr || chapters->ShouldExitPlaymode(index)) return false;
    const std::int32_t nextIndex = index + 1;
    const std::int32_t startWave = chapters->GetWavesCountWhenChapterCompleted(nextIndex);
    // The same run goes on: same list, callback and mode, no run counted.
    _data.SetData(chapters, nextIndex, startWave, _data.FinishRun, _data.Mode);
    LoadStartTime = GameTime();
    LoadScene(GetSceneNameToLoad(_data.Mode, *chapters, startWave));
    return true;
}

void IdleLoadingModule::LoadMeta() {
    if (!_firstLoadDone) SubscribeStartAnalytics();
    // The holder's chapter list and callback belong to the finished battle and are dropped before
    // the meta scene loads.
    _data.Clear();
    LoadStartTime = GameTime();
    // A side mode's temporary set ends with the battle.
    _equipmentModule.ChangeEquipment(EquipmentModule::EquipSetUpType::PlayerMain, false);
    LoadIdle();
}

// There are two sources of a scene name: lists with fixed scenes choose by the tier of the
// equipped chair, and the main list by the chapter that holds the wave. A list that is neither, or
// a main chapter with an empty name, ends in the exception at the bottom.
std::string IdleLoadingModule::GetSceneNameToLoad(LevelMode mode, const IdleChapterConfig& chapters,
                                                  std::int32_t waveIndex) const {
    if (const auto* fixed = dynamic_cast<const IChaptersWithFixedScene*>(&chapters)) {
        const IPartInventoryData* chair = _equipmentModule.PartIn(EquipType::PartBody);
        // With no chair equipped the lowest listed default, Tier1, stands in, so the pointer is
        // not followed.
        const PartTier tier = chair ? chair->Tier() : PartTier::Tier1;
        if (const std::string* scene = fixed->Scenes().Find(tier)) return *scene;
        throw engine::ArgumentOutOfRangeException(
            "mode: " + chapters.Id() + " has no scene for the chair's tier " + engine::EnumToString(tier));
    }
    if (dynamic_cast<const MainChaptersConfig*>(&chapters) != nullptr) {
        std::int32_t index = 0;
        // The cast is unchecked and relies on a MainChaptersConfig holding only MainChapterData
        // chapters.
        const auto* chapter =
            static_cast<const MainChapterData*>(chapters.GetChapterByWaveIndex(waveIndex, index));
        if (chapter != nullptr && !chapter->SceneName.empty()) return chapter->SceneName;
    }
    throw engine::ArgumentOutOfRangeException("mode: no scene to load for " + engine::EnumToString(mode) +
                                              " in " + chapters.Id());
}

// Walks the chapters up to the first one not yet won. The second result is the number of waves
// before that chapter, the first the number before the tier it belongs to. For four chapters of 10
// waves with drop tiers 1, 1, 2, 2 and the first three won, skip grows 0, 10, 20, 30 while the
// checkpoint is set at 20, giving {20, 30}. An empty list gives {0, 0}.
std::pair<std::int32_t, std::int32_t> IdleLoadingModule::GetCheckpointAndSkipWaves(LevelMode mode) {
    if (!LevelModeExtensions::IsProgressionMode(mode))
        throw engine::NotImplementedException("No checkpoint in the level mode " +
                                              engine::EnumToString(mode));
    const IdleChapterList chapters = _config.GetChaptersConfig(mode).AllChapters();
    std::int32_t skip = 0;
    std::int32_t checkpoint = 0;
    const IdleChapterData* tierChapter = chapters.empty() ? nullptr : &chapters.front();
    for (std::size_t i = 0; i < chapters.size(); ++i) {
        const IdleChapterData& chapter = chapters[i];
        // Chapters from the first one without level data on are left out, and its predecessor's
        // waves are not added.
        if (!chapter.LevelData) break;
        // Adds the chapter before this one, so the waves of the last chapter visited are not in
        // the total, even if it is won.
        if (i > 0) skip += chapters[i - 1].WavesCount();
        const bool newTier = chapter.GetDropsTier() != tierChapter->GetDropsTier();
        // Set before the win check: entering a new tier moves the checkpoint even if its first
        // chapter is still to be won.
        if (newTier) checkpoint = skip;
        if (_levelPassStatisticModule.WinCount(chapter.GetLevelName(), 0) == 0) break;
        // Later chapters are compared with the tier's first chapter, so the checkpoint stays put
        // until the tier changes again.
        if (newTier) tierChapter = &chapter;
    }
    return {checkpoint, skip};
}

void IdleLoadingModule::FinishRun(UiWindowsManager& windows, BattleRunData& run, RunEndType endType) {
    _statisticModule.OnRunFinished();
    OpenLoseScreen(windows, run, endType);
}

void IdleLoadingModule::OpenLoseScreen(UiWindowsManager& windows, BattleRunData& run, RunEndType endType) {
    // Stopped before the event goes out, so subscribers see a run whose timer no longer advances.
    run.StopTimer();
    engine::Log::Info("Run ended: " + engine::EnumToString(endType));
    _runEndedPub.Publish(RunEndedEvent{endType});
    ShowLoseScreen(windows);
}

void IdleLoadingModule::ShowLoseScreen(UiWindowsManager& windows) {
    engine::Log::Info("Run finished in " + engine::EnumToString(_data.Mode) +
                      ": the result screen holds the game");
    // The pause does not depend on the result screens: without them the game is still held, with
    // no window shown.
    _pauseManager.Pause(true);
    if (_resultScreens) _resultScreens->ShowLoseScreen(windows, _data.Mode);
}

void IdleLoadingModule::SubscribeStartAnalytics() {
    // An id of 0 means not subscribed. Both LoadCore and LoadMeta may come here before the first
    // scene has loaded, and this keeps it to one subscription.
    if (_sceneLoaded != 0) return;
    _sceneLoaded = _scenes.SubscribeSceneLoaded([this](engine::Scene&, engine::LoadSceneMode) {
        // Removed after the delivery: the scene system walks a copy of its handlers.
        const auto id = std::exchange(_sceneLoaded, 0);
        _scenes.UnsubscribeSceneLoaded(id);
        // From here on later loads skip the subscription, so the launch events are sent once for
        // this module.
        _firstLoadDone = true;
        SendStartAnalytics();
    });
}

// Missing services do not stop the report: without a device the memory is 0, and without settings
// the quality is "Low".
void IdleLoadingModule::SendStartAnalytics() {
    AnalyticsParameters parameters;
    parameters.Add("RAM", static_cast<std::int32_t>(_device ? _device->SystemMemorySize() : 0));
    parameters.Add("Quality", std::string(_settings && _settings->IsHighGraphics() ? "High" : "Low"));
    // Real time since startup, unaffected by pauses or time scale, read as the first scene
    // finishes loading.
    parameters.Add("LoadingTime", static_cast<float>(_loop.Time().realtimeSinceStartup));
    _analyticsProvider.TrackEvent("StartGame", parameters, AnalyticsNetworkType::DefaultNetworks);
    _analyticsProvider.TrackEvent("game_launched", AnalyticsParameters(), AnalyticsNetworkType::Firebase);
}

void IdleLoadingModule::LoadScene(const std::string& sceneName) {
    _sceneLoader.LoadScene(sceneName);
}

// Back to the meta scene: a pause from the battle is forgotten; the scene loader runs the game again,
// ends the run and loads the meta scene through the loading scene.
void IdleLoadingModule::LoadIdle() {
    _pauseManager.ClearPausedMark();
    _sceneLoader.LoadIdle();
}

// Needed when the module goes away before the first scene has loaded, as the handler captures this
// object. The id is zeroed in the same step, so a second call, such as the destructor's, does
// nothing.
void IdleLoadingModule::Dispose() {
    if (_sceneLoaded != 0) _scenes.UnsubscribeSceneLoaded(std::exchange(_sceneLoaded, 0));
}

}  // namespace game
