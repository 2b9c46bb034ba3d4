#pragma once

#include <string>

#include "engine/ui/Sprite.h"
#include "game/Core/Localization/Abstractions/ILocalizationManager.h"
#include "game/Data/Idle/Rarity/RarityType.h"

namespace game {

// A pet skin definition: its title key and the pet it dresses.
struct PetSkinConfig {
    std::string TitleKey;
    std::string PetId;
    // Epic and legendary skins add to the might.
    RarityType Rarity = RarityType::Common;
    // The skin's picture in reward cells and the inventory.
    engine::SpritePtr InventorySmallIcon;

    std::string Title(ILocalizationManager& localization) const { return localization.Localize(TitleKey); }
};

}  // namespace game
