#pragma once

#include <memory>
#include <string_view>

#include "game/Core/Definitions/DefinitionReference.h"
#include "game/Data/GameResources/GameResourceBase.h"
#include "game/Data/GameResources/IUnStackableItem.h"
#include "game/Data/Idle/Parts/PartType.h"

namespace game {

class BaseWeaponCharacteristics;

// The definition of one part model at one tier: a resource definition owned as unique items, each
// copy with its own record. The kinds by part type derive from it.
class PartDataConfig : public GameResourceBase, public IUnStackableItem {
public:
    engine::SpritePtr icon;

    engine::SpritePtr Icon() const override { return icon; }

    template <class V>
    void Visit(V& v) {
        GameResourceBase::Visit(v);
        v("icon", icon);
    }

protected:
    // A new copy of this part of `type`, received now by the game clock.
    std::shared_ptr<IInventoryData> NewPart(PartType type, engine::Container& resolver) const;
};

// The chair body.
class BodyPartDataConfig final : public PartDataConfig {
public:
    static constexpr std::string_view TypeName = "Data.Idle.Parts.BodyPartDataConfig";

    std::shared_ptr<IInventoryData> ToUnStackableInventoryData(game::Grade grade,
                                                               engine::Container& resolver) const override;
};

// A weapon part: Weapon is the data of the weapon it mounts.
class WeaponPartDataConfig final : public PartDataConfig, public IDefinitionWithReferences {
public:
    static constexpr std::string_view TypeName = "Data.Idle.Parts.WeaponPartDataConfig";

    DefinitionReference<BaseWeaponCharacteristics> Weapon;

    std::shared_ptr<IInventoryData> ToUnStackableInventoryData(game::Grade grade,
                                                               engine::Container& resolver) const override;
    void LinkReferences(IDefinitionsProvider& definitions) override;

    template <class V>
    void Visit(V& v) {
        PartDataConfig::Visit(v);
        v("Weapon", Weapon);
    }
};

}  // namespace game
