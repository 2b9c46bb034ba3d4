/*
 * Keeps one process-wide container pointer that the broker lookups go through, and turns a lookup
 * made before it is set into an exception.
 */
#include "engine/messaging/GlobalMessageBroker.h"

#include "engine/core/Exceptions.h"

namespace engine {

namespace {
// Not owned: replacing or clearing it destroys nothing.
Container* globalBrokerProvider = nullptr;
}  // namespace

void GlobalMessageBroker::SetProvider(Container* provider) noexcept {
    globalBrokerProvider = provider;
}

Container* GlobalMessageBroker::Provider() noexcept {
    return globalBrokerProvider;
}

Container& GlobalMessageBroker::RequireProvider() {
    if (globalBrokerProvider == nullptr)
        throw InvalidOperationException(
            "No message broker provider is set; the container has not been built yet.");
    return *globalBrokerProvider;
}

}  // namespace engine
