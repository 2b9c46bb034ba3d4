#pragma once

#include <cstdint>
#include <list>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "engine/async/Task.h"
#include "engine/core/CancellationToken.h"
#include "engine/di/TypeList.h"
#include "engine/messaging/IPublisher.h"
#include "engine/messaging/ISubscriber.h"
#include "engine/messaging/Subscription.h"
#include "game/Battle/LevelSpace/ILevelScenario.h"
#include "game/Battle/Session/BattleRunEvents.h"
#include "game/Battle/Units/EnemyEvents.h"
#include "game/Data/LevelData/IdleLevelData.h"
#include "game/Progress/Levels/Events/LevelEvents.h"

namespace engine {
class Container;
class FrameLoop;
}  // namespace engine

namespace game {

class EnemiesContainer;
class IBattleResourceController;
class IExperienceController;
class IHudScreen;
class IPlayer;
class IdleLevelDataHolder;
class LevelPassStatisticModule;
class UnitSpawner;
class ViewersAdderFactory;
class WaveProgressTrackerFactory;

// The scenario of wave levels: plays the chapter's waves in order, each spawned and tracked to its end,
// pays wave and chapter rewards, plays out a boss's death, and finishes once. Made anew on each resolve.
class IdleLevelScenario final : public ILevelScenario {
public:
    using Dependencies = engine::TypeList<
        engine::Container&, LevelPassStatisticModule&, engine::IPublisher<KillAllEnemyEvent>&,
        engine::IPublisher<ResourceReceivedInBattleEvent>&, engine::IPublisher<NewWaveEvent>&,
        IdleLevelDataHolder&, WaveProgressTrackerFactory&, ViewersAdderFactory*, UnitSpawner&, IHudScreen*,
        IBattleResourceController&, IExperienceController&, engine::IPublisher<WaveFinishedEvent>&,
        engine::IPublisher<BossWaveEndEvent>&, EnemiesContainer&, engine::ISubscriber<EnemyKilledEvent>&,
        engine::ISubscriber<UpgradeAppliedEvent>&, engine::FrameLoop&>;
    IdleLevelScenario(engine::Container& objectResolver, LevelPassStatisticModule& levelPassStatisticModule,
                      engine::IPublisher<KillAllEnemyEvent>& kilAllEnemyPublisher,
                      engine::IPublisher<ResourceReceivedInBattleEvent>& getResourcePub,
                      engine::IPublisher<NewWaveEvent>& newWavePublisher,
                      IdleLevelDataHolder& idleLevelDataHolder,
                      WaveProgressTrackerFactory& waveTrackerFactory,
                      ViewersAdderFactory* viewersAdderFactory, UnitSpawner& unitSpawner, IHudScreen* hud,
                      IBattleResourceController& battleResourceController,
                      IExperienceController& experienceController,
                      engine::IPublisher<WaveFinishedEvent>& waveFinishedPub,
                      engine::IPublisher<BossWaveEndEvent>& bossWaveEndEvent,
                      EnemiesContainer& enemiesContainer, engine::ISubscriber<EnemyKilledEvent>& enemyKilled,
                      engine::ISubscriber<UpgradeAppliedEvent>& upgradeApplied, engine::FrameLoop& loop);
    ~IdleLevelScenario() override;

    void Start(Level& level) override;
    bool ShowExpBar() const override { return false; }
    std::pair<float, std::string> ProgressData() const override {
        return {_isFinished ? 1.0f : _progress, ""};
    }
    bool IsFinished() const override { return _isFinished; }
    bool ShowExitArrow() const override { return false; }
    void Dispose() override;

    // Whether the run ends within the next `waveAdd` waves.
    bool LastWave(std::int32_t waveAdd) const;
    bool CheckChapter(std::int32_t waveAdd) const;
    void UpdateProgress(float progress);
    void Finish();

    // The wave now played; none before the start or past the list.
    std::optional<WaveProgressEntry> CurrentWave() const;
    std::int32_t WaveIndex = -1;
    // A boss wave runs and its boss's death has not yet played out.
    bool IsBossAlive = false;
    Event<> OnProgressSet;

    // The wave loop, started without being awaited; exposed so a caller may observe its end.
    engine::Task<void>& WaveLoop() { return _waveLoop; }

private:
    std::int32_t BuildWaveProgress();
    engine::Task<void> StartSpawn(std::int32_t skip);
    engine::Task<void> SpawnWave(const IdleWaveData& wave);
    engine::Task<void> BossDeathTimer(float duration, engine::CancellationToken token);
    void PayWaveRewards(const IdleWaveData& wave);
    void OnEnemyKilled(const EnemyKilledEvent& e);
    void OnUpgradeApplied(const UpgradeAppliedEvent& e);
    float MainWeaponRange();

    engine::Container& _objectResolver;
    LevelPassStatisticModule& _levelPassStatisticModule;
    engine::IPublisher<KillAllEnemyEvent>& _kilAllEnemyPublisher;
    engine::IPublisher<ResourceReceivedInBattleEvent>& _getResourcePub;
    engine::IPublisher<NewWaveEvent>& _newWavePublisher;
    IdleLevelDataHolder& _idleLevelDataHolder;
    WaveProgressTrackerFactory& _waveTrackerFactory;
    ViewersAdderFactory* _viewersAdderFactory;
    UnitSpawner& _unitSpawner;
    IHudScreen* _hud;
    IBattleResourceController& _battleResourceController;
    IExperienceController& _experienceController;
    engine::IPublisher<WaveFinishedEvent>& _waveFinishedPub;
    engine::IPublisher<BossWaveEndEvent>& _bossWaveEndEvent;
    EnemiesContainer& _enemiesContainer;
    engine::FrameLoop& _loop;
    engine::Subscription _bossKilSub;
    engine::Subscription _upgradeSub;
    // Made anew each wave, in place.
    std::optional<engine::CancellationTokenSource> _waveCts;
    std::optional<engine::CancellationTokenSource> _waveSpawnCts;
    const IdleLevelData* _levelData = nullptr;
    Level* _level = nullptr;
    IPlayer* _player = nullptr;
    float _progress = 1;
    bool _isFinished = false;
    bool _disposed = false;
    // Read by the wave loop after each wait: the scenario may be gone by then.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
    float _attackRange = 0;
    std::int32_t _localWaveIndex = 0;
    std::list<WaveProgressEntry> _waveProgress;
    std::list<WaveProgressEntry>::iterator _currentWave = _waveProgress.end();
    engine::Task<void> _waveLoop;
    engine::Task<void> _bossTimer;
};

}  // namespace game
