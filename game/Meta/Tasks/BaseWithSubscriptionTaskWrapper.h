#pragma once

#include <cstdint>
#include <utility>

#include "engine/messaging/ISubscriber.h"
#include "engine/messaging/Subscription.h"
#include "game/Meta/Tasks/TaskWrapper.h"

namespace game {

// A tracker that counts one message type: by default one per message. It completes once its progress
// reaches (or passes) the task's needed count, then stops listening; a task with a negative needed
// count never completes here and counts until its owner disposes the tracker.
template <class TTask, class TEvent>
class BaseWithSubscriptionTaskWrapper : public TaskWrapper<TTask> {
public:
    BaseWithSubscriptionTaskWrapper(const TTask& data, ITaskWrapper::ProgressGetter getter,
                                    ITaskWrapper::ProgressSetter setter,
                                    ITaskWrapper::CompleteAction complete,
                                    engine::ISubscriber<TEvent>& subscriber)
        : TaskWrapper<TTask>(data, std::move(getter), std::move(setter), std::move(complete)) {
        _subscription = this->Listen(subscriber, [this](const TEvent& message) { Handle(message); });
        CheckComplete();
    }

    // The creation step of kinds that start from a count the game keeps: a stored progress below `count`
    // becomes `count`.
    void RaiseTo(std::int64_t count) {
        if (this->IsDisposed() || this->Read() >= count) return;
        Set(count);
    }

protected:
    void DropSubscriptions() override { _subscription.Dispose(); }

    void CheckComplete() {
        if (this->IsDisposed()) return;
        const auto needed = this->Data.NeededCount();
        if (needed >= 0 && this->Read() >= needed) this->SetComplete();
    }
    // Adds `amount` to the stored progress, then checks for completion.
    void Add(std::int64_t amount) {
        this->Store(this->Read() + amount);
        CheckComplete();
    }
    // Stores `value` in place of the progress, then checks for completion.
    void Set(std::int64_t value) {
        this->Store(value);
        CheckComplete();
    }

    virtual void Handle(const TEvent&) { Add(1); }

    engine::Subscription _subscription;
};

}  // namespace game
