#pragma once

#include <memory>

#include "game/Battle/Skills/PartActiveSkill.h"
#include "game/Data/Skills/ActiveSkillsData.h"

namespace game {

class WeaponAttackBehaviour;

// Fires the tier's ranged weapon once, with the row's damage as its base damage; the attack is built on
// the first use and kept.
class ProjectileActiveSkill final : public PartActiveSkill<ProjectileActiveSkillData> {
public:
    // The definition must hold a weapon for `tier` (the controller leaves the skill out otherwise).
    ProjectileActiveSkill(const ProjectileActiveSkillData& data, float cooldown, Unit& player, float radius,
                          float damage, PartTier tier, EquipType source);
    ~ProjectileActiveSkill() override;

    void Activate() override;
    // The definition's weapon for `tier`, or null.
    static const RangeWeaponCharacteristic* WeaponFor(const ProjectileActiveSkillData& data, PartTier tier);

private:
    WeaponAttackBehaviour& AttackBehaviour();

    float _radius;
    float _damage;
    std::unique_ptr<WeaponAttackBehaviour> _attackBehaviour;
};

}  // namespace game
