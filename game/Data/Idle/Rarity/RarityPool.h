#pragma once

#include <string>
#include <vector>

#include "game/Data/Idle/Rarity/EffectToApply.h"
#include "game/Data/Idle/Rarity/RarityType.h"

namespace game {

class IDefinitionsProvider;
}  // namespace game

namespace engine {
class RandomGenerator;
}

namespace game {

// One effect set a part can draw for a rarity: its id (kept in the part's saved record), its weight
// within its rarity's list and its effects.
struct RarityPoolEntry {
    std::string Id;
    float Weight = 0;
    std::vector<EffectToApply> Effects;

    template <class V>
    void Visit(V& v) {
        v("Id", Id);
        v("Weight", Weight);
        v("Effects", Effects);
    }
};

// The effect sets of one part tier, a list per rarity. The Common list is never drawn from by the
// parts catalog. Read-only once loaded: the effect lists of parts point into it.
struct RarityPool {
    std::vector<RarityPoolEntry> Common;
    std::vector<RarityPoolEntry> Uncommon;
    std::vector<RarityPoolEntry> Rare;
    std::vector<RarityPoolEntry> Epic;
    std::vector<RarityPoolEntry> Legendary;
    std::vector<RarityPoolEntry> Ultimate;

    // The list of `rarityType`. Throws NotImplementedException outside Common..Ultimate.
    const std::vector<RarityPoolEntry>& operator[](RarityType rarityType) const;
    // One entry of the rarity's list drawn by weight (r in [0, total], the first entry whose running
    // sum reaches it); null for an empty list or when rounding leaves r past the last sum.
    // Draws from the engine's global random source.
    const RarityPoolEntry* GetRandomRarityEffect(RarityType rarityType) const;
    // The same draw from `random`.
    const RarityPoolEntry* GetRandomRarityEffect(RarityType rarityType,
                                                 engine::RandomGenerator& random) const;
    // The first entry of the rarity's list with exactly that id, or null.
    const RarityPoolEntry* Find(RarityType rarityType, const std::string& id) const;
    // Links every entry's effects; errors name `owner` and the field.
    void Link(IDefinitionsProvider& definitions, const std::string& owner);

    template <class V>
    void Visit(V& v) {
        v("Common", Common);
        v("Uncommon", Uncommon);
        v("Rare", Rare);
        v("Epic", Epic);
        v("Legendary", Legendary);
        v("Ultimate", Ultimate);
    }
};

}  // namespace game
