#pragma once

#include <vector>

#include "game/Meta/BattlePass/IBattlePassStep.h"

namespace game {

// A pass's configured levels in level order.
class BattlePassConfig {
public:
    virtual ~BattlePassConfig() = default;
    virtual const std::vector<const IBattlePassStep*>& Steps() const = 0;
};

}  // namespace game
