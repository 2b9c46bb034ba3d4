#pragma once

#include <memory>
#include <utility>
#include <vector>

namespace game {

// A passive skill that equipped parts grant to the player.
class PassiveSkill {
public:
    virtual ~PassiveSkill() = default;
};

// The player's passive skills. Main thread only.
class PassiveSkillsController {
public:
    // True, with the skill, when a skill of type T is present (the first one).
    template <class T>
    bool TryGetSkill(T*& skill) const {
        for (const auto& held : _skills) {
            if (auto* match = dynamic_cast<T*>(held.get())) {
                skill = match;
                return true;
            }
        }
        skill = nullptr;
        return false;
    }

    void AddSkill(std::unique_ptr<PassiveSkill> skill) { _skills.push_back(std::move(skill)); }
    void ClearSkills() { _skills.clear(); }

private:
    std::vector<std::unique_ptr<PassiveSkill>> _skills;
};

}  // namespace game
