/*
 * Pairs a rarity with an identifier, both optional, and passes them by name to a visitor;
 * FixedPartShared holds a list of these.
 */
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace game {

// A part's identifier for one rarity.
struct FixedRarityShared {
    static constexpr std::string_view TypeName = "VantorServerShared.Leaderboards.Data.FixedRarityShared";

    std::optional<std::string> Rarity;
    std::optional<std::string> Id;

    template <class V>
    void Visit(V& v) {
        v("Rarity", Rarity);
        v("Id", Id);
    }
};

}  // namespace game
