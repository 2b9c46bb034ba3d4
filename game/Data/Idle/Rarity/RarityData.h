#pragma once

#include <array>
#include <vector>

#include "game/Data/Idle/Rarity/EffectToApply.h"
#include "game/Data/Idle/Rarity/RarityType.h"

namespace game {

// The rarity effects one part carries: an effect list for each of Uncommon, Rare, Epic, Legendary and
// Ultimate (Common has none). Rebuilt from the part's saved entry ids, never saved. The lists are those
// of the rarity pool the entries came from (shared, never changed); a step without an entry has an
// empty list. A value: copying it copies five pointers.
class RarityData {
public:
    using EffectList = std::vector<EffectToApply>;

    RarityData() = default;
    // The lists of Uncommon, Rare, Epic, Legendary and Ultimate, in that order; null for an empty one.
    // The lists must outlive every copy.
    RarityData(const EffectList* uncommon, const EffectList* rare, const EffectList* epic,
               const EffectList* legendary, const EffectList* ultimate)
        : _lists{uncommon, rare, epic, legendary, ultimate} {}

    // Empty for Common, the stored list for the other five. Throws ArgumentOutOfRangeException naming
    // "rarity" for any other value.
    const EffectList& GetEffectForRarity(RarityType rarity) const;
    // A new list: the effects of every rarity from Common up to `rarity`, in rarity order.
    std::vector<EffectToApply> GetAllUnlockedRarityEffects(RarityType rarity) const;
    // Calls visit(effect) for the same effects in the same order, allocating nothing.
    template <class F>
    void ForEachUnlocked(RarityType rarity, F&& visit) const {
        const int last = static_cast<int>(rarity);
        for (int step = 1; step <= last && step <= static_cast<int>(_lists.size()); ++step) {
            if (const EffectList* list = _lists[static_cast<std::size_t>(step - 1)]) {
                for (const EffectToApply& effect : *list) visit(effect);
            }
        }
    }

private:
    std::array<const EffectList*, 5> _lists{};
};

}  // namespace game
