#pragma once

#include <utility>

#include "game/Core/App/Advertisement/AdvertisementEvents.h"
#include "game/Data/Quests/Tasks/WatchAdTask.h"
#include "game/Meta/Tasks/BaseWithSubscriptionTaskWrapper.h"

namespace game {

// Counts rewarded ads watched; may start from the larger of the shop's ad purchases and the ads ever
// watched on this installation.
class WatchAdTaskWrapper final : public BaseWithSubscriptionTaskWrapper<WatchAdTask, AdWatchEvent> {
public:
    WatchAdTaskWrapper(const WatchAdTask& data, ProgressGetter getter, ProgressSetter setter,
                       CompleteAction complete, engine::ISubscriber<AdWatchEvent>& subscriber)
        : BaseWithSubscriptionTaskWrapper(data, std::move(getter), std::move(setter), std::move(complete),
                                          subscriber) {}
};

}  // namespace game
