#pragma once

#include <limits>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/async/Task.h"
#include "engine/di/Injectable.h"
#include "engine/messaging/IPublisher.h"
#include "engine/navigation/AvoidanceAgent.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/RigidBody.h"
#include "game/Battle/Player/PlayerBase.h"
#include "game/Battle/RunRecord/IdleProgressionController.h"
#include "game/Battle/Units/PlayerEvents.h"
#include "game/Battle/Units/UnitEvents.h"
#include "game/Utils/Event.h"
#include "game/Utils/Visual/PlayerAnchor.h"

namespace game {

class ActiveSkillsController;
class BattleGlobals;
class BattleRunData;
class DefaultPlayerMover;
class EnemyFinder;
class IReviveController;
class IPlayerMoverFactory;
class VFXConfig;
class WaveLocksHUDConfig;
class WeaponDelayController;

// The player character of a battle scene; each battle scene has one active instance. It turns toward
// the finder's target in the physics step, accepts hits at most once per hurt interval and not while an
// invulnerability time runs, keeps its health in the run record and, when the health runs out, asks
// the revive controller before it dies for good.
class PlayerCore final : public PlayerBase,
                         public PlayerAnchor,
                         public IStatUpgradeEffectSpawner,
                         public engine::Injectable<PlayerCore> {
public:
    static constexpr std::string_view TypeName = "PlayerCore";
    static constexpr std::string_view PlayerUnitTag = "Player";

    PlayerCore();
    ~PlayerCore() override;

    // Seconds left of invulnerability (a revive sets it).
    float InvulnerabilityTime = 0;

    // The equipment's active skills, made at the start; null before it and without an upgrades module.
    game::ActiveSkillsController* ActiveSkillsController() const { return _activeSkills.get(); }

    // `finder`, `reviveController`, `battleRunData` and `moverFactory` are absent outside a battle scene.
    void Inject(game::PlayerBoosterEffectsHolder& holder, EquipmentModule& equipmentModule,
                IDefinitionsProvider& definitions, BattleGlobals& globals,
                engine::IPublisher<DamageReceiveEvent>& damageReceived,
                engine::IPublisher<PlayerStartDeathEvent>& startDeath, engine::Container& resolver,
                game::PassiveSkillsController* passiveSkills, ObjectPool* pool,
                std::vector<IPlayerEffectsProvider*> playerEffectsProviders, EnemyFinder* finder,
                IReviveController* reviveController, BattleRunData* battleRunData,
                IResourceProvider* resourceProvider, DefaultPlayerData* playerData,
                game::BoosterEffectsApplier* boosterEffectsApplier = nullptr,
                IPlayerMoverFactory* moverFactory = nullptr, WaveLocksHUDConfig* waveLocks = nullptr,
                VFXConfig* vfxConfig = nullptr);

    engine::Transform& AnchorTransform() override { return GetTransform(); }
    // The run record's health when a previous chapter left one, else the maximum.
    float StartHealth() override;
    // Also keeps the run record's health up to date with the new health's value.
    void SetupHealth(std::unique_ptr<game::Health> health) override;
    // False, dropping the hit, while the time since the last accepted hit is below the hurt interval
    // (the battle setting through the InvulnerabilityTimeAfterHit modifiers of the main weapon slot) or
    // while invulnerable.
    bool GetDamage(float damageValue, int knockBackForce, bool isCritical, DamageType damageType,
                   std::string_view source, std::string_view unitDamageTag,
                   const BaseWeaponCharacteristics* weapon, engine::Ref<game::Unit> sourceUnit,
                   EquipType sourceWeaponSlot) override;
    // Publishes DamageReceiveEvent.
    void OnTakeDamage(const DamageParams& damage) override;
    // Starts the revive-or-die task: without a revive taken the player dies for good.
    void Die() override;
    // Sets the health dead, publishes PlayerStartDeathEvent and releases the body.
    void SetDead() override;
    // Plays the revive effect (scaled to `reviveVfxRadius` when above 0; none without a template), then
    // revives silently.
    void Revive(float hpPercent, float reviveVfxRadius, const engine::SceneObject* reviveVfx);
    void Revive(float hpPercent) { ReviveSilently(hpPercent); }
    void ReviveSilently(float hpPercent);
    // A later chapter of a run keeps the effects of the earlier ones; then enables local avoidance and
    // brings the pets, the equipped ones and then the run's temporary ones.
    void Init() override;
    // Forward to the scene's summoned-allies controller; nothing when the scene has none.
    void SetUpPets();
    void SetUpTemporaryPets();
    void ResetColliderForces(bool blockRotation);
    // Plays the configured stat-upgrade effect at the booster-effects anchor: taken from the pool on the
    // first upgrade, replayed (switched off and on) on each; nothing without one configured.
    void SpawnUpgradeStatsEffect() override;
    // Takes back the in-run stat upgrades (the boosters of the wave-lock configuration) before the lose
    // screen grants new effects, and clears the parameter caches.
    void RemoveCoreUpgradeEffects();
    // Also splits the weapons into fire groups.
    void SetupWeapons() override;
    // Also aims the new weapon at the current target.
    Weapon* SetupWeaponPart(const IPartInventoryData& part, EquipType slot) override;
    // The main weapon exists and is switched on.
    bool IsInAttackState() const override;
    // The character's sounds.
    ISoundPlayerForAttack* AudioPlayer() override;
    WeaponDelayController* WeaponDelays() const { return _weaponDelayController.get(); }

    engine::RigidBody* RigidBody() const { return _rigidbody.Get(); }
    DefaultPlayerMover* Mover() const { return _mover.get(); }
    // The current target; null when none.
    game::Unit* Target() const override { return _target.Get(); }
    Event<game::Unit*> OnTargetChanged;

    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnDestroy() override;

    template <class V>
    void Visit(V& v) {
        PlayerBase::Visit(v);
        v("_rigidbody", _rigidbody);
        v("_spawnCharacter", _spawnCharacter);
        v("_tiltAngle", _tiltAngle);
        v("_tiltSpeedModifier", _tiltSpeedModifier);
        v("_rvoController", _rvoController);
        v("_levelCollider", _levelCollider);
        v("_invulnerabilityTime", InvulnerabilityTime);
    }

private:
    engine::Task<void> ReviveOrDie();
    void SaveHealth();
    void SetNewTarget(game::Unit* target);
    void AnimateOnRotate(const engine::Vector3& angle);

    engine::Ref<engine::RigidBody> _rigidbody;
    bool _spawnCharacter = true;
    // Degrees of roll while turning, and how much slower than the turn the roll follows.
    float _tiltAngle = 0;
    float _tiltSpeedModifier = 1;
    engine::Ref<engine::AvoidanceAgent> _rvoController;
    engine::Ref<engine::CapsuleCollider> _levelCollider;

    BattleGlobals* _globals = nullptr;
    engine::IPublisher<DamageReceiveEvent>* _damagePublisher = nullptr;
    engine::IPublisher<PlayerStartDeathEvent>* _playerStartDeathPublisher = nullptr;
    EnemyFinder* _targetFinder = nullptr;
    IReviveController* _reviveController = nullptr;
    BattleRunData* _battleRunData = nullptr;
    // The scene's level: an endless one makes the mover face against its scrolling.
    IPlayerMoverFactory* _moverFactory = nullptr;
    WaveLocksHUDConfig* _waveLocks = nullptr;
    VFXConfig* _vfxConfig = nullptr;
    std::unique_ptr<DefaultPlayerMover> _mover;
    std::unique_ptr<WeaponDelayController> _weaponDelayController;
    std::unique_ptr<game::ActiveSkillsController> _activeSkills;
    engine::Ref<game::Unit> _target;
    engine::Ref<engine::SceneObject> _reviveEffect;
    engine::Ref<engine::SceneObject> _upgradeStatsEffect;
    Event<game::Unit*>::Subscription _targetSubscription;
    Event<float, float, float>::HandlerId _saveHealthHandler = 0;
    double _lastGetDamageTime = -std::numeric_limits<double>::infinity();
};

}  // namespace game
