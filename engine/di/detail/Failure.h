#pragma once

#include <string_view>

namespace engine::detail {

// Logs the exception being handled as "<context> threw: <message>" (an exception entry of the log).
// Call only inside a catch block.
void LogCurrentException(std::string_view context);

}  // namespace engine::detail
