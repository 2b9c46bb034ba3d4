/*
 * Computes the heal from the player's maximum health and the upgrade row, then applies it after
 * the shared base step of a use.
 */
#include "game/Battle/Skills/HealActiveSkill.h"

#include "game/Battle/Units/Health.h"
#include "game/Battle/Units/Parameters/UnitParameters.h"
#include "game/Battle/Units/Unit.h"

namespace game {

HealActiveSkill::HealActiveSkill(const HealActiveSkillData& data, float cooldown, Unit& player,
                                 const HealSkillUpgradesConfig& progression, PartTier tier, EquipType source)
    : PartActiveSkill(data, cooldown, player, tier, source), _progression(progression) {}

float HealActiveSkill::HealAmount() const {
    Health* health = Player().Health();
    if (!health) return 0;
    // The modifiers change only the percentage; the fixed part is added as it stands. With a
    // maximum of 200, 10 percent and HpAbs 5, the heal is 25.
    const float percent = Player().Parameters().GetSkillValue(&SkillData(), _progression.HpPct, Source());
    return health->MaxValue() * percent / 100 + _progression.HpAbs;
}

void HealActiveSkill::Activate() {
    PartActiveSkillBase::Activate();
    if (Health* health = Player().Health()) health->SetHeal(HealAmount(), false);
}

}  // namespace game
