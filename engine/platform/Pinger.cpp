/*
 * Runs name lookups and reachability probes on detached threads, so the calling thread does not
 * wait for the network. Resolve sends its result back through the main thread's poster, which
 * completes the task. Start instead shares a PingRequest with its worker: one atomic flag tells
 * the worker to stop, the other tells the caller that the host answered. A probe falls back from
 * ICMP to TCP only when the ICMP socket cannot be made, and a failed probe just leaves IsDone()
 * false.
 */
#include "engine/platform/Pinger.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/ip_icmp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <thread>

#include "engine/async/MainThreadDispatcher.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/core/Exceptions.h"

namespace engine {

namespace {

using SteadyClock = std::chrono::steady_clock;

// The storage is large enough for an IPv4 or IPv6 address; length tells the socket calls how much
// of it is used.
struct Target {
    sockaddr_storage address{};
    socklen_t length = 0;
    int family = AF_INET;
};

bool ParseTarget(const std::string& text, std::uint16_t port, Target& target) {
    auto* v4 = reinterpret_cast<sockaddr_in*>(&target.address);
    if (inet_pton(AF_INET, text.c_str(), &v4->sin_addr) == 1) {
        v4->sin_family = AF_INET;
        v4->sin_port = htons(port);
        target.length = sizeof(sockaddr_in);
        target.family = AF_INET;
        return true;
    }
    auto* v6 = reinterpret_cast<sockaddr_in6*>(&target.address);
    if (inet_pton(AF_INET6, text.c_str(), &v6->sin6_addr) == 1) {
        v6->sin6_family = AF_INET6;
        v6->sin6_port = htons(port);
        target.length = sizeof(sockaddr_in6);
        target.family = AF_INET6;
        return true;
    }
    return false;
}

// Waits in short slices so a released probe stops soon.
bool WaitReadable(int fd, short events, SteadyClock::time_point end, const PingRequest& request) {
    // Also waits for writability when given POLLOUT. With 250 ms left it polls for up to 100, 100
    // and about 50 ms, so a release is noticed within roughly 100 ms.
    while (!request.IsReleased()) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(end - SteadyClock::now()).count();
        // The cast cuts off fractions, so less than a millisecond left counts as time over.
        if (left <= 0) return false;
        pollfd p{fd, events, 0};
        const int ready = poll(&p, 1, static_cast<int>(std::min<long long>(left, 100)));
        if (ready > 0) return (p.revents & events) != 0;
        // An interrupted poll goes round again with the remaining time computed anew; other errors
        // end the wait.
        if (ready < 0 && errno != EINTR) return false;
    }
    return false;
}

// An ICMP echo over a datagram socket; -1 when the system does not allow such sockets.
int IcmpEcho(const Target& target, SteadyClock::time_point end, const PingRequest& request) {
    // Returns 1 for an answer and 0 for none. A failed sendto is also 0, not -1, so it does not
    // lead to the TCP attempt.
    const int protocol =
        target.family == AF_INET ? static_cast<int>(IPPROTO_ICMP) : static_cast<int>(IPPROTO_ICMPV6);
    const int fd = socket(target.family, SOCK_DGRAM | SOCK_CLOEXEC, protocol);
    if (fd < 0) return -1;
    // Eight bytes of ICMP header followed by eight zero bytes of payload.
    std::uint8_t packet[16]{};
    packet[0] = target.family == AF_INET ? ICMP_ECHO : 128;  // echo request
    packet[6] = 0;
    packet[7] = 1;  // sequence 1; the kernel sets the identifier and the checksum
    bool answered = false;
    if (sendto(fd, packet, sizeof(packet), 0, reinterpret_cast<const sockaddr*>(&target.address),
               target.length) >= 0) {
        // Messages other than an echo reply are read and dropped, and the wait goes on until the
        // same end time.
        while (WaitReadable(fd, POLLIN, end, request)) {
            std::uint8_t reply[128];
            const ssize_t size = recv(fd, reply, sizeof(reply), 0);
            const std::uint8_t echoReply = target.family == AF_INET ? ICMP_ECHOREPLY : 129;
            // On Linux such a socket delivers the message without its IP header, so the first byte
            // is the ICMP type.
            if (size > 0 && reply[0] == echoReply) {
                answered = true;
                break;
            }
        }
    }
    close(fd);
    return answered ? 1 : 0;
}

bool TcpConnect(const Target& target, SteadyClock::time_point end, const PingRequest& request) {
    const int fd = socket(target.family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    bool connected = connect(fd, reinterpret_cast<const sockaddr*>(&target.address), target.length) == 0;
    // A non-blocking connect normally reports EINPROGRESS, and the socket turns writable when the
    // attempt ends, whether it succeeded or not. SO_ERROR tells which: a refused port leaves
    // ECONNREFUSED there and counts as not connected.
    if (!connected && errno == EINPROGRESS && WaitReadable(fd, POLLOUT, end, request)) {
        int error = 0;
        socklen_t length = sizeof(error);
        connected = getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length) == 0 && error == 0;
    }
    close(fd);
    return connected;
}

}  // namespace

Task<std::vector<std::string>> Pinger::Resolve(std::string host) {
    auto completion = std::make_shared<TaskCompletionSource<std::vector<std::string>>>();
    // Taken before the completion is moved into the thread's lambda, which leaves the local
    // pointer empty.
    Task<std::vector<std::string>> task = completion->Task();
    MainThreadPoster poster = MainThreadDispatcher::Current().Poster();
    // Mutable, so that the completion can be moved on into the posted function.
    std::thread([host = std::move(host), poster, completion = std::move(completion)]() mutable {
        addrinfo hints{};
        hints.ai_family = AF_UNSPEC;
        // Without a socket type the resolver would list the same address once for each type.
        hints.ai_socktype = SOCK_STREAM;
        addrinfo* found = nullptr;
        const int status = getaddrinfo(host.c_str(), nullptr, &hints, &found);
        std::vector<std::string> addresses;
        for (addrinfo* a = found; a; a = a->ai_next) {
            char text[INET6_ADDRSTRLEN]{};
            const void* raw =
                a->ai_family == AF_INET
                    ? static_cast<const void*>(&reinterpret_cast<sockaddr_in*>(a->ai_addr)->sin_addr)
                    : static_cast<const void*>(&reinterpret_cast<sockaddr_in6*>(a->ai_addr)->sin6_addr);
            if (inet_ntop(a->ai_family, raw, text, sizeof(text))) addresses.emplace_back(text);
        }
        if (found) freeaddrinfo(found);
        // Empty text stands for success in the posted function below.
        std::string error = status == 0 ? std::string() : gai_strerror(status);
        // The completion is touched on the main thread only; this thread hands its reference over.
        poster.Post([completion = std::move(completion), addresses = std::move(addresses), error, host]() {
            if (!error.empty())
                completion->TrySetException(
                    std::make_exception_ptr(IOException("Cannot resolve \"" + host + "\": " + error)));
            else
                completion->TrySetResult(addresses);
        });
    }).detach();
    return task;
}

std::shared_ptr<PingRequest> Pinger::Start(std::string address, std::uint16_t port, TimeSpan budget) {
    auto request = std::make_shared<PingRequest>();
    Target target;
    // Throws on the calling thread, before a worker exists.
    if (!ParseTarget(address, port, target)) throw ArgumentException("Not an address: \"" + address + "\"");
    // Ten ticks make a microsecond: a budget of 50,000,000 ticks gives 5,000,000 microseconds, or
    // 5 seconds.
    const auto end = SteadyClock::now() + std::chrono::microseconds(budget.Ticks() / 10);
    // The worker holds its own reference to the request, so the flags outlive a caller that drops
    // it; the Pinger itself is not captured.
    std::thread([request, target, end] {
        int answered = IcmpEcho(target, end, *request);
        if (answered < 0) answered = TcpConnect(target, end, *request) ? 1 : 0;
        if (answered == 1) request->MarkDone();
    }).detach();
    return request;
}

}  // namespace engine
