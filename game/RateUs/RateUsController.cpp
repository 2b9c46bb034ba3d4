/*
 * Gates the rating prompt: the module's meta-load flag is tested first, then ShouldShow applies
 * the remaining conditions.
 */
#include "game/RateUs/RateUsController.h"

#include "engine/core/TimeSpan.h"
#include "game/Meta/Locks/LocksResolver.h"
#include "game/Meta/RateUs/RateUsModule.h"
#include "game/Meta/Utils/ITimeProvider.h"
#include "game/RateUs/RateUsConfig.h"

namespace game {

bool RateUsController::ShowRateUs() {
    return _rateUsModule.ShouldCheckOnMetaLoad() && ShouldShow();
}

// Ignores the meta-load flag. With MinShowIntervalDays at 3, exactly three days gives false.
bool RateUsController::ShouldShow() {
    if (_rateUsModule.IsRated()) return false;
    if (!_locksResolver.IsUnlocked(_rateUsConfig.Lock)) return false;
    const engine::TimeSpan sinceShown = _timeProvider.GetTime() - _rateUsModule.LastTimeShowed();
    return sinceShown > engine::TimeSpan::FromDays(_rateUsConfig.MinShowIntervalDays);
}

}  // namespace game
