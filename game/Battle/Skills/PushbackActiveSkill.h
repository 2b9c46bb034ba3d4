#pragma once

#include "engine/messaging/IPublisher.h"
#include "game/Battle/Skills/PartActiveSkill.h"
#include "game/Battle/Units/PlayerEvents.h"
#include "game/Data/Skills/ActiveSkillsData.h"

namespace game {

class EnemiesContainer;

// Throws back every enemy within the push radius of the gadget: the main weapon's attack distance, or
// the definition's DefaultRange without one.
class PushbackActiveSkill final : public PartActiveSkill<PushbackActiveSkillData> {
public:
    // `publisher` may be null (a booster's pushes announce nothing); `enemies` may be null.
    PushbackActiveSkill(const PushbackActiveSkillData& data, float cooldown, Unit& player,
                        float throwDistanceMultiplier, float throwHeightMultiplier, PartTier tier,
                        EquipType source, engine::IPublisher<PushbackUsedEvent>* publisher,
                        EnemiesContainer* enemies);

    // Pushes, announcing the count, then the base step.
    void Activate() override;
    // Pushes silently and shows the effects: no cooldown, no announcement.
    void ActivateFake();
    float PushRadius() const;

private:
    void Push(bool silent);

    float _throwDistanceMultiplier;
    float _throwHeightMultiplier;
    engine::IPublisher<PushbackUsedEvent>* _publisher;
    EnemiesContainer* _enemies;
};

}  // namespace game
