#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "engine/messaging/ISubscriber.h"
#include "engine/messaging/Subscription.h"
#include "game/Meta/Tasks/ITaskWrapper.h"

namespace game {

// A tracker of one task of kind T: it reads and writes the owner's stored progress through the owner's
// callbacks and keeps none of its own. Once disposed (by its owner, or by completing) it never writes
// again, even for a message whose delivery began before.
template <class T>
class TaskWrapper : public ITaskWrapper {
public:
    TaskWrapper(const T& data, ProgressGetter progressGetter, ProgressSetter progressSetter,
                CompleteAction onComplete)
        : Data(data),
          ProgressGetter_(std::move(progressGetter)),
          ProgressSetter_(std::move(progressSetter)),
          OnComplete(std::move(onComplete)),
          _alive(std::make_shared<bool>(true)) {}
    ~TaskWrapper() override = default;
    TaskWrapper(const TaskWrapper&) = delete;
    TaskWrapper& operator=(const TaskWrapper&) = delete;

    const std::string& TaskId() const override { return Data.Id(); }
    void Dispose() final {
        if (!*_alive) return;
        *_alive = false;
        DropSubscriptions();
    }
    bool IsDisposed() const { return !*_alive; }

protected:
    // Drops every subscription of the tracker.
    virtual void DropSubscriptions() = 0;

    std::int64_t Read() const { return ProgressGetter_ ? ProgressGetter_() : 0; }
    void Store(std::int64_t value) {
        if (*_alive && ProgressSetter_) ProgressSetter_(value);
    }
    // Stops counting, then tells the owner; only the first call does anything.
    void SetComplete() {
        if (!*_alive) return;
        Dispose();
        if (OnComplete) OnComplete();
    }

    // Subscribes `handle` to E; it is not called once the tracker is disposed or destroyed.
    template <class E, class F>
    engine::Subscription Listen(engine::ISubscriber<E>& subscriber, F handle) {
        return subscriber.Subscribe([alive = std::weak_ptr<bool>(_alive), handle](const E& message) {
            const std::shared_ptr<bool> live = alive.lock();
            if (live && *live) handle(message);
        });
    }

    const T& Data;
    ProgressGetter ProgressGetter_;
    ProgressSetter ProgressSetter_;
    CompleteAction OnComplete;

private:
    std::shared_ptr<bool> _alive;
};

}  // namespace game
