/*
 * Turns a parameter record into the description and value texts of a row, and copies such a record
 * into its tree form. ToString gathers the name, weapons and conditions as separate texts, picks a
 * pattern by which lists are filled, and puts the texts into it. The value is formatted on its
 * own. The lists are only read here, which matters because clones share them.
 */
#include "game/Meta/AppliedEffects/ParamModificatorEffectInfo.h"

#include <algorithm>
#include <array>

#include "game/Core/App/Localization/Abstractions/ILocalizationManager.h"
#include "game/Core/App/Localization/LocalizationExtensions.h"
#include "game/Data/Booster/ModifyingParameters/ParamModificatorExtensions.h"
#include "game/Data/Locks/Lock.h"
#include "game/Utils/Extensions/FormatExtensions.h"

namespace game {
namespace {

// The texts joined by ", ", built in one buffer shared by every record (one call at a time).
template <class Items, class Text>
std::string Join(const Items& items, Text&& text) {
    // The text callback must not re-enter the same instantiation of Join, since that would clear
    // the list being built. The result is copied out before the buffer is cleared.
    static std::string builder;
    builder.clear();
    for (const auto& item : items) {
        // Testing the buffer, not the position, means an empty first text brings no leading comma:
        // "" and "A" give "A".
        if (!builder.empty()) builder += ", ";
        builder += text(item);
    }
    std::string joined = builder;
    builder.clear();
    return joined;
}

}  // namespace

std::pair<std::string, std::string> ParamModificatorEffectInfo::ToString(
    ILocalizationManager& localization) const {
    // An override that is set but empty counts as none, so the parameter's own name is used.
    std::string name = OverrideDisplayedParamType && !OverrideDisplayedParamType->empty()
                           ? localization.Localize(*OverrideDisplayedParamType)
                           : LocalizationExtensions::Localize(ParamType, localization);
    if (UnitFaction == Faction::Enemy) {
        const std::string faction = LocalizationExtensions::Localize(Faction::Enemy, localization);
        // No tags and a list containing All both mean every enemy, so the faction stands alone, as
        // in "Name (Enemy)"; otherwise the tags follow it, as in "Name (Enemy - A, B)".
        const bool all = EnemyTags->empty() ||
                         std::find(EnemyTags->begin(), EnemyTags->end(), EnemyTag::All) != EnemyTags->end();
        const std::string tags =
            all ? std::string() : " - " + Join(*EnemyTags, [&](EnemyTag tag) {
                                      return LocalizationExtensions::Localize(tag, localization);
                                  });
        name += " (" + faction + tags + ")";
    }
    const std::string weapons = Join(
        *WeaponTypes, [&](WeaponType type) { return LocalizationExtensions::Localize(type, localization); });
    // A null lock contributes an empty text, where a call through it would be undefined.
    const std::string conditions = Join(*ApplyConditions, [&](const std::shared_ptr<Lock>& lock) {
        return lock ? lock->Localize(localization) : std::string();
    });
    // The pattern depends on whether the lists have entries, not on the joined texts.
    const ParamModificatorFormat format = ParamModificatorExtensions::GetFormatTypeWithNoValue(
        !WeaponTypes->empty(), !ApplyConditions->empty());
    const std::string key = LocalizationExtensions::GetLocalizationKey(format);
    // The order is fixed for the patterns: name, weapons, conditions. All three are passed even
    // when a text is empty.
    const std::array<FormatArg, 3> values{FormatArg(name), FormatArg(weapons), FormatArg(conditions)};
    std::string description =
        LocalizationExtensions::FormatLocalized(key, localization.Localize(key), values);
    // Only the percentage kinds are multiplied: 0.15 becomes 15 with a percent sign. An Abs value
    // of 15 with DisplayAsPct stays 15 and just gains the sign.
    std::string value = FormatExtensions::FixedStyleFloat(IsPercentage() ? Value * 100 : Value);
    value = FormatExtensions::AddPctSign(value, IsPercentage() || DisplayAsPct);
    return {std::move(description), std::move(value)};
}

// Returns null for any record that is not a parameter record, so callers have to check the result.
std::unique_ptr<TreeParamModificatorEffectInfo> TreeParamModificatorEffectInfo::CreateFrom(
    const IAppliedEffectInfo& info) {
    const auto* record = dynamic_cast<const ParamModificatorEffectInfo*>(&info);
    if (!record) return nullptr;
    auto tree = std::make_unique<TreeParamModificatorEffectInfo>();
    // Assigning through the base reference copies the parameter part alone, so Synergy is not
    // taken over even from another tree record. The lists end up shared with the source.
    static_cast<ParamModificatorEffectInfo&>(*tree) = *record;
    // Until a caller sets another icon, the tree row's GetIcon returns false for this record.
    tree->Icon = nullptr;
    tree->Synergy = false;
    return tree;
}

}  // namespace game
