/*
 * Fires a ranged weapon as a skill, through an attack behaviour built from the weapon listed for
 * the skill's tier. Activate performs the shared base step and then starts the attack, which
 * AttackBehaviour creates on first demand and hands back on later uses.
 */
#include "game/Battle/Skills/ProjectileActiveSkill.h"

#include "engine/core/Exceptions.h"
#include "game/Battle/Units/Unit.h"
#include "game/Battle/Weapons/RangeWeaponAttackWithOverrideParams.h"
#include "game/Battle/Weapons/Weapon.h"
#include "game/Data/Weapons/BaseWeaponCharacteristics.h"

namespace game {

ProjectileActiveSkill::ProjectileActiveSkill(const ProjectileActiveSkillData& data, float cooldown,
                                             Unit& player, float radius, float damage, PartTier tier,
                                             EquipType source)
    : PartActiveSkill(data, cooldown, player, tier, source), _radius(radius), _damage(damage) {
    (void)_radius;  // stored with the row, not read by the shot
}

// Defined here because the header only forward-declares WeaponAttackBehaviour, and the unique_ptr
// needs the complete type to delete it.
ProjectileActiveSkill::~ProjectileActiveSkill() = default;

const RangeWeaponCharacteristic* ProjectileActiveSkill::WeaponFor(const ProjectileActiveSkillData& data,
                                                                  PartTier tier) {
    for (const auto& entry : data.WeaponPerTiers) {
        // The tier must match exactly, with no fallback to a lower one as the visual effects have.
        // With duplicates the first entry wins.
        if (entry.Tier == tier) return entry.RangeWeaponCharacteristic.Get();
    }
    return nullptr;
}

WeaponAttackBehaviour& ProjectileActiveSkill::AttackBehaviour() {
    // The start point, pool and damage are fixed at the first build; later changes to them don't
    // reach the kept behaviour.
    if (_attackBehaviour) return *_attackBehaviour;
    const RangeWeaponCharacteristic* weapon = WeaponFor(SkillData(), Tier());
    if (!weapon) {
        throw engine::InvalidOperationException("The skill " + SkillData().Id() + " has no weapon for tier " +
                                                std::string(engine::EnumName(Tier())));
    }
    Unit& player = Player();
    engine::Transform* start = SkillData().AttackPointName.empty()
                                   ? nullptr
                                   : player.GetTransform().FindDeep(SkillData().AttackPointName);
    // Both an empty name and a name that isn't found under the player lead to the player's own
    // attack start point.
    if (!start) start = &player.AttackStartPoint();
    _attackBehaviour = Weapon::CreateWeaponAttackBehaviour(
        player.Parameters(), *weapon, start, &player.BallisticBulletsLaunchPoint(), &player, weapon->Id(),
        player.BoosterEffectsApplier(), false, Pool(), Source(), true);
    // Only a behaviour with override parameters takes the row's damage. The skill definition is
    // set as its modifiable entity, in place of the weapon.
    if (auto* overridden = dynamic_cast<RangeWeaponAttackWithOverrideParams*>(_attackBehaviour.get())) {
        overridden->OverrideDamage = _damage;
        overridden->EntityWithModifier = &SkillData();
    }
    return *_attackBehaviour;
}

void ProjectileActiveSkill::Activate() {
    PartActiveSkillBase::Activate();
    // The attack is a task that nobody awaits, so Activate returns without waiting for it to
    // finish.
    AttackBehaviour().Attack(nullptr).Forget();
}

}  // namespace game
