#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/IDisposable.h"
#include "engine/messaging/IPublisher.h"
#include "engine/messaging/ISubscriber.h"
#include "engine/messaging/MessageBrokerOptions.h"
#include "engine/messaging/Subscription.h"

namespace engine {

namespace detail {

[[noreturn]] void ThrowEmptyMessageArgument(const char* name);
[[noreturn]] void ThrowSubscribeOnDisposedBroker();

template <class T>
struct HandlerEntry {
    std::function<void(const T&)> handler;
    std::function<bool(const T&)> filter;  // empty: every message
};

// The handler list of one broker. The list is never changed in place: subscribing and unsubscribing
// replace it, so a delivery that holds the previous list goes on over exactly that snapshot. Entries
// are shared between successive lists, so a stateful handler is one object, never a copy.
template <class T>
class BrokerCore final : public SubscriptionSource {
public:
    using List = std::vector<std::shared_ptr<const HandlerEntry<T>>>;

    std::shared_ptr<const List> handlers;  // null while nobody is subscribed
    bool disposed = false;

    void Append(std::shared_ptr<const HandlerEntry<T>> entry) {
        auto next = std::make_shared<List>();
        next->reserve((handlers ? handlers->size() : 0) + 1);
        if (handlers) next->assign(handlers->begin(), handlers->end());
        next->push_back(std::move(entry));
        handlers = std::move(next);
    }

    void Unsubscribe(const void* entry) override {
        if (!handlers) return;
        auto found = std::find_if(handlers->begin(), handlers->end(),
                                  [entry](const auto& held) { return held.get() == entry; });
        if (found == handlers->end()) return;
        if (handlers->size() == 1) {
            handlers.reset();
            return;
        }
        auto next = std::make_shared<List>();
        next->reserve(handlers->size() - 1);
        next->insert(next->end(), handlers->begin(), found);
        next->insert(next->end(), found + 1, handlers->end());
        handlers = std::move(next);
    }
};

}  // namespace detail

// What every broker is, whatever its message type: a disposable the container and the global access
// point can hold without knowing T.
class MessageBrokerBase : public IDisposable {
public:
    virtual bool IsDisposed() const noexcept = 0;
};

// The broker of one message type: publisher and subscriber of T. Main thread only.
//
// Delivery is synchronous inside Publish, in subscription order, over the handlers subscribed when
// that Publish began: a handler subscribed during a delivery is first called by the next one, and one
// unsubscribed during it is still called by it if not yet reached. Handlers may publish again (this
// type or another). An exception from a handler ends the delivery and reaches the publisher.
// Publishing allocates nothing; subscribing and unsubscribing copy the handler list.
//
// Disposing the broker drops every subscription; publishing afterwards reaches nobody, and subscribing
// follows the options' policy.
template <class T>
class MessageBroker final : public MessageBrokerBase, public IPublisher<T>, public ISubscriber<T> {
public:
    using typename ISubscriber<T>::Handler;
    using typename ISubscriber<T>::Filter;

    explicit MessageBroker(MessageBrokerOptions options = {})
        : _options(options), _core(std::make_shared<detail::BrokerCore<T>>()) {}
    MessageBroker(const MessageBroker&) = delete;
    MessageBroker& operator=(const MessageBroker&) = delete;
    ~MessageBroker() override { Dispose(); }

    void Publish(const T& message) override {
        // The snapshot keeps its list, and every handler in it, alive to the end of the delivery,
        // even when a handler disposes or destroys this broker: nothing below touches `this`.
        const std::shared_ptr<const typename detail::BrokerCore<T>::List> snapshot = _core->handlers;
        if (!snapshot) return;
        for (const auto& entry : *snapshot) {
            if (entry->filter && !entry->filter(message)) continue;
            entry->handler(message);
        }
    }

    Subscription Subscribe(Handler handler) override { return Add(std::move(handler), nullptr); }

    Subscription Subscribe(Handler handler, Filter filter) override {
        if (!filter) detail::ThrowEmptyMessageArgument("filter");
        return Add(std::move(handler), std::move(filter));
    }

    void Dispose() override {
        _core->disposed = true;
        _core->handlers.reset();
    }

    bool IsDisposed() const noexcept override { return _core->disposed; }
    const MessageBrokerOptions& Options() const noexcept { return _options; }

private:
    Subscription Add(Handler handler, Filter filter) {
        if (!handler) detail::ThrowEmptyMessageArgument("handler");
        if (_core->disposed) {
            if (_options.subscribeOnDisposed == DisposedSubscribePolicy::Ignore) return {};
            detail::ThrowSubscribeOnDisposedBroker();
        }
        auto entry = std::make_shared<const detail::HandlerEntry<T>>(
            detail::HandlerEntry<T>{std::move(handler), std::move(filter)});
        const void* key = entry.get();
        _core->Append(std::move(entry));
        return Subscription(_core, key);
    }

    MessageBrokerOptions _options;
    std::shared_ptr<detail::BrokerCore<T>> _core;
};

}  // namespace engine
