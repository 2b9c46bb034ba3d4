/*
 * Runs a non-player unit from injection to destruction. Inject stores the services, and Initialize
 * uses them to build the booster holder, then the parameters that read it, then the health sized
 * by those parameters. Before Initialize, the effect calls, Update and OnDestroy do nothing with
 * the missing parts, while Parameters and the effect subscriptions throw. Die shuts the parts down
 * but keeps them allocated, so later calls still find valid pointers.
 */
#include "game/Units/Enemies/Enemy.h"

#include "engine/core/Exceptions.h"
#include "engine/core/Time.h"
#include "engine/di/Container.h"
#include "engine/physics/Collider.h"
#include "game/Core/Definitions/IDefinitionsProvider.h"
#include "game/Data/Booster/Abstractions/BoosterEffectData.h"
#include "game/Data/Weapons/BaseWeaponCharacteristics.h"
#include "game/Units/EnemyAnimator.h"
#include "game/Units/Health.h"
#include "game/Units/HealthFactory.h"
#include "game/Units/ParamsModifiers/AllyBoosterEffectsHolder.h"
#include "game/Units/Players/AllyParameters.h"
#include "game/Units/Players/IPlayer.h"
#include "game/Units/UnitEffectPlayer.h"
#include "game/Units/UnitSoundPlayer.h"
#include "game/Units/Weapons/Weapon.h"
#include "game/Utils/Pool/ObjectPool.h"

namespace game {

// Both are defined here because the header only forward-declares the holder, and the unique_ptr
// needs the complete type to delete it.
Enemy::Enemy() = default;
Enemy::~Enemy() = default;

// Only addresses are kept, so the services must outlive the enemy. The pool may be null; the rest
// are references and must exist.
void Enemy::Inject(engine::Container& resolver, const engine::EventFactory& eventFactory,
                   engine::IPublisher<DamageReceiveEvent>& damageReceived,
                   engine::IPublisher<EnemyKilledEvent>& killed, IDefinitionsProvider& definitions,
                   ObjectPool* pool) {
    _resolver = &resolver;
    _eventFactory = &eventFactory;
    _damageReceived = &damageReceived;
    _killed = &killed;
    _definitions = &definitions;
    _pool = pool;
}

std::unique_ptr<EnemyBoosterEffectsHolder> Enemy::CreateBoosterEffectsHolder() {
    if (faction == game::Faction::Allies)
        return std::make_unique<AllyBoosterEffectsHolder>(*this, *_resolver, *_eventFactory);
    return std::make_unique<EnemyBoosterEffectsHolder>(*this, *_resolver, *_eventFactory);
}

// Null before injection, and also when the container knows no player, so callers must handle a
// missing modifier.
IParamsModifier* Enemy::PlayerModifier() {
    IPlayer* player = _resolver ? _resolver->TryResolve<IPlayer>() : nullptr;
    return player ? &player->ParamsModifier() : nullptr;
}

void Enemy::Initialize() {
    // The holder doubles as the initialised flag, which makes a second call do nothing.
    if (_holder) return;
    if (!_resolver)
        throw engine::InvalidOperationException("The enemy " + Name() + " is initialised before injection");
    if (!mainWeaponId.empty()) {
        BaseWeaponCharacteristics* found = nullptr;
        // An unknown id is not an error: the weapon data stays null and the parameters are built
        // without it.
        if (_definitions->TryGet(mainWeaponId, found)) _weapon = found;
    }
    // The faction decides the kind of holder here and the kind of parameters below, so it must be
    // set before Initialize; a later change swaps neither.
    _holder = CreateBoosterEffectsHolder();
    _holder->ResetOwner(this, *_resolver);
    IParamsModifier* playerModifier = faction == game::Faction::Allies ? PlayerModifier() : nullptr;
    // An ally without a player in the container gets the plain parameters, just like an enemy.
    if (playerModifier) {
        // The parameters take the holder by reference. The holder is the earlier member in the
        // class, so it is destroyed after them.
        _parameters = std::make_unique<AllyParameters>(characteristics, _weapon, *_holder, *playerModifier);
    } else {
        _parameters = std::make_unique<UnitParameters>(characteristics, _weapon, *_holder);
    }
    if (EnemyAnimator* animator = Animator()) animator->SetBaseSpeed(characteristics.moveSpeed);
    // Health comes after the parameters because its starting value is their maximum: a unit with
    // MaxHealth 250 starts at 250.
    SetupHealth(HealthFactory::CreateHealth(*this, _parameters->MaxHealth(), Animator(),
                                            GetComponent<UnitSoundPlayer>(), GetComponent<UnitEffectPlayer>(),
                                            *_resolver));
    if (UnitEffectPlayer* effects = GetComponent<UnitEffectPlayer>()) effects->Enable();
}

UnitParameters& Enemy::Parameters() {
    if (!_parameters) throw engine::InvalidOperationException("The enemy " + Name() + " is not initialised");
    return *_parameters;
}

EnemyAnimator* Enemy::Animator() const {
    return GetComponentInChildren<EnemyAnimator>(true);
}

ISoundPlayerForAttack* Enemy::AudioPlayer() {
    return GetComponent<UnitSoundPlayer>();
}

// Searches the child weapons on each call. This is the scene component, not the weapon data that
// Initialize looked up by id.
Weapon* Enemy::MainWeapon() {
    return GetEquippedWeapon(EquipType::MainWeapon);
}

// With two weapons in the same slot the first one found wins; an empty slot gives null.
Weapon* Enemy::GetEquippedWeapon(EquipType slot) {
    for (Weapon* candidate : GetComponentsInChildren<Weapon>(true)) {
        if (candidate->WeaponSlot() == slot) return candidate;
    }
    return nullptr;
}

engine::ISubscriber<EffectAddedEvent>& Enemy::EffectAddedSub() {
    if (!_holder) throw engine::InvalidOperationException("The enemy " + Name() + " is not initialised");
    return _holder->EffectAddedSub();
}

engine::ISubscriber<EffectRemovedEvent>& Enemy::EffectRemovedSub() {
    if (!_holder) throw engine::InvalidOperationException("The enemy " + Name() + " is not initialised");
    return _holder->EffectRemovedSub();
}

// The text is the enum value's name, so renaming an EnemyTag value changes it.
std::string_view Enemy::UnitDamageTag() const {
    return engine::EnumName(tag);
}

void Enemy::SwapVisualsOnExplosion() {
    // References whose object is gone give null and are skipped. An object in both lists ends up
    // shown, since the second loop runs last.
    for (const auto& hidden : goToHide) {
        if (engine::SceneObject* object = hidden.Get()) object->SetActive(false);
    }
    for (const auto& shown : goToShow) {
        if (engine::SceneObject* object = shown.Get()) object->SetActive(true);
    }
}

// True means the hit was passed on to Unit, not that health went down; the result of the base call
// is not consulted.
bool Enemy::GetDamage(float damageValue, int knockBackForce, bool isCritical, DamageType damageType,
                      std::string_view source, std::string_view unitDamageTag,
                      const BaseWeaponCharacteristics* weapon, engine::Ref<game::Unit> sourceUnit,
                      EquipType sourceWeaponSlot) {
    if (!IsAlive() || !GetObject().ActiveInHierarchy()) return false;
    Unit::GetDamage(damageValue, knockBackForce, isCritical, damageType, source, unitDamageTag, weapon,
                    sourceUnit, sourceWeaponSlot);
    return true;
}

// Before injection there is no publisher and the hit goes unreported. The source unit is turned
// into a raw pointer here, so subscribers must expect null when it no longer exists.
void Enemy::OnTakeDamage(const DamageParams& damage) {
    if (!_damageReceived) return;
    _damageReceived->Publish(DamageReceiveEvent{damage.AppliedDamage, damage.UnclampedDamage, this,
                                                damage.IsCritical, damage.Source, damage.UnitDamageTag,
                                                damage.SourceUnit.Get(), damage.WeaponSlot});
}

void Enemy::Die() {
    if (_dead) return;
    // Set before anything else runs, so a handler that calls Die again from inside OnDead returns
    // at once.
    _dead = true;
    // The parameters go first because they were built on the holder.
    if (_parameters) _parameters->Dispose();
    if (_holder) _holder->Dispose();
    if (game::Health* health = Health()) health->SetDead();
    for (engine::Collider* collider : GetComponentsInChildren<engine::Collider>(true))
        collider->SetEnabled(false);
    // Listeners run after the colliders are off and the health is dead, so they see a finished
    // death.
    OnDead.Invoke(*this);
    // Allies raise OnDead only; the kill message is kept for the Enemy faction.
    if (faction == game::Faction::Enemy && _killed) _killed->Publish(EnemyKilledEvent{this, _killedByRevive});
}

void Enemy::ExplodeByRevive() {
    if (_dead) return;
    // The flag must be set before Die, which copies it into the kill message.
    _killedByRevive = true;
    SwapVisualsOnExplosion();
    Die();
}

// The player's modifiers are passed whatever the faction, and are null without a player. A null
// definition on a dead unit ends here; on a living one it reaches the holder.
BoosterEffect* Enemy::AddEffect(const BoosterEffectData* data, float stackCount, EquipType source) {
    if (!_holder) return nullptr;
    if (!IsAlive() && !(data && data->CanApplyOnDeadUnits())) return nullptr;
    return _holder->AddEffect(data, PlayerModifier(), stackCount, source);
}

BoosterEffect* Enemy::AddEffect(const BoosterEffectData* data, float stackCount, float stackLimit,
                                float stackDuration, EquipType source) {
    if (!_holder) return nullptr;
    if (!IsAlive() && !(data && data->CanApplyOnDeadUnits())) return nullptr;
    return _holder->AddEffect(data, PlayerModifier(), stackCount, stackLimit, stackDuration, source);
}

// Unlike adding, removal does not ask whether the unit is alive.
void Enemy::RemoveEffect(const BoosterEffectData* data) {
    if (_holder) _holder->Remove(data);
}

void Enemy::RemoveEffectStacks(const BoosterEffectData* data, float stackCount, EquipType sourceSlot) {
    if (_holder) _holder->RemoveStacks(data, stackCount, sourceSlot);
}

// Effects stop advancing at death, even though the holder object still exists.
void Enemy::Update() {
    if (_holder && !_dead) _holder->Tick(static_cast<float>(engine::Time::DeltaTime()));
}

// A unit that died earlier has both parts disposed already, so their Dispose must accept a second
// call.
void Enemy::OnDestroy() {
    Unit::OnDestroy();
    if (_parameters) _parameters->Dispose();
    if (_holder) _holder->Dispose();
}

}  // namespace game
