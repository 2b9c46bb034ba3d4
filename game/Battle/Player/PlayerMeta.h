#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "engine/di/Injectable.h"
#include "engine/messaging/ISubscriber.h"
#include "engine/messaging/Subscription.h"
#include "game/Battle/Player/PlayerBase.h"
#include "game/Battle/Units/BoosterEvents.h"
#include "game/Battle/Units/PlayerEvents.h"
#include "game/Data/Skins/BasePlayerData.h"
#include "game/Progress/Equipment/EquipmentSystem/EquipmentEvents.h"
#include "game/Progress/Equipment/Parts/PartEvents.h"

namespace game {

class RarityEffectsProvider;

// The player character of the meta scene: the battle's player without combat, kept up to date with
// every equipment, rarity, upgrade and effect change; its passive skills may be missing.
class PlayerMeta final : public PlayerBase, public engine::Injectable<PlayerMeta> {
public:
    static constexpr std::string_view TypeName = "PlayerMeta";

    // The subscribers and the rarity effects are absent outside a meta scope.
    void Inject(game::PlayerBoosterEffectsHolder& holder, EquipmentModule& equipmentModule,
                IDefinitionsProvider& definitions, engine::Container& resolver,
                game::PassiveSkillsController* passiveSkills, ObjectPool* pool,
                std::vector<IPlayerEffectsProvider*> playerEffectsProviders,
                IResourceProvider* resourceProvider, DefaultPlayerData* playerData,
                RarityEffectsProvider* rarityEffectsProvider,
                engine::ISubscriber<EquipmentChanged>* equipmentChanged,
                engine::ISubscriber<ApplyBoosterEffectEvent>* addBooster,
                engine::ISubscriber<RemoveBoosterEffectEvent>* removeBooster,
                engine::ISubscriber<RarityChanged>* rarityChanged,
                engine::ISubscriber<ItemUpgradedEvent>* itemUpgraded,
                engine::ISubscriber<SetupGamepadEvent>* setupGamepad) {
        SetResourceProvider(resourceProvider);
        SetPlayerData(playerData);
        _equipment = &equipmentModule;
        _rarityEffectsProvider = rarityEffectsProvider;
        _equipmentChanged = equipmentChanged;
        _addBooster = addBooster;
        _removeBooster = removeBooster;
        _rarityChanged = rarityChanged;
        _itemUpgraded = itemUpgraded;
        _setupGamepad = setupGamepad;
        Setup(holder, equipmentModule, definitions, resolver, passiveSkills, pool,
              std::move(playerEffectsProviders));
    }

    // Rebuilds what the changed slot feeds: the whole chair for the body, the weapons for a weapon
    // slot, then the rarity effects of the slot. Slot None only clears the parameter caches.
    void HandleEquipmentChanged(const EquipmentChanged& message);
    // Only effects for the player's side.
    void HandleAddBooster(const ApplyBoosterEffectEvent& message);
    void HandleRemoveBooster(const RemoveBoosterEffectEvent& message);
    void HandleRarityChanged(const RarityChanged& message);
    // Every effect with a source slot goes; the rarity effects of all equipped parts come anew.
    void SetRarityBoosters();
    void UpdateRarityBoosters(EquipType slot);
    engine::Transform* ChairTransform() const;

    float ColliderRadius() const override { return _colliderRadius; }
    game::Faction Faction() const override { return _faction; }
    bool IsInAttackState() const override { return _isInAttackState; }
    ISoundPlayerForAttack* AudioPlayer() override { return _audioPlayer; }
    game::BoosterEffectsApplier* BoosterEffectsApplier() override { return _storedApplier; }
    bool IsCanBeTarget() const override { return _isCanBeTarget; }
    std::string_view UnitDamageTag() const override { return _unitDamageTag; }
    // The meta player never dies.
    void Die() override {}

    void Start() override;
    void OnDestroy() override;

private:
    void ClearParameterCaches();

    EquipmentModule* _equipment = nullptr;
    RarityEffectsProvider* _rarityEffectsProvider = nullptr;
    engine::ISubscriber<EquipmentChanged>* _equipmentChanged = nullptr;
    engine::ISubscriber<ApplyBoosterEffectEvent>* _addBooster = nullptr;
    engine::ISubscriber<RemoveBoosterEffectEvent>* _removeBooster = nullptr;
    engine::ISubscriber<RarityChanged>* _rarityChanged = nullptr;
    engine::ISubscriber<ItemUpgradedEvent>* _itemUpgraded = nullptr;
    engine::ISubscriber<SetupGamepadEvent>* _setupGamepad = nullptr;
    std::vector<engine::Subscription> _subscriptions;
    // Stored values nothing sets: the meta player has no collider, sound, applier or damage tag.
    float _colliderRadius = 0;
    game::Faction _faction = game::Faction::Player;
    bool _isInAttackState = false;
    ISoundPlayerForAttack* _audioPlayer = nullptr;
    game::BoosterEffectsApplier* _storedApplier = nullptr;
    bool _isCanBeTarget = false;
    std::string_view _unitDamageTag;
};

}  // namespace game
