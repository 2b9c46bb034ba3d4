#pragma once

namespace game {

// The passive skill that shields the player character's health.
class ShieldedHealthPassiveSkill {
public:
    virtual ~ShieldedHealthPassiveSkill() = default;
};

}  // namespace game
