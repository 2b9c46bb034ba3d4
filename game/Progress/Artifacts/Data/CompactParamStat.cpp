/*
 * Reduces a parameter booster to the stat it changes and turns that stat into text, either
 * localized or as raw keys. Of the booster's value only the sign survives, so boosters of -5 and
 * -10 with otherwise equal fields give equal stats.
 */
#include "game/Progress/Artifacts/Data/CompactParamStat.h"

#include "engine/serialization/EnumNames.h"
#include "game/Core/App/Localization/Abstractions/ILocalizationManager.h"
#include "game/Data/Booster/ModifyingParameters/ModifyingParametersBoosterData.h"

namespace game {

CompactParamStat CompactParamStat::From(const ModifyingParametersBoosterData& booster) {
    std::optional<std::string> override;
    // Switched off leaves nullopt, which operator== tells apart from an override that is on but
    // empty.
    if (booster.OverrideDisplayParamType.Enabled()) override = booster.OverrideDisplayParamType.Value();
    return CompactParamStat(booster.parameterType, booster.IsForEnemies() ? Faction::Enemy : Faction::Player,
                            booster.modificationType, booster.value < 0, std::move(override));
}

const char* CompactParamStat::SignText(game::ModificatorType type) {
    switch (type) {
        case game::ModificatorType::Abs:
            return "+";
        case game::ModificatorType::InversePlus:
            return "-";
        case game::ModificatorType::Pct:
        case game::ModificatorType::PctStack:
            return "%";
    }
    // A kind without a case above is shown with no sign text.
    return "";
}

std::string CompactParamStat::ToString(ILocalizationManager& localization) const {
    // A negative Pct stat aimed at enemies reads "- ", the name, "%" and then the faction in
    // brackets.
    std::string text = Negative ? "- " : "";
    // An empty override falls back to the parameter's own key.
    if (OverrideDisplayedParamType && !OverrideDisplayedParamType->empty())
        text += localization.Localize(*OverrideDisplayedParamType);
    else
        text += localization.Localize("ParamType_" + engine::EnumToString(ParamType));
    text += SignText(ModificatorType);
    if (Fraction == Faction::Enemy)
        text += " (" + localization.Localize("Faction_" + engine::EnumToString(Fraction)) + ")";
    return text;
}

std::string CompactParamStat::ToShortString() const {
    std::string text = OverrideDisplayedParamType ? *OverrideDisplayedParamType
                                                  : "ParamType_" + engine::EnumToString(ParamType);
    text += SignText(ModificatorType);
    if (Fraction != Faction::Player) text += " (" + engine::EnumToString(Fraction) + ")";
    return text;
}

}  // namespace game
