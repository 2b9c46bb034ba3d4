#include "game/Meta/ServerLeaderboards/LeaderboardMemberWrapper.h"

#include "game/Progress/PlayerInfo/PlayerInfoModule.h"

namespace game {

namespace {

// The first `count` code points of a UTF-8 text (a broken sequence counts by its bytes).
std::string_view FirstCodePoints(std::string_view text, std::size_t count) {
    std::size_t seen = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if ((byte & 0xC0) == 0x80) continue;
        if (seen == count) return text.substr(0, i);
        ++seen;
    }
    return text;
}

}  // namespace

std::string LeaderboardMemberWrapper::DisplayName(std::string_view serverName) {
    std::string out;
    DisplayNameInto(serverName, out);
    return out;
}

void LeaderboardMemberWrapper::DisplayNameInto(std::string_view serverName, std::string& out) {
    const std::string_view shown = FirstCodePoints(serverName, MaxShownNameLength);
    // Plain names, the common case, need no escaping and keep the row's room.
    bool plain = true;
    for (const char c : shown) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '<' || c == '\\' || byte < 0x20 || byte == 0x7F) {
            plain = false;
            break;
        }
    }
    if (plain) {
        out.assign(shown);
        return;
    }
    out = PlayerInfoModule::EscapeForDisplay(shown);
}

}  // namespace game
