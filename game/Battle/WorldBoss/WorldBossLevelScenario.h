#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/async/ReactiveProperty.h"
#include "engine/async/Task.h"
#include "engine/core/CancellationToken.h"
#include "engine/di/TypeList.h"
#include "engine/messaging/IPublisher.h"
#include "engine/messaging/ISubscriber.h"
#include "engine/messaging/Subscription.h"
#include "engine/scene/Ref.h"
#include "game/Battle/EffectCards/WorldBoss/WorldBossEvents.h"
#include "game/Battle/LevelSpace/ILevelScenario.h"
#include "game/Utils/Event.h"

namespace engine {
class FrameLoop;
class Preferences;
}  // namespace engine

namespace game {

class BattleRunData;
class EnemiesContainer;
class Enemy;
class IAnalyticsProvider;
class IBattleResourceController;
class IEnemyEffectsProvider;
class IPrototypeProvider;
class IdleParamsConfig;
class LazyPlayer;
class LevelPassStatisticModule;
class ObjectPool;
class SpawnPointProvider;
class WorldBossLevelData;
class WorldBossModeConfig;
class WorldBossModule;
struct DamageParams;
struct ForceFinishBattle;
struct PlayerStartDeathEvent;

// The world boss battle: one boss that cannot die, on a start point of its tag, and a countdown of the
// configured battle time. Every hit's damage is the score; the bonus buff arrives after its delay. When
// the time is up, or the player dies, or the early-finish buff ends the battle, the damage goes to the
// world boss module, the rewards to the run's intake and one ticket is spent. The card moments are the
// scene's WorldBossCardSpawner. Made anew on each resolve and disposed with the level.
class WorldBossLevelScenario final : public ILevelScenario {
public:
    enum class FinishReason : std::int32_t { TimeOut = 0, Death = 1, EarlyFinish = 2 };

    using Dependencies =
        engine::TypeList<LazyPlayer&, const WorldBossModeConfig&, ObjectPool&, LevelPassStatisticModule&,
                         const IdleParamsConfig*, EnemiesContainer&, WorldBossModule&, BattleRunData&,
                         std::vector<IEnemyEffectsProvider*>, IAnalyticsProvider&, SpawnPointProvider&,
                         IBattleResourceController&, engine::IPublisher<WorldBossBonusDamageApplied>&,
                         engine::ISubscriber<PlayerStartDeathEvent>&, engine::ISubscriber<ForceFinishBattle>&,
                         IPrototypeProvider&, engine::FrameLoop&, engine::Preferences&>;
    WorldBossLevelScenario(LazyPlayer& player, const WorldBossModeConfig& worldBossModeConfig,
                           ObjectPool& pool, LevelPassStatisticModule& levelPassStatisticModule,
                           const IdleParamsConfig* idleParamsConfig, EnemiesContainer& unitModule,
                           WorldBossModule& worldBossModule, BattleRunData& battleRunData,
                           std::vector<IEnemyEffectsProvider*> effectsProviders,
                           IAnalyticsProvider& analytics, SpawnPointProvider& spawnPointProvider,
                           IBattleResourceController& battleResourceController,
                           engine::IPublisher<WorldBossBonusDamageApplied>& bonusDamagePublisher,
                           engine::ISubscriber<PlayerStartDeathEvent>& deathSubscriber,
                           engine::ISubscriber<ForceFinishBattle>& finishSubscriber,
                           IPrototypeProvider& prototypes, engine::FrameLoop& loop,
                           engine::Preferences& preferences);
    ~WorldBossLevelScenario() override;

    // Throws InvalidCastException for level data of another kind.
    void Start(Level& level) override;
    bool IsFinished() const override { return _isFinished; }
    void Dispose() override;

    // Whole seconds left, set only when the whole second changes.
    engine::ReadOnlyReactiveProperty<std::int32_t>& RemainingSeconds() { return _remainingSeconds; }
    FinishReason Reason() const { return _finishReason; }
    // The boss; null before it spawned or once it is gone.
    Enemy* WorldBoss() const;
    // Nearest whole number, halves to even, as the countdown shows it.
    static std::int32_t WholeSeconds(float remaining);

private:
    engine::Task<void> Battle();
    void SpawnBoss();
    void CountDamage();
    engine::Task<void> BonusDamage();
    void Finish();
    void Interrupt(FinishReason reason);

    LazyPlayer& _player;
    const WorldBossModeConfig& _worldBossModeConfig;
    ObjectPool& _pool;
    LevelPassStatisticModule& _levelPassStatisticModule;
    const IdleParamsConfig* _idleParamsConfig;
    EnemiesContainer& _unitModule;
    WorldBossModule& _worldBossModule;
    BattleRunData& _battleRunData;
    std::vector<IEnemyEffectsProvider*> _effectsProviders;
    IAnalyticsProvider& _analytics;
    SpawnPointProvider& _spawnPointProvider;
    IBattleResourceController& _battleResourceController;
    engine::IPublisher<WorldBossBonusDamageApplied>& _bonusDamagePublisher;
    IPrototypeProvider& _prototypes;
    engine::FrameLoop& _loop;
    engine::Preferences& _preferences;
    engine::CancellationTokenSource _cts;
    engine::CancellationTokenSource _battleInterruptionCts;
    engine::ReactiveProperty<std::int32_t> _remainingSeconds{0};
    const WorldBossLevelData* _levelData = nullptr;
    Level* _level = nullptr;
    engine::Ref<Enemy> _worldBoss;
    FinishReason _finishReason = FinishReason::TimeOut;
    bool _isFinished = false;
    bool _disposed = false;
    engine::Subscription _deathSubscription;
    engine::Subscription _finishSubscription;
    Event<const DamageParams&>::Subscription _damageSubscription;
    // Read by the tasks after each wait: the scenario may be gone by then.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
    engine::Task<void> _battle;
};

}  // namespace game
