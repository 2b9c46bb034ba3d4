/*
 * Deals one burst of area damage per use and sizes the player effect to match. Activate runs the
 * shared base steps, asks the player's parameters for the modified damage, then hits each enemy
 * that SkillTargets finds around the centre.
 */
#include "game/Battle/Skills/AoeDamageActiveSkill.h"

#include <string>
#include <vector>

#include "engine/serialization/EnumNames.h"
#include "game/Battle/Skills/SkillTargets.h"
#include "game/Battle/Units/DamageParams.h"
#include "game/Battle/Units/EnemiesContainer.h"
#include "game/Battle/Units/Parameters/UnitParameters.h"
#include "game/Battle/Units/Unit.h"

namespace game {

AoeDamageActiveSkill::AoeDamageActiveSkill(const AoeDamageActiveSkillData& data, float cooldown, Unit& player,
                                           float radius, float damage, PartTier tier, EquipType source,
                                           EnemiesContainer* enemies)
    : PartActiveSkill(data, cooldown, player, tier, source),
      _radius(radius),
      _damage(damage),
      _source(source),
      _enemies(enemies) {}

void AoeDamageActiveSkill::Activate() {
    PartActiveSkillBase::Activate();
    // Starts at the row's damage, so the hit keeps that value if TryGetDamage writes nothing.
    float damage = _damage;
    Player().Parameters().TryGetDamage(_damage, nullptr, EquipType::None, damage);
    engine::Transform* point = GadgetEffectSpawnPoint();
    // Without a gadget spawn point the burst is centred on the player.
    const engine::Vector3 centre = point ? point->Position() : Player().GetTransform().Position();
    const std::string source = "Skill_" + std::string(engine::EnumName(SkillData().AoeType));
    for (Unit* enemy : SkillTargets::InRange(_enemies, centre, _radius)) {
        enemy->GetDamage(damage, 0, false, DamageType::Acide, source, Player().UnitDamageTag(), nullptr,
                         engine::Ref<Unit>(&Player()), _source);
    }
}

void AoeDamageActiveSkill::SpawnEffectOnPlayer(const TierVisualEffect* visualEffect) {
    PartActiveSkillBase::SpawnEffectOnPlayer(visualEffect);
    if (!SkillData().ScaleVFXByRadius) return;
    // Read after the base call, which does the spawning; there may be no effect. The radius is
    // used directly as the scale, so a radius of 3 triples the effect on all axes.
    if (engine::SceneObject* effect = EffectOnPlayer())
        effect->GetTransform().SetLocalScale(engine::Vector3(_radius, _radius, _radius));
}

}  // namespace game
