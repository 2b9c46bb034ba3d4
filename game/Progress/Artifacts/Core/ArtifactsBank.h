#pragma once

#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "game/Data/Rewards/AppliedRewardData.h"
#include "game/Progress/Artifacts/Core/ArtifactsModuleState.h"
#include "game/Progress/Artifacts/Data/ArtifactsMainConfig.h"
#include "game/Utils/Event.h"

namespace game {

class ITimeProvider;
class RewardsApplier;

// Generates roulette tokens over time up to a capacity and hands them all out on collection. A new
// player finds it full. Time is the game clock, so periods pass while the game is closed. Ticked by the
// module.
class ArtifactsBank {
public:
    static constexpr std::string_view ArtifactsBankSource = "ArtifactsBank";

    ArtifactsBank(ArtifactsBankState& state, const ArtifactsMainConfig& config, const ITimeProvider& clock,
                  RewardsApplier* rewards);

    void Tick();
    // Grants every waiting unit; false (and no list) when the bank is empty.
    bool Claim(std::vector<AppliedRewardData>& rewards);
    std::pair<std::int32_t, std::int32_t> GenerateProgress() const {
        return {_state.GeneratedCount, _config.BankCapacity};
    }
    bool CanGetAny() const { return _state.GeneratedCount > 0; }

    Event<> OnStateChanged;

private:
    ArtifactsBankState& _state;
    const ArtifactsMainConfig& _config;
    const ITimeProvider& _clock;
    RewardsApplier* _rewards;
};

}  // namespace game
