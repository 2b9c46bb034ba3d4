#pragma once

#include <string>

#include "game/Core/App/Localization/Abstractions/ILocalizationManager.h"
#include "game/Data/Idle/Parts/EquipType.h"
#include "game/Data/Idle/Pets/PetConfig.h"
#include "game/Progress/Pets/PetSkinWrapper.h"

namespace engine {
class SceneObject;
}

namespace game {

// A pet as screens and the battle read it.
struct PetInfoWrapper {
    const PetConfig* Config = nullptr;
    PetSkinWrapper DefaultSkin;
    bool Equipped = false;
    int Lvl = 0;
    int UpgradeCopiesCount = 0;
    bool CanUpgrade = false;
    // The battle unit's object template of the pet's current skin; null when it has none.
    const engine::SceneObject* Template = nullptr;
    // The number of levels of its configuration.
    int MaxLvl = 0;
    // The pet slot it is equipped in; None when it is not equipped.
    EquipType EquipSlot = EquipType::None;

    EquipType Slot() const { return EquipSlot; }
    // The copies held: the level reached plus the spare upgrade copies.
    int TotalCopiesCount() const { return Lvl + UpgradeCopiesCount; }
    std::string GetPetName(ILocalizationManager& localization) const {
        return Config ? localization.Localize(Config->TitleLocalizationKey()) : std::string();
    }
};

}  // namespace game
