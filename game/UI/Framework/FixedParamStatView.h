/*
 * Declares a stat label that redraws itself on game messages. Its sources arrive through Inject,
 * its subscriptions live in `_sub` from Start to OnDestroy, and the refresh methods can also be
 * called directly.
 */
#pragma once

#include <string_view>

#include "engine/di/Injectable.h"
#include "engine/messaging/DisposableBag.h"
#include "engine/messaging/ISubscriber.h"
#include "engine/messaging/Subscription.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "game/Battle/Units/BoosterEffectEvents.h"
#include "game/Data/Booster/ModifyingParameters/ParamType.h"
#include "game/Progress/Equipment/EquipmentSystem/EquipmentEvents.h"
#include "game/Progress/Equipment/Parts/PartEvents.h"

namespace game {

class IdleStatUtil;
class PlayerMeta;

// The player's live value of one parameter, refreshed when the equipment, a part's level or the
// player's effects change; the maximum health shows its alternative icon under a shielded-health skill.
class FixedParamStatView : public engine::Component, public engine::Injectable<FixedParamStatView> {
public:
    static constexpr std::string_view TypeName = "FixedParamStatView";

    ParamType _paramType = ParamType::Damage;
    engine::Ref<engine::Text> _value;
    // Touched only when `_paramType` is the maximum health.
    engine::Ref<engine::SceneObject> _alternativeIcon;

    // Stores addresses without subscribing, so the subscribers must still exist when Start runs.
    // The player and the stat helper may be null: the value then falls back to 0 or the icon
    // hides.
    void Inject(PlayerMeta* player, IdleStatUtil* idleStatUtil,
                engine::ISubscriber<EquipmentChanged>& equipmentChanged,
                engine::ISubscriber<ItemUpgradedEvent>& itemUpgraded,
                engine::ISubscriber<EffectAddedEvent>& effectAdded,
                engine::ISubscriber<EffectRemovedEvent>& effectRemoved);

    void Start() override;
    // The handlers capture this component, so they must be dropped before it goes.
    void OnDestroy() override { _sub.Dispose(); }

    void RefreshSkills();
    void RefreshValue();

    // Only the fields set up from outside are visited; the injected pointers are not.
    template <class V>
    void Visit(V& v) {
        v("_paramType", _paramType);
        v("_value", _value);
        v("_alternativeIcon", _alternativeIcon);
    }

private:
    // These pointers are borrowed, and null until Inject.
    PlayerMeta* _player = nullptr;
    IdleStatUtil* _idleStatUtil = nullptr;
    engine::ISubscriber<EquipmentChanged>* _equipmentChanged = nullptr;
    engine::ISubscriber<ItemUpgradedEvent>* _itemUpgraded = nullptr;
    engine::ISubscriber<EffectAddedEvent>* _effectAdded = nullptr;
    engine::ISubscriber<EffectRemovedEvent>* _effectRemoved = nullptr;
    engine::DisposableBag _sub;
};

}  // namespace game
