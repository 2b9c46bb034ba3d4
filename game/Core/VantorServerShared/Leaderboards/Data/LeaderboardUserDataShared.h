#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/DateTime.h"
#include "game/Core/VantorServerShared/Serialization/MessagePackSerializer.h"

namespace game {

// One member of a leaderboard group; travels as an array of 9 whose element 0 is unused.
struct LeaderboardUserDataShared {
    static constexpr std::string_view TypeName =
        "VantorServerShared.Leaderboards.Data.LeaderboardUserDataShared";
    static constexpr RecordLayout Layout = RecordLayout::Index;
    // A member's player id: redacted in log texts (RecordLogText).
    static constexpr std::array<std::string_view, 1> IdentifierFields = {"Id"};

    std::optional<std::string> Id;
    std::optional<std::string> Nickname;
    float Points = 0;
    std::optional<std::string> Avatar;
    std::optional<std::string> Frame;
    bool IsYou = false;
    bool IsCheater = false;
    engine::DateTime LastModified;

    template <class V>
    void Visit(V& v) {
        v(1, "Id", Id);
        v(2, "Nickname", Nickname);
        v(3, "Points", Points);
        v(4, "Avatar", Avatar);
        v(5, "Frame", Frame);
        v(6, "IsYou", IsYou);
        v(7, "IsCheater", IsCheater);
        v(8, "LastModified", LastModified);
    }
};

}  // namespace game
