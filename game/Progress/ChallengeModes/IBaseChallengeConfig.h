#pragma once

#include <cstdint>

#include "engine/ui/Sprite.h"
#include "game/Data/LevelMode.h"

namespace game {

class GameResourceBase;
class Lock;

// The configuration of one challenge mode as every consumer reads it: which mode, what unlocks it, the
// ticket that pays a run or a sweep, the count the daily refill restores, the ad entries a day and the
// entry pop-up's picture.
class IBaseChallengeConfig {
public:
    virtual ~IBaseChallengeConfig() = default;

    virtual game::LevelMode LevelMode() const = 0;
    // Null: always unlocked.
    virtual const game::Lock* Lock() const = 0;
    // Null when the record names none (such a mode can never finish a run).
    virtual const GameResourceBase* Ticket() const = 0;
    virtual std::int32_t TicketLimit() const = 0;
    virtual std::int32_t AdLimit() const = 0;
    virtual const engine::SpritePtr& PopUpImage() const = 0;
};

}  // namespace game
