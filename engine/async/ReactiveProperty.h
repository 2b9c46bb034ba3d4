#pragma once

#include <concepts>
#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/async/ReactiveSubscription.h"
#include "engine/async/Task.h"
#include "engine/async/detail/WaiterList.h"
#include "engine/core/CancellationToken.h"
#include "engine/core/Exceptions.h"

namespace engine {

// When a reactive value tells its subscribers about a write.
enum class ReactiveNotify : std::uint8_t {
    OnChange,    // only when the new value differs from the old one
    EveryWrite,  // on every write, equal values included
};

namespace detail {

template <class T>
class ReactiveState final : public SubscriberListBase {
public:
    struct Subscriber {
        std::uint64_t id;
        std::function<void(const T&)> callback;
        bool removed = false;
    };
    struct ValueWaiter : ListWaiter {
        const std::function<bool(const T&)>* predicate = nullptr;  // null: the next write
        std::optional<T> matched;
    };

    ReactiveState(T initial, ReactiveNotify mode) : value(std::move(initial)), notify(mode) {}

    void Unsubscribe(std::uint64_t id) override {
        if (depth > 0) {
            for (Subscriber& s : subscribers) {
                if (s.id == id) s.removed = true;
            }
            hasRemoved = true;
        } else {
            std::erase_if(subscribers, [id](const Subscriber& s) { return s.id == id; });
        }
        std::erase_if(added, [id](const Subscriber& s) { return s.id == id; });
    }

    void Notify(const T& current) {
        struct DepthGuard {
            ReactiveState& state;
            ~DepthGuard() {
                if (--state.depth == 0) state.Compact();
            }
        };
        ++depth;
        DepthGuard guard{*this};
        // Subscribers added meanwhile are in `added`, removed ones only flagged: indices stay valid.
        for (std::size_t i = 0; i < subscribers.size(); ++i) {
            if (!subscribers[i].removed) subscribers[i].callback(current);
        }
    }

    void Compact() {
        if (hasRemoved) {
            std::erase_if(subscribers, [](const Subscriber& s) { return s.removed; });
            hasRemoved = false;
        }
        for (Subscriber& s : added) subscribers.push_back(std::move(s));
        added.clear();
    }

    void WakeWaiters(const T& current) {
        // Move the ended waits out first: a resumed task may write again or begin a new wait, and
        // neither may see these.
        WaiterList ready;
        ListWaiter* waiter = waiters.Front();
        while (waiter != nullptr) {
            ListWaiter* next = waiter->next;
            auto* w = static_cast<ValueWaiter*>(waiter);
            if (w->predicate == nullptr || (*w->predicate)(current)) {
                w->matched.emplace(current);
                waiters.Remove(*w);
                ready.PushBack(*w);
            }
            waiter = next;
        }
        while (ListWaiter* w = ready.Front()) {
            ready.Remove(*w);
            w->Resume();
        }
    }

    T value;
    ReactiveNotify notify;
    std::vector<Subscriber> subscribers;
    std::vector<Subscriber> added;
    WaiterList waiters;
    std::uint64_t nextId = 1;
    int depth = 0;
    bool hasRemoved = false;
};

}  // namespace detail

// The reading side of a reactive value: its current value, change notification and awaits.
// Main thread only.
template <class T>
class ReadOnlyReactiveProperty {
public:
    ReadOnlyReactiveProperty(const ReadOnlyReactiveProperty&) = delete;
    ReadOnlyReactiveProperty& operator=(const ReadOnlyReactiveProperty&) = delete;

    const T& Value() const { return _state->value; }

    // Calls `callback` with every later notified value (see ReactiveNotify), synchronously inside the
    // write. A callback added during a notification is first called by the next one; one removed is
    // not called again. An exception of a callback propagates to the writer.
    ReactiveSubscription Subscribe(std::function<void(const T&)> callback) {
        if (!callback) throw ArgumentNullException("callback");
        const std::uint64_t id = _state->nextId++;
        auto& list = _state->depth > 0 ? _state->added : _state->subscribers;
        list.push_back({id, std::move(callback)});
        return ReactiveSubscription(std::weak_ptr<detail::SubscriberListBase>(_state), id);
    }
    // As Subscribe, calling `callback` with the current value at once first.
    ReactiveSubscription SubscribeWithCurrent(std::function<void(const T&)> callback) {
        if (!callback) throw ArgumentNullException("callback");
        callback(_state->value);
        return Subscribe(std::move(callback));
    }

    // Completes with the value once `predicate` holds for it: at once when it already does, otherwise
    // inside the first write that makes it hold. Cancelled, or the value destroyed first:
    // OperationCanceledException.
    Task<T> WaitUntil(std::function<bool(const T&)> predicate, CancellationToken token = {}) {
        if (!predicate) throw ArgumentNullException("predicate");
        token.ThrowIfCancellationRequested();
        if (predicate(_state->value)) return Task<T>::FromResult(_state->value);
        return WaitFor(_state.get(), std::move(predicate), std::move(token));
    }
    // Completes inside the next write, with the written value, equal to the old one or not.
    Task<T> WaitForNext(CancellationToken token = {}) {
        token.ThrowIfCancellationRequested();
        return WaitFor(_state.get(), nullptr, std::move(token));
    }

protected:
    ReadOnlyReactiveProperty(T initial, ReactiveNotify notify)
        : _state(std::make_shared<detail::ReactiveState<T>>(std::move(initial), notify)) {}
    ~ReadOnlyReactiveProperty() { _state->waiters.Abandon(); }

    void Write(T value, bool force) {
        std::shared_ptr<detail::ReactiveState<T>> state = _state;  // a callback may destroy this property
        bool changed = true;
        if constexpr (std::equality_comparable<T>) changed = !(state->value == value);
        state->value = std::move(value);
        const T current = state->value;
        if (changed || force || state->notify == ReactiveNotify::EveryWrite) state->Notify(current);
        state->WakeWaiters(current);
    }

private:
    using State = detail::ReactiveState<T>;

    struct Awaiter {
        typename State::ValueWaiter waiter;
        State* state;
        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<> awaiting) { waiter.Begin(awaiting, state->waiters); }
        T await_resume() {
            if (waiter.canceled || !waiter.matched) throw OperationCanceledException();
            return std::move(*waiter.matched);
        }
    };

    // The predicate lives in this frame; the state may not (a destroyed value abandons its waiters).
    static Task<T> WaitFor(State* state, std::function<bool(const T&)> predicate, CancellationToken token) {
        Awaiter awaiter{{}, state};
        awaiter.waiter.token = std::move(token);
        if (predicate) awaiter.waiter.predicate = &predicate;
        co_return co_await awaiter;
    }

    std::shared_ptr<State> _state;
};

// A value with synchronous change notification that can be awaited until it satisfies a predicate
// (a window's IsShown, a readiness flag). Hand out ReadOnlyReactiveProperty<T>& to readers.
template <class T>
class ReactiveProperty : public ReadOnlyReactiveProperty<T> {
public:
    ReactiveProperty() requires std::default_initializable<T>
        : ReadOnlyReactiveProperty<T>(T{}, ReactiveNotify::OnChange) {}
    explicit ReactiveProperty(T initial, ReactiveNotify notify = ReactiveNotify::OnChange)
        : ReadOnlyReactiveProperty<T>(std::move(initial), notify) {}

    // Stores `value`, notifies the subscribers (see ReactiveNotify), then resumes the awaits it ends.
    void SetValue(T value) { this->Write(std::move(value), false); }
    // As SetValue, notifying even an unchanged value.
    void SetValueAndForceNotify(T value) { this->Write(std::move(value), true); }

    ReadOnlyReactiveProperty<T>& AsReadOnly() { return *this; }
};

}  // namespace engine
