#include "engine/rpc/RpcChannel.h"

#include <grpcpp/create_channel.h>
#include <grpcpp/generic/generic_stub.h>
#include <grpcpp/security/credentials.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <unordered_map>

#include "engine/async/MainThreadDispatcher.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/core/Clock.h"
#include "engine/rpc/RpcStatus.h"
#include "engine/rpc/detail/ByteBuffers.h"

namespace engine {

namespace {

// What the library's threads touch of one call; freed by whichever side lets go last.
struct CallState {
    // The library reaches the channel until the call's callback has run, also when the RpcChannel is
    // gone by then.
    std::shared_ptr<grpc::Channel> channel;
    grpc::ClientContext context;
    grpc::ByteBuffer request;
    grpc::ByteBuffer response;
};

// What the main thread keeps of one call until its completion arrives.
struct Pending {
    TaskCompletionSource<std::vector<std::uint8_t>> completion;
    CancellationRegistration registration;
    std::shared_ptr<CallState> state;
};

}  // namespace

struct RpcChannel::Impl {
    std::shared_ptr<grpc::Channel> channel;
    std::unique_ptr<grpc::GenericStub> stub;
    MainThreadPoster poster;
    std::unordered_map<std::uint64_t, Pending> pending;
    std::uint64_t nextId = 1;
    // Calls whose library callback has not run yet.
    std::shared_ptr<std::atomic<int>> inFlight = std::make_shared<std::atomic<int>>(0);

    ~Impl() {
        for (auto& [id, call] : pending) {
            call.state->context.TryCancel();
            call.completion.TrySetException(
                std::make_exception_ptr(RpcException(RpcStatusCode::Cancelled, "The channel was closed.")));
        }
        // The library must not be left with calls of a channel torn down under it: the cancelled calls
        // end within moments, and only post their outcome, so this wait is short.
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(2);
        while (inFlight->load() > 0 && std::chrono::steady_clock::now() < end)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
};

RpcChannel::RpcChannel(std::string_view address, std::size_t maxReceiveMessageSize) {
    const std::optional<RpcAddress> parsed = RpcAddress::Parse(address);
    if (!parsed) throw ArgumentException("Not a server address: \"" + std::string(address) + "\"");
    _address = *parsed;
    grpc::ChannelArguments arguments;
    arguments.SetMaxReceiveMessageSize(static_cast<int>(maxReceiveMessageSize));
    // Credentials travel only encrypted; plain text stays on this machine.
    const std::shared_ptr<grpc::ChannelCredentials> credentials =
        IsSecure() ? grpc::SslCredentials(grpc::SslCredentialsOptions()) : grpc::InsecureChannelCredentials();
    _impl = std::make_shared<Impl>();
    _impl->channel = grpc::CreateCustomChannel(_address.Target(), credentials, arguments);
    _impl->stub = std::make_unique<grpc::GenericStub>(_impl->channel);
    _impl->poster = MainThreadDispatcher::Current().Poster();
}

RpcChannel::~RpcChannel() = default;

Task<std::vector<std::uint8_t>> RpcChannel::UnaryCall(std::string_view path,
                                                      std::vector<std::uint8_t> request,
                                                      RpcCallOptions options) {
    auto state = std::make_shared<CallState>();
    state->channel = _impl->channel;
    if (options.deadline) {
        // Measured on the game's clock, so a test clock moves deadlines as it moves everything else.
        const std::int64_t remainingTicks = options.deadline->Ticks() - Clock::UtcNow().Ticks();
        state->context.set_deadline(std::chrono::system_clock::now() +
                                    std::chrono::microseconds(remainingTicks / 10));
    }
    for (const auto& [name, value] : options.headers) state->context.AddMetadata(name, value);
    state->request = detail::ToByteBuffer(request);

    const std::uint64_t id = _impl->nextId++;
    Pending& call = _impl->pending[id];
    call.state = state;
    Task<std::vector<std::uint8_t>> task = call.completion.Task();
    if (options.cancellation.IsCancellationRequested()) {
        call.completion.SetException(
            std::make_exception_ptr(RpcException(RpcStatusCode::Cancelled, "Cancelled before the call.")));
        _impl->pending.erase(id);
        return task;
    }
    call.registration = options.cancellation.Register([state] { state->context.TryCancel(); });

    std::weak_ptr<Impl> owner = _impl;
    MainThreadPoster poster = _impl->poster;
    std::shared_ptr<std::atomic<int>> inFlight = _impl->inFlight;
    inFlight->fetch_add(1);
    _impl->stub->UnaryCall(
        &state->context, "/" + std::string(path), grpc::StubOptions(), &state->request, &state->response,
        [state, owner, poster, id, inFlight](grpc::Status status) {
            // On a library thread: take what the main thread needs, by value.
            std::vector<std::uint8_t> body;
            if (status.ok()) body = detail::ToBytes(state->response);
            poster.Post([owner, id, code = static_cast<RpcStatusCode>(status.error_code()),
                         detail = status.error_message(), body = std::move(body)]() mutable {
                const std::shared_ptr<Impl> impl = owner.lock();
                if (!impl) return;
                auto found = impl->pending.find(id);
                if (found == impl->pending.end()) return;
                Pending done = std::move(found->second);
                impl->pending.erase(found);
                done.registration = {};
                if (code == RpcStatusCode::Ok)
                    done.completion.TrySetResult(std::move(body));
                else
                    done.completion.TrySetException(std::make_exception_ptr(RpcException(code, detail)));
            });
            inFlight->fetch_sub(1);
        });
    return task;
}

}  // namespace engine
