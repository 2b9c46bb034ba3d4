#pragma once

#include <string_view>
#include <vector>

#include "game/Data/Rewards/AppliedRewardData.h"
#include "game/UI/Framework/Animation/AnimateScale.h"
#include "game/UI/Results/LoseScreen/BattleLoseScreen.h"

namespace game {

// The result screen of the main and hard modes, with the roulette panel popping in after the last
// elements; in the main mode a free lose chest's rewards may come first.
class IdleLoseScreen : public BattleLoseScreen, public IUiWindow<IdleLoseScreen> {
public:
    static constexpr std::string_view TypeName = "IdleLoseScreen";
    // The roulette panel's scale when its pulse starts.
    static constexpr float RouletteAppearScale = 0.6f;

    engine::Ref<AnimateScale> _roulette;

    // Shows the chest's rewards one window after another, then starts the staged animation.
    engine::Task<void> ShowLoseChest(std::vector<AppliedRewardData> claimedRewards);

    template <class V>
    void Visit(V& v) {
        BattleLoseScreen::Visit(v);
        v("_roulette", _roulette);
    }

protected:
    engine::Task<void> AnimTap(engine::CancellationToken token) override;
    void SetFinalState() override;
};

// The result screen of the challenge modes.
class ChallengeModeLoseScreen : public BattleLoseScreen, public IUiWindow<ChallengeModeLoseScreen> {
public:
    static constexpr std::string_view TypeName = "ChallengeModeLoseScreen";
};

}  // namespace game
