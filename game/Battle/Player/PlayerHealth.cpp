/*
 * Turns a MaxHealth effect added to one player into a higher maximum plus a heal. The subscription
 * made in the constructor lets through only events whose unit is this player; the handler then has
 * PlayerParameters measure the gain, stores the new maximum and heals.
 */
#include "game/Battle/Player/PlayerHealth.h"

#include "game/Battle/Player/PlayerBase.h"
#include "game/Battle/Player/PlayerParameters.h"
#include "game/Battle/Units/Parameters/BoosterEffect.h"
#include "game/Data/Booster/ModifyingParameters/ParamModificatorBoosterData.h"

namespace game {

PlayerHealth::PlayerHealth(PlayerBase& player, float currentValue, IAnimatorForHealth* animator,
                           ISoundPlayerForHealth* soundPlayer, IEffectPlayerForHealth* effectPlayer,
                           engine::ISubscriber<EffectAddedEvent>& effectAdded)
    : Health(player, currentValue, animator, soundPlayer, effectPlayer), _player(player) {
    _subscription = effectAdded.Subscribe([this](const EffectAddedEvent& e) { OnEffectAdded(e); },
                                          [this](const EffectAddedEvent& e) { return e.Unit == &_player; });
}

bool PlayerHealth::IsAppliedToHealth(const BoosterEffect& effect) const {
    const auto* definition = dynamic_cast<const ParamModificatorBoosterData*>(&effect.Data());
    return definition && definition->parameterType == ParamType::MaxHealth;
}

void PlayerHealth::OnEffectAdded(const EffectAddedEvent& e) {
    if (!e.BoosterEffect || !IsAppliedToHealth(*e.BoosterEffect)) return;
    const auto* definition = static_cast<const ParamModificatorBoosterData*>(&e.BoosterEffect->Data());
    // Stays 0 when the parameters are not PlayerParameters; the maximum is still refreshed below.
    float increase = 0;
    if (auto* parameters = dynamic_cast<PlayerParameters*>(&Parameters()))
        increase = parameters->GetMaxHealthIncrease(definition, e.StackCount);
    // Stored before the heal, so that a gain of 20 can take 100 of 100 to 120 of 120.
    SetStoredMaxValue(Parameters().MaxHealth());
    OnMaxHealthChanged();
    SetHeal(increase, true);
}

void PlayerHealth::Dispose() {
    // The handler captures `this`, so it is detached before the base is disposed.
    _subscription.Dispose();
    Health::Dispose();
}

}  // namespace game
