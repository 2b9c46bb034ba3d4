#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/serialization/EnumNames.h"
#include "game/Data/Booster/Abstractions/BoosterEffectData.h"
#include "game/Data/Booster/Abstractions/BoosterEffectInterfaces.h"
#include "game/Data/Booster/ModifyingParameters/ParamType.h"
#include "game/Utils/OptionalValue/Optional.h"

namespace game {

class BaseWeaponCharacteristics;

// Which of the player's weapons a linked value is read for.
enum class ReferredWeapon : std::int32_t { None = 0, WithMaxDamage = 1, WithMaxRange = 2 };
ENGINE_ENUM_NAMES(ReferredWeapon, None, WithMaxDamage, WithMaxRange)

// How one parameter of a summoned ally is taken from the player's parameters.
struct LinkToPlayerParameter {
    // The ally parameter this link answers for.
    game::ParamType ParamType = game::ParamType::MoveSpeed;
    ReferredWeapon PlayerWeapon = ReferredWeapon::None;
    // The player's parameter to read; unset: the ally keeps its own value.
    Optional<game::ParamType> LinkedToParamType;
    float Modificator = 1;
    Optional<float> MinValue;
    // A factor used only where the pet screens show the value.
    Optional<float> AdditionalDisplayModifier;
    // The link applies only while the ally's weapon is this one.
    Optional<DefinitionReference<BaseWeaponCharacteristics>> RequiredWeapon;

    template <class V>
    void Visit(V& v) {
        v("ParamType", ParamType);
        v("PlayerWeapon", PlayerWeapon);
        v("LinkedToParamType", LinkedToParamType);
        v("Modificator", Modificator);
        v("MinValue", MinValue);
        v("AdditionalDisplayModifier", AdditionalDisplayModifier);
        v("RequiredWeapon", RequiredWeapon);
    }
};

// Gives a summoned ally values taken from the player's parameters; for allies only.
class PlayerMirroringParametersBoosterData final : public BoosterEffectData, public IEffectForSummonedAlly {
public:
    static constexpr std::string_view TypeName =
        "Data.Booster.ModifyingParameters.PlayerMirroringParametersBoosterData";

    bool IsForSummonedAlly() const override { return true; }

    std::vector<LinkToPlayerParameter> LinkedToPlayerParameters;

    // The "_FormatDesc" text with the display names of Damage, AttackSpeed, CriticalHitChance and
    // CriticalHitMultiplier joined by ", ", whatever the links.
    std::string GetFormattedInfoForLevel(float level, ILocalizationManager& localization) const override;
    void LinkReferences(IDefinitionsProvider& definitions) override;

    template <class V>
    void Visit(V& v) {
        BoosterEffectData::Visit(v);
        v("LinkedToPlayerParameters", LinkedToPlayerParameters);
    }
};

}  // namespace game
