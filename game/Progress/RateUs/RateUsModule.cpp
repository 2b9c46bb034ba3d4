/*
 * Writes the rating prompt's record; each setter here marks the state as changed right after its
 * write.
 */
#include "game/Progress/RateUs/RateUsModule.h"

#include "engine/di/TypeId.h"
#include "game/Core/App/Time/ITimeProvider.h"

namespace game {

RateUsModule::RateUsModule(ITimeProvider& timeProvider, LazyState<RateUsState>& state)
    : MetaModuleBase(state, engine::TypeNameOf<RateUsModule>()), _timeProvider(timeProvider) {}

// Records the value only; isRated stays as it is until SetRated is called.
void RateUsModule::Rate(std::int32_t rateValue) {
    State().lastRate = rateValue;
    State().SetChanged();
}

void RateUsModule::SetRated() {
    State().isRated = true;
    State().SetChanged();
}

void RateUsModule::RegisterShow() {
    State().lastTimeShowed = _timeProvider.GetTime();
    State().SetChanged();
}

}  // namespace game
