/*
 * Keeps opened addresses and the clipboard text in memory, logging each call, and builds the
 * support mail link. SupportMailUrl puts the address in as given and escapes just the body,
 * through SupportMailBody and UrlEscape.
 */
#include "game/Core/App/StandIns/SystemLinks.h"

#include "engine/core/Log.h"

namespace game {

void SystemLinks::OpenURL(std::string_view url) {
    engine::Log::Info("System: open " + std::string(url));
    _opened.emplace_back(url);
}

void SystemLinks::SetClipboardText(std::string_view text) {
    engine::Log::Info("System: clipboard set to " + std::string(text));
    _clipboard = std::string(text);
}

std::string SystemLinks::UrlEscape(std::string_view text) {
    static constexpr char Hex[] = "0123456789ABCDEF";
    std::string out;
    // Three characters per byte is the longest possible result, so the string never reallocates
    // while it grows.
    out.reserve(text.size() * 3);
    for (const char c : text) {
        // Without the cast, bytes from 0x80 up could be negative and index outside Hex. A colon,
        // 0x3A, gives "%3A".
        const auto byte = static_cast<unsigned char>(c);
        const bool unreserved = (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') ||
                                (byte >= '0' && byte <= '9') || byte == '-' || byte == '_' || byte == '.' ||
                                byte == '~';
        if (unreserved) {
            out += c;
        } else if (byte == ' ') {
            out += '+';
        } else {
            out += '%';
            out += Hex[byte >> 4];
            out += Hex[byte & 0x0F];
        }
    }
    return out;
}

std::string SystemLinks::SupportMailBody(std::string_view version, std::string_view socialId) {
    std::string body =
        "Game version: " + std::string(version) + "\nUser ID: " + std::string(socialId) + "\n\n";
    std::string escaped = UrlEscape(body);
    // A literal "+" of the text is already "%2B": every "+" left is an escaped space.
    std::string out;
    // Each space grows by two characters. The fixed wording has four, taking 8 of the 16 spare;
    // further spaces may just cause a reallocation.
    out.reserve(escaped.size() + 16);
    for (const char c : escaped) {
        if (c == '+')
            out += "%20";
        else
            out += c;
    }
    return out;
}

std::string SystemLinks::SupportMailUrl(std::string_view address, std::string_view version,
                                        std::string_view socialId) {
    return "mailto:" + std::string(address) + "?body=" + SupportMailBody(version, socialId);
}

}  // namespace game
