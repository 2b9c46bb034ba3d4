/*
 * Picks effect sets from the pool of one part tier and links their effects. Drawing, finding by id
 * and linking all reach the lists through operator[], so an unknown rarity throws in the first
 * two. Draws and lookups return pointers into the pool's own vectors, so changing those vectors'
 * size would leave callers with dangling pointers.
 */
#include "game/Data/Idle/Rarity/RarityPool.h"

#include <cstdint>

#include "engine/core/Exceptions.h"
#include "engine/random/Random.h"
#include "engine/random/RandomGenerator.h"
#include "engine/serialization/EnumNames.h"

namespace game {

const std::vector<RarityPoolEntry>& RarityPool::operator[](RarityType rarityType) const {
    switch (rarityType) {
        case RarityType::Common:
            return Common;
        case RarityType::Uncommon:
            return Uncommon;
        case RarityType::Rare:
            return Rare;
        case RarityType::Epic:
            return Epic;
        case RarityType::Legendary:
            return Legendary;
        case RarityType::Ultimate:
            return Ultimate;
    }
    // Reached only by a number cast to the enum that matches none of its values.
    throw engine::NotImplementedException("No rarity pool list for the rarity " +
                                          std::to_string(static_cast<std::int32_t>(rarityType)));
}

const RarityPoolEntry* RarityPool::GetRandomRarityEffect(RarityType rarityType) const {
    return GetRandomRarityEffect(rarityType, engine::Random::Generator());
}

const RarityPoolEntry* RarityPool::GetRandomRarityEffect(RarityType rarityType,
                                                         engine::RandomGenerator& random) const {
    const std::vector<RarityPoolEntry>& entries = (*this)[rarityType];
    if (entries.empty()) return nullptr;
    float total = 0;
    for (const RarityPoolEntry& entry : entries) total += entry.Weight;
    // In [0, total], both ends included.
    const float r = total * random.NextFloatInclusive();
    float sum = 0;
    for (const RarityPoolEntry& entry : entries) {
        sum += entry.Weight;
        // With weights 1, 3 and 6 the total is 10; r = 4 fails against the sum 1 and meets the sum
        // 4, so the second entry is drawn. A larger weight covers a wider stretch of r.
        if (r <= sum) return &entry;
    }
    return nullptr;
}

const RarityPoolEntry* RarityPool::Find(RarityType rarityType, const std::string& id) const {
    for (const RarityPoolEntry& entry : (*this)[rarityType]) {
        if (entry.Id == id) return &entry;
    }
    return nullptr;
}

void RarityPool::Link(IDefinitionsProvider& definitions, const std::string& owner) {
    for (int rarity = 0; rarity <= static_cast<int>(RarityType::Ultimate); ++rarity) {
        const auto type = static_cast<RarityType>(rarity);
        // operator[] hands out const lists only. The cast is legal because Link is not const, so
        // the pool it runs on is modifiable. Effects are linked in place and no vector is resized.
        auto& entries = const_cast<std::vector<RarityPoolEntry>&>((*this)[type]);
        for (std::size_t i = 0; i < entries.size(); ++i) {
            for (std::size_t e = 0; e < entries[i].Effects.size(); ++e) {
                // The field text leads to the exact effect, for example
                // "Rarity.Epic[0].Effects[1]".
                entries[i].Effects[e].Link(definitions, owner,
                                           "Rarity." + engine::EnumToString(type) + "[" + std::to_string(i) +
                                               "].Effects[" + std::to_string(e) + "]");
            }
        }
    }
}

}  // namespace game
