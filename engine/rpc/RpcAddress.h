#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// A server address: "host:port", optionally after "http://" or "https://" and before a "/" path;
// an IPv6 host is written in brackets ("[::1]:5000").
struct RpcAddress {
    std::string host;
    std::uint16_t port = 0;

    // Empty for text that is not such an address (no host, no port, a port out of range).
    static std::optional<RpcAddress> Parse(std::string_view text);

    // Whether the host is this machine: "localhost", 127.0.0.0/8 or ::1.
    bool IsLoopback() const;
    // The host and port as a channel target ("[::1]:5000" for IPv6).
    std::string Target() const;
};

}  // namespace engine
