/*
 * Runs the boost from one saved value, DueTo: every question about it is answered by comparing
 * that date with the current time. Activate moves the date forward, and Tick puts it back to the
 * default once it has passed. Between the end and the next Tick the boost is still started but no
 * longer active, and TimeLeft is zero or negative.
 */
#include "game/Progress/IdleMonetization/ChestDropModifier/ChestDropModifierModule.h"

#include "game/Core/App/Time/ITimeProvider.h"
#include "game/Progress/Economy/Locks/ILocksResolver.h"
#include "game/Progress/IdleMonetization/ChestDropModifier/ChestDropModifierModuleConfig.h"

namespace game {

ChestDropModifierModule::ChestDropModifierModule(LazyState<ChestDropModifierModuleState>& state,
                                                 const ChestDropModifierModuleConfig& config,
                                                 ILocksResolver& locks, ITimeProvider& time)
    : MetaModuleBase(state, "game::ChestDropModifierModule"), _config(config), _locks(locks), _time(time) {}

bool ChestDropModifierModule::IsUnlocked() const {
    return _locks.IsUnlocked(_config.Lock.get());
}

bool ChestDropModifierModule::IsStarted() const {
    return _state.Value().DueTo != engine::DateTime();
}

engine::TimeSpan ChestDropModifierModule::TimeLeft() const {
    return IsStarted() ? _state.Value().DueTo - _time.GetTime() : engine::TimeSpan();
}

bool ChestDropModifierModule::IsActive() const {
    return IsStarted() && TimeLeft().TotalSeconds() > 0;
}

bool ChestDropModifierModule::Active() {
    return IsActive();
}

// An ad is refused when its time would not fit whole under the cap. With AddTime 30 min and
// MaxTime 120 min, 90 min left still allows one and 91 min does not.
bool ChestDropModifierModule::CanWatchAd() const {
    if (!IsUnlocked()) return false;
    return !IsActive() || TimeLeft() + _config.AddTime.ToTimeSpan() <= _config.MaxTime.ToTimeSpan();
}

bool ChestDropModifierModule::ShowPoi() const {
    if (!IsUnlocked()) return false;
    return !IsActive() || TimeLeft() <= _config.MinTime.ToTimeSpan();
}

engine::TimeSpan ChestDropModifierModule::MaxDuration() const {
    return _config.MaxTime.ToTimeSpan();
}

engine::TimeSpan ChestDropModifierModule::MinDuration() const {
    return _config.MinTime.ToTimeSpan();
}

std::int32_t ChestDropModifierModule::PoolAdditionalParts() {
    return _config.AdditionalPartsCount;
}

bool ChestDropModifierModule::ShouldShowPopUp() const {
    return !_popUpShownInThisSession && !IsActive() && IsUnlocked();
}

void ChestDropModifierModule::Activate() {
    ChestDropModifierModuleState& state = State();
    if (IsActive()) {
        state.DueTo = state.DueTo + _config.AddTime.ToTimeSpan();
        // The cap is applied after adding: 100 min left plus 30 is 130, 10 over a cap of 120, so
        // DueTo becomes now plus 120.
        const double excess = TimeLeft().TotalSeconds() - _config.MaxTime.ToTimeSpan().TotalSeconds();
        if (excess > 0) state.DueTo = _time.GetTime() + _config.MaxTime.ToTimeSpan();
    } else {
        // No cap is needed here, since Validate rejects a MaxTime below AddTime.
        state.DueTo = _time.GetTime() + _config.AddTime.ToTimeSpan();
    }
    state.SetChanged();
    OnStateChanged.Invoke();
}

void ChestDropModifierModule::Tick() {
    // The IsStarted test keeps an idle boost, whose TimeLeft is zero, from being cleared and
    // announced again on each tick.
    if (!IsStarted() || TimeLeft().TotalSeconds() > 0) return;
    ChestDropModifierModuleState& state = State();
    state.DueTo = engine::DateTime();
    state.SetChanged();
    OnStateChanged.Invoke();
}

}  // namespace game
