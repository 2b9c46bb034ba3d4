/*
 * Works out the current step of a timed offer chain from the saved index and start time, the clock
 * and the step locks. GetShopData drives it: it reads the saved entry, measures the time left and,
 * when a step must begin, hands over to TryActivatePurchaseState, which alone writes the state.
 * Nothing here runs on a timer, so a step that ran out stays saved until the next question.
 */
#include "game/Progress/IdleMonetization/TimedRealPurchases/TimedRealPurchasesModule.h"

#include <algorithm>

#include "engine/core/Exceptions.h"
#include "game/Core/App/Time/ITimeProvider.h"
#include "game/Progress/Economy/Locks/ILocksResolver.h"
#include "game/Progress/IdleMonetization/TimedRealPurchases/TimedRealShopData.h"

namespace game {

TimedRealPurchasesModule::TimedRealPurchasesModule(LazyState<TimedRealPurchasesState>& state,
                                                   ITimeProvider& timeProvider, ILocksResolver& locks)
    : MetaModuleBase(state, "game::TimedRealPurchasesModule"), _timeProvider(timeProvider), _locks(locks) {}

engine::TimeSpan TimedRealPurchasesModule::TimeLeft(const TimedShopDataState& step,
                                                    engine::DateTime start) const {
    // A 24-hour step started 25 hours ago gives minus 1 hour. If the clock is earlier than the
    // start, the result is longer than the duration.
    return step.Duration() - (_timeProvider.GetTime() - start);
}

const TimedShopDataState* TimedRealPurchasesModule::GetShopData(const TimedRealShopData& chain,
                                                                engine::DateTime& start, bool& isNewState) {
    if (chain.shopDataStates.empty())
        throw engine::InvalidOperationException("ShopDataStates list is null or empty.");
    isNewState = false;
    std::int32_t index = 0;
    engine::DateTime savedStart;
    const TimedShopDataState* step = nullptr;
    // A chain with no saved entry has never started, so only its first step is tried. While that
    // is locked nothing is saved, and the next call tries again.
    if (!TryGetActiveState(chain, index, savedStart)) {
        if (!TryActivatePurchaseState(chain, 0, step, start)) {
            start = engine::DateTime();
            return nullptr;
        }
        isNewState = true;
        return step;
    }
    // A chain shortened by a content update keeps its last step.
    index = std::clamp(index, 0, static_cast<std::int32_t>(chain.shopDataStates.size()) - 1);
    const TimedShopDataState& current = chain.shopDataStates[static_cast<std::size_t>(index)];
    // Exactly zero left already counts as run out.
    if (TimeLeft(current, savedStart).Ticks() <= 0) {
        // The attempt writes its outputs even when it fails, so it gets separate variables; `next`
        // may point to a step that is still locked. After the last step index + 1 is out of range,
        // so with 3 steps a saved index of 4 is clamped to 2 and step 3 is refused.
        const TimedShopDataState* next = nullptr;
        engine::DateTime nextStart;
        if (TryActivatePurchaseState(chain, index + 1, next, nextStart)) {
            isNewState = true;
            start = nextStart;
            return next;
        }
    }
    // Also reached with a step that ran out but has no open successor: it keeps its original
    // start, so its time left stays at or below zero.
    start = savedStart;
    return &current;
}

bool TimedRealPurchasesModule::TryGetActiveState(const TimedRealShopData& chain, std::int32_t& index,
                                                 engine::DateTime& start) {
    const auto& activated = State().ActivatedPurchases;
    auto found = activated.find(chain.Id());
    if (found == activated.end()) return false;
    index = found->second.Item1;
    start = found->second.Item2;
    return true;
}

bool TimedRealPurchasesModule::TryActivatePurchaseState(const TimedRealShopData& chain, std::int32_t index,
                                                        const TimedShopDataState*& step,
                                                        engine::DateTime& start) {
    start = engine::DateTime();
    step = nullptr;
    if (index < 0 || index >= static_cast<std::int32_t>(chain.shopDataStates.size())) return false;
    step = &chain.shopDataStates[static_cast<std::size_t>(index)];
    // A locked step returns false with `step` already set and `start` still at its default, so
    // callers must go by the result and not by the pointer.
    if (!_locks.IsUnlocked(step->UnlocksAfter.get())) return false;
    start = _timeProvider.GetTime();
    TimedRealPurchasesState& state = State();
    // Replaces the chain's previous entry, so only the latest step is remembered. The start is the
    // moment of this call, not the end of the step before, which gives the new step its full
    // duration.
    state.ActivatedPurchases[chain.Id()] = TimedRealPurchasesState::ActiveStep{index, start};
    state.SetChanged();
    return true;
}

}  // namespace game
