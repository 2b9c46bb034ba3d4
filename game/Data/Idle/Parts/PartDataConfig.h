#pragma once

#include <memory>
#include <string_view>

#include "engine/ui/Sprite.h"
#include "game/Data/GameResources/GameResourceBase.h"
#include "game/Data/GameResources/IUnStackableItem.h"

namespace game {

class BaseWeaponCharacteristics;

// The definition of one part model at one tier: a resource definition owned as unique items, each
// copy with its own record. The kinds by part type derive from it; its title is the text of its name's
// title key.
class PartDataConfig : public GameResourceBase, public IUnStackableItem {
public:
    static constexpr std::string_view TypeName = "Data.Idle.Parts.PartDataConfig";

    engine::SpritePtr icon;
    engine::SpritePtr containerIcon;

    engine::SpritePtr Icon() const override { return icon; }
    engine::SpritePtr ContainerIcon() const override { return containerIcon ? containerIcon : icon; }
    // Part records carry a type, tier, stars and rarity that only the parts module decides: throws
    // InvalidOperationException naming the definition.
    std::shared_ptr<IInventoryData> ToUnStackableInventoryData(game::Grade grade,
                                                               engine::Container& resolver) const override;

    template <class V>
    void Visit(V& v) {
        GameResourceBase::Visit(v);
        v("icon", icon);
        v("containerIcon", containerIcon);
    }
};

// A weapon part: the characteristics of its weapon.
class WeaponPartDataConfig : public PartDataConfig {
public:
    static constexpr std::string_view TypeName = "Data.Idle.Parts.WeaponPartDataConfig";
    const BaseWeaponCharacteristics* weaponCharacteristics = nullptr;
};

// The chair's body part.
class BodyPartDataConfig : public PartDataConfig {
public:
    static constexpr std::string_view TypeName = "Data.Idle.Parts.BodyPartDataConfig";
};

}  // namespace game
