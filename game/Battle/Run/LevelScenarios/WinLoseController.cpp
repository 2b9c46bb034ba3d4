/*
 * Listens for the ways a battle can end and passes each on to the level data holder's FinishRun
 * callback with a matching RunEndType. A finished scenario goes through OnChapterFinished, which
 * either records a win or ends the run as lost. The start of the player's death goes through
 * OnLose and a cancellable delay, and the end of the chapters through OnRunEnd. All three store
 * the mode's collected resource before they finish. Start must run before any of this is heard,
 * and Dispose stops the listening.
 */
#include "game/Battle/Run/LevelScenarios/WinLoseController.h"

#include "engine/async/Delay.h"
#include "engine/core/FrameLoop.h"
#include "game/Battle/LevelSpace/Level.h"
#include "game/Battle/Run/WaveProgression/WaveProgressCompletion.h"
#include "game/Battle/RunRecord/BattleRunData.h"
#include "game/Battle/RunRecord/ResourceController/DelayedBattleResourceController.h"
#include "game/Core/App/UI/UiWindowsManager.h"
#include "game/Core/Audio/AudioPlayer.h"
#include "game/Data/BattleGlobals.h"
#include "game/Progress/ChallengeModes/IChallengeModesModule.h"
#include "game/Progress/LevelPassStatistic/LevelPassStatisticModule.h"
#include "game/Progress/Levels/Loading/IdleLevelDataHolder.h"
#include "game/Services/Saves/SavesManager.h"

namespace game {

WinLoseController::WinLoseController(UiWindowsManager& uiWindowsManager, SavesManager* savesManager,
                                     LevelPassStatisticModule& levelPassStatisticModule,
                                     AudioPlayer* audioPlayer, const BattleGlobals& battleGlobals,
                                     BattleRunData& battleRunData,
                                     IChallengeModesModule* challengeModesModule, Level& level,
                                     IdleLevelDataHolder& idleLevelDataHolder,
                                     engine::ISubscriber<PlayerDeathEvent>& playerDeath,
                                     engine::ISubscriber<PlayerStartDeathEvent>& playerStartDeath,
                                     engine::ISubscriber<ChaptersEndReached>& tierCompletedEvent,
                                     IBattleResourceController& battleResourceController,
                                     WaveProgressCompletion& waveProgressCompletion, engine::FrameLoop& loop)
    : _uiWindowsManager(uiWindowsManager),
      _savesManager(savesManager),
      _levelPassStatisticModule(levelPassStatisticModule),
      _audioPlayer(audioPlayer),
      _battleGlobals(battleGlobals),
      _battleRunData(battleRunData),
      _challengeModesModule(challengeModesModule),
      _level(level),
      _idleLevelDataHolder(idleLevelDataHolder),
      _playerDeath(playerDeath),
      _playerStartDeath(playerStartDeath),
      _tierCompletedEvent(tierCompletedEvent),
      _battleResourceController(battleResourceController),
      _waveProgressCompletion(waveProgressCompletion),
      _loop(loop) {}

// Subscriptions go first, so no handler can start a new delay; then the pending one is cancelled,
// and the shared flag tells a coroutine that still resumes not to touch this object.
WinLoseController::~WinLoseController() {
    Dispose();
    CancelShowLoseWithDelay();
    *_alive = false;
}

void WinLoseController::Start() {
    // The two death events do different work: PlayerStartDeathEvent begins the loss, while
    // PlayerDeathEvent only saves.
    _disposable.push_back(_playerDeath.Subscribe([this](const PlayerDeathEvent&) { SaveState(); }));
    _disposable.push_back(_playerStartDeath.Subscribe([this](const PlayerStartDeathEvent&) { OnLose(); }));
    _disposable.push_back(_tierCompletedEvent.Subscribe([this](const ChaptersEndReached&) { OnRunEnd(); }));
    // The scenario is read once, here, so the level must already hold it; a scenario set later
    // would not be heard.
    if (ILevelScenario* scenario = _level.LevelScenario())
        _finishedSub = scenario->OnFinished.Subscribe([this] { OnChapterFinished(); });
}

// Leaves a pending lose screen running; CancelShowLoseWithDelay is the call that stops it.
void WinLoseController::Dispose() {
    _disposable.clear();
    _finishedSub.Dispose();
}

void WinLoseController::CancelShowLoseWithDelay() {
    if (_cancellationTokenSource != nullptr) _cancellationTokenSource->Cancel();
}

// Only the four listed modes depend on the kill count; in the others reaching the end of the
// scenario is success enough.
bool WinLoseController::IsModeFinishedSuccessfully() const {
    switch (_idleLevelDataHolder.Mode) {
        case LevelMode::BossRush:
        case LevelMode::GoldRush:
        case LevelMode::CollabMode:
        case LevelMode::LabMode:
            return _waveProgressCompletion.AllEnemiesKilled();
        default:
            return true;
    }
}

void WinLoseController::SaveCollectedModeResource() {
    const LevelMode mode = _idleLevelDataHolder.Mode;
    _levelPassStatisticModule.SaveResourceCollectedInLevelMode(mode,
                                                               _battleRunData.GetModeMainResourceCount(mode));
}

void WinLoseController::SaveState() {
    // Started without being awaited, so callers go on before the save has finished.
    if (_savesManager != nullptr) _savesManager->Save(false, true).Forget();
}

void WinLoseController::OnChapterFinished() {
    if (_audioPlayer != nullptr && !_battleGlobals.killAllMonstersAudioClip.empty())
        _audioPlayer->Play(_battleGlobals.killAllMonstersAudioClip, nullptr, AudioPlayer::AudioType::Sound);
    const LevelMode mode = _idleLevelDataHolder.Mode;
    if (!IsModeFinishedSuccessfully()) {
        // Cleared before SaveCollectedModeResource reads the run data, so the count is taken from
        // what remains after the loss.
        if (mode != LevelMode::Main && mode != LevelMode::PetShowcase && mode != LevelMode::Hard)
            _battleRunData.BattleResourceData.Clear();
        // A challenge chapter whose enemies were not all killed is lost: no win is recorded and no
        // further chapter loads.
        SaveCollectedModeResource();
        SaveState();
        if (_idleLevelDataHolder.FinishRun)
            _idleLevelDataHolder.FinishRun(_uiWindowsManager, _battleRunData, RunEndType::Lose);
        return;
    }
    // Without a challenge module the run counts as not completed, and the delayed resources below
    // are not applied.
    const bool completed = _challengeModesModule != nullptr &&
                           _challengeModesModule->FinishChallengeRun(mode, _idleLevelDataHolder.ChapterIndex);
    if (completed) {
        // Only the delayed controller holds resources back until completion; with another
        // controller there is nothing to apply here.
        if (auto* delayed = dynamic_cast<DelayedBattleResourceController*>(&_battleResourceController))
            delayed->ApplyCollectedResources();
    }
    SaveCollectedModeResource();
    if (const BaseLevelData* data = _level.Data())
        _levelPassStatisticModule.OnLevelWin(data->LevelName(), _battleRunData.starsCount, false);
    // Saved last, so that the resource count and the win recorded above are in place when the save
    // starts.
    SaveState();
}

void WinLoseController::OnRunEnd() {
    SaveCollectedModeResource();
    const LevelMode mode = _idleLevelDataHolder.Mode;
    // Running out of chapters means a new tier in the Main and Hard modes and a plain win in the
    // rest.
    const RunEndType end =
        mode == LevelMode::Main || mode == LevelMode::Hard ? RunEndType::NewTierReached : RunEndType::Win;
    if (_idleLevelDataHolder.FinishRun)
        _idleLevelDataHolder.FinishRun(_uiWindowsManager, _battleRunData, end);
}

void WinLoseController::OnLose() {
    SaveCollectedModeResource();
    SaveState();
    _uiWindowsManager.HideAll();
    // An earlier delay is cancelled before its token source is replaced, so two deaths in a row
    // lead to one lose screen, timed from the later.
    CancelShowLoseWithDelay();
    _cancellationTokenSource = std::make_unique<engine::CancellationTokenSource>();
    _pendingLose = ShowLoseWithDelay(_cancellationTokenSource->Token());
}

engine::Task<void> WinLoseController::ShowLoseWithDelay(engine::CancellationToken token) {
    // A copy of the pointer lives in the coroutine's own frame, so the flag can be read after the
    // wait even when this object is gone. No member may be used before that check.
    const auto alive = _alive;
    const bool waited =
        co_await engine::Delay(static_cast<double>(LoseScreenDelay), engine::DelayType::Scaled, token)
            .SuppressCancellationThrow();
    if (!waited || !*alive) co_return;
    const auto now = static_cast<float>(_loop.Time().time);
    // The clock is read after the delay, so the delay counts towards the limit. For a wave started
    // at 100 with 30 seconds to kill all enemies, a check at 130 or later gives TimeLose and one
    // at 129 gives Lose. Without such a timer it is Lose.
    const bool timedOut =
        _waveProgressCompletion.HasKillAllEnemiesTimer() &&
        now - _waveProgressCompletion.WaveStartedTime() >= _waveProgressCompletion.KillAllEnemiesTime();
    if (_idleLevelDataHolder.FinishRun)
        _idleLevelDataHolder.FinishRun(_uiWindowsManager, _battleRunData,
                                       timedOut ? RunEndType::TimeLose : RunEndType::Lose);
}

}  // namespace game
