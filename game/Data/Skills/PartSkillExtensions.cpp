/*
 * Maps a skill definition to the row type of its upgrade table, then reads that table from the
 * provider. The concrete class of the skill picks the table; attach-booster skills pick it by
 * sheet id, and area and projectile skills first have their damage type checked. The single-row
 * lookup and the whole-table getters share these choices, so a new sheet id is added in one place
 * for both. Results are pointers to the provider's rows, not copies.
 */
#include "game/Data/Skills/PartSkillExtensions.h"

#include <string>

#include "engine/core/Exceptions.h"
#include "engine/serialization/EnumNames.h"
#include "game/Core/App/Definitions/IDefinitionsProvider.h"
#include "game/Data/Idle/SkillUpgradesConfig.h"
#include "game/Data/Skills/ActiveSkillsData.h"
#include "game/Data/Skills/AttachBoosterActiveSkillData.h"

namespace game {

namespace {

// TOut lets callers receive the rows as a base type; the conversion happens in push_back, because
// a vector of derived pointers does not convert to a vector of base pointers.
template <class TRow, class TOut = TRow>
std::vector<const TOut*> Table(IDefinitionsProvider& provider) {
    std::vector<const TOut*> rows;
    for (const TRow* row : provider.GetAllOf<TRow>()) rows.push_back(row);
    return rows;
}

// Counts only rows of the wanted tier, so tiers may be interleaved in the table. With rows Tier1,
// another tier, Tier1 and level 1, the first row moves index to 1, the second is skipped and the
// third is returned.
template <class TRow>
const SkillUpgradesConfig* RowOf(IDefinitionsProvider& provider, int level, PartTier tier) {
    // Without this check a negative level would scan the whole table and still find nothing, as
    // index starts at 0 and only grows.
    if (level < 0) return nullptr;
    int index = 0;
    for (const TRow* row : provider.GetAllOf<TRow>()) {
        if (row->Tier != tier) continue;
        if (index == level) return row;
        ++index;
    }
    return nullptr;
}

[[noreturn]] void ThrowUnknown(std::string_view what, std::string_view value) {
    throw engine::ArgumentOutOfRangeException("Specified argument was out of the range of valid values. (" +
                                              std::string(what) + " '" + std::string(value) + "')");
}

// Guards the callers that go on to read the Coke table, so another enum value throws instead of
// silently getting Coke numbers.
void CheckCoke(DamageSkillType type, std::string_view what) {
    if (type != DamageSkillType::Coke) ThrowUnknown(what, std::to_string(static_cast<int>(type)));
}

// Exact comparison: a sheet id in other letter case names no table.
template <class F>
auto ByAttachSheet(const AttachBoosterActiveSkillData& skill, F&& visit) {
    const std::string& sheet = skill.GoogleTableSheetId;
    // The null pointer only carries the row type to the visitor, which deduces TRow from it; it
    // must not be dereferenced. All three branches must yield the same return type for auto
    // deduction to work.
    if (sheet == SpeedupSkillUpgradesConfig::GoogleTableSheetId)
        return visit(static_cast<const SpeedupSkillUpgradesConfig*>(nullptr));
    if (sheet == CritChanceUpSkillUpgradesConfig::GoogleTableSheetId)
        return visit(static_cast<const CritChanceUpSkillUpgradesConfig*>(nullptr));
    if (sheet == DamageUpSkillUpgradesConfig::GoogleTableSheetId)
        return visit(static_cast<const DamageUpSkillUpgradesConfig*>(nullptr));
    // ThrowUnknown is noreturn, so no value has to be returned after the last comparison.
    ThrowUnknown("GoogleTableSheetId", sheet);
}

}  // namespace

const SkillUpgradesConfig* PartSkillExtensions::GetSkillUpgradeConfigByLevel(const BasePartSkillData* skill,
                                                                             IDefinitionsProvider& provider,
                                                                             int level, PartTier tier) {
    // The classes tested from here on are all final, so at most one cast succeeds and the order of
    // the tests does not affect the result.
    if (const auto* attach = dynamic_cast<const AttachBoosterActiveSkillData*>(skill)) {
        return ByAttachSheet(*attach,
                             [&]<class TRow>(const TRow*) { return RowOf<TRow>(provider, level, tier); });
    }
    if (dynamic_cast<const PushbackActiveSkillData*>(skill))
        return RowOf<ImpulseSkillUpgradesConfig>(provider, level, tier);
    if (dynamic_cast<const SpawnUnitActiveSkillData*>(skill))
        return RowOf<TurretSkillUpgradesConfig>(provider, level, tier);
    if (const auto* aoe = dynamic_cast<const AoeDamageActiveSkillData*>(skill)) {
        CheckCoke(aoe->AoeType, "AoeType");
        return RowOf<CokeSkillUpgradesConfig>(provider, level, tier);
    }
    // Projectile skills read the same Coke rows as area skills, so a change to that table affects
    // both.
    if (const auto* projectile = dynamic_cast<const ProjectileActiveSkillData*>(skill)) {
        CheckCoke(projectile->DamageType, "DamageType");
        return RowOf<CokeSkillUpgradesConfig>(provider, level, tier);
    }
    if (dynamic_cast<const HealActiveSkillData*>(skill))
        return RowOf<HealSkillUpgradesConfig>(provider, level, tier);
    if (dynamic_cast<const DiscoActiveSkillData*>(skill))
        return RowOf<DiscoSkillUpgradesConfig>(provider, level, tier);
    if (dynamic_cast<const ShieldedHealthPassiveSkillData*>(skill))
        return RowOf<ShieldedHealthSkillUpgradesConfig>(provider, level, tier);
    // A null skill also ends here, since dynamic_cast of a null pointer gives null.
    return nullptr;
}

std::vector<const AttachBoosterSkillUpgradesConfigBase*> PartSkillExtensions::GetAttachBoosterConfigs(
    IDefinitionsProvider& provider, const AttachBoosterActiveSkillData& skill) {
    // The rows are returned as their common base, which gives the visitor one return type for all
    // three tables.
    return ByAttachSheet(skill, [&]<class TRow>(const TRow*) {
        return Table<TRow, AttachBoosterSkillUpgradesConfigBase>(provider);
    });
}

std::vector<const BaseAoeDamageSkillProgressionConfig*> PartSkillExtensions::GetAoeProgressionConfigs(
    IDefinitionsProvider& provider, const AoeDamageActiveSkillData& skill) {
    CheckCoke(skill.AoeType, "AoeType");
    return Table<CokeSkillUpgradesConfig, BaseAoeDamageSkillProgressionConfig>(provider);
}

std::vector<const BaseAoeDamageSkillProgressionConfig*> PartSkillExtensions::GetProjectileProgressionConfigs(
    IDefinitionsProvider& provider, const ProjectileActiveSkillData& skill) {
    CheckCoke(skill.DamageType, "DamageType");
    return Table<CokeSkillUpgradesConfig, BaseAoeDamageSkillProgressionConfig>(provider);
}

}  // namespace game
