#include "engine/messaging/MessageBroker.h"

#include <string>

#include "engine/core/Exceptions.h"

namespace engine::detail {

void ThrowEmptyMessageArgument(const char* name) {
    throw ArgumentNullException(std::string("The message ") + name + " must not be empty.");
}

void ThrowSubscribeOnDisposedBroker() {
    throw ObjectDisposedException("Cannot subscribe to a message broker that has been disposed.");
}

}  // namespace engine::detail
