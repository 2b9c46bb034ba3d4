/*
 * Stateless helpers that turn a pet's record into what the screens draw, each with a fallback when
 * the data or the localisation is missing.
 */
#include "game/UI/Pets/PetTexts.h"

#include "game/Core/App/Localization/Abstractions/ILocalizationManager.h"
#include "game/Utils/Formatting/StringFormat.h"

namespace game {

engine::SpritePtr PetTexts::Picture(const PetInfoWrapper& pet) {
    // Skin is a callable that may be unset. A skin without a config or small icon falls through to
    // the pet's own icon.
    if (pet.Skin) {
        const PetSkinWrapper skin = pet.Skin();
        if (skin.Config && skin.Config->InventorySmallIcon) return skin.Config->InventorySmallIcon;
    }
    return pet.Config ? pet.Config->icon : nullptr;
}

std::string PetTexts::Level(const PetInfoWrapper& pet, ILocalizationManager* localization) {
    if (pet.Lvl() < 1) return Localize(localization, "PetLocked");
    return StringFormat::Format(Localize(localization, "PetLevelFormat"), {pet.Lvl(), pet.MaxLvl()});
}

std::string PetTexts::Localize(ILocalizationManager* localization, const std::string& key) {
    return localization ? localization->Localize(key) : key;
}

}  // namespace game
