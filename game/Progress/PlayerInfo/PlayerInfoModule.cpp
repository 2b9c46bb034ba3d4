/*
 * Keeps the player's name: gives a default one at start, cleans names before storing them and
 * prepares text for display. Names are decoded to code points, filtered and encoded again, so
 * limits and tests work on whole characters instead of bytes. Both the default and a chosen name
 * pass through SetPlayerName, the one place here that stores the name and raises the change event.
 */
#include "game/Progress/PlayerInfo/PlayerInfoModule.h"

#include <cstdint>
#include <vector>

#include "engine/di/TypeId.h"
#include "engine/platform/Device.h"
#include "game/Data/DefaultNamesConfig.h"
#include "game/Utils/Random/DeterministicRandom.h"

namespace game {

namespace {

// Code points of UTF-8 text; malformed bytes are dropped.
std::u32string Decode(std::string_view text) {
    std::u32string out;
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<std::uint8_t>(text[i]);
        // The lead byte's high bits give the sequence length; 0 marks a byte that cannot start
        // one.
        std::size_t length = lead < 0x80           ? 1
                             : (lead >> 5) == 0x6  ? 2
                             : (lead >> 4) == 0xE  ? 3
                             : (lead >> 3) == 0x1E ? 4
                                                   : 0;
        if (length == 0 || i + length > text.size()) {
            ++i;
            continue;
        }
        // The mask keeps the lead's payload bits, and each following byte adds six. For C3 A9,
        // 0xC3 & 0x1F is 3, and (3 << 6) | 0x29 gives 0xE9.
        char32_t c = length == 1 ? lead : lead & (0x7F >> length);
        bool valid = true;
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<std::uint8_t>(text[i + k]);
            if ((next & 0xC0) != 0x80) {
                valid = false;
                break;
            }
            c = (c << 6) | (next & 0x3F);
        }
        if (!valid) {
            // Only the lead byte is skipped, so in E2 41 42 the letters after the broken lead
            // survive.
            ++i;
            continue;
        }
        i += length;
        // Longer spellings than needed are dropped whole: C0 BC yields 0x3C, which is below 0x80.
        // Surrogates and values past 0x10FFFF go the same way.
        const bool overlong =
            (length == 2 && c < 0x80) || (length == 3 && c < 0x800) || (length == 4 && c < 0x10000);
        if (overlong || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) continue;
        out.push_back(c);
    }
    return out;
}

// The reverse of Decode. It does not check its input and relies on Decode having removed
// surrogates and values out of range.
std::string Encode(std::u32string_view text) {
    std::string out;
    for (char32_t c : text) {
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
        } else if (c < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (c >> 6)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else if (c < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (c >> 12)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (c >> 18)));
            out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return out;
}

bool IsControl(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029;
}

// Includes the zero-width characters 0x200B and 0xFEFF, so a name made only of them trims to
// nothing.
bool IsBlank(char32_t c) {
    return c == U' ' || c == 0xA0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200B) || c == 0x202F ||
           c == 0x205F || c == 0x3000 || c == 0xFEFF;
}

// Breaks markup up so that the text renderer shows it as typed: a zero-width space after every "<"
// and inside every backslash-n.
constexpr char32_t kBreak = 0x200B;

}  // namespace

PlayerInfoModule::PlayerInfoModule(LazyState<PlayerInfoState>& state, DefaultPlayerNamesConfig& defaultNames,
                                   const engine::Device* device)
    : MetaModuleBase(state, engine::TypeNameOf<PlayerInfoModule>()),
      _defaultNames(defaultNames),
      _device(device) {}

void PlayerInfoModule::Start() {
    // A stored name is kept; only an empty one is replaced.
    if (GetPlayerName().empty()) SetDefaultName();
}

void PlayerInfoModule::SetDefaultName() {
    DeterministicRandom random;
    if (_device) {
        // FNV-1a of the identifier: random across installations, the same for one.
        std::uint32_t hash = 2166136261u;
        // The unsigned product wraps at 32 bits, which the hash relies on.
        for (unsigned char c : _device->UniqueIdentifier()) hash = (hash ^ c) * 16777619u;
        random.ResetBySeed(static_cast<std::int32_t>(hash));
    }
    SetPlayerName(_defaultNames.GetRandomName(random));
}

void PlayerInfoModule::SetPlayerName(std::string_view newName) {
    std::string name = SanitizeName(newName);
    // A refused name leaves the old one in place and raises no event.
    if (name.empty()) return;
    State().playerInfoData.playerName = std::move(name);
    State().SetChanged();
    // Raised after the store, so a listener that reads the name back gets the new one.
    OnPlayerNameChanged.Invoke(State().playerInfoData.playerName);
}

std::string PlayerInfoModule::SanitizeName(std::string_view name) {
    const std::u32string decoded = Decode(name);
    std::u32string kept;
    for (std::size_t i = 0; i < decoded.size(); ++i) {
        const char32_t c = decoded[i];
        if (c == U'<') {
            // A tag: everything up to the next ">" with no "<" in between.
            std::size_t end = i + 1;
            while (end < decoded.size() && decoded[end] != U'>' && decoded[end] != U'<') ++end;
            // Moving to the ">" lets the loop step past it, so "<b>Bob</b>" becomes "Bob". A "<"
            // that meets another "<" or the end first is kept: "a<b<c>d" gives "a<bd".
            if (end < decoded.size() && decoded[end] == U'>') {
                i = end;
                continue;
            }
        }
        if (c == U'\\' && i + 1 < decoded.size() && decoded[i + 1] == U'n') {
            ++i;  // the written line break of the markup
            continue;
        }
        if (!IsControl(c)) kept.push_back(c);
    }
    // Only the ends are trimmed; blanks inside the name stay.
    std::size_t begin = 0;
    std::size_t end = kept.size();
    while (begin < end && IsBlank(kept[begin])) ++begin;
    while (end > begin && IsBlank(kept[end - 1])) --end;
    // The limit counts code points after trimming. A longer name is not cut but returned empty,
    // which SetPlayerName takes as a refusal.
    if (end - begin > MaxNameLength) return {};
    return Encode(std::u32string_view(kept).substr(begin, end - begin));
}

// Unlike SanitizeName this keeps tags readable and does not trim or limit the length, so its
// result is for showing, not for storing.
std::string PlayerInfoModule::EscapeForDisplay(std::string_view name) {
    const std::u32string decoded = Decode(name);
    std::u32string out;
    for (std::size_t i = 0; i < decoded.size(); ++i) {
        const char32_t c = decoded[i];
        if (IsControl(c)) continue;
        out.push_back(c);
        // The break follows the "<" or the backslash: "<b>" keeps its three visible characters but
        // no longer reads as a tag.
        if (c == U'<' || (c == U'\\' && i + 1 < decoded.size() && decoded[i + 1] == U'n'))
            out.push_back(kBreak);
    }
    return Encode(out);
}

}  // namespace game
