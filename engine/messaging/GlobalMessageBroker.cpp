#include "engine/messaging/GlobalMessageBroker.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/core/Exceptions.h"

namespace engine {

namespace {

IMessageBrokerProvider* globalBrokerProvider = nullptr;

std::string ReadableTypeName(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     &std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

}  // namespace

void GlobalMessageBroker::SetProvider(IMessageBrokerProvider* provider) noexcept { globalBrokerProvider = provider; }

IMessageBrokerProvider* GlobalMessageBroker::Provider() noexcept { return globalBrokerProvider; }

MessageBrokerBase* GlobalMessageBroker::Find(std::type_index messageType) {
    if (globalBrokerProvider == nullptr)
        throw InvalidOperationException("No message broker provider is set; the container has not been built yet.");
    return globalBrokerProvider->FindBroker(messageType);
}

void GlobalMessageBroker::ThrowNoBroker(const std::type_info& messageType) {
    throw InvalidOperationException("No message broker is registered for " + ReadableTypeName(messageType) + ".");
}

}  // namespace engine
