#pragma once

#include <vector>

#include "game/Data/Idle/Rarity/EffectToApply.h"
#include "game/Data/Idle/Rarity/RarityType.h"

namespace game {

// The effects one rarity of a part grants.
struct RarityEffects {
    RarityType Rarity = RarityType::Common;
    std::vector<EffectToApply> Effects;

    template <class V>
    void Visit(V& v) {
        v("Rarity", Rarity);
        v("Effects", Effects);
    }
};

// A part's rarity effects by rarity.
struct RarityData {
    std::vector<RarityEffects> Rarities;

    // The effects of every rarity from Common up to `grade`, in rarity order.
    std::vector<EffectToApply> GetAllUnlockedRarityEffects(RarityType grade) const {
        std::vector<EffectToApply> all;
        for (int rarity = 0; rarity <= static_cast<int>(grade); ++rarity) {
            for (const RarityEffects& entry : Rarities) {
                if (static_cast<int>(entry.Rarity) != rarity) continue;
                all.insert(all.end(), entry.Effects.begin(), entry.Effects.end());
            }
        }
        return all;
    }

    template <class V>
    void Visit(V& v) {
        v("Rarities", Rarities);
    }
};

}  // namespace game
