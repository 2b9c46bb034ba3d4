#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "game/Core/App/Definitions/DataAssetById.h"
#include "game/Data/Idle/Parts/PartTier.h"
#include "game/Data/Idle/Rarity/RarityType.h"
#include "game/Meta/Might/IMightConfig.h"
#include "game/Utils/SerializableDictionary.h"

namespace game {

class StringFloatDictionary : public SerializableDictionary<std::string, float> {};
class PartTierFloatDictionary : public SerializableDictionary<PartTier, float> {};
class IntFloatDictionary : public SerializableDictionary<std::int32_t, float> {};
class RarityFloatDictionary : public SerializableDictionary<RarityType, float> {};

// The coefficients of an equipped part's might. Every key an equipped part can have must be present: a
// lookup of a missing key throws KeyNotFoundException naming the record and the key.
class EquipmentMightConfig final : public DataAssetById, public IMightConfig {
public:
    static constexpr std::string_view TypeName = "Meta.Might.EquipmentMightConfig";

    StringFloatDictionary _partGroupModifiers;
    PartTierFloatDictionary _tierModifiers;
    IntFloatDictionary _starModifiers;
    RarityFloatDictionary _rarityModifiers;
    float _modifierPerLevel = 0.0f;

    float GetGroupModifier(const std::string& partGroupId) const;
    float GetTierModifier(PartTier tier) const;
    float GetStarsModifier(std::int32_t stars) const;
    float GetRarityModifier(RarityType rarity) const;
    // `_modifierPerLevel` × (level + 1).
    // The entry of `rarity` in `map`, a lookup of record `record`.
    static float RarityCoefficient(const RarityFloatDictionary& map, RarityType rarity,
                                   std::string_view record);
    float GetLevelModifier(std::int32_t level) const {
        return _modifierPerLevel * static_cast<float>(level + 1);
    }

    template <class V>
    void Visit(V& v) {
        v("_partGroupModifiers", _partGroupModifiers);
        v("_tierModifiers", _tierModifiers);
        v("_starModifiers", _starModifiers);
        v("_rarityModifiers", _rarityModifiers);
        v("_modifierPerLevel", _modifierPerLevel);
    }
};

}  // namespace game
