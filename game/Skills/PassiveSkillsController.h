#pragma once

#include <memory>
#include <vector>

#include "game/Skills/ShieldedHealthPassiveSkill.h"

namespace game {

// The passive skills the equipped parts grant.
class PassiveSkillsController {
public:
    virtual ~PassiveSkillsController() = default;
    // Rebuilds the skills from the equipped parts.
    virtual void UpdateSkills() {}
    // Whether a shielded-health skill is active.
    virtual bool HasShieldedHealth() const { return false; }
};

}  // namespace game
