#pragma once

#include <string>
#include <vector>

#include "engine/ui/Sprite.h"
#include "game/Core/App/Localization/Abstractions/ILocalizationManager.h"
#include "game/Data/Idle/Rarity/EffectToApply.h"
#include "game/Data/Idle/Rarity/RarityType.h"

namespace game {

// A pet skin definition: its title key and the pet it dresses.
struct PetSkinConfig {
    std::string TitleKey;
    std::string PetId;
    // Epic and legendary skins add to the might.
    RarityType Rarity = RarityType::Common;
    // The icon of pet views and reward cells; none when the skin has no picture of its own.
    engine::SpritePtr InventorySmallIcon;
    // The effects the pet unit itself gets while it wears a legendary skin; empty otherwise.
    std::vector<EffectToApply> LegendarySkinBonuses;

    std::string Title(ILocalizationManager& localization) const { return localization.Localize(TitleKey); }
};

}  // namespace game
