/*
 * Turns booster definitions into display records and reduces a list of records to the rows worth
 * showing. GetEffectInfo copies one definition into a new record, with its value scaled by the
 * stacks. BreakDown splits records by enemy tag and weapon, merges equal pieces, drops locked ones
 * and sorts the rest. Splitting has to come before merging, so that one piece of a broad record
 * can join a narrow record. Sums are written to clones, so the values of the input records stay as
 * they were.
 */
#include "game/Meta/AppliedEffects/AppliedEffectsExtension.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "engine/core/Exceptions.h"
#include "engine/serialization/EnumNames.h"
#include "game/Data/Booster/ModifyingParameters/ParamModificatorBoosterData.h"
#include "game/Data/Idle/Rarity/EffectToApply.h"
#include "game/Meta/AppliedEffects/ParamModificatorEffectInfo.h"
#include "game/Meta/AppliedEffects/ParamModificatorEffectInfoComparer.h"
#include "game/Progress/Economy/Locks/ILocksResolver.h"

namespace game {
namespace {

// An empty string counts as blank, since all_of holds for an empty range. The unsigned char
// parameter matters: passing a negative char value to isspace is undefined.
bool IsBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

// Clone shares its lists with the source, so a narrowed list is a new one-element vector put in
// place of the shared one; writing through the pointer would change the source as well. A null tag
// or weapon leaves that list shared.
std::unique_ptr<ParamModificatorEffectInfo> CloneWith(const ParamModificatorEffectInfo& record,
                                                      const EnemyTag* tag, const WeaponType* weapon) {
    std::unique_ptr<ParamModificatorEffectInfo> copy = record.Clone();
    if (tag) copy->EnemyTags = std::make_shared<std::vector<EnemyTag>>(1, *tag);
    if (weapon) copy->WeaponTypes = std::make_shared<std::vector<WeaponType>>(1, *weapon);
    return copy;
}

// Appends one clone per combination, each with the full Value: an enemy record with 2 tags and 3
// weapons gives 6 records. An empty list means no restriction, so it gives one piece on its side,
// not zero. The list pointers are dereferenced unchecked and must not be null.
void Split(const ParamModificatorEffectInfo& record, AppliedEffectsExtension::Records& out) {
    const auto& weapons = *record.WeaponTypes;
    const auto& tags = *record.EnemyTags;
    // Tags split enemy records alone; on a player record they play no part in the split.
    const bool tagged = record.UnitFaction == Faction::Enemy && !tags.empty();
    // A record for any faction other than these two adds nothing and so drops out of the result.
    if (record.UnitFaction != Faction::Player && record.UnitFaction != Faction::Enemy) return;
    if (!tagged) {
        if (weapons.empty()) {
            out.push_back(record.Clone());
            return;
        }
        for (const WeaponType& weapon : weapons) out.push_back(CloneWith(record, nullptr, &weapon));
        return;
    }
    for (const EnemyTag& tag : tags) {
        if (weapons.empty()) {
            out.push_back(CloneWith(record, &tag, nullptr));
            continue;
        }
        for (const WeaponType& weapon : weapons) out.push_back(CloneWith(record, &tag, &weapon));
    }
}

}  // namespace

std::unique_ptr<ParamModificatorEffectInfo> AppliedEffectsExtension::GetEffectInfo(
    const BoosterEffectData& definition, float stacks) {
    const auto* modifying = dynamic_cast<const ModifyingParametersBoosterData*>(&definition);
    if (!modifying) {
        throw engine::NotImplementedException("No applied-effect display for the booster " + definition.Id());
    }
    // A new record has its own empty lists, so the writes through the list pointers below reach no
    // other record.
    auto info = std::make_unique<ParamModificatorEffectInfo>();
    info->ParamType = modifying->parameterType;
    info->ModificatorType = modifying->modificationType;
    info->UnitFaction = modifying->IsForEnemies() ? Faction::Enemy : Faction::Player;
    *info->ApplyConditions = modifying->applyConditions;
    // Stacks scale the value linearly: 0.05 at 3 stacks gives about 0.15, which a percentage kind
    // displays as 15 with a percent sign.
    info->Value = modifying->GetValue() * stacks;
    info->UseSmallIcon = true;
    info->DisplayAsPct = modifying->DisplayAsPtc();
    if (modifying->OverrideDisplayParamType.enabled)
        info->OverrideDisplayedParamType = modifying->OverrideDisplayParamType.value;
    info->Icon = modifying->icon;
    if (const auto* modifier = dynamic_cast<const ParamModificatorBoosterData*>(modifying)) {
        // For any other selection the list stays empty, which the record reads as not limited to
        // weapons.
        if (modifier->ApplyToWeapons() == WeaponSelectionType::Some)
            *info->WeaponTypes = modifier->WeaponTypes();
        if (modifier->IsForEnemies() && !IsBlank(modifier->enemyTag)) {
            // Text that parses to no tag adds none, and an empty tag list stands for every enemy
            // kind.
            if (auto tag = engine::TryParseEnum<EnemyTag>(modifier->enemyTag))
                info->EnemyTags->push_back(*tag);
        }
    }
    return info;
}

std::unique_ptr<ParamModificatorEffectInfo> AppliedEffectsExtension::GetEffectInfo(
    const EffectToApply& effect) {
    // Checked before the dereference below; an effect whose reference yields no definition is
    // reported by its id.
    if (!effect.Effect.Get())
        throw engine::NotImplementedException("No applied-effect display for the booster " +
                                              effect.Effect.Id());
    return GetEffectInfo(*effect.Effect.Get(), static_cast<float>(effect.Stacks));
}

AppliedEffectsExtension::Records AppliedEffectsExtension::BreakDownToSeparateEffects(
    std::span<const IAppliedEffectInfo* const> records, ILocksResolver& locksResolver) {
    std::vector<const ParamModificatorEffectInfo*> parameters;
    for (const IAppliedEffectInfo* record : records) {
        // dynamic_cast of a null pointer gives null, so null entries are dropped along with the
        // other kinds. Tree records pass, as they derive from the parameter record, and Clone
        // keeps their kind.
        if (const auto* parameter = dynamic_cast<const ParamModificatorEffectInfo*>(record))
            parameters.push_back(parameter);
    }
    return BreakDown(parameters, locksResolver);
}

AppliedEffectsExtension::Records AppliedEffectsExtension::BreakDown(
    std::span<const ParamModificatorEffectInfo* const> records, ILocksResolver& locksResolver) {
    Records split;
    for (const ParamModificatorEffectInfo* record : records) {
        if (record) Split(*record, split);
    }
    Records merged;
    for (auto& record : split) {
        // Looks for a kept record that equals this one, scanning from the front, so groups stay in
        // order of first appearance. For example, 0.1 for weapons A and B plus 0.05 for A alone
        // end as 0.15 for A and 0.1 for B, provided the comparer finds the two A pieces equal.
        auto group = std::find_if(merged.begin(), merged.end(), [&](const auto& first) {
            return ParamModificatorEffectInfoComparer::Equals(first.get(), record.get());
        });
        if (group == merged.end())
            merged.push_back(std::move(record));
        else
            (*group)->Value += record->Value;
    }
    // Runs on the merged list, so the conditions tested are those of the first record in each
    // group.
    std::erase_if(merged,
                  [&](const auto& record) { return !locksResolver.IsUnlocked(*record->ApplyConditions); });
    // Enums compare by their numeric values, so reordering their declarations would reorder the
    // rows. With faction and parameter equal, fewer conditions come first, and full ties keep
    // their merge order.
    std::stable_sort(merged.begin(), merged.end(), [](const auto& a, const auto& b) {
        if (a->UnitFaction != b->UnitFaction)
            return static_cast<int>(a->UnitFaction) < static_cast<int>(b->UnitFaction);
        if (a->ParamType != b->ParamType)
            return static_cast<int>(a->ParamType) < static_cast<int>(b->ParamType);
        return a->ApplyConditions->size() < b->ApplyConditions->size();
    });
    return merged;
}

}  // namespace game
