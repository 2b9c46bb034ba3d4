#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <utility>

#include "engine/core/IDisposable.h"
#include "engine/di/TypeId.h"
#include "engine/messaging/IPublisher.h"
#include "engine/messaging/ISubscriber.h"
#include "engine/messaging/MessageBrokerOptions.h"
#include "engine/messaging/Subscription.h"

namespace engine {

namespace detail {

class BrokerCore;

// One subscribed handler, whatever its message type: the typed layer below keeps the handler and its
// filter and calls them with the message `message` points at.
class HandlerEntry {
public:
    virtual ~HandlerEntry() = default;
    virtual void Deliver(const void* message) const = 0;
};

template <class T>
class TypedHandlerEntry final : public HandlerEntry {
public:
    explicit TypedHandlerEntry(std::function<void(const T&)>&& handler) : _handler(std::move(handler)) {}
    TypedHandlerEntry(std::function<void(const T&)>&& handler, std::function<bool(const T&)>&& filter)
        : _handler(std::move(handler)), _filter(std::move(filter)) {}

    void Deliver(const void* message) const override {
        const T& typed = *static_cast<const T*>(message);
        if (_filter && !_filter(typed)) return;
        _handler(typed);
    }

private:
    std::function<void(const T&)> _handler;
    std::function<bool(const T&)> _filter;  // empty: every message
};

}  // namespace detail

// What every broker is, whatever its message type: the handler list and its rules, written once
// (MessageBroker.cpp), which the typed MessageBroker<T> only forwards to. The container and the global
// access point hold brokers as this type without knowing T.
//
// Delivery is synchronous inside Publish, in subscription order, over the handlers subscribed when
// that Publish began: a handler subscribed during a delivery is first called by the next one, and one
// unsubscribed during it is still called by it if not yet reached. Handlers may publish again (this
// type or another), and may dispose or destroy the broker. An exception from a handler ends the
// delivery and reaches the publisher. Publishing allocates nothing; subscribing and unsubscribing copy
// the handler list only while a delivery is under way, and change it in place otherwise.
//
// Disposing the broker drops every subscription; publishing afterwards reaches nobody, and subscribing
// follows the options' policy. Main thread only.
class MessageBrokerBase : public IDisposable {
public:
    MessageBrokerBase(const MessageBrokerBase&) = delete;
    MessageBrokerBase& operator=(const MessageBrokerBase&) = delete;
    ~MessageBrokerBase() override;

    void Dispose() final;
    bool IsDisposed() const noexcept;
    const MessageBrokerOptions& Options() const noexcept { return _options; }
    // The qualified name of the message type ("game::DayResetEvent").
    std::string_view MessageTypeName() const noexcept { return _messageTypeName; }

protected:
    MessageBrokerBase(MessageBrokerOptions options, std::string_view messageTypeName);

    // Delivers the message behind `message` to the handlers of this moment.
    void Deliver(const void* message) const;
    // Whether a subscription may be made: throws ArgumentNullException for a missing handler or
    // filter (the filter is named first), and ObjectDisposedException on a disposed broker whose
    // options say so; false when a disposed broker ignores the subscription.
    bool AcceptsSubscription(bool hasHandler, bool hasFilter = true) const;
    Subscription Add(std::unique_ptr<detail::HandlerEntry> entry);

private:
    MessageBrokerOptions _options;
    std::string_view _messageTypeName;
    std::shared_ptr<detail::BrokerCore> _core;
};

// The broker of one message type: publisher and subscriber of T, with the semantics of
// MessageBrokerBase. Per message type only these forwarding lines are compiled. (The subscriber comes
// first among the bases so that its two overrides need no this-adjusting thunks.)
template <class T>
class MessageBroker final : public ISubscriber<T>, public IPublisher<T>, public MessageBrokerBase {
public:
    using typename ISubscriber<T>::Handler;
    using typename ISubscriber<T>::Filter;

    explicit MessageBroker(MessageBrokerOptions options = {}) : MessageBrokerBase(options, TypeNameOf<T>()) {}

    void Publish(const T& message) override { Deliver(&message); }

    // The entries are owned as HandlerEntry at once: a unique_ptr of each entry type would cost every
    // message type its own smart-pointer instantiations.
    Subscription Subscribe(Handler handler) override {
        if (!AcceptsSubscription(static_cast<bool>(handler))) return {};
        return Add(
            std::unique_ptr<detail::HandlerEntry>(new detail::TypedHandlerEntry<T>(std::move(handler))));
    }

    Subscription Subscribe(Handler handler, Filter filter) override {
        if (!AcceptsSubscription(static_cast<bool>(handler), static_cast<bool>(filter))) return {};
        return Add(std::unique_ptr<detail::HandlerEntry>(
            new detail::TypedHandlerEntry<T>(std::move(handler), std::move(filter))));
    }
};

}  // namespace engine
