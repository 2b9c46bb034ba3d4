/*
 * Resolves the texts of an effect: a text found under a key made from the id wins, and otherwise a
 * virtual method supplies one, which at this level is an empty string. Lists of effects go through
 * the same lookup for each entry, so every listed definition words its own part.
 */
#include "game/Data/Booster/Abstractions/BoosterEffectData.h"

#include "game/Core/App/Localization/Abstractions/ILocalizationManager.h"
#include "game/Data/Idle/Rarity/EffectToApply.h"

namespace game {

std::string BoosterEffectData::GetDefaultEffectName(ILocalizationManager&) const {
    return {};
}

std::string BoosterEffectData::GetFormattedInfoForLevel(float, ILocalizationManager&) const {
    return {};
}

std::string BoosterEffectData::GetLocalizedEffectName(ILocalizationManager& localization) const {
    std::string text;
    if (localization.TryLocalize(EffectNameLocalizationKey(), text)) return text;
    return GetDefaultEffectName(localization);
}

std::string BoosterEffectData::GetLocalizedInfoForLevel(float level,
                                                        ILocalizationManager& localization) const {
    std::string text;
    if (localization.TryLocalize(AltInfoLocalizationKey(), text)) return text;
    return GetFormattedInfoForLevel(level, localization);
}

std::string BoosterEffectData::LocalizeConditions(ILocalizationManager& localization,
                                                  std::string* builder) const {
    std::string local;
    // With a builder, text is the caller's own string, so whatever it already holds ends up at the
    // front of the result.
    std::string& text = builder ? *builder : local;
    for (std::size_t i = 0; i < applyConditions.size(); ++i) {
        if (i > 0) text += ", ";
        if (const Lock* lock = applyConditions[i].get()) text += localization.Localize(*lock).second;
    }
    std::string built = std::move(text);
    // A moved-from string has an unspecified value; the clear is what hands the builder back
    // empty.
    text.clear();
    return built;
}

std::string BoosterEffectData::DescribeEffects(const std::vector<EffectToApply>& effects, float level,
                                               ILocalizationManager& localization) {
    std::string text;
    for (const EffectToApply& entry : effects) {
        const BoosterEffectData* effect = entry.Effect.Get();
        if (!effect) continue;
        if (!text.empty()) text += ", ";
        // An entry of 3 stacks at level 2 is described as level 6.
        text += effect->GetLocalizedInfoForLevel(static_cast<float>(entry.Stacks) * level, localization);
    }
    return text;
}

}  // namespace game
