#pragma once

#include <cstdint>

namespace engine {

// What Subscribe does on a broker that has already been disposed.
enum class DisposedSubscribePolicy : std::uint8_t {
    Throw,   // ObjectDisposedException
    Ignore,  // no subscription is made; the returned handle is empty
};

// Settings shared by every broker of one container (and the private channels of its EventFactory).
struct MessageBrokerOptions {
    DisposedSubscribePolicy subscribeOnDisposed = DisposedSubscribePolicy::Throw;
};

}  // namespace engine
