/*
 * Ties BuyForRealTask to BuyForRealEvent: the base subscribes, adds one per message and completes
 * at the needed count. A start from an existing purchase count goes through the inherited RaiseTo,
 * which lifts a lower stored progress and never reduces a higher one.
 */
#pragma once

#include <utility>

#include "game/Data/Quests/Tasks/BuyForRealTask.h"
#include "game/Meta/Tasks/BaseWithSubscriptionTaskWrapper.h"
#include "game/Progress/Economy/Shop/ShopEvents.h"

namespace game {

// Counts successful real-money purchases; may start from the shop's purchase count.
class BuyForRealTaskWrapper final : public BaseWithSubscriptionTaskWrapper<BuyForRealTask, BuyForRealEvent> {
public:
    BuyForRealTaskWrapper(const BuyForRealTask& data, ProgressGetter getter, ProgressSetter setter,
                          CompleteAction complete, engine::ISubscriber<BuyForRealEvent>& subscriber)
        : BaseWithSubscriptionTaskWrapper(data, std::move(getter), std::move(setter), std::move(complete),
                                          subscriber) {}
};

}  // namespace game
