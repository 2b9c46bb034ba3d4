/*
 * Drops an ally's cached parameters whenever the player's modifiers report a change. The
 * subscription made in the constructor captures this and runs until Dispose ends it.
 */
#include "game/Battle/Enemies/AllyParameters.h"

#include "game/Battle/Units/Parameters/IParamsModifier.h"

namespace game {

AllyParameters::AllyParameters(const UnitCharacteristics& characteristics,
                               const BaseWeaponCharacteristics* mainWeapon, IParamsModifier& paramsModifier,
                               IParamsModifier& playerParamsModifier)
    : UnitParameters(characteristics, mainWeapon, paramsModifier) {
    _playerSubscription = playerParamsModifier.OnParamAffected().Subscribe(
        [this](ParamType type) { OnPlayerParamAffected(type); });
}

void AllyParameters::Dispose() {
    UnitParameters::Dispose();
    _playerSubscription.Dispose();
}

void AllyParameters::OnPlayerParamAffected(ParamType type) {
    RemoveFromCache(type);
    // Damage goes too: a change of CriticalHitChance drops both entries, while a change of Damage
    // drops just its own.
    if (type == ParamType::AttackSpeed || type == ParamType::CriticalHitChance ||
        type == ParamType::CriticalHitMultiplier)
        RemoveFromCache(ParamType::Damage);
}

}  // namespace game
