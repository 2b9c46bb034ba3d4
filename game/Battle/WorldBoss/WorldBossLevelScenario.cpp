/*
 * Runs one timed boss fight from spawn to payout. Start checks the level data and launches Battle,
 * which places the boss, sets the bonus buff's own task going and counts down frame by frame until
 * time runs out or Interrupt cancels the wait; both ways lead into Finish. Two cancellation
 * sources steer this: one stands for the scenario's life, the other, linked to it, for the fight
 * alone. Hits reach the run data through a subscription on the boss's health, and Finish reads the
 * total there.
 */
#include "game/Battle/WorldBoss/WorldBossLevelScenario.h"

#include <cmath>
#include <string>

#include "engine/async/Delay.h"
#include "engine/async/FrameAwaiters.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Log.h"
#include "game/Battle/Enemies/Enemy.h"
#include "game/Battle/LevelSpace/Level.h"
#include "game/Battle/LevelSpace/SpawnPointProvider.h"
#include "game/Battle/RunRecord/BattleRunData.h"
#include "game/Battle/RunRecord/ResourceController/IBattleResourceController.h"
#include "game/Battle/Units/BoosterEvents.h"
#include "game/Battle/Units/DamageParams.h"
#include "game/Battle/Units/EnemiesContainer.h"
#include "game/Battle/Units/Health.h"
#include "game/Battle/Units/IPlayer.h"
#include "game/Battle/Units/LazyPlayer.h"
#include "game/Battle/Units/PlayerEvents.h"
#include "game/Battle/Units/SpawnPoint.h"
#include "game/Battle/Units/Unit.h"
#include "game/Battle/WorldBoss/Data/WorldBossModeConfig.h"
#include "game/Battle/WorldBoss/WorldBossModule.h"
#include "game/Core/App/Analytics/IAnalyticsProvider.h"
#include "game/Core/App/Definitions/InvalidCastException.h"
#include "game/Data/Booster/EffectsProviders/BoosterEffectInfo.h"
#include "game/Data/Booster/EffectsProviders/IEnemyEffectsProvider.h"
#include "game/Data/Booster/ModifyingParameters/ParamModificatorBoosterData.h"
#include "game/Data/Idle/EnemyProgressionConfig.h"
#include "game/Data/Idle/IdleParamsConfig.h"
#include "game/Data/LevelData/WorldBossLevelData.h"
#include "game/Progress/LevelPassStatistic/LevelPassStatisticModule.h"
#include "game/Utils/Extensions/FormatExtensions.h"
#include "game/Utils/Pool/IPrototypeProvider.h"
#include "game/Utils/Pool/ObjectPool.h"

namespace game {

// The interruption source is linked to _cts, so cancelling _cts ends the fight too, while an
// interruption leaves _cts and the pending bonus buff alone. The link needs _cts built first,
// which the order of the fields in the header ensures.
WorldBossLevelScenario::WorldBossLevelScenario(
    LazyPlayer& player, const WorldBossModeConfig& worldBossModeConfig, ObjectPool& pool,
    LevelPassStatisticModule& levelPassStatisticModule, const IdleParamsConfig* idleParamsConfig,
    EnemiesContainer& unitModule, WorldBossModule& worldBossModule, BattleRunData& battleRunData,
    std::vector<IEnemyEffectsProvider*> effectsProviders, IAnalyticsProvider& analytics,
    SpawnPointProvider& spawnPointProvider, IBattleResourceController& battleResourceController,
    engine::IPublisher<WorldBossBonusDamageApplied>& bonusDamagePublisher,
    engine::ISubscriber<PlayerStartDeathEvent>& deathSubscriber,
    engine::ISubscriber<ForceFinishBattle>& finishSubscriber, IPrototypeProvider& prototypes,
    engine::FrameLoop& loop, engine::Preferences& preferences)
    : _player(player),
      _worldBossModeConfig(worldBossModeConfig),
      _pool(pool),
      _levelPassStatisticModule(levelPassStatisticModule),
      _idleParamsConfig(idleParamsConfig),
      _unitModule(unitModule),
      _worldBossModule(worldBossModule),
      _battleRunData(battleRunData),
      _effectsProviders(std::move(effectsProviders)),
      _analytics(analytics),
      _spawnPointProvider(spawnPointProvider),
      _battleResourceController(battleResourceController),
      _bonusDamagePublisher(bonusDamagePublisher),
      _prototypes(prototypes),
      _loop(loop),
      _preferences(preferences),
      _battleInterruptionCts(engine::CancellationTokenSource::CreateLinkedTokenSource({_cts.Token()})) {
    _deathSubscription =
        deathSubscriber.Subscribe([this](const PlayerStartDeathEvent&) { Interrupt(FinishReason::Death); });
    _finishSubscription = finishSubscriber.Subscribe(
        [this](const ForceFinishBattle&) { Interrupt(FinishReason::EarlyFinish); });
}

WorldBossLevelScenario::~WorldBossLevelScenario() {
    *_alive = false;
    // The flag falls before Dispose cancels the waits, so a task that resumes from that cancel
    // sees it and returns without touching the members.
    Dispose();
}

std::int32_t WorldBossLevelScenario::WholeSeconds(float remaining) {
    // With the default rounding mode 2.5 gives 2, 3.5 gives 4 and 0.4 gives 0, so the display can
    // reach zero up to half a second before the fight ends.
    return static_cast<std::int32_t>(std::nearbyint(remaining));
}

Enemy* WorldBossLevelScenario::WorldBoss() const {
    return _worldBoss.Get();
}

void WorldBossLevelScenario::Interrupt(FinishReason reason) {
    if (_isFinished || _cts.IsCancellationRequested()) return;
    // Set before the cancel, so Finish finds the right reason however soon the countdown wakes.
    _finishReason = reason;
    _battleInterruptionCts.Cancel();
}

void WorldBossLevelScenario::Start(Level& level) {
    const auto* data = dynamic_cast<const WorldBossLevelData*>(level.Data());
    if (data == nullptr)
        throw InvalidCastException("The world boss battle plays only world boss level data, not " +
                                   (level.Data() ? level.Data()->Id() : std::string("none")));
    // Both pointers must be set before Battle runs, as SpawnBoss reads them.
    _level = &level;
    _levelData = data;
    _battle = Battle();
}

engine::Task<void> WorldBossLevelScenario::Battle() {
    // A copy of the shared flag lives in the coroutine itself, so it can still be read after the
    // scenario is destroyed.
    const std::shared_ptr<bool> alive = _alive;
    SpawnBoss();
    BonusDamage().Forget();
    float remaining = _worldBossModeConfig.BattleDuration;
    const engine::CancellationToken interruption = _battleInterruptionCts.Token();
    while (remaining > 0 && !interruption.IsCancellationRequested()) {
        const bool running = co_await engine::NextFrame(interruption).SuppressCancellationThrow();
        // Checked ahead of the result of the wait: past this point the code reads _loop and
        // _remainingSeconds or calls Finish, all of which need a living scenario.
        if (!*alive) co_return;
        if (!running) break;
        remaining -= static_cast<float>(_loop.Time().deltaTime);
        const std::int32_t seconds = WholeSeconds(remaining);
        if (seconds != _remainingSeconds.Value()) _remainingSeconds.SetValue(seconds);
    }
    // Reached after a timeout and after an interruption alike; when Dispose caused the wake-up,
    // Finish sees _cts cancelled and returns without paying out.
    Finish();
}

void WorldBossLevelScenario::SpawnBoss() {
    const std::string& name = _levelData->EnemyTemplate().ObjectName();
    engine::SceneObject* root = _prototypes.LoadPrototype(name, engine::TypeIdOf<Enemy>());
    const Enemy* prototype = root != nullptr ? root->GetComponent<Enemy>() : nullptr;
    if (prototype == nullptr)
        throw engine::ArgumentException("The world boss template " + name + " of the level " +
                                        _levelData->Id() + " loads no enemy");
    // Prototype and start point are both checked before the pool is asked for a boss, so a failure
    // here leaves no half-prepared enemy behind.
    SpawnPoint* point = _spawnPointProvider.GetRandomSpawnPoint(prototype->Tag(), UnitSpawnType::Start);
    if (point == nullptr)
        throw engine::InvalidOperationException("The world boss scene has no start point for the tag of " +
                                                name);

    Enemy& boss = _pool.Get<Enemy>(prototype, nullptr, true);
    engine::Transform& t = boss.GetTransform();
    if (engine::Transform* parent = _level->EnemiesSpawnContainer()) t.SetParent(parent, true);
    const engine::Vector3 at = point->GetTransform().Position();
    const engine::Vector3 target = _player.Value().Transform().Position();
    // Turns the boss about the vertical axis to face the player, height ignored. A player 3 units
    // along x and 3 along z from the point gives atan2(3, 3), or 45 degrees; one straight along z
    // gives 0.
    const float yaw = std::atan2(target.x - at.x, target.z - at.z) * (180.0f / 3.14159265358979f);
    t.SetPositionAndRotation(at, engine::Euler(0, yaw, 0));

    // Gathers what strengthens the boss before Initialize, which takes the list: the damage row
    // chosen by the waves count of the main mode, then whatever the providers append for the
    // boss's tag.
    std::vector<BoosterEffectInfo> upgrades;
    const DamageByWave& row =
        _worldBossModeConfig.DamageRowFor(_levelPassStatisticModule.WavesCount(LevelMode::Main));
    if (_idleParamsConfig != nullptr && _idleParamsConfig->DamageEnemy.Get() != nullptr)
        upgrades.emplace_back(_idleParamsConfig->DamageEnemy.Get(), row.Damage, EquipType::None);
    for (IEnemyEffectsProvider* provider : _effectsProviders)
        provider->AddEffectsForEnemyByTag(upgrades, prototype->Tag());
    static const EnemyBoosterData kNoStageBoosters{};
    boss.Initialize(point, upgrades, kNoStageBoosters);
    _unitModule.TryAddEnemy(boss);
    // CountDamage finds the boss through this reference, so it has to be set before the call.
    _worldBoss = boss;
    CountDamage();
}

void WorldBossLevelScenario::CountDamage() {
    // The boss is initialised in the spawn above, so its health is there to follow at once.
    Enemy* boss = _worldBoss.Get();
    if (boss == nullptr || boss->Health() == nullptr) return;
    _damageSubscription = boss->Health()->OnTakeDamage.Subscribe(
        [this](const DamageParams& hit) { _battleRunData.AddDealtDamage(hit.UnclampedDamage); });
}

engine::Task<void> WorldBossLevelScenario::BonusDamage() {
    const std::shared_ptr<bool> alive = _alive;
    // Only the scenario's end stops it: a death does not take the buff back.
    const bool waited =
        co_await engine::Delay(_worldBossModeConfig.BonusDamageDelay, engine::DelayType::Scaled, _cts.Token())
            .SuppressCancellationThrow();
    if (!waited || !*alive) co_return;
    const EffectToApply& bonus = _worldBossModeConfig.BonusDamageBooster;
    const BoosterEffectData* effect = bonus.Effect.Get();
    if (effect == nullptr) co_return;
    if (auto* unit = dynamic_cast<Unit*>(&_player.Value()))
        unit->AddEffect(effect, static_cast<float>(bonus.Stacks), EquipType::None);
    WorldBossBonusDamageApplied message;
    // The announced multiplier is the total factor: a value of 0.25 with 2 stacks gives 0.25 * 2 +
    // 1 = 1.5. An effect of another type is still announced, with the message's default
    // multiplier.
    if (const auto* modifier = dynamic_cast<const ParamModificatorBoosterData*>(effect))
        message.Multiplier =
            FormatExtensions::Prettify(modifier->GetValue() * static_cast<float>(bonus.Stacks) + 1);
    _bonusDamagePublisher.Publish(message);
}

void WorldBossLevelScenario::Finish() {
    // Lets the payout run at most once, and not at all after Dispose.
    if (_isFinished || _cts.IsCancellationRequested()) return;
    _isFinished = true;
    _damageSubscription.Dispose();
    const float damage = _battleRunData.DamageDealt.Value();
    // Damage dealt after the event closed is dropped by the module; such a battle costs no ticket either.
    const bool counted = _worldBossModule.IsActive();
    _worldBossModule.ProcessDealtDamage(damage);
    _battleResourceController.Add(std::span<const RewardWrapper>(_worldBossModeConfig.Rewards),
                                  "worldBossRewards");
    if (counted)
        _worldBossModule.SpendModeCurrency();
    else
        engine::Log::Warning(
            "The world boss event closed before the battle ended: its damage is not counted");
    AnalyticsParameters parameters;
    parameters.Add("BattleNumber", Level::BattleNumber(_preferences));
    parameters.Add("Damage", damage);
    parameters.Add("DefeatReason", static_cast<std::int32_t>(_finishReason));
    _analytics.TrackEvent("WorldBossResult", parameters, AnalyticsNetworkType::Tenjin);
    // OnFinished is raised only when time ran out; after a death or early finish the damage,
    // rewards and analytics are done but the event stays silent.
    if (_battleInterruptionCts.IsCancellationRequested()) return;
    OnFinished.Invoke();
}

void WorldBossLevelScenario::Dispose() {
    if (_disposed) return;
    _disposed = true;
    _damageSubscription.Dispose();
    _deathSubscription.Dispose();
    _finishSubscription.Dispose();
    // Cancelling this source also cancels the linked one, which ends the countdown and the bonus
    // delay together; the subscriptions are gone by then.
    _cts.Cancel();
}

}  // namespace game
