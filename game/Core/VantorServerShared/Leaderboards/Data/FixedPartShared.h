/*
 * Holds the description of one part and hands its fields, by name and by reference, to whatever
 * visitor Visit is given, so the same template can serve for filling and for reading.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/Core/VantorServerShared/Leaderboards/Data/FixedRarityShared.h"

namespace game {

// An exact part granted as a prize; tier and rarity by member name.
struct FixedPartShared {
    static constexpr std::string_view TypeName = "VantorServerShared.Leaderboards.Data.FixedPartShared";

    std::optional<std::string> PartGroupId;
    std::optional<std::string> Tier;
    std::int32_t Stars = 0;
    std::int32_t Level = 1;
    std::optional<std::string> Rarity;
    // No list and an empty list are different values here, so test the optional before going
    // through it.
    std::optional<std::vector<FixedRarityShared>> RarityData;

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
