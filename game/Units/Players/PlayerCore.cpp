/*
 * Adds battle rules to the base player: a gate in front of incoming hits, and messages for damage
 * and death. A hit first has to pass the hurt interval and the invulnerability time; only then
 * does the base class handle it, and OnTakeDamage publishes the amounts it is given. Inject
 * supplies the settings and publishers, and without them damage and death go unpublished.
 */
#include "game/Units/Players/PlayerCore.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "game/Data/BattleGlobals.h"
#include "game/Units/Health.h"
#include "game/Units/ParamsModifiers/IParamsModifier.h"
#include "game/Units/Players/UnitParameters.h"

namespace game {

void PlayerCore::Inject(game::PlayerBoosterEffectsHolder& holder, EquipmentModule& equipmentModule,
                        IDefinitionsProvider& definitions, BattleGlobals& globals,
                        engine::IPublisher<DamageReceiveEvent>& damageReceived,
                        engine::IPublisher<PlayerStartDeathEvent>& startDeath, engine::Container& resolver,
                        game::PassiveSkillsController* passiveSkills, ObjectPool* pool,
                        std::vector<IPlayerEffectsProvider*> playerEffectsProviders) {
    // Stored before Setup, so they are in place for whatever Setup calls on this object.
    _globals = &globals;
    _damageReceived = &damageReceived;
    _startDeath = &startDeath;
    Setup(holder, equipmentModule, definitions, resolver, passiveSkills, pool,
          std::move(playerEffectsProviders));
}

bool PlayerCore::GetDamage(float damageValue, int knockBackForce, bool isCritical, DamageType damageType,
                           std::string_view source, std::string_view unitDamageTag,
                           const BaseWeaponCharacteristics* weapon, engine::Ref<game::Unit> sourceUnit,
                           EquipType sourceWeaponSlot) {
    // The battle setting is only the starting value; the player's modifiers change it for each
    // hit, so an effect gained between two hits counts at once.
    float hurtInterval = _globals ? _globals->playerHurtInterval : 0.0f;
    ParamsModifier().ProcessParam(ParamType::InvulnerabilityTimeAfterHit, hurtInterval, true,
                                  Parameters().MainWeaponCharacteristics(), EquipType::None);
    const double now = engine::Time::TimeSinceStart();
    // With an interval of 0.5 and a hit accepted at 10.0, one at 10.3 is refused and one at 10.5
    // is let through. The first hit always passes the interval test, since the last hit time
    // starts at minus infinity.
    if (now - _lastHitTime < hurtInterval || InvulnerabilityTime > 0) return false;
    // Only a hit that passes moves the time, so refused hits do not prolong the protection. It is
    // set before the base class decides, so a hit refused there still starts the interval.
    _lastHitTime = now;
    return PlayerBase::GetDamage(damageValue, knockBackForce, isCritical, damageType, source, unitDamageTag,
                                 weapon, sourceUnit, sourceWeaponSlot);
}

void PlayerCore::OnTakeDamage(const DamageParams& damage) {
    if (!_damageReceived) return;
    _damageReceived->Publish(DamageReceiveEvent{damage.AppliedDamage, damage.UnclampedDamage, this,
                                                damage.IsCritical, damage.Source, damage.UnitDamageTag,
                                                damage.SourceUnit.Get(), damage.WeaponSlot});
}

void PlayerCore::SetDead() {
    PlayerBase::SetDead();
    // Published after the health call, so that listeners run once it is done.
    if (_startDeath) _startDeath->Publish(PlayerStartDeathEvent{});
}

void PlayerCore::Revive(float hpPercent) {
    if (game::Health* health = Health()) health->Revive(hpPercent);
}

void PlayerCore::Update() {
    PlayerBase::Update();
    // Clamped at zero: with 0.01 seconds left, a frame of 0.016 ends at 0 and not below.
    if (InvulnerabilityTime > 0)
        InvulnerabilityTime =
            std::max(0.0f, InvulnerabilityTime - static_cast<float>(engine::Time::DeltaTime()));
}

}  // namespace game
