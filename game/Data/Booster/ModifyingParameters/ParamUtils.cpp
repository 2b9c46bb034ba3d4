/*
 * Gives parameters short English names and decides which stats of a part are shown as percentages.
 * These names are fixed in code and do not pass through localization.
 */
#include "game/Data/Booster/ModifyingParameters/ParamUtils.h"

#include "engine/core/Exceptions.h"
#include "game/Data/Idle/Parts/PartDataConfig.h"

namespace game {

std::string ParamUtils::ToPrettyStr(ParamType p) {
    switch (p) {
        case ParamType::MaxHealth:
            return "HP";
        case ParamType::AttackSpeed:
            return "Speed Modifier";
        case ParamType::Damage:
            return "Damage";
        case ParamType::CriticalHitChance:
            return "Crit Chance";
        case ParamType::CriticalHitMultiplier:
            return "Crit Multiplier";
        case ParamType::AttackDistance:
            return "Range";
        case ParamType::ExperienceModifier:
            return "Exp per Enemy";
        case ParamType::HealthChangeCount:
            return "HP Regen";
        case ParamType::CoinModifier:
            return "Coins per Enemy";
        case ParamType::ExperienceModifierPerWave:
            return "Exp per Wave";
        case ParamType::CoinModifierPerWave:
            return "Coins per Wave";
        case ParamType::DamagePerDistance:
            return "Damage per Range";
        // Undefined values land here as well as declared members without a short name, so the
        // range check below has to tell them apart.
        default:
            break;
    }
    // Must precede EnumToString, so that only declared members reach it: 52 passes, while 53 or -1
    // throws.
    if (!IsDefined(p)) {
        throw engine::ArgumentOutOfRangeException(
            "Specified argument was out of the range of valid values. (Parameter 'p') Actual value was " +
            std::to_string(static_cast<int>(p)) + ".");
    }
    return std::string(engine::EnumToString(p));
}

bool ParamUtils::DisplayAsPct(ParamType p, const std::type_info& partConfigType) {
    // The type comparison is exact: a configuration class derived from BodyPartDataConfig would
    // count as a different type and show MaxHealth in percent.
    if (p == ParamType::MaxHealth) return partConfigType != typeid(BodyPartDataConfig);
    if (p == ParamType::Damage) return partConfigType != typeid(WeaponPartDataConfig);
    return false;
}

}  // namespace game
