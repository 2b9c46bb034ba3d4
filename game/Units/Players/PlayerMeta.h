#pragma once

namespace game {

class PassiveSkillsController;

// The player character of the meta scene.
class PlayerMeta {
public:
    virtual ~PlayerMeta() = default;
    // Its passive skills, or null.
    virtual PassiveSkillsController* PassiveSkills() { return nullptr; }
};

}  // namespace game
