#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace game {

// A prize shown but not granted: a text key and a picture.
struct InfoRewardShared {
    static constexpr std::string_view TypeName = "VantorServerShared.Leaderboards.Data.InfoRewardShared";

    std::optional<std::string> LocalizationKey;
    std::optional<std::string> Sprite;

    template <class V>
    void Visit(V& v) {
        v("LocalizationKey", LocalizationKey);
        v("Sprite", Sprite);
    }
};

}  // namespace game
