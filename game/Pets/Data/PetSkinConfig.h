#pragma once

#include <string>

#include "game/Core/Localization/Abstractions/ILocalizationManager.h"

namespace game {

// A pet skin definition: its title key and the pet it dresses.
struct PetSkinConfig {
    std::string TitleKey;
    std::string PetId;

    std::string Title(ILocalizationManager& localization) const { return localization.Localize(TitleKey); }
};

}  // namespace game
