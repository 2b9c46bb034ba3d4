/*
 * Supplies the replacement value for a parameter and maps parameter types to the kind of value
 * that can hold it. The kind is chosen at run time through the polymorphic Parameter, so reading
 * and linking test its dynamic type, and RegisterSubtypes gives each concrete kind a tag for
 * serialization. A null Parameter is tolerated: the casts then yield null.
 */
#include "game/Data/Booster/ModifyingParameters/OverrideParameterBoosterData.h"

#include <array>

#include "engine/serialization/Subtypes.h"
#include "game/Core/App/Localization/Abstractions/ILocalizationManager.h"
#include "game/Core/App/Localization/LocalizationExtensions.h"

namespace game {

float OverrideParameterBoosterData::GetValue() const {
    // Matches FloatParameter exactly, not every float-valued kind: BoosterWithChanceParameter
    // derives from IModifiableParameter<float> but still falls through to `value`.
    if (const auto* number = dynamic_cast<const FloatParameter*>(Parameter.get())) return number->Value;
    return value;
}

std::string OverrideParameterBoosterData::GetFormattedInfoForLevel(float,
                                                                   ILocalizationManager& localization) const {
    const std::string key = FormattedInfoLocalizationKey();
    const std::array<FormatArg, 1> values{FormatArg(GetValue())};
    return LocalizationExtensions::FormatLocalized(key, localization.Localize(key), values);
}

std::unique_ptr<OverrideParameterValue> OverrideParameterBoosterData::ParameterFor(ParamType type) {
    switch (type) {
        case ParamType::ProjectileRicochetType:
            return std::make_unique<ProjectileRicochetParameter>();
        case ParamType::ProjectileReturnToOwner:
            return std::make_unique<BoolParameter>();
        case ParamType::ProjectileSpawnChance:
            return std::make_unique<BoosterWithChanceParameter>();
        case ParamType::RangeWeaponAttackType:
            return std::make_unique<RangeWeaponAttackTypeParameter>();
        // Any type without a case of its own gets a number, so a new flag or enumeration parameter
        // needs a case here.
        default:
            return std::make_unique<FloatParameter>();
    }
}

void OverrideParameterBoosterData::LinkReferences(IDefinitionsProvider& definitions) {
    ModifyParametersOfEquipmentBoosterData::LinkReferences(definitions);
    // BoosterWithChanceParameter is the one kind holding a definition reference; the booster's own
    // Id() is passed along with the field path.
    if (auto* chance = dynamic_cast<BoosterWithChanceParameter*>(Parameter.get()))
        chance->Projectile.Link(definitions, Id(), "Parameter.Projectile");
}

void OverrideParameterBoosterData::RegisterSubtypes() {
    // A new kind needs its own unused tag in this list.
    engine::RegisterUnionTag<OverrideParameterValue, FloatParameter>(0);
    engine::RegisterUnionTag<OverrideParameterValue, BoolParameter>(1);
    engine::RegisterUnionTag<OverrideParameterValue, ProjectileRicochetParameter>(2);
    engine::RegisterUnionTag<OverrideParameterValue, RangeWeaponAttackTypeParameter>(3);
    engine::RegisterUnionTag<OverrideParameterValue, BoosterWithChanceParameter>(4);
}

}  // namespace game
