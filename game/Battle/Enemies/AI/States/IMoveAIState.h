#pragma once

namespace game {

// A movement state; the attack state asks it before handing the enemy over.
class IMoveAIState {
public:
    virtual ~IMoveAIState() = default;
    // Whether it is willing to take over now.
    virtual bool CanEnterMoveState() = 0;
};

}  // namespace game
