#pragma once

namespace game {

class PassiveSkillsController;
class Unit;

// The player character of the meta scene.
class PlayerMeta {
public:
    virtual ~PlayerMeta() = default;
    // Its passive skills, or null.
    virtual PassiveSkillsController* PassiveSkills() { return nullptr; }
    // The character as a unit (the effects it holds name it), or null.
    virtual const Unit* AsUnit() const { return nullptr; }
};

}  // namespace game
