/*
 * Runs the player through a battle scene: injection, start, per-frame targeting and attack, hits,
 * death, revival and teardown. Update asks the finder for a target, a change comes back through
 * SetNewTarget to the mover, the animator and the listeners, and FixedUpdate moves the body.
 * Health is copied to the run record on each change, and StartHealth reads it back for the next
 * chapter. The run record also tells Init whether the start effects were already set up. Inject
 * has to come before Start, which builds the mover and the active skills only for a player that is
 * set up.
 */
#include "game/Battle/Player/PlayerCore.h"

#include <algorithm>

#include "engine/core/Exceptions.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/di/Container.h"
#include "engine/physics/SphereCollider.h"
#include "engine/random/Random.h"
#include "game/Battle/Boosters/ParamsModifiers/WeaponHitBoosters.h"
#include "game/Battle/Player/Character/Character.h"
#include "game/Battle/Player/DefaultPlayerMover.h"
#include "game/Battle/Player/EnemyFinder.h"
#include "game/Battle/Player/IPlayerMoverFactory.h"
#include "game/Battle/Player/PlayerBoosterEffectsHolder.h"
#include "game/Battle/Player/WeaponDelayController.h"
#include "game/Battle/RunRecord/BattleRunData.h"
#include "game/Battle/Skills/ActiveSkillsController.h"
#include "game/Battle/Units/Health.h"
#include "game/Battle/Units/IReviveController.h"
#include "game/Battle/Units/ISummonedAllies.h"
#include "game/Battle/Units/Parameters/IParamsModifier.h"
#include "game/Battle/Units/Parameters/UnitParameters.h"
#include "game/Battle/Weapons/Weapon.h"
#include "game/Data/BattleGlobals.h"
#include "game/Data/Booster/ModifyingParameters/ParamModificatorBoosterData.h"
#include "game/Data/Idle/WaveLocksHUDConfig.h"
#include "game/Data/Skills/ActiveSkillsData.h"
#include "game/Data/Skins/BasePlayerData.h"
#include "game/Progress/Equipment/Parts/PartsUpgradeModule.h"
#include "game/Utils/Pool/ObjectPool.h"

namespace game {

PlayerCore::PlayerCore() = default;
PlayerCore::~PlayerCore() = default;

// Stores the services without owning them, so they have to outlive their use here. Setup comes
// last, so anything it reaches in this class finds the pointers already in place.
void PlayerCore::Inject(game::PlayerBoosterEffectsHolder& holder, EquipmentModule& equipmentModule,
                        IDefinitionsProvider& definitions, BattleGlobals& globals,
                        engine::IPublisher<DamageReceiveEvent>& damageReceived,
                        engine::IPublisher<PlayerStartDeathEvent>& startDeath, engine::Container& resolver,
                        game::PassiveSkillsController* passiveSkills, ObjectPool* pool,
                        std::vector<IPlayerEffectsProvider*> playerEffectsProviders, EnemyFinder* finder,
                        IReviveController* reviveController, BattleRunData* battleRunData,
                        IResourceProvider* resourceProvider, DefaultPlayerData* playerData,
                        game::BoosterEffectsApplier* boosterEffectsApplier, IPlayerMoverFactory* moverFactory,
                        WaveLocksHUDConfig* waveLocks, VFXConfig* vfxConfig) {
    SetBoosterEffectsApplier(boosterEffectsApplier);
    _globals = &globals;
    _damagePublisher = &damageReceived;
    _playerStartDeathPublisher = &startDeath;
    _targetFinder = finder;
    _reviveController = reviveController;
    _battleRunData = battleRunData;
    _moverFactory = moverFactory;
    _waveLocks = waveLocks;
    _vfxConfig = vfxConfig;
    SetResourceProvider(resourceProvider);
    SetPlayerData(playerData);
    Setup(holder, equipmentModule, definitions, resolver, passiveSkills, pool,
          std::move(playerEffectsProviders));
}

float PlayerCore::StartHealth() {
    // The test is whether a value was saved, not how large it is, so a saved 0 would be used too.
    if (_battleRunData && _battleRunData->health) return *_battleRunData->health;
    return PlayerBase::StartHealth();
}

void PlayerCore::SetupHealth(std::unique_ptr<game::Health> health) {
    // The handler has to leave the old health before the base class replaces it, because
    // afterwards Health() gives the new one. An id of 0 stands for no handler.
    if (game::Health* previous = Health(); previous && _saveHealthHandler != 0)
        previous->OnValueChanged.Remove(_saveHealthHandler);
    _saveHealthHandler = 0;
    PlayerBase::SetupHealth(std::move(health));
    if (game::Health* current = Health())
        _saveHealthHandler = current->OnValueChanged.Add([this](float, float, float) { SaveHealth(); });
}

void PlayerCore::SaveHealth() {
    if (_battleRunData && Health()) _battleRunData->health = Health()->Value();
}

// Filters hits by time before the base class applies them. With an interval of 0.5 and a hit
// accepted at 10.0, one at 10.3 is dropped and one at 10.5 passes. The first hit passes any finite
// interval, because the last hit time starts at minus infinity.
bool PlayerCore::GetDamage(float damageValue, int knockBackForce, bool isCritical, DamageType damageType,
                           std::string_view source, std::string_view unitDamageTag,
                           const BaseWeaponCharacteristics* weapon, engine::Ref<game::Unit> sourceUnit,
                           EquipType sourceWeaponSlot) {
    float hurtInterval = _globals ? _globals->playerHurtInterval : 0.0f;
    ParamsModifier().ProcessParam(ParamType::InvulnerabilityTimeAfterHit, hurtInterval, true,
                                  Parameters().MainWeaponCharacteristics(), EquipType::MainWeapon);
    const double now = engine::Time::TimeSinceStart();
    if (now - _lastGetDamageTime < hurtInterval || InvulnerabilityTime > 0) return false;
    // Only accepted hits move the time, so a steady stream of dropped hits cannot prolong the
    // protection.
    _lastGetDamageTime = now;
    return PlayerBase::GetDamage(damageValue, knockBackForce, isCritical, damageType, source, unitDamageTag,
                                 weapon, sourceUnit, sourceWeaponSlot);
}

void PlayerCore::OnTakeDamage(const DamageParams& damage) {
    if (!_damagePublisher) return;
    _damagePublisher->Publish(DamageReceiveEvent{damage.AppliedDamage, damage.UnclampedDamage, this,
                                                 damage.IsCritical, damage.Source, damage.UnitDamageTag,
                                                 damage.SourceUnit.Get(), damage.WeaponSlot});
}

// The task is not awaited, so Die can return while the revive is still undecided; callers cannot
// take the player for dead at that point.
void PlayerCore::Die() {
    ReviveOrDie().Forget();
}

// Ends in one of three ways: a revive was taken and nothing more happens here, the wait was
// cancelled, or the player dies through SetDead. Without a revive controller it goes straight to
// SetDead.
engine::Task<void> PlayerCore::ReviveOrDie() {
    if (_reviveController) {
        bool revived = false;
        try {
            // The token ties the wait to this object's life. Once it is cancelled, the handler
            // below returns without touching any member.
            revived = co_await _reviveController->TryRevive(*this, DestroyCancellationToken());
        } catch (const engine::OperationCanceledException&) {
            // The scene went while the revive was offered: nothing dies with it.
            co_return;
        }
        if (revived) co_return;
    }
    SetDead();
}

void PlayerCore::SetDead() {
    // The base class marks the death first, so subscribers to the message find the player already
    // dead. The mover is still null if Start has not built one.
    PlayerBase::SetDead();
    if (_playerStartDeathPublisher) _playerStartDeathPublisher->Publish(PlayerStartDeathEvent{});
    if (_mover) _mover->ResetForces(false);
}

void PlayerCore::Revive(float hpPercent, float reviveVfxRadius, const engine::SceneObject* reviveVfx) {
    if (reviveVfx) {
        // The effect of the first revive is kept and replayed by later ones. A fresh one from the
        // pool needs no switching.
        engine::SceneObject* effect = _reviveEffect.Get();
        if (!effect && Pool()) {
            effect = &Pool()->Get(reviveVfx, &BoosterEffectsTransform());
            _reviveEffect = effect;
        } else if (effect) {
            // Switching it off and on replays it.
            effect->SetActive(false);
            effect->SetActive(true);
        }
        // Applies to fresh and replayed effects alike; a radius of 0 keeps whatever scale the
        // effect has.
        if (effect && reviveVfxRadius > 0)
            effect->GetTransform().SetLocalScale(
                engine::Vector3(reviveVfxRadius, reviveVfxRadius, reviveVfxRadius));
    }
    ReviveSilently(hpPercent);
}

void PlayerCore::ReviveSilently(float hpPercent) {
    if (game::Health* health = Health()) health->Revive(hpPercent);
    // Saves explicitly, so the record holds the revived value whether or not the revive raised a
    // change event.
    SaveHealth();
}

void PlayerCore::Init() {
    // In a later chapter the effects are already in the holder, so the base Init is skipped and
    // only their visuals are reset. SetInitialized then has to be called by hand. Without a run
    // record the base Init runs every time.
    if (_battleRunData && _battleRunData->startBoostersSetup) {
        PlayerBoosterEffectsHolder().ResetVisualEffects();
        SetInitialized();
    } else {
        if (_battleRunData) {
            _battleRunData->startBoostersSetup = true;
            // The run's first chapter: the hit rolls start from the run's own draw of the seed sequence.
            UnitParameters::SeedSharedRandom(engine::Random::NewSeed());
        }
        PlayerBase::Init();
    }
    // The avoidance radius is half a unit wider than the level collider, so a collider of 0.5
    // gives 1.0. It is set before the agent is switched on.
    if (engine::AvoidanceAgent* agent = _rvoController.Get()) {
        if (engine::CapsuleCollider* collider = _levelCollider.Get())
            agent->SetRadius(collider->Radius() + 0.5f);
        agent->SetEnabled(true);
    }
    SetUpPets();
    SetUpTemporaryPets();
}

void PlayerCore::SetUpPets() {
    if (auto* allies = Resolver() ? Resolver()->TryResolve<ISummonedAllies>() : nullptr) allies->SpawnPets();
}

void PlayerCore::SetUpTemporaryPets() {
    if (auto* allies = Resolver() ? Resolver()->TryResolve<ISummonedAllies>() : nullptr)
        allies->SpawnTemporaryPets();
}

// The configuration and the pool matter only while no effect is held; afterwards the kept object
// is replayed without them.
void PlayerCore::SpawnUpgradeStatsEffect() {
    engine::SceneObject* effect = _upgradeStatsEffect.Get();
    if (!effect) {
        if (!_vfxConfig || !Pool() || _vfxConfig->PlayerStatUpgrade.ObjectName().empty()) return;
        effect = &Pool()
                      ->Get<engine::Transform>(_vfxConfig->PlayerStatUpgrade.ObjectName(),
                                               &BoosterEffectsTransform())
                      .GetObject();
        _upgradeStatsEffect = effect;
    }
    // Switching it off and on replays it.
    effect->SetActive(false);
    effect->SetActive(true);
}

void PlayerCore::RemoveCoreUpgradeEffects() {
    if (_waveLocks) {
        for (const LockPair& pair : _waveLocks->LocksAndBoostersData) RemoveEffect(pair.BoosterData.Get());
    }
    // Comes after the removals, so values cached with those boosters cannot survive them. It runs
    // even without a wave-lock configuration.
    Parameters().ClearCache();
}

void PlayerCore::ResetColliderForces(bool blockRotation) {
    if (_mover) _mover->ResetForces(blockRotation);
}

void PlayerCore::Start() {
    if (engine::Transform* hitPoint = HitPoint()) {
        if (auto* sphere = hitPoint->GetObject().GetComponent<engine::SphereCollider>())
            SetColliderRadius(sphere->Radius());
    }
    // SetupWeapons skips the grouping while this is null, so it is made before the base start.
    _weaponDelayController = std::make_unique<WeaponDelayController>();
    PlayerBase::Start();
    if (_targetFinder) {
        // The callback captures this object, so the subscription is kept and ended in OnDestroy.
        _targetSubscription =
            _targetFinder->OnTargetChanged.Subscribe([this](game::Unit* target) { SetNewTarget(target); });
    }
    if (IsSetUp() && Equipment() && Definitions() && Resolver()) {
        if (auto* upgrades = Resolver()->TryResolve<PartsUpgradeModule>())
            _activeSkills = std::make_unique<game::ActiveSkillsController>(*Equipment(), *Definitions(),
                                                                           *upgrades, *Resolver(), *this);
    }
    if (IsSetUp() && _globals) {
        if (engine::RigidBody* body = _rigidbody.Get()) {
            game::Character* character = Character();
            IAnimatorWithMove* animator = character ? character->Animator() : nullptr;
            // The factory decides the mover when there is one; otherwise the default mover is
            // built from the same parts. The animator may be null when no character exists.
            _mover = _moverFactory
                         ? _moverFactory->CreateMover(*this, *body, animator, *_globals, Parameters(),
                                                      _tiltAngle, _tiltSpeedModifier)
                         : std::make_unique<DefaultPlayerMover>(*body, animator, Parameters(), *_globals,
                                                                *this, _tiltAngle, _tiltSpeedModifier);
            _mover->OnRotate.Add([this](const engine::Vector3& angle) {
                OnRotateInvoke(angle);
                AnimateOnRotate(angle);
            });
        }
    }
}

void PlayerCore::SetNewTarget(game::Unit* target) {
    // Stored first, so whoever is told below already reads the new value from Target(). A null
    // target passes through the same steps and clears the aim.
    _target = target;
    if (_mover) _mover->SetLookTarget(target);
    if (CharacterAnimator* animator = Character() ? Character()->Animator() : nullptr)
        animator->PlayAttackReadyAnimation(target);
    OnTargetChanged.Invoke(target);
}

void PlayerCore::AnimateOnRotate(const engine::Vector3& angle) {
    CharacterAnimator* animator = Character() ? Character()->Animator() : nullptr;
    if (!animator) return;
    // Turns within one unit either way count as standing still: 5 plays the right turn, -5 the
    // left, and 0.5 or exactly 1 stops the animation.
    if (angle.y > 1)
        animator->PlayTurnRightAnimation();
    else if (angle.y < -1)
        animator->PlayTurnLeftAnimation();
    else
        animator->StopTurnAnimation();
}

void PlayerCore::SetupWeapons() {
    PlayerBase::SetupWeapons();
    // Splits after the base class has set the weapons up, so the groups are made from the new
    // list.
    if (_weaponDelayController) _weaponDelayController->SplitWeaponsIntoGroups(Weapons());
}

Weapon* PlayerCore::SetupWeaponPart(const IPartInventoryData& part, EquipType slot) {
    Weapon* weapon = PlayerBase::SetupWeaponPart(part, slot);
    // Asks the finder rather than `_target`, which follows it only through the subscription made
    // in Start.
    if (game::Unit* target = _targetFinder ? _targetFinder->Target() : nullptr) weapon->SetTarget(target);
    return weapon;
}

bool PlayerCore::IsInAttackState() const {
    const Weapon* main = CurrentMainWeapon();
    return main && main->Enabled();
}

ISoundPlayerForAttack* PlayerCore::AudioPlayer() {
    if (game::Character* character = Character(); character && character->CharacterSoundPlayer())
        return character->CharacterSoundPlayer();
    return PlayerBase::AudioPlayer();
}

void PlayerCore::Update() {
    if (!IsAlive()) return;
    // The countdown stops at zero: with 0.01 left and a frame of 0.02 it becomes 0, not -0.01. It
    // stands still while the player is dead, because of the return above.
    if (InvulnerabilityTime > 0)
        InvulnerabilityTime =
            std::max(0.0f, InvulnerabilityTime - static_cast<float>(engine::Time::DeltaTime()));
    const engine::Vector3 position = GetTransform().Position();
    // The search reaches as far as the main weapon's attack distance. It comes before the attack
    // step, so the weapons are given the target as it stands after this frame's check.
    if (Weapon* main = MainWeapon(); main && _targetFinder)
        _targetFinder->CheckTargetChange(position,
                                         _targetFinder->FindTarget(position, main->AttackDistance(), true));
    if (_weaponDelayController) _weaponDelayController->SetTargetAndAttack(Target(), position);
    PlayerBase::Update();
}

void PlayerCore::FixedUpdate() {
    if (IsAlive() && _mover) _mover->OnFixedUpdate();
}

void PlayerCore::OnDestroy() {
    // The health handler and the target subscription both capture this object, so they are removed
    // before the base class tears down the rest.
    if (game::Health* health = Health(); health && _saveHealthHandler != 0)
        health->OnValueChanged.Remove(_saveHealthHandler);
    _saveHealthHandler = 0;
    _targetSubscription.Dispose();
    if (_activeSkills) _activeSkills->Dispose();
    PlayerBase::OnDestroy();
}

}  // namespace game
