#pragma once

#include "engine/di/Container.h"
#include "engine/messaging/IPublisher.h"
#include "engine/messaging/ISubscriber.h"

namespace engine {

// The global access point to the brokers: the container that registers them becomes the provider once
// built (RegisterGlobalMessageBrokerProvider) and stops being it when disposed. Code outside injection
// may reach publishers and subscribers through it; feature code receives them through its constructor
// instead. Main thread only.
class GlobalMessageBroker {
public:
    // Null clears the provider. The provider must stay alive while it is installed.
    static void SetProvider(Container* provider) noexcept;
    static Container* Provider() noexcept;

    // Throw InvalidOperationException when no provider is set, ResolutionException when it has no
    // broker of T.
    template <class T>
    static IPublisher<T>& GetPublisher() {
        return RequireProvider().Resolve<IPublisher<T>>();
    }
    template <class T>
    static ISubscriber<T>& GetSubscriber() {
        return RequireProvider().Resolve<ISubscriber<T>>();
    }

private:
    static Container& RequireProvider();
};

}  // namespace engine
