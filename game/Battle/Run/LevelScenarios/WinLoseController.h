#pragma once

#include <memory>

#include "engine/async/Task.h"
#include "engine/core/CancellationToken.h"
#include "engine/di/EntryPoints.h"
#include "engine/di/TypeList.h"
#include "engine/messaging/ISubscriber.h"
#include "engine/messaging/Subscription.h"
#include "game/Battle/Units/PlayerEvents.h"
#include "game/Progress/Levels/Events/LevelEvents.h"
#include "game/Utils/Event.h"

namespace engine {
class FrameLoop;
}

namespace game {

class AudioPlayer;
class BattleGlobals;
class BattleRunData;
class IBattleResourceController;
class IChallengeModesModule;
class IdleLevelDataHolder;
class Level;
class LevelPassStatisticModule;
class SavesManager;
class UiWindowsManager;
class WaveProgressCompletion;

// Turns a battle's end into the end of a chapter or of the run: a finished scenario settles the chapter,
// the player's death ends the run as a loss after a short delay, and no further chapter ends it as a win
// or a new tier. One per battle scene; started when the scene's container is built.
class WinLoseController : public engine::IStartEntry {
public:
    // Seconds of game time between the player's death and the lose screen.
    static constexpr float LoseScreenDelay = 1.85f;

    using Interfaces = engine::TypeList<engine::IStartEntry>;
    using Dependencies =
        engine::TypeList<UiWindowsManager&, SavesManager*, LevelPassStatisticModule&, AudioPlayer*,
                         const BattleGlobals&, BattleRunData&, IChallengeModesModule*, Level&,
                         IdleLevelDataHolder&, engine::ISubscriber<PlayerDeathEvent>&,
                         engine::ISubscriber<PlayerStartDeathEvent>&,
                         engine::ISubscriber<ChaptersEndReached>&, IBattleResourceController&,
                         WaveProgressCompletion&, engine::FrameLoop&>;
    WinLoseController(UiWindowsManager& uiWindowsManager, SavesManager* savesManager,
                      LevelPassStatisticModule& levelPassStatisticModule, AudioPlayer* audioPlayer,
                      const BattleGlobals& battleGlobals, BattleRunData& battleRunData,
                      IChallengeModesModule* challengeModesModule, Level& level,
                      IdleLevelDataHolder& idleLevelDataHolder,
                      engine::ISubscriber<PlayerDeathEvent>& playerDeath,
                      engine::ISubscriber<PlayerStartDeathEvent>& playerStartDeath,
                      engine::ISubscriber<ChaptersEndReached>& tierCompletedEvent,
                      IBattleResourceController& battleResourceController,
                      WaveProgressCompletion& waveProgressCompletion, engine::FrameLoop& loop);
    ~WinLoseController() override;

    void Start() override;
    void CancelShowLoseWithDelay();
    void Dispose();

    // A mode whose kill target must be met succeeds only when it is.
    bool IsModeFinishedSuccessfully() const;

private:
    void OnChapterFinished();
    void OnLose();
    void OnRunEnd();
    void SaveCollectedModeResource();
    void SaveState();
    engine::Task<void> ShowLoseWithDelay(engine::CancellationToken token);

    UiWindowsManager& _uiWindowsManager;
    SavesManager* _savesManager;
    LevelPassStatisticModule& _levelPassStatisticModule;
    AudioPlayer* _audioPlayer;
    const BattleGlobals& _battleGlobals;
    BattleRunData& _battleRunData;
    IChallengeModesModule* _challengeModesModule;
    Level& _level;
    IdleLevelDataHolder& _idleLevelDataHolder;
    engine::ISubscriber<PlayerDeathEvent>& _playerDeath;
    engine::ISubscriber<PlayerStartDeathEvent>& _playerStartDeath;
    engine::ISubscriber<ChaptersEndReached>& _tierCompletedEvent;
    IBattleResourceController& _battleResourceController;
    WaveProgressCompletion& _waveProgressCompletion;
    engine::FrameLoop& _loop;
    std::vector<engine::Subscription> _disposable;
    Event<>::Subscription _finishedSub;
    std::unique_ptr<engine::CancellationTokenSource> _cancellationTokenSource;
    engine::Task<void> _pendingLose;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace game
