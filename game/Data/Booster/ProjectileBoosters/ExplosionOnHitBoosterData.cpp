/*
 * Produces the texts for an explosion effect and resolves its impulse settings and weapon
 * references.
 */
#include "game/Data/Booster/ProjectileBoosters/ExplosionOnHitBoosterData.h"

#include <array>

#include "game/Core/App/Localization/Abstractions/ILocalizationManager.h"
#include "game/Core/App/Localization/LocalizationExtensions.h"

namespace game {

std::string ExplosionOnHitBoosterData::GetDefaultEffectName(ILocalizationManager& localization) const {
    return localization.Localize(DefaultNameKey);
}

std::string ExplosionOnHitBoosterData::GetFormattedInfoForLevel(float level,
                                                                ILocalizationManager& localization) const {
    std::string key = FormattedInfoLocalizationKey();
    std::string text;
    // The effect's own text wins. On a miss the key is replaced along with the text, so
    // FormatLocalized receives a matching pair.
    if (!localization.TryLocalize(key, text)) {
        key = std::string(DefaultInfoKey);
        text = localization.Localize(key);
    }
    // A DamageModifier of 0.25 at level 2 gives 0.5, shown as "50%".
    const std::string value = StringFormat::Format("{0:0.##}%", {FormatArg(DamageModifier * level * 100.0f)});
    const std::array<FormatArg, 1> values{FormatArg(value)};
    return LocalizationExtensions::FormatLocalized(key, text, values);
}

void ExplosionOnHitBoosterData::LinkReferences(IDefinitionsProvider& definitions) {
    BoosterEffectData::LinkReferences(definitions);
    ImpulseSettings.Link(definitions, Id(), "ImpulseSettings");
    // The list is walked without checking Enabled(); it is empty by default, and then the loop
    // does nothing.
    for (auto& weapon : FixedWeapons.value) weapon.Link(definitions, Id(), "FixedWeapons");
}

}  // namespace game
