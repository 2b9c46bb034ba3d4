/*
 * Pushes the player's enemies away from the gadget, with one radius setting both the reach and the
 * strength of the throw. Activate and ActivateFake share Push and differ in what surrounds it: the
 * first announces the push and performs the base step, the second only shows the effects.
 */
#include "game/Battle/Skills/PushbackActiveSkill.h"

#include <vector>

#include "game/Battle/Skills/SkillTargets.h"
#include "game/Battle/Units/Unit.h"
#include "game/Battle/Weapons/Weapon.h"
#include "game/Data/Weapons/WeaponBallisticImpulseSettings.h"

namespace game {

PushbackActiveSkill::PushbackActiveSkill(const PushbackActiveSkillData& data, float cooldown, Unit& player,
                                         float throwDistanceMultiplier, float throwHeightMultiplier,
                                         PartTier tier, EquipType source,
                                         engine::IPublisher<PushbackUsedEvent>* publisher,
                                         EnemiesContainer* enemies)
    : PartActiveSkill(data, cooldown, player, tier, source),
      _throwDistanceMultiplier(throwDistanceMultiplier),
      _throwHeightMultiplier(throwHeightMultiplier),
      _publisher(publisher),
      _enemies(enemies) {}

float PushbackActiveSkill::PushRadius() const {
    Weapon* weapon = Player().MainWeapon();
    return weapon ? weapon->AttackDistance() : SkillData().DefaultRange;
}

void PushbackActiveSkill::Activate() {
    // The push comes before the base step, so the pushback event with its count is published ahead
    // of the general skill-used event.
    Push(false);
    PartActiveSkillBase::Activate();
}

void PushbackActiveSkill::ActivateFake() {
    Push(true);
    SpawnEffectsVFX();
}

void PushbackActiveSkill::Push(bool silent) {
    const float radius = PushRadius();
    WeaponBallisticImpulseSettings settings;
    settings.makeImpulseOnHit = true;
    // Both throws scale with the radius: at radius 8, multipliers of 0.5 and 0.25 give a distance
    // of 4 and a height of 2.
    settings.throwDistance = radius * _throwDistanceMultiplier;
    settings.throwHeight = radius * _throwHeightMultiplier;
    settings.distanceInfluenceFactor = 0;
    engine::Transform* point = GadgetEffectSpawnPoint();
    // Until a gadget point is set, the push is centred on the player.
    const engine::Vector3 centre = point ? point->Position() : Player().GetTransform().Position();
    const std::vector<Unit*> pushed = SkillTargets::InRange(_enemies, centre, radius);
    for (Unit* unit : pushed) unit->HandleImpulse(centre, radius, &settings);
    // The event also goes out when nobody was in reach, with a count of 0.
    if (!silent && _publisher)
        _publisher->Publish(PushbackUsedEvent{static_cast<std::int32_t>(pushed.size())});
}

}  // namespace game
