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
#include "game/Data/Skills/BasePartSkillData.h"
#include "game/Data/Weapons/BaseWeaponCharacteristics.h"

namespace game {

// An object template referenced by name.
using GameObjectReference = AssetReference<engine::SceneObject>;

// The definition of one part model at one tier: a resource definition owned as unique items, each
// copy with its own record. The kind fixes the part type; no field holds it.
class PartDataConfig : public GameResourceBase, public IUnStackableItem {
public:
    engine::SpritePtr _icon;
    // Where the part is drawn in a container (reward cells, mastery views); optional.
    engine::SpritePtr _containerIcon;
    std::string _description;

    engine::SpritePtr Icon() const override { return _icon; }
    // The container icon, or the icon when none is set.
    engine::SpritePtr ContainerIcon() const override { return _containerIcon ? _containerIcon : _icon; }
    // The one content bundle holding the part's template: PrefabName.
    std::vector<std::string> AssetBundleNames() const { return {PrefabName()}; }
    // The part type (Type() names the record type).
    virtual PartType GetPartType() const = 0;
    // The record of a new part of this definition's group, made by the parts catalog the resolver gives:
    // Tier1, 1 star, Common, no rarity ids, not a bonus. `grade` is not used. Throws
    // InvalidOperationException naming the definition when the group has no such preset.
    std::shared_ptr<IInventoryData> ToUnStackableInventoryData(game::Grade grade,
                                                               engine::Container& resolver) const override;
    std::vector<std::string> Dependencies() const { return {}; }
    // The object name of the part's template.
    virtual std::string PrefabName() const = 0;

    template <class V>
    void Visit(V& v) {
        GameResourceBase::Visit(v);
        v("_icon", _icon);
        v("_containerIcon", _containerIcon);
        v("_description", _description);
    }
};

// The chair body: the template of its object (which carries a ChairView) and the animator controller it
// gives the character (empty: the character's default).
class BodyPartDataConfig final : public PartDataConfig {
public:
    static constexpr std::string_view TypeName = "Data.Idle.Parts.BodyPartDataConfig";

    GameObjectReference PrefabReference;
    std::string OverrideAnimatorController;

    PartType GetPartType() const override { return PartType::Body; }
    std::string PrefabName() const override { return PrefabReference.ObjectName(); }

    template <class V>
    void Visit(V& v) {
        PartDataConfig::Visit(v);
        v("PrefabReference", PrefabReference);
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
    PartType GetPartType() const override { return PartType::Weapon; }
    // The weapon's own name: its projectiles and looks are found by it.
    std::string PrefabName() const override;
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
    GameObjectReference PrefabReference;
    std::vector<ChairSlot> _chairSlots;

    const std::vector<ChairSlot>& ChairSlots() const override { return _chairSlots; }
    PartType GetPartType() const override { return PartType::Gadget; }
    std::string PrefabName() const override { return PrefabReference.ObjectName(); }
    void LinkReferences(IDefinitionsProvider& definitions) override;

    template <class V>
    void Visit(V& v) {
        PartDataConfig::Visit(v);
        v("ActiveSkill", ActiveSkill);
        v("PrefabReference", PrefabReference);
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
    GameObjectReference PrefabReference;

    PartType GetPartType() const override { return PartType::Gamepad; }
    std::string PrefabName() const override { return PrefabReference.ObjectName(); }
    void LinkReferences(IDefinitionsProvider& definitions) override;

    template <class V>
    void Visit(V& v) {
        PartDataConfig::Visit(v);
        v("ActiveSkill", ActiveSkill);
        v("Slot", Slot);
        v("PrefabReference", PrefabReference);
    }
};

// The typed references of the part definitions, by id.
using BodyPartConfigReference = DefinitionReference<BodyPartDataConfig>;
using WeaponPartConfigReference = DefinitionReference<WeaponPartDataConfig>;
using GadgetPartConfigReference = DefinitionReference<GadgetPartDataConfig>;
using GamepadPartConfigReference = DefinitionReference<GamepadPartDataConfig>;

}  // namespace game
