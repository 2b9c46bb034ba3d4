/*
 * Runs RPC calls over loopback and checks how their tasks end: with a reply's bytes, or with an
 * exception that carries a status code. A test that makes calls sets up a headless world first,
 * then a channel, and steps frames until its tasks are complete before it reads them. The server
 * handler chooses its behaviour by the call's path, so a test picks an echo, a refusal, a large
 * reply or silence by the path it calls. The last test covers address parsing and the choice
 * between plain text and a secure channel, and makes no calls.
 */
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/CancellationToken.h"
#include "engine/core/Clock.h"
#include "engine/core/TimeSpan.h"
#include "engine/rpc/RpcChannel.h"
#include "engine/rpc/RpcServer.h"
#include "tests/support/HeadlessWorld.h"

namespace {

using RpcBytes = std::vector<std::uint8_t>;

// Echoes the body after the "version" header on "Echo/Call", fails "Fail/Call", answers 4 KB on
// "Big/Call" and never answers anything else.
void Handle(engine::RpcServerCall& call) {
    // A path that matches no branch returns without Reply or Fail, so the call stays open until
    // its deadline, a cancellation or the closing of its channel ends it.
    if (call.Path() == "Echo/Call") {
        RpcBytes body;
        // The fallback makes a missing header visible in the reply: version "0.1", a deadline and
        // body 0xC0 give 0.1D followed by 0xC0, while a bare call gives just -N.
        const std::string version = call.Header("version").value_or("-");
        body.assign(version.begin(), version.end());
        body.push_back(call.HasDeadline() ? 'D' : 'N');
        body.insert(body.end(), call.Request().begin(), call.Request().end());
        call.Reply(body);
    } else if (call.Path() == "Fail/Call") {
        call.Fail(engine::RpcStatusCode::PermissionDenied, "banned");
    } else if (call.Path() == "Big/Call") {
        // Four times the 1024 that one test passes to its second channel.
        call.Reply(RpcBytes(4096, 1));
    }
}

// Turns the outcome of a finished task into a code that can be compared: GetResult throws for a
// failed call, and returning normally counts as Ok. An exception of another type is not caught
// here and fails the test. The tests call it once IsCompleted is true.
template <class T>
engine::RpcStatusCode StatusOf(engine::Task<T>& task) {
    try {
        task.GetResult();
    } catch (const engine::RpcException& e) {
        return e.Code();
    }
    return engine::RpcStatusCode::Ok;
}

// A loopback port that nothing listens on: the system picks it for a socket that is bound, never
// listens and is closed at once, so the port is free again without waiting. No server is started
// and stopped just to learn a port, which left the RPC library's threads winding it down while the
// test ran.
std::uint16_t UnusedLoopbackPort() {
    const int descriptor = ::socket(AF_INET, SOCK_STREAM, 0);
    EXPECT_GE(descriptor, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 asks the system to choose a free one.
    address.sin_port = 0;
    socklen_t length = sizeof(address);
    // getsockname has to follow bind, because it overwrites the address with the port that was
    // really given. If bind fails it is skipped, and the descriptor is still closed below.
    const bool bound = ::bind(descriptor, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0 &&
                       ::getsockname(descriptor, reinterpret_cast<sockaddr*>(&address), &length) == 0;
    ::close(descriptor);
    EXPECT_TRUE(bound);
    // The socket API keeps the port in network byte order, and callers build address text from a
    // host number.
    return ntohs(address.sin_port);
}

}  // namespace

TEST(RpcChannelTests, AUnaryCallCarriesItsBodyHeadersAndDeadlineAndCompletesOnTheMainThread) {
    // Declared first so that it is destroyed last, after the channel and the server.
    testing_support::HeadlessWorld world;
    // The server takes port 0 as well, so the channel can be built only once the server exists and
    // its Address() can be asked for.
    engine::RpcServer server("127.0.0.1", 0, Handle);
    engine::RpcChannel channel(server.Address());
    EXPECT_FALSE(channel.IsSecure());
    engine::RpcCallOptions options;
    options.deadline = engine::Clock::UtcNow() + engine::TimeSpan::FromSeconds(5);
    options.headers = {{"version", "0.1"}};
    auto task = channel.UnaryCall("Echo/Call", RpcBytes{0xC0}, options);
    // No frame has run since the call began, so the task must still be open, however quickly the
    // server answers.
    EXPECT_FALSE(task.IsCompleted());
    ASSERT_TRUE(world.FramesUntil([&] { return task.IsCompleted(); }));
    // The byte 0xC0 never occurs in valid UTF-8, so this also shows that bodies travel as raw
    // bytes and not as text.
    EXPECT_EQ(task.GetResult(), (RpcBytes{'0', '.', '1', 'D', 0xC0}));

    auto plain = channel.UnaryCall("Echo/Call", RpcBytes{});
    ASSERT_TRUE(world.FramesUntil([&] { return plain.IsCompleted(); }));
    EXPECT_EQ(plain.GetResult(), (RpcBytes{'-', 'N'}));
}

TEST(RpcChannelTests, FailuresCarryTheirStatus) {
    testing_support::HeadlessWorld world;
    engine::RpcServer server("127.0.0.1", 0, Handle);
    engine::RpcChannel channel(server.Address());

    auto refused = channel.UnaryCall("Fail/Call", {});
    engine::RpcCallOptions shortDeadline;
    shortDeadline.deadline = engine::Clock::UtcNow() + engine::TimeSpan::FromMilliseconds(200);
    auto silent = channel.UnaryCall("Silent/Call", {}, shortDeadline);
    engine::CancellationTokenSource source;
    engine::RpcCallOptions cancellable;
    cancellable.cancellation = source.Token();
    auto cancelled = channel.UnaryCall("Silent/Call", {}, cancellable);
    // The limit belongs to a channel, so a second one to the same server leaves the other three
    // calls without it.
    engine::RpcChannel small(server.Address(), 1024);
    auto big = small.UnaryCall("Big/Call", {});
    // Lets frames run before the cancellation, so that it meets a call already under way.
    world.Frames(2);
    source.Cancel();
    ASSERT_TRUE(world.FramesUntil([&] {
        return refused.IsCompleted() && silent.IsCompleted() && cancelled.IsCompleted() && big.IsCompleted();
    }));
    EXPECT_EQ(StatusOf(refused), engine::RpcStatusCode::PermissionDenied);
    EXPECT_EQ(StatusOf(silent), engine::RpcStatusCode::DeadlineExceeded);
    EXPECT_EQ(StatusOf(cancelled), engine::RpcStatusCode::Cancelled);
    EXPECT_EQ(StatusOf(big), engine::RpcStatusCode::ResourceExhausted);
}

TEST(RpcChannelTests, AnUnreachableServerIsUnavailable) {
    testing_support::HeadlessWorld world;
    engine::RpcChannel unreachable("127.0.0.1:" + std::to_string(UnusedLoopbackPort()));
    engine::RpcCallOptions options;
    // If the failure to connect were merely waited out, the call would end as DeadlineExceeded
    // instead of Unavailable.
    options.deadline = engine::Clock::UtcNow() + engine::TimeSpan::FromSeconds(5);
    auto task = unreachable.UnaryCall("Echo/Call", {}, options);
    ASSERT_TRUE(world.FramesUntil([&] { return task.IsCompleted(); }));
    EXPECT_EQ(StatusOf(task), engine::RpcStatusCode::Unavailable);
}

TEST(RpcChannelTests, AClosedChannelCancelsItsCalls) {
    testing_support::HeadlessWorld world;
    engine::RpcServer server("127.0.0.1", 0, Handle);
    auto channel = std::make_unique<engine::RpcChannel>(server.Address());
    auto open = channel->UnaryCall("Silent/Call", {});
    world.Frames(2);
    channel.reset();
    // No frame runs between the reset and this check, so destroying the channel must itself
    // complete the task.
    ASSERT_TRUE(open.IsCompleted());
    EXPECT_EQ(StatusOf(open), engine::RpcStatusCode::Cancelled);
}

TEST(RpcAddressTests, AddressesParseAndOnlyThisMachineIsSpokenToInPlainText) {
    const struct {
        const char* text;
        const char* target;  // null: refused
        bool loopback;
    } cases[] = {
        {"127.0.0.1:5000", "127.0.0.1:5000", true},
        {"http://localhost:80/", "localhost:80", true},
        {"https://game.example.org:443", "game.example.org:443", false},
        {"[::1]:7", "[::1]:7", true},
        {"10.1.2.3:9", "10.1.2.3:9", false},
        {"127.0.0.1", nullptr, false},
        {"host:0", nullptr, false},
        {"host:70000", nullptr, false},
        {":5000", nullptr, false},
        {"ho st:1", nullptr, false},
        {"a:b:1", nullptr, false},
    };
    for (const auto& c : cases) {
        const auto address = engine::RpcAddress::Parse(c.text);
        if (!c.target) {
            EXPECT_FALSE(address.has_value()) << c.text;
            continue;
        }
        ASSERT_TRUE(address.has_value()) << c.text;
        EXPECT_EQ(address->Target(), c.target);
        EXPECT_EQ(address->IsLoopback(), c.loopback) << c.text;
    }
    testing_support::HeadlessWorld world;
    // The counterpart of the loopback channel in the first test, which is not secure.
    EXPECT_TRUE(engine::RpcChannel("game.example.org:443").IsSecure());
    EXPECT_THROW(engine::RpcChannel("not an address"), engine::ArgumentException);
}
