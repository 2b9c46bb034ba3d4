/*
 * Builds a wrapper whose questions have fixed answers rather than live ones, and looks up a pet's
 * text for a level.
 */
#include "game/Progress/Pets/PetInfoWrapper.h"

#include <utility>

namespace game {

PetInfoWrapper::PetInfoWrapper(const PetConfig* config, EquipType slot, PetSkinWrapper defaultSkin,
                               std::shared_ptr<UnStackableGameResourceItem> item)
    : Config(config), DefaultSkin(std::move(defaultSkin)), Item(std::move(item)) {
    if (Item) ItemData = std::dynamic_pointer_cast<PetInventoryData>(Item->ItemData);
    Equipped = [] { return true; };
    HasNeverBeenEquipped = [] { return false; };
    AnyInfoNotSeen = [] { return false; };
    UpgradeCopiesCount = [] { return 0; };
    // Captures the member, since the parameter was already moved from; the lambda holds its own
    // copy, so later changes to DefaultSkin do not show here.
    Skin = [skin = DefaultSkin] { return skin; };
    Slot = [slot] { return slot; };
}

std::string PetInfoWrapper::GetPetExtraInfo(ILocalizationManager& localization, std::int32_t lvl) const {
    return Config ? localization.Localize(Config->Id() + "_info_" + std::to_string(lvl)) : std::string();
}

}  // namespace game
