#pragma once

#include <string_view>

#include "game/Core/App/Definitions/IDefinition.h"
#include "game/Data/Idle/Rarity/RarityType.h"
#include "game/Data/Idle/Rarity/RarityWeights.h"
#include "game/Data/Prices/PriceData.h"
#include "game/Utils/SerializableDictionary.h"

namespace game {

// The rarity roll and transfer: their prices (the roll's in the prism currency), the chances shown to
// the player, and the weights a roll uses, by the part's current rarity. One record.
class RarityCraftConfig final : public IDefinitionSingle {
public:
    static constexpr std::string_view TypeName = "Data.Idle.Rarity.RarityCraftConfig";

    class RarityWeightsByRarityDict : public SerializableDictionary<RarityType, RarityWeights> {};

    PriceElement RollPrice;
    PriceElement TransferPrice;
    // Shown as the roll's chances; never used for a roll.
    game::RarityWeights RarityWeights;
    RarityWeightsByRarityDict RarityWeightsByRarity;

    // Throws InvalidOperationException naming the record and the field when a rarity below Ultimate has
    // no roll weights or a price names no resource.
    void Validate() const;

    template <class V>
    void Visit(V& v) {
        v("RollPrice", RollPrice);
        v("TransferPrice", TransferPrice);
        v("RarityWeights", RarityWeights);
        v("RarityWeightsByRarity", RarityWeightsByRarity);
    }
};

}  // namespace game
