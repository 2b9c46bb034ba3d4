/*
 * Turns one artifact stat into a row with a name, a value and a rarity colour. NameText and
 * ValueText build the strings from the effect, falling back to simpler data when it is missing or
 * modifies no parameter. SetUpArtifactStatView stores the comparison in `_diff`, then calls
 * SetText, which picks the value's style from it.
 */
#include "game/UI/Artifacts/ArtifactStatView.h"

#include <cmath>
#include <cstdio>

#include "engine/core/Exceptions.h"
#include "engine/scene/SceneObject.h"
#include "engine/serialization/EnumNames.h"
#include "game/Core/App/Localization/Abstractions/ILocalizationManager.h"
#include "game/Data/Booster/Abstractions/BoosterEffectData.h"
#include "game/Data/Booster/ModifyingParameters/ModifyingParametersBoosterData.h"
#include "game/UI/Artifacts/ArtifactRarityColors.h"
#include "game/UI/Framework/TextStyles.h"

namespace game {

std::string ArtifactStatView::ValueText(const EffectToApply& stat) {
    const BoosterEffectData* booster = stat.Effect.Get();
    const ModifyingParametersBoosterData* modifier = booster ? booster->AsParametersModifier() : nullptr;
    // With no parameter modifier there is no value to work out, so the bare stack count is shown,
    // without a sign.
    if (!modifier) return std::to_string(stat.Stacks);
    const float value = modifier->GetValue(static_cast<float>(stat.Stacks));
    char text[32];
    // Rounded to tenths first: 12.34 becomes 12.3 and prints as "+12.3", while 5.04 becomes 5 and
    // prints as "+5".
    const float rounded = std::round(value * 10.0f) / 10.0f;
    // Tenths lie 0.1 apart, so a limit of 0.05 separates whole numbers from the rest despite float
    // error.
    if (std::fabs(rounded - std::round(rounded)) < 0.05f)
        std::snprintf(text, sizeof text, "%s%.0f", rounded >= 0 ? "+" : "", static_cast<double>(rounded));
    else
        std::snprintf(text, sizeof text, "%s%.1f", rounded >= 0 ? "+" : "", static_cast<double>(rounded));
    std::string result = text;
    // The value is not scaled by 100 here: 12.3 becomes "+12.3%".
    if (modifier->AddPctSign()) result += "%";
    return result;
}

std::string ArtifactStatView::NameText(const EffectToApply& stat, ILocalizationManager* localization) {
    const BoosterEffectData* booster = stat.Effect.Get();
    const ModifyingParametersBoosterData* modifier = booster ? booster->AsParametersModifier() : nullptr;
    if (!modifier) return booster ? booster->Id() : std::string();
    std::string name = localization ? modifier->GetDefaultEffectName(*localization)
                                    : "ParamType_" + engine::EnumToString(modifier->parameterType);
    if (modifier->IsForEnemies())
        name += " (" + (localization ? localization->Localize("Faction_Enemy") : std::string("Enemy")) + ")";
    return name;
}

void ArtifactStatView::SetUpArtifactStatView(const EffectToApply* stat, bool active, Diff diff,
                                             RarityType rarityType) {
    if (engine::SceneObject* on = _activeBack.Get()) on->SetActive(active);
    if (engine::SceneObject* off = _inactiveBack.Get()) off->SetActive(!active);
    // A row that is inactive or has no stat keeps its former texts and colour; only the backs were
    // switched.
    if (!active || !stat) return;
    _diff = diff;
    // SetText reads `_diff`, so it must be stored before this call.
    SetText(NameText(*stat, _localization), ValueText(*stat), true);
    // Common gets white here instead of the light grey that ArtifactRarityColors gives it.
    if (engine::Image* icon = _rarityIcon.Get())
        icon->SetColor(rarityType == RarityType::Common ? engine::Color(1, 1, 1, 1)
                                                        : ArtifactRarityColors::Of(rarityType));
}

void ArtifactStatView::SetText(const std::string& paramText, const std::string& value, bool isActive) {
    (void)isActive;
    if (engine::Text* name = _statText.Get()) name->SetText(paramText);
    engine::Text* valueText = _statValue.Get();
    if (!valueText) return;
    switch (_diff) {
        case Diff::Better:
            valueText->SetText(TextStyles::DiffStyle(value));
            return;
        case Diff::Equal:
            valueText->SetText(value);
            return;
        case Diff::Worse:
            valueText->SetText(TextStyles::NegativeStyle(value));
            return;
    }
    // Reached only by a value outside the three cases; the name has already been written by then.
    throw engine::NotImplementedException("No text style for the comparison " +
                                          std::to_string(static_cast<int>(_diff)));
}

}  // namespace game
