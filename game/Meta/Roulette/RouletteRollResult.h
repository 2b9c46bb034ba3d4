#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "game/Data/Rewards/ResourceRewardData.h"
#include "game/Meta/Roulette/RouletteRollReward.h"

namespace game {

// The outcome of one roll of n spins, filled in spin order; the screens animate the strip to the first
// spin's cell.
class RouletteRollResult {
public:
    RouletteRollResult() = default;
    explicit RouletteRollResult(std::int32_t count);

    std::vector<std::shared_ptr<const RouletteRollReward>> Rewards;
    std::int32_t FirstRewardIndex = 0;
    std::int32_t FinalPityCount = 0;

    // The first reward added sets FirstRewardIndex. InvalidOperationException past the roll's size.
    void Add(std::shared_ptr<const RouletteRollReward> reward, std::int32_t index);
    void Add(const ResourceRewardData& reward, std::int32_t index);
    // Spins filled so far.
    std::int32_t Filled() const { return _filled; }

private:
    std::int32_t _filled = 0;
};

}  // namespace game
