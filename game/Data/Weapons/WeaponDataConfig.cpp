/*
 * Answers questions about a weapon's grades from its list of grade settings: its power at a level,
 * whether a grade exists to merge to, and the text that compares two grades. Power and text share
 * one lookup that throws on a missing grade, while the merge check scans the list itself and
 * returns false. The text sums each grade's per-level boosters into a table and pairs the two
 * tables by parameter and modificator type. LinkReferences links the booster references that those
 * sums read.
 */
#include "game/Data/Weapons/WeaponDataConfig.h"

#include <algorithm>
#include <utility>

#include "engine/core/Exceptions.h"
#include "engine/core/Log.h"
#include "engine/serialization/EnumNames.h"
#include "game/Data/Booster/Abstractions/BoosterEffectData.h"
#include "game/Data/Booster/ModifyingParameters/ParamModificatorBoosterData.h"
#include "game/Data/Booster/ModifyingParameters/ParamUtils.h"
#include "game/Data/Weapons/BaseWeaponCharacteristics.h"
#include "game/Utils/Formatting/StringFormat.h"

namespace game {

namespace {

using BonusKey = std::pair<ParamType, ModificatorType>;
// Insertion order matters for the text, so a small vector instead of a map.
using BonusTable = std::vector<std::pair<BonusKey, float>>;

// Adds value × (startPerLevelStacksCount + lvl) of each booster to the entry of its key. With
// start 1 and lvl 3 there are 4 stacks, so boosters of 0.05 and 0.02 on one key give 0.2 + 0.08 =
// 0.28.
void AddBonuses(const WeaponDataConfig::GradeSettings& settings, std::int32_t lvl, BonusTable& table) {
    const float stacks = static_cast<float>(settings.startPerLevelStacksCount + lvl);
    for (const auto& reference : settings.perLevelStackableBoosters) {
        const auto* booster = dynamic_cast<const ParamModificatorBoosterData*>(reference.Get());
        // Other kinds of boosters have no parameter to sum; a null pointer fails the cast too.
        if (!booster) continue;
        const BonusKey key{booster->parameterType, booster->modificationType};
        auto found =
            std::find_if(table.begin(), table.end(), [&](const auto& entry) { return entry.first == key; });
        if (found == table.end()) {
            table.push_back({key, 0.0f});
            // push_back may move the entries and invalidates the end iterator, so the new entry is
            // looked up again.
            found = table.end() - 1;
        }
        found->second += booster->value * stacks;
    }
}

}  // namespace

const WeaponTagSet& WeaponDataConfig::WeaponTags() const {
    // The set is built on the first call and kept, so later changes to weaponTags don't reach it.
    if (!_weaponTagsBuilt) {
        _weaponTagsHashSet = WeaponTagSet(weaponTags.begin(), weaponTags.end());
        _weaponTagsBuilt = true;
    }
    return _weaponTagsHashSet;
}

const WeaponDataConfig::GradeSettings& WeaponDataConfig::GetSettingsForGrade(Grade grade) const {
    for (const GradeSettings& settings : perGradeSettings) {
        if (settings.grade == grade) return settings;
    }
    throw engine::KeyNotFoundException(
        StringFormat::Format("Not found settings for grade {0}", {engine::EnumToString(grade)}));
}

std::int32_t WeaponDataConfig::GetPowerForLevel(std::int32_t level, Grade grade) const {
    // With basePower 10 and powerPerLevel 3, level 5 gives 10 + 5 × 3 = 25.
    const GradeSettings& settings = GetSettingsForGrade(grade);
    return settings.basePower + level * settings.powerPerLevel;
}

bool WeaponDataConfig::CanMergeTo(Grade grade) const {
    engine::Log::Info(StringFormat::Format("{0} check", {engine::EnumToString(grade)}));
    for (const GradeSettings& settings : perGradeSettings) {
        if (settings.grade == grade) return true;
    }
    return false;
}

std::string WeaponDataConfig::GetGradeInfoString(Grade grade, std::int32_t lvl) const {
    // The grade before is the one numbered one lower; if it has no settings, this throws before
    // any text is made.
    const GradeSettings& previousSettings =
        GetSettingsForGrade(static_cast<Grade>(static_cast<std::int32_t>(grade) - 1));
    const GradeSettings& currentSettings = GetSettingsForGrade(grade);
    BonusTable previous;
    BonusTable current;
    AddBonuses(previousSettings, lvl, previous);
    AddBonuses(currentSettings, lvl, current);
    std::string text;
    // Lines follow the booster order of the lower grade, and a bonus that only one of the grades
    // has gets no line.
    for (const auto& [key, previousValue] : previous) {
        if (key.first == ParamType::AWBWeaponDamageMultiplier) continue;
        const auto found = std::find_if(current.begin(), current.end(),
                                        [&wanted = key](const auto& entry) { return entry.first == wanted; });
        if (found == current.end()) continue;
        float before = previousValue;
        float after = found->second;
        std::string_view suffix;
        // Percentages are stored as fractions: 0.28 is shown as 28%.
        if (key.second == ModificatorType::Pct) {
            before *= 100;
            after *= 100;
            suffix = "%";
        }
        text += StringFormat::Format("{0} +{1:#.##}{2}  \u27A8 <color=#5BD252FF>+{3:#.##}{4}</color>",
                                     {ParamUtils::ToPrettyStr(key.first), before, suffix, after, suffix});
        text += '\n';
    }
    if (!currentSettings.description.empty()) {
        text += currentSettings.description;
        text += '\n';
    }
    return text;
}

void WeaponDataConfig::LinkReferences(IDefinitionsProvider& definitions) {
    weaponCharacteristics.Link(definitions, Id(), "weaponCharacteristics");
    for (GradeSettings& settings : perGradeSettings) {
        for (auto& booster : settings.mainBoosters) booster.Link(definitions, Id(), "mainBoosters");
        for (auto& booster : settings.perLevelStackableBoosters)
            booster.Link(definitions, Id(), "perLevelStackableBoosters");
    }
}

}  // namespace game
