#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/CancellationToken.h"
#include "engine/di/Injectable.h"
#include "engine/math/Math.h"
#include "engine/messaging/EventFactory.h"
#include "engine/messaging/IPublisher.h"
#include "engine/messaging/Subscription.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "game/Battle/Units/EnemyEvents.h"
#include "game/Battle/Units/IEnemy.h"
#include "game/Battle/Units/UnitEvents.h"
#include "game/Data/Idle/EnemyProgressionConfig.h"
#include "game/Data/Units/EnemyTag.h"
#include "game/Data/Units/UnitCharacteristics.h"

namespace engine {
class Collider;
class Container;
class NavigationAgent;
}  // namespace engine

namespace game {

class EnemiesContainer;
struct BoosterEffectInfo;
class SpawnPoint;
class EnemyAnimator;
class IUnitAnimator;
class FSM;
class EnemyBoosterEffectsHolder;
class IDefinitionsProvider;
class IParamsModifier;
class IPlayer;
class UnitEffectPlayer;

// The unit class of enemies, battle pets and summoned allies: its configuration, its own booster holder
// (the allies' kind for the allies' faction), parameters and health, made by Initialize. It ticks its
// holder every frame and dies once. Main thread only.
class Enemy : public IEnemy, public engine::Injectable<Enemy> {
public:
    static constexpr std::string_view TypeName = "Enemy";

    EnemyCharacteristics characteristics;
    game::Faction faction = game::Faction::Enemy;
    EnemyTag tag = EnemyTag::Regular;
    std::string enemyProgressionConfigId;
    // Swapped when the enemy explodes: these are hidden, then those shown.
    std::vector<engine::Ref<engine::SceneObject>> goToHide;
    std::vector<engine::Ref<engine::SceneObject>> goToShow;
    // A spawned enemy of this template is instantiated rather than pooled.
    bool disablePooling = false;
    // Kept for content; the level's completion counts kills by its own rules.
    bool killNotRequiredForLevelCompletion = false;
    bool DisablePooling() const override { return disablePooling; }
    bool KillNotRequiredForLevelCompletion() const { return killNotRequiredForLevelCompletion; }
    // The id of its main weapon's data; empty for none.
    std::string mainWeaponId;
    // The id of its behaviour graph (a state graph asset); empty for no state machine.
    std::string aiData;
    // The knock-back slow-down: after a hit with knock-back the speed factor moveModifier, read by the
    // movement states, climbs from 0 back to 1 over slowDownTime seconds.
    float slowDownTime = 0.25f;
    bool canSlowDown = false;
    float moveModifier = 1;
    float colliderRadius = 0.5f;
    // The body's shader overrides (the hit flash, the instanced animation's clock); given to the
    // animator when the object is created with a renderer.
    engine::MaterialPropertyBlock propertyBlock;
    // The stage-booster row the unit was spawned with (its kill's coin and experience among them); copied
    // in at initialisation, zero for a unit spawned without one.
    EnemyBoosterData UpgradeConfig;

    Enemy();
    ~Enemy() override;

    void Inject(engine::Container& resolver, const engine::EventFactory& eventFactory,
                engine::IPublisher<DamageReceiveEvent>& damageReceived,
                engine::IPublisher<EnemyKilledEvent>& killed,
                engine::IPublisher<ForceCollectResourceEvent>& collectResources,
                IDefinitionsProvider& definitions, ObjectPool* pool);
    // Builds the holder, the parameters, the weapon, the state machine of aiData and the health (at full
    // health). Once per life: again only after the enemy died (a pooled enemy's next life). Needs the
    // injection. Throws what building the machine throws, and
    // InvalidOperationException when aiData names no state graph or the drop settings name no drop data.
    void Initialize() override;
    // As the spawners ask: Initialize, then the given effects in order, then the unit joins `point`
    // (none: no point). `upgradeConfig` holds the wave's stage-booster values, kept as UpgradeConfig.
    void Initialize(SpawnPoint* point, std::span<const BoosterEffectInfo> effects,
                    const EnemyBoosterData& upgradeConfig) override;
    bool IsInitialized() const override { return _holder != nullptr; }

    EnemyTag Tag() const override { return tag; }
    const EnemyCharacteristics& Characteristics() const override { return characteristics; }
    const EnemyBoosterData& GetUpgradeConfig() const override { return UpgradeConfig; }
    float MoveModifier() const override { return moveModifier; }
    const std::string& EnemyProgressionConfigId() const override { return enemyProgressionConfigId; }
    // The skeletal animator, or null (an instanced one among them).
    EnemyAnimator* Animator() const;
    IUnitAnimator* SkeletalAnimator() const override;
    // The unit's animator of whichever kind, or null.
    IUnitAnimator* UnitAnimator() const;
    // The effect player on the object or one of its parts (it places its effects where its own parent
    // is, so it sits on a part of the body), or null.
    UnitEffectPlayer* EffectPlayer() const override;
    // The body's renderer; may be empty.
    engine::Renderer* Renderer() const { return _renderer.Get(); }
    // For enemies made in code; taken when the object is first active.
    void SetRenderer(engine::Renderer* renderer) { _renderer = renderer; }
    void SetBurnTimes(float delay, float delayOnDeath, float burnTime) {
        _burnDelay = delay;
        _burnDelayOnDeath = delayOnDeath;
        _burnTime = burnTime;
    }
    // With it, the spawn first waits a frame and then moves the unit onto its spawn point (a unit placed
    // by code that positions it later).
    void SetWaitOneFrameBeforeInitialise(bool wait) { _waitOneFrameBeforeInitialise = wait; }
    float BurnDelay() const { return _burnDelay; }
    float BurnDelayOnDeath() const { return _burnDelayOnDeath; }
    // True while the dead body sinks.
    bool IsBurning() const { return _burning; }
    EnemyBoosterEffectsHolder* BoosterEffectsHolder() const { return _holder.get(); }
    // The explosion's visuals: the hidden list off, then the shown list on.
    void SwapVisualsOnExplosion() override;

    // Throws InvalidOperationException before Initialize.
    UnitParameters& Parameters() override;
    float ColliderRadius() const override { return colliderRadius; }
    void SetColliderRadius(float radius) override { colliderRadius = radius; }
    game::Faction Faction() const override { return faction; }
    // Whether the machine rests in an attack state.
    bool IsInAttackState() const override;
    ISoundPlayerForAttack* AudioPlayer() override;
    game::BoosterEffectsApplier* BoosterEffectsApplier() override { return nullptr; }
    Weapon* MainWeapon() override;
    engine::Transform* MainWeaponProjectileStart() override;
    // The definition of its main weapon; null before it has one.
    const BaseWeaponCharacteristics* MainWeaponData() const { return _weapon; }
    ObjectPool* Pool() override { return _pool.Get(); }
    engine::ISubscriber<EffectAddedEvent>& EffectAddedSub() override;
    engine::ISubscriber<EffectRemovedEvent>& EffectRemovedSub() override;
    // A dead or inactive enemy takes nothing (false, and the attacker hears of nothing).
    bool GetDamage(float damageValue, int knockBackForce, bool isCritical, DamageType damageType,
                   std::string_view source, std::string_view unitDamageTag,
                   const BaseWeaponCharacteristics* weapon, engine::Ref<game::Unit> sourceUnit,
                   EquipType sourceWeaponSlot) override;
    bool IsCanBeTarget() const override {
        return IsAlive() && characteristics.CanBeTarget() && tag != EnemyTag::Untargetable;
    }
    std::string_view UnitDamageTag() const override;
    // Once: the holder and parameters end, the health is set dead, the kill is announced.
    void Die() override;
    // Blown apart by the player's revive: dies, reported as killed by the revive.
    void ExplodeByRevive() override;
    // Kills the enemy at once with the brutal effect (kill-all, kamikaze weapons, a lifetime's end, the
    // revive blast when `byPlayerRevive`). Nothing for a dead enemy.
    void Explode(bool byPlayerRevive) override;
    // Publishes DamageReceiveEvent.
    void OnTakeDamage(const DamageParams& damage) override;
    // Nothing while the enemy is dead, unless the definition applies to dead units; the player's modifiers
    // are the caster.
    BoosterEffect* AddEffect(const BoosterEffectData* data, float stackCount, EquipType source) override;
    BoosterEffect* AddEffect(const BoosterEffectData* data, float stackCount, float stackLimit,
                             float stackDuration, EquipType source) override;
    void RemoveEffect(const BoosterEffectData* data) override;
    void RemoveEffectStacks(const BoosterEffectData* data, float stackCount, EquipType sourceSlot) override;
    Weapon* GetEquippedWeapon(EquipType slot) override;

    // The running machine; null without a graph or before Initialize.
    FSM* AI() const { return _ai.get(); }
    // The navigation agent on the object, or null.
    engine::NavigationAgent* Mover() const;
    // The battle's factor on every movement speed (1 without the battle's globals).
    float SpeedMultiplier() const;
    // The player character, or null outside a battle.
    IPlayer* Player();
    // The unit this enemy can hit at its position within its main weapon's attack distance, looked up
    // at most once per frame; null for none.
    Unit* AttackTargetInAttackDistance();
    // The unit this enemy can hit within `range` of its position, looked up afresh on every call (so that
    // two ranges asked in one frame get their own answers); null for none.
    Unit* FindTargetInRange(float range);
    // True while any effect on the enemy is a state booster.
    bool IsAffectedByStateBooster() const override { return _isAffectedByStateBooster; }
    void UpdateStateBoosterStatus() override;
    // Instantiates the object template `templateName` free in the scene, through the resolver; null when
    // the template has no such object.
    engine::SceneObject* SpawnObject(std::string_view templateName, const engine::Vector3& position);
    // Swaps the main weapon at run time: the animator takes the override controller of that name (empty
    // keeps its own), the parameters and the weapon take `w`, and the weapon's permanent boosters
    // replace those of the main slot. Nothing without a weapon component or for no definition.
    void SetupMainWeapon(const BaseWeaponCharacteristics* w, std::string_view animatorOverrideController);
    // For weapon slots only: the effects from `slot` go, the permanent boosters of `part` come from it.
    void AddPermanentBoostersFromWeapon(EquipType slot, const BaseWeaponCharacteristics* part);
    // The name the weapon's hits carry: the object's name for bosses, else the tag's name.
    std::string WeaponSourceName() const;
    // The explosion throw: a ballistic arc away from the impulse, shorter and lower with distance; a
    // unit in flight or falling ignores it.
    void HandleImpulse(const engine::Vector3& impulsePoint, float impactRadius,
                       const WeaponBallisticImpulseSettings* throwSettings) override;
    // Flies the arc of `launchVelocity` with an ease-out, slides on landing, stops at obstacles of
    // "ObstacleHit" and falls to the ground at 9.81 per second from where it stopped. Ends at once while
    // a jump is in flight.
    engine::Task<void> Jump(engine::Vector3 launchVelocity, UnitBallisticJumpSettings settings,
                            engine::CancellationToken token);
    // True while a jump is in flight or the unit falls back to the ground.
    bool IsDropping() const { return _isDropping; }
    // Whether the enemy is away in a dodge (hits are refused, it cannot attack).
    bool IsDodging() const { return _isDodging; }
    // The dodge step the next hit is measured against (1 at the start of every life).
    std::int32_t NextDodgeStep() const { return _currentDodgeDiff; }
    bool CanAttack() const override { return GetObject().ActiveSelf() && IsAlive() && !_isDodging; }
    // The scene's dependency container; null before injection.
    engine::Container* Resolver() const { return _resolver; }

    // Per frame: the knock-back slow-down, then (while alive) the machine, then the booster holder.
    void Update() override;
    // With a renderer: the animator takes the property block.
    void Awake() override;
    // With a renderer: no flash and no shadow.
    void OnEnable() override;
    void OnDestroy() override;

    template <class V>
    void Visit(V& v) {
        Unit::Visit(v);
        v("_enemyData", characteristics);
        v("faction", faction);
        v("tag", tag);
        v("enemyProgressionConfigId", enemyProgressionConfigId);
        v("goToHide", goToHide);
        v("goToShow", goToShow);
        v("disablePooling", disablePooling);
        v("killNotRequiredForLevelCompletion", killNotRequiredForLevelCompletion);
        v("_localAvoidanceEnabled", _localAvoidanceEnabled);
        v("_weaponData", mainWeaponId);
        v("aiData", aiData);
        v("slowDownTime", slowDownTime);
        v("canSlowDown", canSlowDown);
        v("moveModifier", moveModifier);
        v("colliderRadius", colliderRadius);
        v("_renderer", _renderer);
        v("_burnTime", _burnTime);
        v("_burnDelay", _burnDelay);
        v("_burnDelayOnDeath", _burnDelayOnDeath);
        v("_hitFlashTime", _hitFlashTime);
        v("_hitFlashIntacity", _hitFlashIntacity);
        v("_waitOneFrameBeforeInitialise", _waitOneFrameBeforeInitialise);
    }

private:
    // The allies' holder for the allies' faction, else the enemies'.
    std::unique_ptr<EnemyBoosterEffectsHolder> CreateBoosterEffectsHolder();
    IParamsModifier* PlayerModifier();
    void CreateMachine();
    // The characteristics' start boosters whose lock is open, one stack each.
    void AddStartBoosters();
    void InitializeWeapon();
    // Vanishes and shows again beside the player, at the end of a path toward a point turned about it.
    engine::Task<void> ProcessDodge();
    engine::Task<void> ReturnFromDodge(engine::Vector3 destination, float delay,
                                       engine::CancellationToken token);
    engine::Task<void> ShowDodgeArrival(engine::Vector3 destination, float delay,
                                        engine::CancellationToken token);
    // The finder's rule: an enemy looks for the player only, the player's side for the nearest target of
    // the registry.
    Unit* SearchTargetInRange(float range);
    // The dead body waits, sinks for _burnTime seconds at one unit a second, then goes back to the pool
    // (destroyed for bosses and unpooled kinds). Throws InvalidOperationException while one runs.
    void Burn();
    // Makes the sinking's source when there is none or something cancelled it; otherwise the body's
    // source serves on, so that deaths make none.
    void EnsureBurnSource();
    // Ends early when the unit is brought back meanwhile (a life after `life`).
    engine::Task<void> Sink(engine::CancellationToken token, std::uint32_t life);
    // Ramps "FlashHardness" up over _hitFlashTime, then clears it.
    engine::Task<void> Flash(engine::CancellationToken token);
    void ApplyPropertyBlock();
    // Waits `delay` seconds of game time, then asks every lying resource to fly to the player.
    engine::Task<void> ForceCollectResources(float delay, engine::CancellationToken token);
    // Every collider of the body, inactive parts included.
    void SetCollidersEnabled(bool enabled);
    // Waits out the spawn (BurnDelay), then raises OnSpawn, unless `life` died or a later life began.
    engine::Task<void> FinishSpawn(engine::CancellationToken token, std::uint32_t life);

    engine::Container* _resolver = nullptr;
    const engine::EventFactory* _eventFactory = nullptr;
    engine::IPublisher<DamageReceiveEvent>* _damageReceived = nullptr;
    engine::IPublisher<EnemyKilledEvent>* _killedPublisher = nullptr;
    engine::IPublisher<ForceCollectResourceEvent>* _collectResourcePublisher = nullptr;
    IDefinitionsProvider* _definitions = nullptr;
    engine::Ref<ObjectPool> _pool;
    // What every frame's update reads lies together, with the holder and the state machine below: hundreds
    // of enemies update a frame, and each line of one that the update touches is a likely cache miss.
    float _currentKnockBackTime = 0;
    bool _isDead = false;
    std::unique_ptr<EnemyBoosterEffectsHolder> _holder;
    std::unique_ptr<UnitParameters> _parameters;
    const BaseWeaponCharacteristics* _weapon = nullptr;
    std::unique_ptr<FSM> _ai;
    std::int64_t _lastFrameChecked = -1;
    Unit* _attackTargetInAttackDistance = nullptr;
    // The number of the next dodge step.
    std::int32_t _currentDodgeDiff = 1;
    bool _currentDodge = false;
    bool _isDropping = false;
    std::unique_ptr<engine::CancellationTokenSource> _cts;
    bool _isDodging = false;
    bool _isAffectedByStateBooster = false;
    bool _isKilledByRevive = false;
    engine::Ref<engine::Renderer> _renderer;
    float _burnTime = 1.5f;
    // The wait before the dead body sinks, unless _burnDelayOnDeath is set (>= 0).
    float _burnDelay = 0.75f;
    float _burnDelayOnDeath = -1;
    float _hitFlashTime = 0.05f;
    float _hitFlashIntacity = 0.3f;
    // Whether the navigation agent avoids other agents while the unit lives.
    bool _localAvoidanceEnabled = true;
    bool _burning = false;
    // Kept from life to life until it is cancelled.
    std::unique_ptr<engine::CancellationTokenSource> _burnCts;
    // The waits of the lives' spawns; ended with the body.
    std::unique_ptr<engine::CancellationTokenSource> _spawnCts;
    // The number of the current life, counted by Initialize: waits of earlier lives see that they are over.
    std::uint32_t _life = 0;
    // The point this life was spawned on (it counts the unit until it dies), or none.
    engine::Ref<SpawnPoint> _parentPoint;
    bool _waitOneFrameBeforeInitialise = false;
    // Filled anew at each use; kept so that deaths and returns from the pool reuse its storage.
    std::vector<engine::Collider*> _colliders;
    // The weapons a slot is looked up among, filled anew at each lookup, kept for the same reason.
    std::vector<Weapon*> _weaponLookup;
    static int _flash;
};

}  // namespace game
