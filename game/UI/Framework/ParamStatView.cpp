/*
 * Fills one stat line from an effect. Both SetUp overloads take the effect's parameter modifier,
 * build a label and a value, and pass them to the virtual SetText, which decides how the two are
 * joined. ValueText goes through the same modifier lookup, so it can be used without a view and
 * gives an empty string where SetUp would change nothing.
 */
#include "game/UI/Framework/ParamStatView.h"

#include "engine/serialization/EnumNames.h"
#include "game/Core/App/Localization/Abstractions/ILocalizationManager.h"
#include "game/Data/Booster/Abstractions/BoosterEffectData.h"
#include "game/Data/Booster/ModifyingParameters/ModifyingParametersBoosterData.h"
#include "game/Data/Idle/IdleParamsConfig.h"
#include "game/Data/Idle/Rarity/EffectToApply.h"
#include "game/UI/Framework/TextStyles.h"
#include "game/Utils/Extensions/FormatExtensions.h"
#include "game/Utils/Formatting/NumberFormatter.h"

namespace game {
namespace {

// Null covers two cases at once: an effect reference that yields nothing and a booster that is no
// parameter modifier. Callers need just one check.
const ModifyingParametersBoosterData* ModifierOf(const EffectToApply& stat) {
    const BoosterEffectData* booster = stat.Effect.Get();
    return booster ? booster->AsParametersModifier() : nullptr;
}

}  // namespace

std::string ParamStatView::ValueText(const EffectToApply& stat) {
    const ModifyingParametersBoosterData* modifier = ModifierOf(stat);
    if (!modifier) return std::string();
    // The format has one section for positive and one for negative values, so the sign is part of
    // the text: 12.5 gives "+12.5", or "+12.5%" once the percent sign is added.
    std::string text =
        NumberFormatter::Format(modifier->GetValue(static_cast<float>(stat.Stacks)), "+0.##;-0.##");
    if (modifier->AddPctSign()) text += '%';
    return text;
}

void ParamStatView::SetUp(const EffectToApply& stat, bool active) {
    const ModifyingParametersBoosterData* modifier = ModifierOf(stat);
    if (!modifier) return;
    const engine::Color color = active ? _activeColor : _inactiveColor;
    if (engine::Image* icon = _statIcon.Get()) {
        const StatParamConfig* entry =
            _paramConfig ? _paramConfig->FindStat(modifier->parameterType) : nullptr;
        if (entry && entry->SmallIcon) icon->SetSprite(entry->SmallIcon);
        // A parameter without a small icon shows none rather than a blank square.
        icon->GetObject().SetActive(static_cast<bool>(icon->GetSprite()));
        icon->SetColor(color);
    }
    // Without a localization manager the label falls back to a key-like name built from the enum,
    // so the line still says which parameter it shows.
    std::string label = _localization ? modifier->GetDefaultEffectName(*_localization)
                                      : "ParamType_" + engine::EnumToString(modifier->parameterType);
    if (modifier->IsForEnemies())
        label +=
            " (" + (_localization ? _localization->Localize("Faction_Enemy") : std::string("Enemy")) + ")";
    SetText(label, ValueText(stat), active);
    if (engine::SceneObject* on = _bgActive.Get()) on->SetActive(active);
    if (engine::SceneObject* off = _bgInactive.Get()) off->SetActive(!active);
    if (engine::Text* text = _statText.Get()) text->SetColor(color);
}

void ParamStatView::SetUp(const EffectToApply& stat, bool active, int orderNumber) {
    // An early return in the other overload ends only that call, so the order number below is
    // written even for an effect that modifies no parameter.
    SetUp(stat, active);
    if (engine::Text* number = _orderNumberText.Get()) {
        number->SetText(FormatExtensions::Prettify(static_cast<std::int32_t>(orderNumber)));
        number->SetColor(active ? _orderNumberActiveColor : _orderNumberInactiveColor);
    }
}

void ParamStatView::SetText(const std::string& paramText, const std::string& value, bool isActive) {
    engine::Text* text = _statText.Get();
    if (!text) return;
    // Only the value gets the accent style, never the name: "+12%" and "Damage" join as "+12%
    // Damage", or stay "+12%" when _valueOnly is set.
    const std::string shown = isActive ? TextStyles::AccentStyle(FormatArg(std::string_view(value))) : value;
    text->SetText(_valueOnly ? shown : shown + " " + paramText);
}

// SetUp switches the two backgrounds on and off without colouring them, so the colours given here
// last through later SetUp calls.
void ParamStatView::RecolorBackground(const engine::Color& inactive, const engine::Color& active) {
    if (engine::SceneObject* off = _bgInactive.Get())
        if (auto* image = off->GetComponent<engine::Image>()) image->SetColor(inactive);
    if (engine::SceneObject* on = _bgActive.Get())
        if (auto* image = on->GetComponent<engine::Image>()) image->SetColor(active);
}

}  // namespace game
