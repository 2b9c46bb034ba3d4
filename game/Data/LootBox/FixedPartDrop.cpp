/*
 * Converts a server record into a part drop and gathers the drop's effect ids by rarity. Enum
 * texts go through one exact-name parser, so a name that matches no member stops the construction
 * with an exception.
 */
#include "game/Data/LootBox/FixedPartDrop.h"

#include "engine/core/Exceptions.h"
#include "engine/serialization/EnumNames.h"
#include "game/Core/App/Definitions/IDefinitionsProvider.h"
#include "game/Core/VantorServerShared/Leaderboards/Data/FixedPartShared.h"

namespace game {

namespace {

// A member name exactly (the server sends names, never numbers).
template <class E>
E ParseName(const std::string& text, std::string_view what) {
    // Names and values are paired by index, so both lists must share one order.
    const auto names = engine::EnumMemberNames<E>();
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i] == text) return engine::EnumValues<E>()[i];
    }
    throw engine::ArgumentException("Unknown " + std::string(what) + ": " + text);
}

}  // namespace

// Members initialise in declaration order, so an unknown group throws before the tier or rarity is
// parsed.
FixedPartDrop::FixedPartDrop(const FixedPartShared& shared, IDefinitionsProvider& definitionsProvider)
    : PartGroup(&definitionsProvider.Get<PartTiersGroup>(shared.PartGroupId.value_or(""))),
      Tier(ParseName<PartTier>(shared.Tier.value_or(""), "part tier")),
      Stars(shared.Stars),
      Level(shared.Level),
      Rarity(ParseName<RarityType>(shared.Rarity.value_or(""), "rarity")) {
    // A record without rarity data adds no entries.
    for (const auto& rarity : shared.RarityData.value_or(std::vector<FixedRarityShared>{})) {
        RarityData.push_back(
            FixedRarity{ParseName<RarityType>(rarity.Rarity.value_or(""), "rarity"), rarity.Id.value_or("")});
    }
}

std::map<RarityType, std::string> FixedPartDrop::GetRarityIds() const {
    std::map<RarityType, std::string> ids;
    for (RarityType rarity : {RarityType::Uncommon, RarityType::Rare, RarityType::Epic, RarityType::Legendary,
                              RarityType::Ultimate}) {
        // Indexing creates the key before the search, so a rarity without an entry still appears
        // in the result.
        std::string& id = ids[rarity];
        for (const FixedRarity& entry : RarityData) {
            if (entry.Rarity != rarity) continue;
            id = entry.Id;
            // Stops at the first match: of two Rare entries "a" and "b", "a" is kept.
            break;
        }
    }
    return ids;
}

}  // namespace game
