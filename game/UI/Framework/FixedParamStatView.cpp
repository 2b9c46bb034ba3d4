/*
 * Shows one player stat and redraws it when a message says it may have changed. Inject has to run
 * before Start, which subscribes only to the sources it was given and then draws once. Every path
 * ends in RefreshValue, which reads the value afresh, so no stat is cached here.
 */
#include "game/UI/Framework/FixedParamStatView.h"

#include "game/Battle/Player/IdleStatUtil.h"
#include "game/Battle/Player/PlayerMeta.h"
#include "game/Battle/Skills/PassiveSkillsController.h"
#include "game/Battle/Skills/ShieldedHealthPassiveSkill.h"
#include "game/Utils/Extensions/FormatExtensions.h"

namespace game {

void FixedParamStatView::Inject(PlayerMeta* player, IdleStatUtil* idleStatUtil,
                                engine::ISubscriber<EquipmentChanged>& equipmentChanged,
                                engine::ISubscriber<ItemUpgradedEvent>& itemUpgraded,
                                engine::ISubscriber<EffectAddedEvent>& effectAdded,
                                engine::ISubscriber<EffectRemovedEvent>& effectRemoved) {
    _player = player;
    _idleStatUtil = idleStatUtil;
    _equipmentChanged = &equipmentChanged;
    _itemUpgraded = &itemUpgraded;
    _effectAdded = &effectAdded;
    _effectRemoved = &effectRemoved;
}

void FixedParamStatView::Start() {
    if (_equipmentChanged)
        _sub.Add(_equipmentChanged->Subscribe([this](const EquipmentChanged&) { RefreshSkills(); }));
    if (_itemUpgraded)
        _sub.Add(_itemUpgraded->Subscribe([this](const ItemUpgradedEvent&) { RefreshSkills(); }));
    // Held as a Unit to compare with the unit in the effect messages, and captured as it is now: a
    // later Inject does not change whom the handlers watch.
    const Unit* player = _player;
    if (_effectAdded) {
        _sub.Add(_effectAdded->Subscribe([this, player](const EffectAddedEvent& message) {
            // The null check keeps a message without a unit from matching a missing player.
            if (player && message.Unit == player) RefreshValue();
        }));
    }
    if (_effectRemoved) {
        _sub.Add(_effectRemoved->Subscribe([this, player](const EffectRemovedEvent& message) {
            if (player && message.Unit == player) RefreshValue();
        }));
    }
    // Messages only report changes, so the first value has to be drawn here.
    RefreshSkills();
}

void FixedParamStatView::RefreshSkills() {
    // The player's controller holds the skills of the equipped parts; the value follows them.
    RefreshValue();
}

void FixedParamStatView::RefreshValue() {
    const float value = _idleStatUtil ? _idleStatUtil->GetStatValue(_paramType) : 0;
    if (engine::Text* text = _value.Get())
        text->SetText(FormatExtensions::Prettify(value, false, false, value < 10000));
    // For other parameters the alternative icon is left as it was.
    if (_paramType != ParamType::MaxHealth) return;
    const PassiveSkillsController* skills = _player ? _player->PassiveSkillsController() : nullptr;
    // Its type tells TryGetSkill which skill to look for; only the returned bool is used.
    ShieldedHealthPassiveSkill* shielded = nullptr;
    if (engine::SceneObject* icon = _alternativeIcon.Get())
        icon->SetActive(skills && skills->TryGetSkill(shielded));
}

}  // namespace game
