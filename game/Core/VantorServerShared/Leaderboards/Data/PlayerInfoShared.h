/*
 * Bundles a name, an avatar and a frame, built in one go or filled field by field through Visit.
 */
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace game {

// How the player is shown on the server leaderboards.
struct PlayerInfoShared {
    static constexpr std::string_view TypeName = "VantorServerShared.Leaderboards.Data.PlayerInfoShared";

    std::optional<std::string> Name;
    std::optional<std::string> Avatar;
    std::optional<std::string> Frame;

    // Declared because the constructor below would otherwise remove it, and a record needs it to
    // be created empty before being filled.
    PlayerInfoShared() = default;
    PlayerInfoShared(std::optional<std::string> name, std::optional<std::string> avatar,
                     std::optional<std::string> frame)
        : Name(std::move(name)), Avatar(std::move(avatar)), Frame(std::move(frame)) {}

    // Compares field by field; an absent name and an empty one are not equal.
    friend bool operator==(const PlayerInfoShared&, const PlayerInfoShared&) = default;

    template <class V>
    void Visit(V& v) {
        v("Name", Name);
        v("Avatar", Avatar);
        v("Frame", Frame);
    }
};

}  // namespace game
