/*
 * Holds one rate per rarity, read by the artifacts' provider through GetRarityModifier.
 */
#pragma once

#include <string_view>

#include "game/Core/App/Definitions/DataAssetById.h"
#include "game/Meta/Might/EquipmentMightConfig.h"
#include "game/Meta/Might/IMightConfig.h"

namespace game {

// The might per attuned artifact level by rarity.
class ArtifactsMightConfig final : public DataAssetById, public IMightConfig {
public:
    static constexpr std::string_view TypeName = "Meta.Might.ArtifactsMightConfig";

    // Needs an entry for every rarity an attuned artifact can have, since a missing one throws
    // instead of counting as 0.
    RarityFloatDictionary _rarityModifiers;

    float GetRarityModifier(RarityType rarity) const;

    template <class V>
    void Visit(V& v) {
        v("_rarityModifiers", _rarityModifiers);
    }
};

}  // namespace game
