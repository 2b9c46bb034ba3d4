/*
 * Folds the two older maps of levels and fixed pulls into whole box states, then empties them.
 */
#include "game/Progress/Equipment/LootBox/LootBoxModuleState.h"

namespace game {

void LootBoxModuleState::MigrateOlderMaps() {
    const auto valueOf = [](const auto& map, const std::string& name) {
        const auto found = map.find(name);
        return found == map.end() ? 0 : found->second;
    };
    // The parts counter starts at 0, since neither older map holds one.
    const auto migrate = [&](const std::string& name) {
        // try_emplace leaves a box that has a state as it is.
        LootBoxesStates.try_emplace(
            name, LootBoxState{valueOf(LootBoxesLevels, name), valueOf(FixedPulls, name), 0});
    };
    for (const auto& [name, level] : LootBoxesLevels) migrate(name);
    // Catches boxes named only in FixedPulls; a name found in both maps already has its state from
    // the first loop.
    for (const auto& [name, pulls] : FixedPulls) migrate(name);
    LootBoxesLevels.clear();
    FixedPulls.clear();
}

}  // namespace game
