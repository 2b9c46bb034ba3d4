#include "game/Battle/Run/LevelScenarios/ScenarioResolver.h"

#include "engine/core/Exceptions.h"
#include "engine/di/detail/Arguments.h"
#include "game/Battle/Run/LevelScenarios/IdleLevelScenario.h"
#include "game/Battle/Run/LevelScenarios/IdleMetaLevelScenario.h"
#include "game/Battle/WorldBoss/WorldBossLevelScenario.h"
#include "game/Data/LevelData/WorldBossLevelData.h"

namespace game {

std::unique_ptr<ILevelScenario> ScenarioResolver::Resolve(const BaseLevelData& levelData) {
    // Made anew on each resolve and owned by the level, so built here rather than kept by the scope.
    if (dynamic_cast<const IdleLevelData*>(&levelData) != nullptr)
        return engine::detail::Construct<IdleLevelScenario>(_objectResolver);
    if (dynamic_cast<const IdleMetaLevelData*>(&levelData) != nullptr)
        return std::make_unique<IdleMetaLevelScenario>();
    if (dynamic_cast<const WorldBossLevelData*>(&levelData) != nullptr)
        return engine::detail::Construct<WorldBossLevelScenario>(_objectResolver);
    throw engine::ArgumentOutOfRangeException("No scenario plays the level data " + levelData.Id());
}

}  // namespace game
