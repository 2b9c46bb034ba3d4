#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/rpc/RpcStatus.h"

namespace engine {

// One unary call as a server receives it. The handler answers it with Reply or Fail, or leaves it
// open: the call then ends when the client gives up (its deadline or cancellation).
class RpcServerCall {
public:
    virtual ~RpcServerCall() = default;
    // "IService/Method", without the leading slash.
    virtual const std::string& Path() const = 0;
    virtual const std::vector<std::uint8_t>& Request() const = 0;
    // A request header by its lower-case name.
    virtual std::optional<std::string> Header(std::string_view name) const = 0;
    // Whether the client sent a deadline with the call.
    virtual bool HasDeadline() const = 0;
    virtual void Reply(std::vector<std::uint8_t> body) = 0;
    virtual void Fail(RpcStatusCode code, std::string detail) = 0;
};

// A plain-text remote-procedure server on this machine answering every path through one handler,
// with raw byte bodies (tools and tests). The handler runs on the library's threads, several calls at
// once: it guards what it shares.
class RpcServer {
public:
    using Handler = std::function<void(RpcServerCall& call)>;

    // Listens on `host` (a loopback address) and `port`, 0 for any free port. Throws
    // InvalidOperationException when it cannot listen there.
    RpcServer(const std::string& host, std::uint16_t port, Handler handler);
    ~RpcServer();
    RpcServer(const RpcServer&) = delete;
    RpcServer& operator=(const RpcServer&) = delete;

    std::uint16_t Port() const { return _port; }
    // "host:port".
    std::string Address() const;
    // Ends the open calls and stops listening; the destructor does it too.
    void Shutdown();
    // Blocks until Shutdown (a tool's main loop).
    void Wait();

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
    std::string _host;
    std::uint16_t _port = 0;
};

}  // namespace engine
