#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/async/Task.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "game/Battle/Units/IPlayer.h"
#include "game/Battle/Units/Unit.h"
#include "game/Core/App/ResourceSystem/AssetReference.h"
#include "game/Data/Idle/Parts/ChairSlot.h"
#include "game/Data/Units/UnitCharacteristics.h"

namespace engine {
class Container;
}

namespace game {

class BasePlayerData;
class DefaultPlayerData;
class ChairView;
class Character;
class EquipmentModule;
class IDefinitionById;
class IDefinitionsProvider;
class IPartInventoryData;
class IResourceProvider;
class IWearablePart;
class IPlayerEffectsProvider;
class PassiveSkillsController;
class PlayerParameters;

// The player character's unit: its parameters come from the equipment, its booster holder is the run's
// (taken over from the previous scene's character), and it ticks that holder every frame. Main thread.
class PlayerBase : public Unit, public IPlayer {
public:
    UnitCharacteristics characteristics;
    float colliderRadius = 0.5f;

    PlayerBase();
    ~PlayerBase() override;

    // Binds the run's holder to this character, then builds the parameters and the health (from
    // StartHealth). A second call replaces both, releasing the first ones. Throws what the parameters
    // throw for an equipment without a body part or its MaxHealth.
    void Setup(game::PlayerBoosterEffectsHolder& holder, EquipmentModule& equipmentModule,
               IDefinitionsProvider& definitions, engine::Container& resolver,
               game::PassiveSkillsController* passiveSkills, ObjectPool* pool,
               std::vector<IPlayerEffectsProvider*> playerEffectsProviders = {});
    // Removes the effects that came from equipment, adds those of every effects provider in order,
    // resets the health to its maximum, reports the new maximum and re-reports every held effect; the
    // character counts as initialised from then on. Runs by itself one frame after the start unless
    // something initialised the character before.
    virtual void Init();
    // Adds the effects of every effects provider, in the providers' order.
    void ApplyEffects();
    // The health the character starts with: its maximum.
    virtual float StartHealth();
    game::PassiveSkillsController* PassiveSkillsController() const { return _passiveSkills; }

    // Seats the skin's character on the chair root, replacing the previous one. Throws
    // InvalidOperationException naming the template when its root has no Character.
    void ChangeSkin(const BasePlayerData& skin);
    // Builds the equipped body part's chair under the chair root (nothing without a body part or a
    // chair template), forgetting the slots taken and the anchors found. Throws InvalidOperationException
    // naming the template when the chair has no ChairView.
    void SetupChairBody();
    // Rebuilds the gadget objects of the equipped gadget parts on free chair slots, in equipment order
    // (a gadget without an object template shows nothing). Throws what GetAvailableChairSlot throws.
    void SetupGadgets();
    // Rebuilds the equipped gamepad's object under the anchor named by its slot; nothing without a
    // gamepad, an object template or that anchor.
    void SetupGamepad();
    // The first of the part's slots not in `usedSlots` (all of its slots when every one is used) whose
    // anchor exists, with the anchor. Throws InvalidOperationException naming the part when none has one.
    std::pair<ChairSlot, engine::Transform*> GetAvailableChairSlot(const IWearablePart& part,
                                                                   const std::set<ChairSlot>& usedSlots);
    // The player's descendant named like the slot, or null; found once per chair body, misses included.
    engine::Transform* GetTransformForChairSlot(ChairSlot slot);
    // Shows or hides the slots' effects on the chair; nothing for null.
    void SetActiveChildObjectsInChairSlots(const std::set<ChairSlot>* slots, bool active);
    game::Character* Character() const { return _character.Get(); }

    struct MeleeWeaponRotation {
        std::int32_t TotalParts = 0;
        std::int32_t RotatedTimes = 0;
    };
    // Rebuilds the weapons of the equipped weapon parts on free chair slots, in equipment order; several
    // melee weapons of one kind spread evenly about the chair. Throws what SetupWeaponPart throws.
    virtual void SetupWeapons();
    // Mounts the weapon of one part. Throws InvalidOperationException naming the part when it has no
    // weapon data, the weapon data when no weapon definition gives its template, or the template when
    // its root has no Weapon; and what GetAvailableChairSlot and Weapon::Initialize throw.
    virtual Weapon* SetupWeaponPart(const IPartInventoryData& part, EquipType slot);
    // The weapons in equipment order (destroyed ones left out).
    std::vector<Weapon*> Weapons() const;
    // Picks the weapon part of the highest expected damage per second (the first of equals), leaving
    // out the boosters of attach-booster skills; keeps the previous pick without weapon parts.
    void UpdateWeaponWithMaxDamage();
    std::optional<WeaponInfo> WeaponWithMinRange() const { return _weaponWithMinRange; }
    ChairView* GetChairView() const { return _chairView.Get(); }
    engine::SceneObject* ChairBody() const { return _chairBody.Get(); }

    // IPlayer and Unit.
    engine::Transform& Transform() override { return Unit::Transform(); }
    UnitParameters& Parameters() override;
    IParamsModifier& ParamsModifier() override;
    game::PlayerBoosterEffectsHolder& PlayerBoosterEffectsHolder() override;
    // The weapon of the longest configured attack distance (the first of equals), or null.
    Weapon* MainWeapon() override { return _mainWeapon.Get(); }
    engine::Transform* MainWeaponProjectileStart() override;
    std::optional<WeaponInfo> WeaponWithMaxDamage() override;
    std::optional<WeaponInfo> WeaponWithMaxRange() override;
    // The first weapon component of the character in that slot, or null.
    Weapon* GetEquippedWeapon(EquipType slot) override;
    bool IsInitialized() const override { return _initialized; }

    float ColliderRadius() const override { return colliderRadius; }
    void SetColliderRadius(float radius) override { colliderRadius = radius; }
    game::Faction Faction() const override { return game::Faction::Player; }
    bool IsInAttackState() const override { return false; }
    ISoundPlayerForAttack* AudioPlayer() override;
    // The scene's applier: the player's weapons find their targets and apply their boosters through it.
    game::BoosterEffectsApplier* BoosterEffectsApplier() override { return _boosterEffectsApplier; }
    ObjectPool* Pool() override { return _pool.Get(); }
    engine::ISubscriber<EffectAddedEvent>& EffectAddedSub() override;
    engine::ISubscriber<EffectRemovedEvent>& EffectRemovedSub() override;
    bool IsCanBeTarget() const override { return IsAlive(); }
    std::string_view UnitDamageTag() const override { return "Player"; }
    void Die() override { SetDead(); }
    // Sets the health dead.
    virtual void SetDead();
    // Nothing for an effect meant for summoned allies, nor while the character is dead unless the
    // definition applies to dead units; the holder itself is the caster.
    BoosterEffect* AddEffect(const BoosterEffectData* data, float stackCount, EquipType source) override;
    BoosterEffect* AddEffect(const BoosterEffectData* data, float stackCount, float stackLimit,
                             float stackDuration, EquipType source) override;
    void RemoveEffect(const BoosterEffectData* data) override;
    void RemoveEffectStacks(const BoosterEffectData* data, float stackCount, EquipType sourceSlot) override;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    template <class V>
    void Visit(V& v) {
        Unit::Visit(v);
        v("characteristics", characteristics);
        v("colliderRadius", colliderRadius);
        v("_chairRoot", _chairRoot);
        v("_chairBottomContainer", _chairBottomContainer);
        v("_defaultChairBottom", _defaultChairBottom);
    }

protected:
    engine::Container* Resolver() const { return _resolver; }
    EquipmentModule* Equipment() const { return _equipmentModule; }
    IDefinitionsProvider* Definitions() const { return _definitions; }
    bool IsSetUp() const { return _effectsHolder != nullptr; }
    Weapon* CurrentMainWeapon() const { return _mainWeapon.Get(); }
    void SetResourceProvider(IResourceProvider* resourceProvider) { _resourceProvider = resourceProvider; }
    void SetBoosterEffectsApplier(game::BoosterEffectsApplier* applier) { _boosterEffectsApplier = applier; }
    // The skin of the content (none in content without one); set before Setup.
    void SetPlayerData(const BasePlayerData* playerData) { _playerData = playerData; }
    // The seats the weapons took.
    std::set<ChairSlot> _weaponSlots;
    std::set<ChairSlot> _gadgetSlots;
    void SetInitialized() { _initialized = true; }

    // Parent of the character and the chair body.
    engine::Ref<engine::SceneObject> _chairRoot;
    // Where a chair's own bottom piece goes; the default bottom shows while the chair brings none.
    engine::Ref<engine::Transform> _chairBottomContainer;
    engine::Ref<engine::SceneObject> _defaultChairBottom;

private:
    void ThrowIfNotSetUp() const;
    // A copy of a part's object template under `anchor`, injected. Throws InvalidOperationException
    // naming the template and the part when the reference gives no object template.
    engine::SceneObject& InstantiatePart(const AssetReference<engine::SceneObject>& reference,
                                         const IDefinitionById& part, engine::Transform& anchor);
    engine::Task<void> InitNextFrame();

    game::PlayerBoosterEffectsHolder* _effectsHolder = nullptr;
    // The passive skills made at set-up when none is handed in; the parameters read them, so they go
    // after the parameters.
    std::unique_ptr<game::PassiveSkillsController> _ownPassiveSkills;
    std::unique_ptr<PlayerParameters> _playerParameters;
    EquipmentModule* _equipmentModule = nullptr;
    engine::Container* _resolver = nullptr;
    engine::ISubscriber<EffectAddedEvent>* _effectAddedSub = nullptr;
    engine::ISubscriber<EffectRemovedEvent>* _effectRemovedSub = nullptr;
    game::PassiveSkillsController* _passiveSkills = nullptr;
    std::vector<IPlayerEffectsProvider*> _playerEffectsProviders;
    engine::Ref<ObjectPool> _pool;
    bool _initialized = false;
    IDefinitionsProvider* _definitions = nullptr;
    IResourceProvider* _resourceProvider = nullptr;
    game::BoosterEffectsApplier* _boosterEffectsApplier = nullptr;
    const BasePlayerData* _playerData = nullptr;
    engine::Ref<game::Character> _character;
    engine::Ref<engine::SceneObject> _chairBody;
    engine::Ref<ChairView> _chairView;
    std::map<ChairSlot, engine::Ref<engine::Transform>> _cachedChairSlots;
    std::vector<engine::Ref<engine::SceneObject>> _gadgets;
    engine::Ref<engine::SceneObject> _gamepad;
    std::vector<engine::Ref<Weapon>> _weapons;
    engine::Ref<Weapon> _mainWeapon;
    std::map<std::string, MeleeWeaponRotation> _meleeWeaponRotations;
    std::optional<WeaponInfo> _weaponWithMaxDamage;
    std::optional<WeaponInfo> _weaponWithMaxRange;
    std::optional<WeaponInfo> _weaponWithMinRange;
};

}  // namespace game
