#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// Per-rarity identifier of an exact part.
struct FixedRarityShared {
    static constexpr std::string_view TypeName = "VantorServerShared.Leaderboards.Data.FixedRarityShared";
    // A RarityType member name.
    std::string Rarity;
    std::string Id;

    template <class V>
    void Visit(V& v) {
        v("Rarity", Rarity);
        v("Id", Id);
    }
};

// An exact part of a server prize.
struct FixedPartShared {
    static constexpr std::string_view TypeName = "VantorServerShared.Leaderboards.Data.FixedPartShared";
    std::string PartGroupId;
    // A PartTier member name ("Tier1" ... "HardTier5").
    std::string Tier;
    std::int32_t Stars = 0;
    std::int32_t Level = 1;
    // A RarityType member name.
    std::string Rarity;
    std::vector<FixedRarityShared> RarityData;

    template <class V>
    void Visit(V& v) {
        v("PartGroupId", PartGroupId);
        v("Tier", Tier);
        v("Stars", Stars);
        v("Level", Level);
        v("Rarity", Rarity);
        v("RarityData", RarityData);
    }
};

}  // namespace game
