/*
 * Builds the first combat mastery record of a player, turning the start boost of the player's tier
 * into experience and levels for every part group on the ladders. One constructor looks up the
 * config and the current main-mode tier and passes both to the other, which keeps them for
 * MakeDefaultState. MakeState works from its two arguments alone, so it can be called without a
 * builder.
 */
#include "game/Progress/CombatMastership/Core/CombatMasteryModuleStateBuilder.h"

#include <cstddef>

#include "game/Core/App/Definitions/IDefinitionsProvider.h"
#include "game/Data/LevelMode.h"
#include "game/Progress/CombatMastership/Core/CombatMasteryModule.h"
#include "game/Progress/CombatMastership/Data/CombatMasteryMainConfig.h"
#include "game/Progress/LevelPassStatistic/ChapterPassModule.h"

namespace game {

// The tier is read once, here, so a record made later still uses the tier held when the builder
// was constructed.
CombatMasteryModuleStateBuilder::CombatMasteryModuleStateBuilder(StatesMigrator& migrator,
                                                                 StatesSerializer& serializer,
                                                                 game::LocalSaveProvider& localSaveProvider,
                                                                 IDefinitionsProvider& definitions,
                                                                 ChapterPassModule& chapterPass)
    : CombatMasteryModuleStateBuilder(migrator, serializer, localSaveProvider,
                                      definitions.Get<CombatMasteryMainConfig>(CombatMasteryModule::ConfigId),
                                      chapterPass.GetCurrentTier(LevelMode::Main)) {}

// The config is held by reference and must outlive the builder.
CombatMasteryModuleStateBuilder::CombatMasteryModuleStateBuilder(StatesMigrator& migrator,
                                                                 StatesSerializer& serializer,
                                                                 game::LocalSaveProvider& localSaveProvider,
                                                                 const CombatMasteryMainConfig& config,
                                                                 PartTier tier)
    : StateProvider(migrator, serializer, localSaveProvider), _config(config), _tier(tier) {}

std::unique_ptr<CombatMasteryModuleState> CombatMasteryModuleStateBuilder::MakeState(
    const CombatMasteryMainConfig& config, PartTier tier) {
    auto state = std::make_unique<CombatMasteryModuleState>();
    const CombatMasteryStartBoostData* boost = config.StartBoostFor(tier);
    // A tier without a boost gets the plain default record, with no part progress added.
    if (!boost) return state;
    config.Progression().ForEach(
        [&](PartType, const std::string& groupId, const CombatMasteryProgression& ladder) {
            MasteryPartProgress progress;
            progress.TotalExperience = boost->ExperiencePerPartGroup;
            // A level below the ladder's start would take levels off the total: it starts at 0.
            progress.Level = 0;
            // The last step whose requirement is met wins. With requirements 0, 100, 250 and 600
            // and a boost of 300, steps 0, 1 and 2 pass, so Level becomes 2.
            for (std::size_t k = 0; k < ladder.Steps.size(); ++k) {
                if (ladder.Steps[k].RequiredExperience <= progress.TotalExperience)
                    progress.Level = static_cast<std::int32_t>(k);
            }
            // One saved entry per level above the start: level 2 gets entries 0 and 1, for ladder
            // steps 1 and 2.
            if (progress.Level > 0) progress.Steps.resize(static_cast<std::size_t>(progress.Level));
            state->PartProgress.emplace(groupId, std::move(progress));
        });
    state->ShowMigrationWindow = true;
    return state;
}

}  // namespace game
