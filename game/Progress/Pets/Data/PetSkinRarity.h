#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Exceptions.h"
#include "engine/serialization/EnumNames.h"
#include "game/Core/App/Localization/Abstractions/ILocalizationManager.h"
#include "game/Data/Idle/Rarity/RarityType.h"

namespace game {

// How rare a pet skin is: a base skin has one level, epic and legendary ones five.
enum class PetSkinRarity : std::int32_t { Base = 0, Epic = 1, Legendary = 2 };
ENGINE_ENUM_NAMES(PetSkinRarity, Base, Epic, Legendary)

// The look a skin is drawn in; also the key of the delivery window's backgrounds.
enum class PetSkinTheme : std::int32_t {
    Base = 0,
    Past = 1,
    Job = 2,
    Winter = 3,
    Cosplay = 4,
    Wasteland = 5
};
ENGINE_ENUM_NAMES(PetSkinTheme, Base, Past, Job, Winter, Cosplay, Wasteland)

struct PetSkinRarityExtensions {
    // The equipment rarity whose shared visuals a skin rarity uses; throws ArgumentOutOfRangeException
    // for a value outside the three.
    static RarityType ToPartRarityType(PetSkinRarity rarity) {
        switch (rarity) {
            case PetSkinRarity::Base:
                return RarityType::Common;
            case PetSkinRarity::Epic:
                return RarityType::Epic;
            case PetSkinRarity::Legendary:
                return RarityType::Legendary;
        }
        throw engine::ArgumentOutOfRangeException("No part rarity for the pet skin rarity " +
                                                  std::to_string(static_cast<std::int32_t>(rarity)));
    }
    // The key of the rarity's name; empty for a value outside the three.
    static std::string_view RarityKey(PetSkinRarity rarity) {
        switch (rarity) {
            case PetSkinRarity::Base:
                return "COMMON";
            case PetSkinRarity::Epic:
                return "EPIC";
            case PetSkinRarity::Legendary:
                return "LEGENDARY";
        }
        return {};
    }
    static std::string LocalizeRarity(PetSkinRarity rarity, ILocalizationManager& localization) {
        return localization.Localize(RarityKey(rarity));
    }
};

}  // namespace game
