#pragma once

#include <cstdint>

#include "engine/core/DateTime.h"
#include "engine/di/TypeList.h"
#include "game/Core/App/Meta/Modules/MetaModuleBase.h"
#include "game/Progress/IdleMonetization/TimedRealPurchases/TimedRealPurchasesState.h"

namespace game {

class ILocksResolver;
class ITimeProvider;
class TimedRealShopData;
struct TimedShopDataState;

// The timed offer chains: which step of each is current and since when. A chain advances only when a
// screen asks for its current step, one step per question, starting the next step at that moment.
class TimedRealPurchasesModule final : public MetaModuleBase<TimedRealPurchasesState> {
public:
    using Interfaces = engine::TypeList<IModule>;
    using Dependencies =
        engine::TypeList<LazyState<TimedRealPurchasesState>&, ITimeProvider&, ILocksResolver&>;
    TimedRealPurchasesModule(LazyState<TimedRealPurchasesState>& state, ITimeProvider& timeProvider,
                             ILocksResolver& locks);

    // The chain's current step (null while its first step is locked), advancing it when its time ran out
    // and the next one is open; `start` is the step's start, `isNewState` whether this call started it.
    // Throws InvalidOperationException "ShopDataStates list is null or empty." for a chain without steps.
    const TimedShopDataState* GetShopData(const TimedRealShopData& chain, engine::DateTime& start,
                                          bool& isNewState);
    bool TryGetActiveState(const TimedRealShopData& chain, std::int32_t& index, engine::DateTime& start);
    // Starts step `index` now when it exists and its lock holds.
    bool TryActivatePurchaseState(const TimedRealShopData& chain, std::int32_t index,
                                  const TimedShopDataState*& step, engine::DateTime& start);
    // Time left of a step started at `start`; negative once it ran out.
    engine::TimeSpan TimeLeft(const TimedShopDataState& step, engine::DateTime start) const;

private:
    ITimeProvider& _timeProvider;
    ILocksResolver& _locks;
};

}  // namespace game
