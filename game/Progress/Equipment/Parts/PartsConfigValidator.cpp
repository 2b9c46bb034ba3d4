/*
 * Checks loaded part groups, experience rows and craft configurations against each other, and
 * throws at the first record that does not fit. Validate fetches the experience table once and
 * hands it to ValidateGroup for each group, then lets each craft configuration check itself. A
 * group passes in two stages: the rarity pool of each of its tiers, then each preset with its row
 * and stats. No state is kept and nothing is repaired, so a later fault shows up only after the
 * earlier one is gone.
 */
#include "game/Progress/Equipment/Parts/PartsConfigValidator.h"

#include <set>
#include <string>

#include "engine/core/Exceptions.h"
#include "engine/serialization/EnumNames.h"
#include "game/Core/App/Definitions/DefinitionType.h"
#include "game/Core/App/Definitions/IDefinitionsProvider.h"
#include "game/Data/Idle/Parts/PartExpConfig.h"
#include "game/Data/Idle/Parts/PartTiersGroup.h"
#include "game/Data/Idle/Rarity/RarityCraftConfig.h"

namespace game {
namespace {

// Must stay in line with the steps the catalog draws for a part: a step missing here could have an
// empty pool and pass the check.
constexpr RarityType CheckedSteps[] = {RarityType::Uncommon, RarityType::Rare, RarityType::Epic,
                                       RarityType::Legendary, RarityType::Ultimate};

const PartExpConfig* RowOf(const std::vector<PartExpConfig*>& rows, PartType type, PartTier tier,
                           std::int32_t stars) {
    for (const PartExpConfig* row : rows) {
        if (row->Matches(type, tier, stars)) return row;
    }
    return nullptr;
}

[[noreturn]] void Fail(const PartTiersGroup& group, const std::string& field, const std::string& problem) {
    throw engine::InvalidOperationException(group.Type().FullName() + " " + group.Id() + ": " + field + ": " +
                                            problem);
}

void ValidateGroup(const PartTiersGroup& group, const std::vector<PartExpConfig*>& rows) {
    const auto& tiers = group.Tiers();
    for (std::size_t t = 0; t < tiers.size(); ++t) {
        for (RarityType step : CheckedSteps) {
            // One entry is enough for a step to pass; the content of the entries is not looked at
            // here.
            if (!tiers[t].Rarity[step].empty()) continue;
            Fail(group, "_tiers[" + std::to_string(t) + "].Rarity." + engine::EnumToString(step),
                 "the tier " + engine::EnumToString(tiers[t].Tier) +
                     " has no rarity pool entry for this step, so its parts cannot draw one");
        }
    }
    const auto& presets = group.Characteristics();
    for (std::size_t p = 0; p < presets.size(); ++p) {
        const PartCharacteristics& preset = *presets[p];
        const std::string where =
            "_characteristics._presets[" + std::to_string(p) + "] (" + preset.PresetName + ")";
        // The type comes from the group while tier and stars come from the preset, so two presets
        // of one group may lean on different rows.
        const PartExpConfig* row = RowOf(rows, group.GetPartType(), preset.Tier, preset.Stars);
        if (!row) {
            Fail(group, where,
                 "the table " + std::string(PartExpConfig::TypeName) + " has no row for " +
                     engine::EnumToString(group.GetPartType()) + " " + engine::EnumToString(preset.Tier) +
                     " " + std::to_string(preset.Stars) + " stars");
        }
        std::set<ParamType> seen;
        for (std::size_t s = 0; s < preset.Stats.size(); ++s) {
            const PartStat& stat = preset.Stats[s];
            const std::string field =
                where + ".Stats[" + std::to_string(s) + "] (" + engine::EnumToString(stat.Parameter) + ")";
            if (!seen.insert(stat.Parameter).second)
                Fail(group, field, "the parameter is given twice in one preset");
            // Levels count from 0, so a row whose highest level is 10 needs 11 values, at indices
            // 0 to 10. Longer lists pass, since only a shortage is refused.
            const std::size_t needed = static_cast<std::size_t>(row->MaxLevel()) + 1;
            if (stat.Values.size() < needed) {
                Fail(group, field + ".Values",
                     std::to_string(stat.Values.size()) + " values, but its experience row reaches " +
                         std::to_string(needed) + " levels");
            }
        }
    }
}

}  // namespace

void PartsConfigValidator::Validate(IDefinitionsProvider& definitions) {
    const std::vector<PartExpConfig*>& rows = definitions.GetAllOf<PartExpConfig>();
    for (const PartTiersGroup* group : definitions.GetAllOf<PartTiersGroup>()) ValidateGroup(*group, rows);
    for (const RarityCraftConfig* config : definitions.GetAllOf<RarityCraftConfig>()) config->Validate();
}

}  // namespace game
