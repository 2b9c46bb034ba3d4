/*
 * Runs a speed-up until a saved end time and reports its factor. Activate sets the end time and
 * counts a use, Reset clears the count without touching the end time, and Speed asks IsActive
 * first and then IsAvailable.
 */
#include "game/Progress/AdSpeedUp/AdSpeedUpModule.h"

#include "engine/di/Container.h"
#include "game/Core/App/Time/ITimeProvider.h"
#include "game/Progress/AdSpeedUp/AdSpeedUpConfig.h"
#include "game/Progress/Economy/Locks/ILocksResolver.h"

namespace game {

AdSpeedUpModule::AdSpeedUpModule(LazyState<AdSpeedUpState>& state, const AdSpeedUpConfig& config,
                                 ILocksResolver& locks, engine::Container& container,
                                 ITimeProvider& timeProvider)
    : MetaModuleBase(state, "AdSpeedUpModule"),
      _config(config),
      _locks(locks),
      _container(container),
      _timeProvider(timeProvider) {}

bool AdSpeedUpModule::IsAvailable() const {
    if (!_locks.IsUnlocked(_config.Locks)) return false;
    // Listed when asked, not at construction: this module is one of them.
    for (ICoreTimeSpeedProvider* provider : _container.ResolveAll<ICoreTimeSpeedProvider>()) {
        // Leaving out this module is essential: its own Speed calls IsAvailable, so asking it here
        // during an activation would recurse without end.
        if (provider != this && provider->Speed() == _config.SpeedUpValue) return false;
    }
    // With a limit of 1 the count equals the limit right after Activate; the IsActive part keeps
    // the running speed-up available until it ends.
    return _state.Value().UsedToday < _config.UsagesLimit || IsActive();
}

bool AdSpeedUpModule::IsActive() const {
    return _state.Value().ActiveUntil > _timeProvider.GetTime();
}

float AdSpeedUpModule::Speed() const {
    return IsActive() && IsAvailable() ? _config.SpeedUpValue : 1.0f;
}

// Tests neither the locks nor the uses left, so callers have to ask IsAvailable first. With 4 of
// 10 minutes left, a new activation leaves 10 minutes, not 14.
void AdSpeedUpModule::Activate() {
    AdSpeedUpState& state = State();
    state.ActiveUntil = _timeProvider.GetTime() + GetDuration();
    ++state.UsedToday;
    state.SetChanged();
    OnActivated.Invoke(state.ActiveUntil);
}

engine::TimeSpan AdSpeedUpModule::GetDuration() const {
    return _config.Duration.ToTimeSpan();
}

std::pair<std::int32_t, std::int32_t> AdSpeedUpModule::GetUsages() const {
    return {_state.Value().UsedToday, _config.UsagesLimit};
}

void AdSpeedUpModule::Reset() {
    AdSpeedUpState& state = State();
    state.UsedToday = 0;
    state.SetChanged();
}

}  // namespace game
