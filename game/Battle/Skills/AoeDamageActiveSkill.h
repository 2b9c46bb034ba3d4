#pragma once

#include "game/Battle/Skills/PartActiveSkill.h"
#include "game/Data/Skills/ActiveSkillsData.h"

namespace game {

class EnemiesContainer;

// Damages every enemy within the radius of the gadget (ground distance), with the player's damage
// modifiers on the row's damage.
class AoeDamageActiveSkill final : public PartActiveSkill<AoeDamageActiveSkillData> {
public:
    // `enemies` may be null (no one to hit).
    AoeDamageActiveSkill(const AoeDamageActiveSkillData& data, float cooldown, Unit& player, float radius,
                         float damage, PartTier tier, EquipType source, EnemiesContainer* enemies);

    void Activate() override;

protected:
    // Also scales the player effect to the radius when the definition says so.
    void SpawnEffectOnPlayer(const TierVisualEffect* visualEffect) override;

private:
    float _radius;
    float _damage;
    EquipType _source;
    EnemiesContainer* _enemies;
};

}  // namespace game
