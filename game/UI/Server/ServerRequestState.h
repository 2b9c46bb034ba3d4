#pragma once

#include <cstdint>

namespace game {

// Where a server request run by the request blocker stands. A request's callback answers Success,
// Error or Custom; Custom means the caller shows the outcome itself and the blocker closes at once.
enum class ServerRequestState : std::int32_t { None = 0, InProgress = 1, Success = 2, Error = 3, Custom = 4 };

}  // namespace game
