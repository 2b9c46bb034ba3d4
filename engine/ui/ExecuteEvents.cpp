/*
 * Turns an exception caught during event delivery into an error line naming handler and component,
 * then logs the exception itself.
 */
#include "engine/ui/ExecuteEvents.h"

#include <string>

#include "engine/core/Log.h"

namespace engine::detail {

void LogHandlerException(const Component& component, const char* handler, const std::exception& e) {
    Log::Error(std::string(handler) + " of " + component.TypeName() + " on '" + component.Name() +
               "' threw: " + e.what());
    Log::Exception(e);
}

}  // namespace engine::detail
