#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "game/Core/App/Localization/Abstractions/ILocalizationManager.h"
#include "game/Data/GameResources/UnStackableGameResourceItem.h"
#include "game/Data/Idle/Parts/EquipType.h"
#include "game/Data/Idle/Pets/PetConfig.h"
#include "game/Data/Idle/Pets/PetInventoryData.h"
#include "game/Progress/Pets/PetSkinWrapper.h"

namespace engine {
class SceneObject;
}

namespace game {

// One pet as screens, rewards and the battle see it: its definition, its main copy (whose record holds
// the level, shared with the wallet or slot that holds the copy) and live answers about its copies,
// skin, slot and badges. The pet controller binds the answers of the roster's wrappers to the wallet,
// the equipment, the skins and the unseen marks, so a wrapper kept across changes reads them anew.
class PetInfoWrapper {
public:
    PetInfoWrapper() = default;
    // A copy in the current set that is not the pet's main copy (a loaner of a side mode, a test's
    // pet): equipped in `slot`, in its default skin, with no spare copies and no badges.
    PetInfoWrapper(const PetConfig* config, EquipType slot, PetSkinWrapper defaultSkin,
                   std::shared_ptr<UnStackableGameResourceItem> item);

    const PetConfig* Config = nullptr;
    PetSkinWrapper DefaultSkin;
    std::shared_ptr<UnStackableGameResourceItem> Item;
    // The record of `Item`; null when that is no pet record.
    std::shared_ptr<PetInventoryData> ItemData;
    std::optional<std::string> EventId;
    // The battle unit's object template of the pet; null when it has none.
    const engine::SceneObject* Template = nullptr;

    std::function<bool()> Equipped;
    std::function<bool()> HasNeverBeenEquipped;
    std::function<bool()> AnyInfoNotSeen;
    std::function<std::int32_t()> UpgradeCopiesCount;
    std::function<PetSkinWrapper()> Skin;
    std::function<EquipType()> Slot;

    std::int32_t Lvl() const { return ItemData ? ItemData->Lvl() : 0; }
    std::int32_t MaxLvl() const { return Config ? Config->MaxLevel() : 0; }
    bool CanUpgrade() const { return UpgradeCopiesCount() >= 1 && Lvl() < MaxLvl(); }
    // The level reached plus the spare copies.
    std::int32_t TotalCopiesCount() const { return Lvl() + UpgradeCopiesCount(); }

    std::string GetPetName(ILocalizationManager& localization) const {
        return Config ? localization.Localize(Config->TitleLocalizationKey()) : std::string();
    }
    // The lore line of a level (0: the pet's main description).
    std::string GetPetExtraInfo(ILocalizationManager& localization, std::int32_t lvl) const;
};

}  // namespace game
