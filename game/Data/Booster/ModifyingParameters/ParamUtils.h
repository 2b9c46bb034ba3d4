#pragma once

#include <string>
#include <typeinfo>

#include "game/Data/Booster/ModifyingParameters/ModificatorType.h"
#include "game/Data/Booster/ModifyingParameters/ParamType.h"

namespace game {

// How parameters and modifiers are shown.
class ParamUtils {
public:
    // A short English name ("HP", "Crit Chance" ...), else the member's name. Throws
    // ArgumentOutOfRangeException naming "p" for a value outside the enumeration.
    static std::string ToPrettyStr(ParamType p);
    // Every kind but Abs is a percentage.
    static bool IsPct(ModificatorType m) { return m != ModificatorType::Abs; }
    // The factor that turns a stored fraction into the percent shown: 1 for Abs, else 100.
    static float GetValueModifier(ModificatorType m) { return IsPct(m) ? 100.0f : 1.0f; }
    // Only the critical chance is shown as a percent.
    static bool DisplayAsPct(ParamType p) { return p == ParamType::CriticalHitChance; }
    // For a stat of a part of that configuration type: MaxHealth in percent except on a body part,
    // Damage in percent except on a weapon part, nothing else in percent.
    static bool DisplayAsPct(ParamType p, const std::type_info& partConfigType);
    template <class TPartConfig>
    static bool DisplayAsPct(ParamType p) {
        return DisplayAsPct(p, typeid(TPartConfig));
    }
};

}  // namespace game
