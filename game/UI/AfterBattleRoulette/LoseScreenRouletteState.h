#pragma once

#include <cstdint>
#include <set>
#include <string_view>

#include "game/Core/App/Meta/States/IState.h"

namespace game {

// The progress of the lose screen's roulette across runs. Not change-tracked: every save writes it.
class LoseScreenRouletteState : public IState {
public:
    static constexpr std::string_view TypeName =
        "IdleMonetization.AfterBattleRoulette.LoseScreenRouletteState";

    // How many of the fixed rewards have been won.
    std::int32_t FixedRewardCollected = 0;
    // The index of the current reward set; -1 for none.
    std::int32_t SelectedSetIndex = -1;
    // The indices, within the current set's rewards, already won.
    std::set<std::int32_t> SelectedSetRewards;

    template <class V>
    void Visit(V& v) {
        v("FixedRewardCollected", FixedRewardCollected);
        v("SelectedSetIndex", SelectedSetIndex);
        v("SelectedSetRewards", SelectedSetRewards);
    }
};

}  // namespace game
