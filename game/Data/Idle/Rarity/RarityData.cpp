/*
 * Reads a part's effects through borrowed list pointers, either for one rarity by reference or for
 * all unlocked rarities as a copied list.
 */
#include "game/Data/Idle/Rarity/RarityData.h"

#include "engine/core/Exceptions.h"

namespace game {

const RarityData::EffectList& RarityData::GetEffectForRarity(RarityType rarity) const {
    // Static, because the function returns a reference to it that must outlive the call.
    static const EffectList none;
    const int step = static_cast<int>(rarity);
    if (step < 0 || step > static_cast<int>(RarityType::Ultimate)) {
        throw engine::ArgumentOutOfRangeException(
            "Specified argument was out of the range of valid values. (Parameter "
            "'rarity')");
    }
    if (step == 0) return none;
    // Common has no slot, so indexes are shifted by one: Rare (2) reads _lists[1].
    const EffectList* list = _lists[static_cast<std::size_t>(step - 1)];
    return list ? *list : none;
}

std::vector<EffectToApply> RarityData::GetAllUnlockedRarityEffects(RarityType rarity) const {
    std::vector<EffectToApply> all;
    ForEachUnlocked(rarity, [&all](const EffectToApply& effect) { all.push_back(effect); });
    return all;
}

}  // namespace game
