#pragma once

#include <functional>
#include <memory>

#include "engine/di/ContainerBuilder.h"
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

// One broker of T with `options`: a singleton of the scope of `builder`, disposed with it, answering
// for MessageBroker<T>, IPublisher<T> and ISubscriber<T>.
template <class T>
void RegisterMessageBroker(ContainerBuilder& builder, const MessageBrokerOptions& options) {
    builder
        .RegisterFactory(Lifespan::Singleton,
                         [options](Container&) { return std::make_unique<MessageBroker<T>>(options); })
        .AsSelf()
        .template As<IPublisher<T>, ISubscriber<T>>();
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
