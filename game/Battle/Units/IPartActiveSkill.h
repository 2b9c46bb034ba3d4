#pragma once

#include "engine/core/TimeSpan.h"
#include "game/Battle/Units/IPartSkill.h"
#include "game/Data/Idle/Parts/EquipType.h"
#include "game/Data/Skills/BasePartSkillData.h"

namespace game {

// An active skill of an equipped part, fired by its HUD button or by auto play. Activate does not check
// the cooldown: whoever fires it first asks RemainingCooldown. The members past Cooldown have neutral
// answers so that a skill made in code (a test's) needs only the three.
template <class TData>
class IPartActiveSkill : public IPartSkill<TData> {
public:
    // Seconds of game time between two uses, after modifiers.
    virtual float Cooldown() const = 0;
    // Zero when the skill is ready.
    virtual engine::TimeSpan RemainingCooldown() const { return engine::TimeSpan(); }
    // The slot of the granting part.
    virtual EquipType Source() const { return EquipType::None; }
    virtual void Initialize() {}
    virtual void Activate() = 0;
};

}  // namespace game
