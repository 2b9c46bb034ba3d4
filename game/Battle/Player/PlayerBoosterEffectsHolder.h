#pragma once

#include <string_view>
#include <vector>

#include "engine/messaging/DisposableBag.h"
#include "engine/messaging/IPublisher.h"
#include "engine/messaging/ISubscriber.h"
#include "game/Battle/Boosters/ParamsModifiers/BoosterEffectsHolder.h"
#include "game/Battle/Units/BoosterEffectEvents.h"
#include "game/Progress/AdBuffEvents/AdBuffEvents.h"

namespace game {

class ParamModificatorBoosterData;

// The player's effects for a whole run (it outlives the chapter scenes; each new player unit takes it
// over with ResetOwner): it builds the player-only kinds first, publishes an added or removed message for
// every change, keeps the ad buffs in step with the ad-buff service, and folds with an enemy tag or with
// definitions left out for the player's parameters.
class PlayerBoosterEffectsHolder final : public BoosterEffectsHolder {
public:
    using Dependencies =
        engine::TypeList<engine::IPublisher<EffectAddedEvent>&, engine::Container&,
                         engine::ISubscriber<AdBuffAddedEvent>&, engine::ISubscriber<AdBuffExpiredEvent>&,
                         engine::IPublisher<EffectRemovedEvent>&>;

    PlayerBoosterEffectsHolder(engine::IPublisher<EffectAddedEvent>& added, engine::Container& container,
                               engine::ISubscriber<AdBuffAddedEvent>& adBuffAdded,
                               engine::ISubscriber<AdBuffExpiredEvent>& adBuffExpired,
                               engine::IPublisher<EffectRemovedEvent>& removed);

    BoosterEffect* AddEffect(const BoosterEffectData* definition, IParamsModifier* caster, float stacks,
                             EquipType casterSlot) override;
    using BoosterEffectsHolder::AddEffect;
    bool IsUnitKindHolder() const override { return true; }
    // Folds exactly as the base holder does.
    void ProcessParam(ParamType type, float& value, bool isMain, const BaseWeaponCharacteristics* weapon,
                      EquipType source) override;
    // The folding with an enemy tag (empty: none) and definitions left out (null: none); null tags are the
    // shared empty set.
    void ProcessParam(ParamType type, EquipType sourceSlot, float& value, const WeaponTagSet* weaponTags,
                      std::string_view enemyTag, WeaponType weaponType,
                      const std::vector<const BoosterEffectData*>* excluded);
    // Damage against enemies of a tag: only modifiers configured for that tag count; nothing for no tag.
    void ProcessDamageByTag(std::string_view enemyTag, float& damage, EquipType source) override;
    // Leaves `stacks` stacks of the effect of `definition` out of its modifier, or takes them back in.
    void SetBoosterStacksEnabled(bool enabled, const ParamModificatorBoosterData* definition, float stacks);
    void Dispose() override;

    // While set, changes publish no added or removed message (trial changes that are taken back).
    bool SilentEvents = false;

protected:
    void OnAdd(BoosterEffect& effect, float stacks, bool reactivated) override;
    void OnRemove(BoosterEffect& effect) override;

private:
    void OnAdBuffAdded(const AdBuffAddedEvent& e);
    void OnAdBuffExpired(const AdBuffExpiredEvent& e);

    engine::IPublisher<EffectAddedEvent>& _added;
    engine::IPublisher<EffectRemovedEvent>& _removed;
    engine::DisposableBag _subscriptions;
};

}  // namespace game
