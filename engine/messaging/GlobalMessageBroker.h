#pragma once

#include <typeindex>
#include <typeinfo>

#include "engine/messaging/IPublisher.h"
#include "engine/messaging/ISubscriber.h"
#include "engine/messaging/MessageBroker.h"

namespace engine {

// Finds the broker of a message type; the container that registers the brokers is one.
class IMessageBrokerProvider {
public:
    virtual ~IMessageBrokerProvider() = default;
    // The broker of messages of type `messageType`, or null when there is none.
    virtual MessageBrokerBase* FindBroker(std::type_index messageType) = 0;
};

// The global access point to the brokers: a provider is set once the container that holds them has
// been built, and cleared when it goes away. Code outside injection may reach publishers and
// subscribers through it; feature code receives them through its constructor instead. Main thread only.
class GlobalMessageBroker {
public:
    // Null clears the provider. The provider must outlive its installation.
    static void SetProvider(IMessageBrokerProvider* provider) noexcept;
    static IMessageBrokerProvider* Provider() noexcept;

    // Throw InvalidOperationException when no provider is set or it has no broker of T.
    template <class T>
    static IPublisher<T>& GetPublisher() {
        return Get<T>();
    }
    template <class T>
    static ISubscriber<T>& GetSubscriber() {
        return Get<T>();
    }

private:
    template <class T>
    static MessageBroker<T>& Get() {
        auto* broker = dynamic_cast<MessageBroker<T>*>(Find(typeid(T)));
        if (broker == nullptr) ThrowNoBroker(typeid(T));
        return *broker;
    }
    static MessageBrokerBase* Find(std::type_index messageType);
    [[noreturn]] static void ThrowNoBroker(const std::type_info& messageType);
};

}  // namespace engine
