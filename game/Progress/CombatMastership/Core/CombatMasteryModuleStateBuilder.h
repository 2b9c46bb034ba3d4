#pragma once

#include <memory>

#include "engine/di/TypeList.h"
#include "game/Core/App/Meta/States/StateProvider.h"
#include "game/Data/Idle/Parts/PartTier.h"
#include "game/Progress/CombatMastership/Core/CombatMasteryModuleState.h"

namespace game {

class ChapterPassModule;
class CombatMasteryMainConfig;
class IDefinitionsProvider;

// Combat mastery's record provider: a player who meets mastery for the first time at a tier with a
// start boost gets every part group's start experience, and the welcome window is due.
class CombatMasteryModuleStateBuilder : public StateProvider<CombatMasteryModuleState> {
public:
    using Dependencies = engine::TypeList<StatesMigrator&, StatesSerializer&, game::LocalSaveProvider&,
                                          IDefinitionsProvider&, ChapterPassModule&>;

    CombatMasteryModuleStateBuilder(StatesMigrator& migrator, StatesSerializer& serializer,
                                    game::LocalSaveProvider& localSaveProvider,
                                    IDefinitionsProvider& definitions, ChapterPassModule& chapterPass);
    CombatMasteryModuleStateBuilder(StatesMigrator& migrator, StatesSerializer& serializer,
                                    game::LocalSaveProvider& localSaveProvider,
                                    const CombatMasteryMainConfig& config, PartTier tier);

    // The new record of a player at `tier`.
    static std::unique_ptr<CombatMasteryModuleState> MakeState(const CombatMasteryMainConfig& config,
                                                               PartTier tier);

protected:
    std::unique_ptr<CombatMasteryModuleState> MakeDefaultState() override {
        return MakeState(_config, _tier);
    }

private:
    const CombatMasteryMainConfig& _config;
    PartTier _tier;
};

}  // namespace game
