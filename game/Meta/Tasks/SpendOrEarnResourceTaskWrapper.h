/*
 * Turns resource count changes into task progress in one direction, spending or earning. Handle
 * drops changes of zero, of unlisted resources and of the wrong sign, then adds the size of the
 * change.
 */
#pragma once

#include <algorithm>
#include <utility>

#include "game/Data/Quests/Tasks/SpendOrEarnResourceTask.h"
#include "game/Meta/Tasks/BaseWithSubscriptionTaskWrapper.h"
#include "game/Progress/GameResources/Events/GameResourceEvents.h"
#include "game/Progress/GameResources/GameResourceRefundModule.h"

namespace game {

// Counts the amounts of the listed resources spent (not while a refund is being covered), or earned.
class SpendOrEarnResourceTaskWrapper final
    : public BaseWithSubscriptionTaskWrapper<SpendOrEarnResourceTask, GameResourceCountChanged> {
public:
    SpendOrEarnResourceTaskWrapper(const SpendOrEarnResourceTask& data, ProgressGetter getter,
                                   ProgressSetter setter, CompleteAction complete,
                                   engine::ISubscriber<GameResourceCountChanged>& subscriber,
                                   GameResourceRefundModule* refundModule)
        : BaseWithSubscriptionTaskWrapper(data, std::move(getter), std::move(setter), std::move(complete),
                                          subscriber),
          _refundModule(refundModule) {}

protected:
    void Handle(const GameResourceCountChanged& message) override {
        if (message.Diff == 0 || !Data.Holds(message.Resource)) return;
        if (Data.type == SpendOrEarnResourceTask::Type::Spend) {
            if (message.Diff > 0) return;
            // Asked for spending alone, so earned amounts do not depend on refunds; with a null
            // module the check is skipped.
            if (_refundModule && _refundModule->ShouldCoverRefund(message.Resource)) return;
        } else if (message.Diff < 0) {
            return;
        }
        // By here the sign fits the task's type. Spending 50 arrives as a Diff of -50 and adds 50;
        // earning 50 adds 50 as well.
        Add(message.Diff < 0 ? -message.Diff : message.Diff);
    }

private:
    GameResourceRefundModule* _refundModule;
};

}  // namespace game
