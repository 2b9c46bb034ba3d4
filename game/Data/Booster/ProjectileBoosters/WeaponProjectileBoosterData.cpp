/*
 * Turns the settings of projectile-spawning boosters into description arguments and resolves their
 * references. In the shared base, GetFormattedInfoForLevel asks the virtual GetValueForParameter
 * for each configured entry, so a derived kind can add values without replacing the formatting.
 * The ballistic kind stands apart from that base and always passes the same two arguments.
 */
#include "game/Data/Booster/ProjectileBoosters/WeaponProjectileBoosterData.h"

#include <array>
#include <vector>

#include "engine/core/Exceptions.h"
#include "game/Core/App/Localization/Abstractions/ILocalizationManager.h"
#include "game/Core/App/Localization/LocalizationExtensions.h"

namespace game {

// Takes a fraction, not a percentage: 0.125 becomes "12.5%".
std::string WeaponProjectileBoosterDataBase::AsPct(float v) {
    return StringFormat::Format("{0:0.##}%", {FormatArg(v * 100.0f)});
}

std::string WeaponProjectileBoosterDataBase::GetValueForParameter(ParameterToFormat parameter) const {
    switch (parameter) {
        case ParameterToFormat::ProjectileCount:
            return StringFormat::ToText(FormatArg(ProjectileCount));
        case ParameterToFormat::OverrideProjectileDistance:
            return OverrideProjectileDistance.ToString();
        case ParameterToFormat::OverrideRicochetCount:
            return OverrideRicochetCount.ToString();
        case ParameterToFormat::OverrideRicochetSearchTargetRange:
            return OverrideRicochetSearchTargetRange.ToString();
        case ParameterToFormat::OverrideSpeed:
            return OverrideSpeed.ToString();
        case ParameterToFormat::OverrideAoeRadius:
            return OverrideAoeRadius.ToString();
        case ParameterToFormat::DamageModificator:
            return AsPct(DamageModificator.Value());
        case ParameterToFormat::OverrideAoeDamageModifier:
            return AsPct(OverrideAoeDamageModifier.Value());
        // Chance ends up here too, because the base has no such field; only an override can answer
        // it.
        default:
            throw engine::ArgumentOutOfRangeException("parameterToFormat");
    }
}

std::string WeaponProjectileBoosterDataBase::GetFormattedInfoForLevel(
    float level, ILocalizationManager& localization) const {
    (void)level;
    std::vector<std::string> texts;
    texts.reserve(_parametersToFormat.size());
    // List order decides placeholder order: ProjectileCount 3 followed by an enabled
    // DamageModificator of 0.5 yields "3" for {0} and "50%" for {1}.
    for (ParameterToFormat parameter : _parametersToFormat) texts.push_back(GetValueForParameter(parameter));
    std::vector<FormatArg> values;
    values.reserve(texts.size());
    // The arguments are built only once texts is complete, so no later push_back can move the
    // strings they are made from.
    for (const std::string& text : texts) values.emplace_back(text);
    const std::string key = FormattedInfoLocalizationKey();
    return LocalizationExtensions::FormatLocalized(key, localization.Localize(key), values);
}

void WeaponProjectileBoosterDataBase::LinkReferences(IDefinitionsProvider& definitions) {
    BoosterEffectData::LinkReferences(definitions);
    // Linked without checking Enabled(), unlike a guarded optional reference.
    OverrideTrajectoryData.value.Link(definitions, Id(), "OverrideTrajectoryData");
}

std::string WeaponProjectileWithChanceBoosterData::GetValueForParameter(ParameterToFormat parameter) const {
    // Chance must be caught before the call to the base, which throws for it.
    if (parameter == ParameterToFormat::Chance) return AsPct(Chance);
    return WeaponProjectileBoosterDataBase::GetValueForParameter(parameter);
}

void WeaponProjectileWithChanceBoosterData::LinkReferences(IDefinitionsProvider& definitions) {
    WeaponProjectileBoosterDataBase::LinkReferences(definitions);
    for (auto& group : Weapons) group.Link(definitions, Id(), "Weapons");
}

std::string BallisticProjectileWithChanceBoosterData::GetFormattedInfoForLevel(
    float level, ILocalizationManager& localization) const {
    (void)level;
    // With no damage modifier set, the factor 1 is used and the text shows "100%".
    const std::string damage = WeaponProjectileBoosterDataBase::AsPct(DamageModificator.Or(1.0f));
    const std::array<FormatArg, 2> values{FormatArg(ProjectileCount), FormatArg(damage)};
    const std::string key = FormattedInfoLocalizationKey();
    return LocalizationExtensions::FormatLocalized(key, localization.Localize(key), values);
}

}  // namespace game
