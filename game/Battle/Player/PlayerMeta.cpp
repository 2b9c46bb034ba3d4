/*
 * Keeps a player outside combat in step with messages about equipment, effects, rarity and
 * upgrades. Start subscribes to whichever sources were injected, and OnDestroy drops the
 * subscriptions. The handlers clear the parameter caches, then rebuild the affected parts or
 * replace the rarity effects, which are tagged with the slot they came from so that one slot can
 * be refreshed alone. Work that touches the parameters or effects waits until the player is set
 * up.
 */
#include "game/Battle/Player/PlayerMeta.h"

#include "game/Battle/Player/PlayerBoosterEffectsHolder.h"
#include "game/Battle/Player/PlayerParameters.h"
#include "game/Battle/Units/EffectsProviders/RarityEffectsProvider.h"
#include "game/Data/Booster/Abstractions/BoosterEffectData.h"
#include "game/Data/Booster/Abstractions/BoosterEffectInterfaces.h"
#include "game/Data/Booster/EffectsProviders/BoosterEffectInfo.h"
#include "game/Data/Idle/Parts/EquipTypeExtensions.h"
#include "game/Data/Idle/Rarity/EffectToApply.h"
#include "game/Progress/Equipment/EquipmentSystem/EquipmentModule.h"

namespace game {
void PlayerMeta::Start() {
    PlayerBase::Start();
    if (_equipmentChanged) {
        _subscriptions.push_back(
            _equipmentChanged->Subscribe([this](const EquipmentChanged& m) { HandleEquipmentChanged(m); }));
    }
    if (_addBooster) {
        _subscriptions.push_back(
            _addBooster->Subscribe([this](const ApplyBoosterEffectEvent& m) { HandleAddBooster(m); }));
    }
    if (_removeBooster) {
        _subscriptions.push_back(
            _removeBooster->Subscribe([this](const RemoveBoosterEffectEvent& m) { HandleRemoveBooster(m); }));
    }
    if (_rarityChanged) {
        _subscriptions.push_back(
            _rarityChanged->Subscribe([this](const RarityChanged& m) { HandleRarityChanged(m); }));
    }
    if (_itemUpgraded) {
        // Nothing is rebuilt here: an upgrade only makes the cached parameter values stale.
        _subscriptions.push_back(
            _itemUpgraded->Subscribe([this](const ItemUpgradedEvent&) { ClearParameterCaches(); }));
    }
    if (_setupGamepad) {
        _subscriptions.push_back(
            _setupGamepad->Subscribe([this](const SetupGamepadEvent&) { SetupGamepad(); }));
    }
}

void PlayerMeta::ClearParameterCaches() {
    // Messages can arrive between Start and the setup, hence the check before the parameters are
    // touched.
    if (IsSetUp()) Parameters().ClearCache();
}

void PlayerMeta::HandleEquipmentChanged(const EquipmentChanged& message) {
    ClearParameterCaches();
    const EquipType slot = message.equipType;
    if (slot == EquipType::None || !IsSetUp()) return;
    if (slot == EquipType::PartBody) {
        SetupChairBody();
        SetupWeapons();
        SetupGadgets();
        SetupGamepad();
        SetRarityBoosters();
        // SetRarityBoosters has just covered all slots, so the update for a single slot below
        // would be redundant.
        return;
    }
    if (EquipTypeExtensions::IsWeapon(slot)) {
        SetupWeapons();
    } else if (EquipmentModule::IsGadget(slot)) {
        SetupGadgets();
    }
    if (slot == EquipType::PartGamepad) SetupGamepad();
    UpdateRarityBoosters(slot);
}

void PlayerMeta::SetRarityBoosters() {
    if (!IsSetUp()) return;
    // Runs before the provider check, so without a provider the old effects still go and none
    // replace them.
    PlayerBoosterEffectsHolder().RemoveEffectsWithSource();
    if (!_rarityEffectsProvider) return;
    std::vector<BoosterEffectInfo> effects;
    _rarityEffectsProvider->AddEffectsForPlayer(effects);
    for (const BoosterEffectInfo& info : effects) {
        if (info.Booster) AddEffect(info.Booster, info.StackCount, info.EquipType);
    }
}

void PlayerMeta::UpdateRarityBoosters(EquipType slot) {
    if (!IsSetUp()) return;
    // The slot's old effects go first; otherwise each refresh would add the same rarity effects on
    // top of the earlier ones.
    PlayerBoosterEffectsHolder().Remove(slot);
    if (!_rarityEffectsProvider) return;
    for (const auto& [effect, equipType] : _rarityEffectsProvider->GetEffectsForPlayerBySlot(slot)) {
        (void)equipType;
        // Tagged with the requested slot, which is the key that the next Remove(slot) looks for.
        if (const BoosterEffectData* data = effect.Effect.Get())
            AddEffect(data, static_cast<float>(effect.Stacks), slot);
    }
}

void PlayerMeta::HandleAddBooster(const ApplyBoosterEffectEvent& message) {
    if (message.UnitType != game::Faction::Player || !IsSetUp()) return;
    ClearParameterCaches();
    AddEffect(message.BoosterEffectData, message.StackCount, message.EquipType);
}

void PlayerMeta::HandleRemoveBooster(const RemoveBoosterEffectEvent& message) {
    if (!IsSetUp()) return;
    ClearParameterCaches();
    // A stackable effect loses only the given number of stacks from the given slot. For other
    // effects the count and the slot of the message are not used.
    if (dynamic_cast<const IStackableBoosterData*>(message.BoosterEffectData)) {
        RemoveEffectStacks(message.BoosterEffectData, message.StackCount, message.EquipType);
    } else {
        RemoveEffect(message.BoosterEffectData);
    }
}

void PlayerMeta::HandleRarityChanged(const RarityChanged& message) {
    ClearParameterCaches();
    if (!_equipment) return;
    // The message names an item, not a slot, so the slot is found by Guid. An item that is not
    // equipped matches nothing, and only the caches are cleared.
    for (const auto& [slot, item] : _equipment->Data()) {
        if (item && item->Guid == message.ItemGuid) {
            UpdateRarityBoosters(slot);
            return;
        }
    }
}

engine::Transform* PlayerMeta::ChairTransform() const {
    engine::SceneObject* root = _chairRoot.Get();
    return root ? &root->GetTransform() : nullptr;
}

void PlayerMeta::OnDestroy() {
    // The handlers capture `this`, so they are dropped before the base class tears the player
    // down.
    _subscriptions.clear();
    PlayerBase::OnDestroy();
}

}  // namespace game
