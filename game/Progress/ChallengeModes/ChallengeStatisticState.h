#pragma once

#include <cstdint>
#include <map>
#include <string_view>

#include "game/Core/App/Meta/States/StateBase.h"
#include "game/Data/LevelMode.h"

namespace game {

// What one challenge mode remembers: its best passed level (levels count from 1, 0 when none) and, per
// level, whether its first-clear reward was collected (false: collectable; no entry: nothing to collect).
struct ChallengeState {
    std::int32_t MaxPassedLvl = 0;
    std::map<std::int32_t, bool> RewardsCollected;

    template <class V>
    void Visit(V& v) {
        v("MaxPassedLvl", MaxPassedLvl);
        v("RewardsCollected", RewardsCollected);
    }
};

// The challenge statistics of every mode played or asked about; never reset.
class ChallengeStatisticState final : public StateBase {
public:
    static constexpr std::string_view TypeName = "Meta.ChallengeModes.ChallengeStatisticState";

    std::map<LevelMode, ChallengeState> Data;

    template <class V>
    void Visit(V& v) {
        v("Data", Data);
    }
};

}  // namespace game
