#pragma once

#include <memory>
#include <string_view>

#include "game/Data/Booster/ModifyingParameters/ModifyParametersOfEquipmentBoosterData.h"
#include "game/Data/Weapons/ProjectileRicochetType.h"
#include "game/Data/Weapons/RangeWeaponAttackType.h"

namespace game {

// The value an override booster puts in place of a parameter: one kind per parameter type.
struct OverrideParameterValue {
    static constexpr std::string_view TypeName = "Data.Booster.ModifyingParameters.OverrideParameterValue";
    virtual ~OverrideParameterValue() = default;
    template <class V>
    void Visit(V&) {}
};

// A kind whose value reads as a T.
template <class T>
struct IModifiableParameter : OverrideParameterValue {
    T Value{};
    template <class V>
    void Visit(V& v) {
        v("Value", Value);
    }
};

struct FloatParameter final : IModifiableParameter<float> {
    static constexpr std::string_view TypeName = "Data.Booster.ModifyingParameters.FloatParameter";
};
struct BoolParameter final : IModifiableParameter<bool> {
    static constexpr std::string_view TypeName = "Data.Booster.ModifyingParameters.BoolParameter";
};
struct ProjectileRicochetParameter final : IModifiableParameter<ProjectileRicochetType> {
    static constexpr std::string_view TypeName =
        "Data.Booster.ModifyingParameters.ProjectileRicochetParameter";
};
struct RangeWeaponAttackTypeParameter final : IModifiableParameter<RangeWeaponAttackType> {
    static constexpr std::string_view TypeName =
        "Data.Booster.ModifyingParameters.RangeWeaponAttackTypeParameter";
};
// The spawn chance of one projectile booster.
struct BoosterWithChanceParameter final : IModifiableParameter<float> {
    static constexpr std::string_view TypeName =
        "Data.Booster.ModifyingParameters.BoosterWithChanceParameter";
    DefinitionReference<BoosterEffectData> Projectile;
    template <class V>
    void Visit(V& v) {
        v("Projectile", Projectile);
        IModifiableParameter<float>::Visit(v);
    }
};

// Replaces a parameter's value outright (a number, a flag or an enumeration) for the weapons it touches.
class OverrideParameterBoosterData final : public ModifyParametersOfEquipmentBoosterData {
public:
    static constexpr std::string_view TypeName =
        "Data.Booster.ModifyingParameters.OverrideParameterBoosterData";

    std::unique_ptr<OverrideParameterValue> Parameter;

    // The float value when the parameter is a number, else `value`.
    float GetValue() const override;
    using ModifyParametersOfEquipmentBoosterData::GetValue;
    bool ShowBaseValue() const override { return false; }
    // The "_FormatDesc" text with GetValue(); the level is not used.
    std::string GetFormattedInfoForLevel(float level, ILocalizationManager& localization) const override;
    // A fresh zero value of the kind `type` needs (what the configuration tools put in on a change).
    static std::unique_ptr<OverrideParameterValue> ParameterFor(ParamType type);

    void LinkReferences(IDefinitionsProvider& definitions) override;

    // The tags mark the kinds in the binary form: never renumber them.
    static void RegisterSubtypes();

    template <class V>
    void Visit(V& v) {
        ModifyParametersOfEquipmentBoosterData::Visit(v);
        v("Parameter", Parameter);
    }
};

}  // namespace game
