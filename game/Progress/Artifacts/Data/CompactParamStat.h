#pragma once

#include <optional>
#include <string>

#include "game/Data/Booster/ModifyingParameters/ModificatorType.h"
#include "game/Data/Booster/ModifyingParameters/ParamType.h"
#include "game/Data/Units/Faction.h"

namespace game {

class ILocalizationManager;
class ModifyingParametersBoosterData;

// Which stat an effect changes, whatever its size: the parameter, the side it is aimed at, the
// modifier kind, the display-name override and the sign. The auto-roll filter stores its choices as
// these; two are equal when all five fields are (the override by its text).
class CompactParamStat {
public:
    CompactParamStat() = default;
    CompactParamStat(game::ParamType paramType, Faction fraction, game::ModificatorType modificatorType,
                     bool negative, std::optional<std::string> overrideDisplayedParamType)
        : ParamType(paramType),
          Fraction(fraction),
          ModificatorType(modificatorType),
          OverrideDisplayedParamType(std::move(overrideDisplayedParamType)),
          Negative(negative) {}
    // The stat of a parameter booster: Enemy when it is aimed at enemies, else Player; its override
    // only when switched on.
    static CompactParamStat From(const ModifyingParametersBoosterData& booster);

    game::ParamType ParamType = game::ParamType::MoveSpeed;
    Faction Fraction = Faction::Player;
    game::ModificatorType ModificatorType = game::ModificatorType::Abs;
    std::optional<std::string> OverrideDisplayedParamType;
    bool Negative = false;

    // "- " when negative, the localized override or parameter name, the sign text and, for an
    // enemy stat, " (" + the localized faction + ")".
    std::string ToString(ILocalizationManager& localization) const;
    // The override or "ParamType_" + the parameter's name, the sign text and, unless the side is the
    // player's, " (" + the faction's name + ")". Not localized.
    std::string ToShortString() const;
    // "+" for Abs, "-" for InversePlus, "%" for the percentage kinds.
    static const char* SignText(game::ModificatorType type);

    friend bool operator==(const CompactParamStat&, const CompactParamStat&) = default;

    template <class V>
    void Visit(V& v) {
        v("ParamType", ParamType);
        v("Fraction", Fraction);
        v("ModificatorType", ModificatorType);
        v("OverrideDisplayedParamType", OverrideDisplayedParamType);
        v("Negative", Negative);
    }
};

}  // namespace game
