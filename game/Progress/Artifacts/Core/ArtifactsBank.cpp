/*
 * Fills a counter of waiting units period by period and empties it on a claim. Tick and Claim
 * share the saved GeneratedCount and LastTimeChecked: a full bank no longer moves the time, and a
 * claim starts it afresh. Both raise OnStateChanged after the state is updated.
 */
#include "game/Progress/Artifacts/Core/ArtifactsBank.h"

#include <algorithm>

#include "game/Core/App/Time/ITimeProvider.h"
#include "game/Progress/Economy/Rewards/RewardsApplier.h"

namespace game {

ArtifactsBank::ArtifactsBank(ArtifactsBankState& state, const ArtifactsMainConfig& config,
                             const ITimeProvider& clock, RewardsApplier* rewards)
    : _state(state), _config(config), _clock(clock), _rewards(rewards) {
    // The saved flag limits this first fill to one time; without it an emptied bank would be full
    // again whenever it is constructed.
    if (!_state.GenerateTriggered) {
        _state.GenerateTriggered = true;
        _state.GeneratedCount = _config.BankCapacity;
    }
}

void ArtifactsBank::Tick() {
    if (_state.GeneratedCount == _config.BankCapacity) return;
    const engine::DateTime now = _clock.GetTime();
    // A bank that was never collected has no period under way yet: one starts now.
    if (_state.LastTimeChecked.Ticks() == 0) {
        _state.LastTimeChecked = now;
        return;
    }
    const std::int64_t period = _config.BankTimePerResource.Seconds();
    if (period <= 0) return;
    const std::int64_t elapsed = (now - _state.LastTimeChecked).Ticks() / engine::TimeSpan::TicksPerSecond;
    if (elapsed < period) return;
    // Clamped to the capacity before multiplying, so no long absence overflows.
    const std::int64_t capacity = std::max<std::int64_t>(0, _config.BankCapacity);
    // With a capacity of 10, a period of 3600 seconds and 9000 elapsed, 2 periods count; at 3
    // units each, a bank holding 2 goes to 8.
    const std::int64_t periods = std::min<std::int64_t>(elapsed / period, capacity);
    const std::int64_t generated = static_cast<std::int64_t>(_state.GeneratedCount) +
                                   std::max<std::int64_t>(0, _config.BankCountPerResource) * periods;
    _state.GeneratedCount = static_cast<std::int32_t>(std::clamp<std::int64_t>(generated, 0, capacity));
    _state.LastTimeChecked = now;
    OnStateChanged.Invoke();
}

bool ArtifactsBank::Claim(std::vector<AppliedRewardData>& rewards) {
    rewards.clear();
    if (_state.GeneratedCount < 1) return false;
    if (_rewards && _config.RouletteResource.Get())
        rewards = _rewards->ApplyReward(*_config.RouletteResource.Get(), _state.GeneratedCount,
                                        ArtifactsBankSource);
    _state.GeneratedCount = 0;
    // Tick leaves this time untouched while the bank is full, so without a new start here the next
    // tick would count that whole wait and could refill the bank at once.
    _state.LastTimeChecked = _clock.GetTime();
    OnStateChanged.Invoke();
    return true;
}

}  // namespace game
