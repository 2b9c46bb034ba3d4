#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "game/Core/App/Definitions/IDefinition.h"
#include "game/Data/Idle/Parts/PartTier.h"
#include "game/Data/Idle/Parts/PartType.h"

namespace game {

// One row of the part experience table (authored on the page "PartExperience"): for the parts of one
// type, tier and stars, the experience one of them gives when recycled and the cumulative thresholds of
// their levels (entry i: the total at which level i + 1 is reached). Levels count from 0 to the number of
// thresholds. The first row of a (type, tier, stars) is the one used. Read-only after its constructor.
// Stored as {"Type", "Tier", "Stars", "GiveExp", "NeedExp"} and, in the compact binary form, as the
// member count 5 and the five members (NeedExp as a count, -1 for none, and its entries).
class PartExpConfig final : public IDefinition {
public:
    static constexpr std::string_view TypeName = "Data.Idle.Parts.PartExpConfig";

    PartExpConfig() = default;
    PartExpConfig(PartType type, PartTier tier, std::int32_t stars, std::int32_t giveExp,
                  std::vector<std::int32_t> needExp)
        : Type(type), Tier(tier), Stars(stars), GiveExp(giveExp), NeedExp(std::move(needExp)) {}

    PartType Type = PartType::Body;
    PartTier Tier = PartTier::Tier1;
    std::int32_t Stars = 0;
    std::int32_t GiveExp = 0;
    // Absent in a binary row that stops before it.
    std::optional<std::vector<std::int32_t>> NeedExp;

    // The thresholds (none for an absent list).
    const std::vector<std::int32_t>& Thresholds() const;
    // The level of a total experience: the first index whose threshold is greater, or the number of
    // thresholds when it reaches them all.
    std::int32_t LevelOf(std::int32_t totalExp) const;
    // The number of thresholds: the highest level.
    std::int32_t MaxLevel() const { return static_cast<std::int32_t>(Thresholds().size()); }
    bool Matches(PartType type, PartTier tier, std::int32_t stars) const {
        return Type == type && Tier == tier && Stars == stars;
    }

    template <class V>
    void Visit(V& v) {
        v("Type", Type);
        v("Tier", Tier);
        v("Stars", Stars);
        v("GiveExp", GiveExp);
        v("NeedExp", NeedExp);
    }
};

}  // namespace game
