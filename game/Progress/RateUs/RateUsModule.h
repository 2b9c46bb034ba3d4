#pragma once

#include <cstdint>

#include "engine/core/DateTime.h"
#include "engine/di/TypeList.h"
#include "game/Core/App/Meta/Modules/MetaModuleBase.h"
#include "game/Progress/RateUs/RateUsState.h"

namespace game {

class ITimeProvider;

// The rating prompt's record: whether and how the player rated, when the prompt last showed, and
// whether the next meta scene start checks it.
class RateUsModule final : public MetaModuleBase<RateUsState> {
public:
    using Interfaces = engine::TypeList<IModule>;
    using Dependencies = engine::TypeList<ITimeProvider&, LazyState<RateUsState>&>;

    RateUsModule(ITimeProvider& timeProvider, LazyState<RateUsState>& state);

    bool IsRated() { return State().isRated; }
    engine::DateTime LastTimeShowed() { return State().lastTimeShowed; }
    void Rate(std::int32_t rateValue);
    void SetRated();
    // The interval starts now.
    void RegisterShow();
    void ShowLater() {}
    // Kept in memory: written with the record's next change.
    bool ShouldCheckOnMetaLoad() { return State().triggerActivated; }
    void SetShouldCheckOnMetaLoad(bool value) { State().triggerActivated = value; }

private:
    ITimeProvider& _timeProvider;
};

}  // namespace game
