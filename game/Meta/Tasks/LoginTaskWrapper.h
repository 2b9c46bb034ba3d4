#pragma once

#include <utility>

#include "game/Core/App/ResettableModule/ResetEvents.h"
#include "game/Data/Quests/Tasks/LoginTask.h"
#include "game/Meta/Tasks/BaseWithSubscriptionTaskWrapper.h"

namespace game {

// Counts days played: one per daily reset, and today when today's reset has already run at creation.
class LoginTaskWrapper final : public BaseWithSubscriptionTaskWrapper<LoginTask, DayResetEvent> {
public:
    LoginTaskWrapper(const LoginTask& data, ProgressGetter getter, ProgressSetter setter,
                     CompleteAction complete, engine::ISubscriber<DayResetEvent>& subscriber,
                     bool todayIsReset)
        : BaseWithSubscriptionTaskWrapper(data, std::move(getter), std::move(setter), std::move(complete),
                                          subscriber) {
        if (todayIsReset && !IsDisposed() && Read() == 0) Store(1);
        CheckComplete();
    }
};

}  // namespace game
