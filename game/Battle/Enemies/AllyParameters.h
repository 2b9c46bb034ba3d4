#pragma once

#include "game/Battle/Units/Parameters/UnitParameters.h"

namespace game {

// The parameters of a unit of the allies' faction (a pet, a turret): it also drops its cached values
// when the player's modifiers change, since its own values may mirror the player's.
class AllyParameters final : public UnitParameters {
public:
    AllyParameters(const UnitCharacteristics& characteristics, const BaseWeaponCharacteristics* mainWeapon,
                   IParamsModifier& paramsModifier, IParamsModifier& playerParamsModifier);

    void Dispose() override;

private:
    // The player's summed damage depends on these, and an ally's damage may mirror it.
    void OnPlayerParamAffected(ParamType type);

    Event<ParamType>::Subscription _playerSubscription;
};

}  // namespace game
