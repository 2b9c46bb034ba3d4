#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/CancellationToken.h"
#include "engine/core/DateTime.h"
#include "engine/rpc/RpcAddress.h"

namespace engine {

// What one unary call carries besides its body.
struct RpcCallOptions {
    // UTC; the call fails with DeadlineExceeded once it passes. None: no deadline.
    std::optional<DateTime> deadline;
    CancellationToken cancellation;
    // Request headers; names in lower case.
    std::vector<std::pair<std::string, std::string>> headers;
};

// One HTTP/2 channel to a remote-procedure server, carrying unary calls whose bodies are raw bytes
// (no generated stubs). Calls run on the library's threads; their tasks complete on the main thread
// at the PlatformEvents point. TLS with the system's roots unless the server is on this machine, where
// plain text is used. Main thread only.
class RpcChannel {
public:
    static constexpr std::size_t DefaultMaxReceiveMessageSize = 16 * 1024 * 1024;

    // Throws ArgumentException for an address RpcAddress cannot parse. Connecting waits for the first
    // call.
    explicit RpcChannel(std::string_view address,
                        std::size_t maxReceiveMessageSize = DefaultMaxReceiveMessageSize);
    ~RpcChannel();
    RpcChannel(const RpcChannel&) = delete;
    RpcChannel& operator=(const RpcChannel&) = delete;

    // Calls "/" + `path` ("IService/Method") with `request`; the response body, or RpcException with
    // the call's status (a cancelled token gives Cancelled, a passed deadline DeadlineExceeded).
    // Calls still running when the channel goes are cancelled.
    Task<std::vector<std::uint8_t>> UnaryCall(std::string_view path, std::vector<std::uint8_t> request,
                                              RpcCallOptions options = {});

    const RpcAddress& Address() const { return _address; }
    bool IsSecure() const { return !_address.IsLoopback(); }

private:
    struct Impl;
    RpcAddress _address;
    std::shared_ptr<Impl> _impl;
};

}  // namespace engine
