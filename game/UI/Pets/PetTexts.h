#pragma once

#include <string>

#include "engine/ui/Sprite.h"
#include "game/Progress/Pets/PetInfoWrapper.h"

namespace game {

class ILocalizationManager;

// The texts and the picture the pet screens show for a pet.
class PetTexts {
public:
    // The worn skin's icon, else the pet's own picture.
    static engine::SpritePtr Picture(const PetInfoWrapper& pet);
    // "Lv. 2/5", or the locked text at level 0.
    static std::string Level(const PetInfoWrapper& pet, ILocalizationManager* localization);
    // The text of a key, or the key itself without a localisation manager.
    static std::string Localize(ILocalizationManager* localization, const std::string& key);
};

}  // namespace game
