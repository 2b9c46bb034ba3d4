#pragma once

#include <string>
#include <string_view>

namespace game {

// A display-only reward of a server prize.
struct InfoRewardShared {
    static constexpr std::string_view TypeName = "VantorServerShared.Leaderboards.Data.InfoRewardShared";
    std::string LocalizationKey;
    // The name of its picture.
    std::string Sprite;

    template <class V>
    void Visit(V& v) {
        v("LocalizationKey", LocalizationKey);
        v("Sprite", Sprite);
    }
};

}  // namespace game
