#pragma once

#include <cstdint>
#include <string_view>

#include "game/Core/App/Meta/States/StateBase.h"
#include "game/Meta/Roulette/RouletteState.h"

namespace game {

// The ad roulette's progress: the wheel's counters (kept across days), the spins of today, the
// roll-animation choice and the reward set version the progress belongs to.
class AdRouletteState final : public StateBase {
public:
    static constexpr std::string_view TypeName = "Meta.AdRoulette.AdRouletteState";

    RouletteState Roulette;
    std::int32_t RollsCount = 0;
    bool SkipRollAnimation = false;
    std::int32_t LastRewardsVersion = 0;

    template <class V>
    void Visit(V& v) {
        v("Roulette", Roulette);
        v("RollsCount", RollsCount);
        v("SkipRollAnimation", SkipRollAnimation);
        v("LastRewardsVersion", LastRewardsVersion);
    }
};

}  // namespace game
