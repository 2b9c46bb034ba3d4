#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "engine/di/ContainerBuilder.h"
#include "engine/di/TypeId.h"
#include "engine/messaging/EventFactory.h"
#include "engine/messaging/MessageBroker.h"
#include "engine/messaging/MessageBrokerOptions.h"

namespace engine {

// Registration of the brokers in a container scope. An installer writes, once per scope that owns
// brokers (the root, typically):
//
//   auto options = engine::RegisterMessaging(builder, [](engine::MessageBrokerOptions& o) {
//       o.subscribeOnDisposed = engine::DisposedSubscribePolicy::Ignore;
//   });
//   engine::RegisterGlobalMessageBrokerProvider(builder);
//   engine::RegisterMessageBrokers<DamageEvent, KilledEvent, WaveFinished>(builder, options);
//
// and services of that scope and of every scope below it take IPublisher<T>& and ISubscriber<T>& in
// their Dependencies.

// Registers the options (as configured by `configure`) and an EventFactory that makes private
// channels with them; returns the options for the broker registrations that follow.
MessageBrokerOptions RegisterMessaging(ContainerBuilder& builder,
                                       const std::function<void(MessageBrokerOptions&)>& configure = {});

namespace detail {

// What registering the broker of one message type needs to know of it; one constant per type.
struct BrokerTypeInfo {
    TypeId broker;
    std::string_view brokerName;
    TypeId publisher;
    TypeId subscriber;
    // From the broker as MessageBrokerBase to each of its faces.
    Caster toBroker;
    Caster toPublisher;
    Caster toSubscriber;
    std::unique_ptr<MessageBrokerBase> (*create)(const MessageBrokerOptions& options);
};

template <class T, class To>
void* FromBrokerBase(void* base) {
    return static_cast<To*>(static_cast<MessageBroker<T>*>(static_cast<MessageBrokerBase*>(base)));
}

// Owned as MessageBrokerBase at once, so that no message type instantiates a unique_ptr of its own.
template <class T>
std::unique_ptr<MessageBrokerBase> CreateBroker(const MessageBrokerOptions& options) {
    return std::unique_ptr<MessageBrokerBase>(new MessageBroker<T>(options));
}

template <class T>
inline constexpr BrokerTypeInfo kBrokerTypeInfo{
    TypeIdOf<MessageBroker<T>>(),
    TypeNameOf<MessageBroker<T>>(),
    TypeIdOf<IPublisher<T>>(),
    TypeIdOf<ISubscriber<T>>(),
    &FromBrokerBase<T, MessageBroker<T>>,
    &FromBrokerBase<T, IPublisher<T>>,
    &FromBrokerBase<T, ISubscriber<T>>,
    &CreateBroker<T>,
};

void RegisterBroker(ContainerBuilder& builder, const MessageBrokerOptions& options,
                    const BrokerTypeInfo& type);

}  // namespace detail

// One broker of T with `options`: a singleton of the scope of `builder`, disposed with it, answering
// for MessageBroker<T>, IPublisher<T>, ISubscriber<T> and MessageBrokerBase (so that ResolveAll of
// MessageBrokerBase lists the brokers in registration order).
template <class T>
void RegisterMessageBroker(ContainerBuilder& builder, const MessageBrokerOptions& options) {
    detail::RegisterBroker(builder, options, detail::kBrokerTypeInfo<T>);
}

// RegisterMessageBroker for each of Ts, in that order.
template <class... Ts>
void RegisterMessageBrokers(ContainerBuilder& builder, const MessageBrokerOptions& options) {
    (RegisterMessageBroker<Ts>(builder, options), ...);
}

// Makes the container built from `builder` the provider of GlobalMessageBroker from the end of its
// build (it runs as a build callback) until the container is disposed.
void RegisterGlobalMessageBrokerProvider(ContainerBuilder& builder);

}  // namespace engine
