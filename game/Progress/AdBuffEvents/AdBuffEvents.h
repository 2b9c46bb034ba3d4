#pragma once

#include <cstdint>

namespace game {

class ModifyingParametersBoosterData;

// Messages of the ad buffs, published on the message broker.
// A timed ad buff was granted or extended: the definition and the stacks of its current level.
struct AdBuffAddedEvent {
    const ModifyingParametersBoosterData* Booster = nullptr;
    std::int32_t Stacks = 0;
};
// The buff's time ran out.
struct AdBuffExpiredEvent {
    const ModifyingParametersBoosterData* Booster = nullptr;
};
struct AdBuffAdAvailableEvent {};

}  // namespace game
