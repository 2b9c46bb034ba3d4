#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Exceptions.h"

namespace engine {

// The status codes of a remote call, numbered as on the wire.
enum class RpcStatusCode : std::uint8_t {
    Ok = 0,
    Cancelled = 1,
    Unknown = 2,
    InvalidArgument = 3,
    DeadlineExceeded = 4,
    NotFound = 5,
    AlreadyExists = 6,
    PermissionDenied = 7,
    ResourceExhausted = 8,
    FailedPrecondition = 9,
    Aborted = 10,
    OutOfRange = 11,
    Unimplemented = 12,
    Internal = 13,
    Unavailable = 14,
    DataLoss = 15,
    Unauthenticated = 16,
};

// The name of a status code as the wire protocol spells it ("DEADLINE_EXCEEDED").
const char* RpcStatusCodeName(RpcStatusCode code);

// A remote call that did not end with Ok: unreachable, refused, past its deadline, cancelled.
class RpcException : public Exception {
public:
    RpcException(RpcStatusCode code, const std::string& detail)
        : Exception(std::string("Status(StatusCode=\"") + RpcStatusCodeName(code) + "\", Detail=\"" + detail +
                    "\")"),
          _code(code),
          _detail(detail) {}

    RpcStatusCode Code() const { return _code; }
    const std::string& Detail() const { return _detail; }

private:
    RpcStatusCode _code;
    std::string _detail;
};

}  // namespace engine
