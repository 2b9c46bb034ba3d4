#pragma once

#include <cstdint>

#include "engine/di/TypeList.h"
#include "engine/messaging/ISubscriber.h"
#include "engine/messaging/Subscription.h"
#include "game/Battle/Units/EnemyEvents.h"
#include "game/Data/LevelData/IdleWaveData.h"
#include "game/Progress/Levels/Events/LevelEvents.h"
#include "game/Utils/Event.h"

namespace engine {
class FrameLoop;
}

namespace game {

class EnemiesContainer;
class IdleLevelDataHolder;
class IdleLevelScenario;
class LazyPlayer;
class Level;
class UnitSpawner;

// The battle scene's bookkeeping of the current wave: how many enemies must die and how many did, when
// the wave started, whether its boss lives, whether its progress is held, and the loss its kill-all
// timer causes. One per battle scene.
class WaveProgressCompletion {
public:
    using Dependencies =
        engine::TypeList<EnemiesContainer&, IdleLevelDataHolder&, LazyPlayer&, Level&,
                         engine::ISubscriber<NewWaveEvent>&, engine::ISubscriber<EnemyKilledEvent>&,
                         engine::FrameLoop&, UnitSpawner*>;
    WaveProgressCompletion(EnemiesContainer& enemiesContainer, IdleLevelDataHolder& idleLevelDataHolder,
                           LazyPlayer& player, Level& level, engine::ISubscriber<NewWaveEvent>& newWave,
                           engine::ISubscriber<EnemyKilledEvent>& enemyKilled, engine::FrameLoop& loop,
                           UnitSpawner* spawner = nullptr);
    ~WaveProgressCompletion();
    WaveProgressCompletion(const WaveProgressCompletion&) = delete;
    WaveProgressCompletion& operator=(const WaveProgressCompletion&) = delete;

    // The current wave; null between chapters' waves or past the held chapter.
    const IdleWaveData* WaveData() const { return _waveData; }
    float WaveStartedTime() const { return _WaveStartedTime; }
    std::int32_t TargetEnemyKilledCount() const { return _targetEnemyKilledCount; }
    std::int32_t EnemyKilledCount() const { return enemyKilledCount; }

    bool AllEnemiesKilled() const { return enemyKilledCount >= _targetEnemyKilledCount; }
    bool HasKillAllEnemiesTimer() const;
    // Seconds; 0 without a timer.
    float KillAllEnemiesTime() const;
    std::int32_t EnemiesCountInWave() const;
    // The wave's progress must be held: its boss lives, or its timed enemies are not all dead.
    bool StopWaveProgress();
    // Kills the player when the wave's kill-all timer has run out.
    void LoseIfConditionsFailed();
    // The held chapter's wave at that index over the mode's chapters.
    const IdleWaveData* TryGetWave(std::int32_t globalIndex) const;
    IdleLevelScenario* TryGetIdleScenario();

    void Dispose();

    // Raised at every new wave, once its enemy target is set.
    Event<> WaveStatusUpdated;

private:
    void OnNewWave(const NewWaveEvent& e);
    void OnEnemyKilled(const EnemyKilledEvent& e);

    EnemiesContainer& _enemiesContainer;
    IdleLevelDataHolder& _idleLevelDataHolder;
    LazyPlayer& _player;
    Level& _level;
    engine::FrameLoop& _loop;
    const IdleWaveData* _waveData = nullptr;
    engine::Subscription _newWaveSub;
    engine::Subscription _killedSub;
    Event<>::Subscription _addedSub;
    Event<>::Subscription _skippedSub;
    std::int32_t _targetEnemyKilledCount = 0;
    float _WaveStartedTime = 0;
    std::int32_t enemyKilledCount = 0;
    std::int32_t spawnedEnemiesCountInWave = 0;
    bool _isBossAlive = false;
    std::int32_t _skippedInWave = 0;
};

}  // namespace game
