/*
 * Ties a unit to the health it owns and carries hits between the two. GetDamage adjusts the amount
 * through the unit's parameters and passes it to the health, whose events call back into Die and
 * OnTakeDamage. The ids of those two handlers are kept so that a swap, a reset or the unit's
 * destruction can detach them first.
 */
#include "game/Battle/Units/Unit.h"

#include "engine/scene/SceneObject.h"
#include "game/Battle/Units/Health.h"
#include "game/Battle/Units/Parameters/UnitParameters.h"

namespace game {

// Constructor and destructor are defined here, where Health is a complete type: the header only
// forward-declares it, and deleting through the unique_ptr needs the full class.
Unit::Unit() = default;
Unit::~Unit() = default;

bool Unit::IsAlive() const {
    return _health && _health->Value() > 0;
}

engine::Transform& Unit::Transform() {
    return GetTransform();
}

engine::Transform& Unit::AttackStartPoint() {
    if (engine::Transform* start = MainWeaponProjectileStart()) return *start;
    if (engine::Transform* start = _attackStartPoint.Get()) return *start;
    return Transform();
}

engine::Transform& Unit::BallisticBulletsLaunchPoint() {
    engine::Transform* point = ballisticBulletsLaunchPoint.Get();
    return point ? *point : Transform();
}

engine::Transform& Unit::BoosterEffectsTransform() {
    engine::Transform* anchor = boosterEffectsTransform.Get();
    return anchor ? *anchor : Transform();
}

bool Unit::GetDamage(float damageValue, int, bool isCritical, DamageType damageType, std::string_view source,
                     std::string_view unitDamageTag, const BaseWeaponCharacteristics* weapon,
                     engine::Ref<Unit> sourceUnit, EquipType sourceWeaponSlot) {
    const float received = Parameters().GetReceivedDamage(damageValue);
    const DamageParams damage(received, received, isCritical, damageType, source, unitDamageTag, sourceUnit,
                              engine::Ref<Unit>(this), weapon, sourceWeaponSlot);
    if (_health) _health->SetDamage(damage);
    // An attacker whose object is gone, or going at the end of this frame, hears of nothing.
    if (Unit* attacker = sourceUnit.Get(); attacker && !attacker->GetObject().IsDestroyQueued())
        attacker->OnDealDamage.Invoke(damage);
    // True even without a health: the hit still counts as processed and the attacker has been
    // told.
    return true;
}

void Unit::SetupHealth(std::unique_ptr<game::Health> health) {
    // Must precede the move, which destroys the old health; the stored ids belong to that one
    // alone.
    DetachHealth();
    _health = std::move(health);
    AttachHealth();
}

void Unit::ResetHealth(float currentValue) {
    if (!_health) return;
    // With the handlers off, nothing Reset raises can reach Die or OnTakeDamage, and AttachHealth
    // cannot add a second pair.
    DetachHealth();
    _health->Reset(currentValue);
    AttachHealth();
}

void Unit::AttachHealth() {
    if (!_health) return;
    _dieHandler = _health->OnStartDie.Add([this] { Die(); });
    _takeDamageHandler =
        _health->OnTakeDamage.Add([this](const DamageParams& damage) { OnTakeDamage(damage); });
}

void Unit::DetachHealth() {
    if (!_health) return;
    _health->OnStartDie.Remove(_dieHandler);
    _health->OnTakeDamage.Remove(_takeDamageHandler);
    _dieHandler = 0;
    _takeDamageHandler = 0;
}

void Unit::OnDestroy() {
    if (!_health) return;
    DetachHealth();
    // The object itself stays owned until the unit is destructed, so Health() is still non-null
    // afterwards.
    _health->Dispose();
}

}  // namespace game
