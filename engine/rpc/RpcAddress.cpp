/*
 * Splits server address text into host and port, and answers questions about the result. Parse
 * narrows one view step by step (scheme, path, then host and port) and gives nullopt at the first
 * piece that does not fit. Target puts back the brackets Parse removed.
 */
#include "engine/rpc/RpcAddress.h"

#include <arpa/inet.h>

#include <charconv>

namespace engine {

std::optional<RpcAddress> RpcAddress::Parse(std::string_view text) {
    for (std::string_view scheme : {"http://", "https://"}) {
        if (text.starts_with(scheme)) text.remove_prefix(scheme.size());
    }
    if (const std::size_t slash = text.find('/'); slash != std::string_view::npos)
        text = text.substr(0, slash);
    RpcAddress address;
    std::string_view portText;
    if (text.starts_with('[')) {
        const std::size_t close = text.find(']');
        // For "[::1]:5000" the bracket closes at 4, a colon must follow at 5, and the port starts
        // at 6.
        if (close == std::string_view::npos || close + 1 >= text.size() || text[close + 1] != ':')
            return std::nullopt;
        address.host = std::string(text.substr(1, close - 1));
        portText = text.substr(close + 2);
        in6_addr probe{};
        if (inet_pton(AF_INET6, address.host.c_str(), &probe) != 1) return std::nullopt;
    } else {
        const std::size_t colon = text.rfind(':');
        // Exactly one colon is accepted here, so an IPv6 host without brackets is refused instead
        // of being split at a guess.
        if (colon == std::string_view::npos || text.find(':') != colon) return std::nullopt;
        address.host = std::string(text.substr(0, colon));
        portText = text.substr(colon + 1);
    }
    if (address.host.empty() || portText.empty()) return std::nullopt;
    for (char c : address.host) {
        const bool allowed = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                             c == '.' || c == '-' || c == ':' || c == '_';
        if (!allowed) return std::nullopt;
    }
    unsigned port = 0;
    const auto [end, error] = std::from_chars(portText.data(), portText.data() + portText.size(), port);
    // The number must use up the whole text: "80x" stops early, and "70000" parses but is out of
    // range.
    if (error != std::errc() || end != portText.data() + portText.size() || port == 0 || port > 65535)
        return std::nullopt;
    address.port = static_cast<std::uint16_t>(port);
    return address;
}

bool RpcAddress::IsLoopback() const {
    if (host == "localhost") return true;
    in_addr v4{};
    if (inet_pton(AF_INET, host.c_str(), &v4) == 1) return (ntohl(v4.s_addr) >> 24) == 127;
    in6_addr v6{};
    if (inet_pton(AF_INET6, host.c_str(), &v6) == 1) return IN6_IS_ADDR_LOOPBACK(&v6);
    return false;
}

std::string RpcAddress::Target() const {
    const bool v6 = host.find(':') != std::string::npos;
    return (v6 ? "[" + host + "]" : host) + ":" + std::to_string(port);
}

}  // namespace engine
