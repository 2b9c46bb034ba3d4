#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "game/Core/App/Definitions/DefinitionReference.h"
#include "game/Core/App/ResourceSystem/AssetReference.h"
#include "game/Data/GameResources/GameResourceBase.h"
#include "game/Data/GameResources/IUnStackableItem.h"
#include "game/Data/Idle/Parts/ChairSlot.h"
#include "game/Data/Idle/Parts/PartType.h"

namespace game {

class BaseWeaponCharacteristics;
class BasePartSkillData;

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

// The chair body: the template of its object (which carries a ChairView) and the animator controller it
// gives the character (empty: the character's default).
class BodyPartDataConfig final : public PartDataConfig {
public:
    static constexpr std::string_view TypeName = "Data.Idle.Parts.BodyPartDataConfig";

    AssetReference<engine::SceneObject> Template;
    std::string OverrideAnimatorController;

    std::shared_ptr<IInventoryData> ToUnStackableInventoryData(game::Grade grade,
                                                               engine::Container& resolver) const override;

    template <class V>
    void Visit(V& v) {
        PartDataConfig::Visit(v);
        v("Template", Template);
        v("OverrideAnimatorController", OverrideAnimatorController);
    }
};

// A weapon part: Weapon is the data of the weapon it mounts.
class WeaponPartDataConfig final : public PartDataConfig,
                                   public IDefinitionWithReferences,
                                   public IWearablePart {
public:
    static constexpr std::string_view TypeName = "Data.Idle.Parts.WeaponPartDataConfig";

    DefinitionReference<BaseWeaponCharacteristics> Weapon;
    // The chair slots the weapon may take, in preference order.
    std::vector<ChairSlot> _chairSlots;

    const std::vector<ChairSlot>& ChairSlots() const override { return _chairSlots; }

    std::shared_ptr<IInventoryData> ToUnStackableInventoryData(game::Grade grade,
                                                               engine::Container& resolver) const override;
    void LinkReferences(IDefinitionsProvider& definitions) override;

    template <class V>
    void Visit(V& v) {
        PartDataConfig::Visit(v);
        v("Weapon", Weapon);
        v("ChairSlots", _chairSlots);
    }
};

// A gadget part: ActiveSkill, when set, is the skill it grants (an active or a passive kind).
class GadgetPartDataConfig final : public PartDataConfig,
                                   public IDefinitionWithReferences,
                                   public IWearablePart {
public:
    static constexpr std::string_view TypeName = "Data.Idle.Parts.GadgetPartDataConfig";

    DefinitionReference<BasePartSkillData> ActiveSkill;
    // The gadget's object on the chair (none: the gadget shows nothing) and the chair slots it may take,
    // in preference order.
    AssetReference<engine::SceneObject> Template;
    std::vector<ChairSlot> _chairSlots;

    const std::vector<ChairSlot>& ChairSlots() const override { return _chairSlots; }

    std::shared_ptr<IInventoryData> ToUnStackableInventoryData(game::Grade grade,
                                                               engine::Container& resolver) const override;
    void LinkReferences(IDefinitionsProvider& definitions) override;

    template <class V>
    void Visit(V& v) {
        PartDataConfig::Visit(v);
        v("ActiveSkill", ActiveSkill);
        v("Template", Template);
        v("ChairSlots", _chairSlots);
    }
};

// The gamepad part: ActiveSkill, when set, is the skill it grants; it comes first among the skills.
class GamepadPartDataConfig final : public PartDataConfig, public IDefinitionWithReferences {
public:
    static constexpr std::string_view TypeName = "Data.Idle.Parts.GamepadPartDataConfig";

    DefinitionReference<BasePartSkillData> ActiveSkill;
    // The anchor the gamepad's object goes under, and that object (none: the gamepad shows nothing).
    ChairSlot Slot = ChairSlot::DudeHand;
    AssetReference<engine::SceneObject> Template;

    std::shared_ptr<IInventoryData> ToUnStackableInventoryData(game::Grade grade,
                                                               engine::Container& resolver) const override;
    void LinkReferences(IDefinitionsProvider& definitions) override;

    template <class V>
    void Visit(V& v) {
        PartDataConfig::Visit(v);
        v("ActiveSkill", ActiveSkill);
        v("Slot", Slot);
        v("Template", Template);
    }
};

}  // namespace game
