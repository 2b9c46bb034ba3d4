#pragma once

#include "engine/async/Task.h"
#include "engine/core/CancellationToken.h"

namespace game {

class IPlayer;

// Decides whether a player whose health ran out comes back. One per battle scene.
class IReviveController {
public:
    virtual ~IReviveController() = default;
    // Offers the revive window when revives are unlocked and some are left; true when the player was
    // revived (and the revive counted).
    virtual engine::Task<bool> TryRevive(IPlayer& player, engine::CancellationToken cancellation) = 0;
    // Revives at once with that share of health; opens no window and counts no revive.
    virtual void Revive(IPlayer& player, float hpPercentAfterRevive) = 0;
};

}  // namespace game
