/*
 * Serves every path of a gRPC server through one handler, using the library's callback interface.
 * For each call the service creates a reactor, which reads one request message, passes itself to
 * the handler and deletes itself when the library is done with it. Reply, Fail and cancellation
 * compete for one atomic flag, so a call is finished once, whichever thread comes first.
 */
#include "engine/rpc/RpcServer.h"

#include <grpcpp/generic/async_generic_service.h>
#include <grpcpp/security/server_credentials.h>
#include <grpcpp/server.h>
#include <grpcpp/server_builder.h>

#include <atomic>
#include <chrono>
#include <mutex>

#include "engine/core/Exceptions.h"
#include "engine/rpc/detail/ByteBuffers.h"

namespace engine {

namespace {

// One call: reads the request, hands it to the handler, writes what the handler answered.
class UnaryReactor final : public grpc::ServerGenericBidiReactor, public RpcServerCall {
public:
    UnaryReactor(grpc::GenericCallbackServerContext* context, const RpcServer::Handler& handler)
        : _context(context), _handler(handler), _path(context->method()) {
        if (_path.starts_with('/')) _path.erase(0, 1);
        // The read completes in OnReadDone, which is where the handler gets called.
        StartRead(&_readBuffer);
    }

    const std::string& Path() const override { return _path; }
    const std::vector<std::uint8_t>& Request() const override { return _request; }
    std::optional<std::string> Header(std::string_view name) const override {
        for (const auto& [key, value] : _context->client_metadata()) {
            if (std::string_view(key.data(), key.size()) == name)
                return std::string(value.data(), value.size());
        }
        return std::nullopt;
    }
    bool HasDeadline() const override {
        // A call without a deadline reports a time in the far future, so one a year or more away
        // counts as none.
        return _context->deadline() < std::chrono::system_clock::now() + std::chrono::hours(24 * 365);
    }
    void Reply(std::vector<std::uint8_t> body) override {
        if (_finished.exchange(true)) return;
        // The write goes on after Reply returns, so its buffer is a member and not a local.
        _writeBuffer = detail::ToByteBuffer(body);
        StartWriteAndFinish(&_writeBuffer, grpc::WriteOptions(), grpc::Status::OK);
    }
    void Fail(RpcStatusCode code, std::string detail) override {
        if (_finished.exchange(true)) return;
        Finish(grpc::Status(static_cast<grpc::StatusCode>(code), detail));
    }

    void OnReadDone(bool ok) override {
        // The client closed its side without sending a message, so the handler is not called.
        if (!ok) {
            Fail(RpcStatusCode::InvalidArgument, "No request message.");
            return;
        }
        _request = detail::ToBytes(_readBuffer);
        try {
            _handler(*this);
        } catch (const std::exception& e) {
            // Has no effect if the handler had already replied before it threw.
            Fail(RpcStatusCode::Internal, e.what());
        }
    }
    void OnCancel() override {
        if (_finished.exchange(true)) return;
        Finish(grpc::Status::CANCELLED);
    }
    // Matches the new in CreateReactor; a handler that kept a reference to the call must not use
    // it after this.
    void OnDone() override { delete this; }

private:
    grpc::GenericCallbackServerContext* _context;
    // Refers to the service's handler, so the service must outlive its reactors.
    const RpcServer::Handler& _handler;
    std::string _path;
    grpc::ByteBuffer _readBuffer;
    grpc::ByteBuffer _writeBuffer;
    std::vector<std::uint8_t> _request;
    // The first of Reply, Fail and the client's cancellation ends the call.
    std::atomic<bool> _finished{false};
};

class GenericService final : public grpc::CallbackGenericService {
public:
    explicit GenericService(RpcServer::Handler handler) : _handler(std::move(handler)) {}
    grpc::ServerGenericBidiReactor* CreateReactor(grpc::GenericCallbackServerContext* context) override {
        return new UnaryReactor(context, _handler);
    }

private:
    RpcServer::Handler _handler;
};

}  // namespace

// Members are destroyed in reverse order, so the server goes before the service it has registered.
struct RpcServer::Impl {
    std::unique_ptr<GenericService> service;
    std::unique_ptr<grpc::Server> server;
    std::once_flag shutdown;
};

RpcServer::RpcServer(const std::string& host, std::uint16_t port, Handler handler)
    : _impl(std::make_unique<Impl>()), _host(host) {
    _impl->service = std::make_unique<GenericService>(std::move(handler));
    grpc::ServerBuilder builder;
    // Filled in by BuildAndStart with the port really bound, which matters when the caller passes
    // 0; it stays 0 when binding fails.
    int chosenPort = 0;
    const std::string target =
        (host.find(':') != std::string::npos ? "[" + host + "]" : host) + ":" + std::to_string(port);
    builder.AddListeningPort(target, grpc::InsecureServerCredentials(), &chosenPort);
    builder.SetMaxReceiveMessageSize(64 * 1024 * 1024);
    builder.RegisterCallbackGenericService(_impl->service.get());
    _impl->server = builder.BuildAndStart();
    if (!_impl->server || chosenPort == 0) throw InvalidOperationException("Cannot listen on " + target);
    _port = static_cast<std::uint16_t>(chosenPort);
}

RpcServer::~RpcServer() {
    Shutdown();
}

std::string RpcServer::Address() const {
    return _host + ":" + std::to_string(_port);
}

void RpcServer::Shutdown() {
    // An explicit Shutdown is followed by the destructor's; the flag lets only the first reach the
    // server.
    std::call_once(_impl->shutdown, [this] {
        // Calls still open shortly after are cancelled rather than awaited.
        _impl->server->Shutdown(std::chrono::system_clock::now() + std::chrono::milliseconds(200));
    });
}

void RpcServer::Wait() {
    _impl->server->Wait();
}

}  // namespace engine
