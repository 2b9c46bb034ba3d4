/*
 * Resolves the might coefficients by key, with every lookup going through one helper that throws
 * on a missing entry. There is no fallback value, so a gap in a record surfaces as an error naming
 * the record, the field and the key.
 */
#include "game/Meta/Might/EquipmentMightConfig.h"

#include "engine/core/Exceptions.h"
#include "engine/serialization/EnumNames.h"

namespace game {

namespace {

// An entry holding 0 is found and returned; only an absent key throws. The texts are views, used
// only during the call, so a caller may pass a temporary string.
template <class TDictionary, class TKey>
float Coefficient(const TDictionary& map, const TKey& key, std::string_view record, std::string_view field,
                  std::string_view keyText) {
    if (const float* value = map.Find(key)) return *value;
    throw engine::KeyNotFoundException(std::string(record) + " has no " + std::string(field) + " entry for " +
                                       std::string(keyText));
}

}  // namespace

float EquipmentMightConfig::GetGroupModifier(const std::string& partGroupId) const {
    return Coefficient(_partGroupModifiers, partGroupId, Id(), "_partGroupModifiers", partGroupId);
}

float EquipmentMightConfig::GetTierModifier(PartTier tier) const {
    return Coefficient(_tierModifiers, tier, Id(), "_tierModifiers", engine::EnumName(tier));
}

float EquipmentMightConfig::GetStarsModifier(std::int32_t stars) const {
    return Coefficient(_starModifiers, stars, Id(), "_starModifiers", std::to_string(stars));
}

float EquipmentMightConfig::GetRarityModifier(RarityType rarity) const {
    return RarityCoefficient(_rarityModifiers, rarity, Id());
}

// Static so that another record can pass its own map and id. The message always names
// _rarityModifiers, so a borrowing record's field should bear that name.
float EquipmentMightConfig::RarityCoefficient(const RarityFloatDictionary& map, RarityType rarity,
                                              std::string_view record) {
    return Coefficient(map, rarity, record, "_rarityModifiers", engine::EnumName(rarity));
}

}  // namespace game
