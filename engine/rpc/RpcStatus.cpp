/*
 * Turns a status code into its wire name through a table indexed by the code's number.
 */
#include "engine/rpc/RpcStatus.h"

#include <iterator>

namespace engine {

const char* RpcStatusCodeName(RpcStatusCode code) {
    // Follows the enum's numbering from 0 to 16; a name out of place would mislabel codes.
    static constexpr const char* Names[] = {
        "OK",        "CANCELLED",      "UNKNOWN",           "INVALID_ARGUMENT",   "DEADLINE_EXCEEDED",
        "NOT_FOUND", "ALREADY_EXISTS", "PERMISSION_DENIED", "RESOURCE_EXHAUSTED", "FAILED_PRECONDITION",
        "ABORTED",   "OUT_OF_RANGE",   "UNIMPLEMENTED",     "INTERNAL",           "UNAVAILABLE",
        "DATA_LOSS", "UNAUTHENTICATED"};
    const auto index = static_cast<std::size_t>(code);
    return index < std::size(Names) ? Names[index] : "UNKNOWN";
}

}  // namespace engine
