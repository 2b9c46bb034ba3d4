#pragma once

#include <cstdint>

#include "engine/di/TypeList.h"
#include "game/Data/LevelMode.h"
#include "game/Progress/Levels/Loading/InitialResourceValues.h"

namespace game {

class IChallengeModesModule;
class IdleLevelDataHolder;
class LazyPlayer;
class LevelPassStatisticModule;
class LoadingConfig;
class ResourceScalingModule;

// The coins, experience and followers a run starts with: those its chapter lists, chosen in the meta
// scene and kept in the level data holder until the battle gives them.
class InitialResourceController {
public:
    using Dependencies =
        engine::TypeList<const LoadingConfig&, IChallengeModesModule&, LevelPassStatisticModule&,
                         ResourceScalingModule&, IdleLevelDataHolder&, LazyPlayer*>;

    InitialResourceController(const LoadingConfig& loadingConfig, IChallengeModesModule& challengeModes,
                              LevelPassStatisticModule& levelPassStatistic,
                              ResourceScalingModule& resourceScaling, IdleLevelDataHolder& levelDataHolder,
                              LazyPlayer* player);

    // The counts of the chapter the run plays: the challenge level's chapter, otherwise the chapter of
    // the highest wave reached in the mode. All 0 without such a chapter.
    InitialResourceValues GetInitialResources(LevelMode levelMode, std::int32_t lvl);
    // As the player receives them: coins through the coin scalers, rounded; experience times the player
    // character's experience modifier (none in a scene without a player), cut to a whole number.
    InitialResourceValues GetDisplayedInitialResources(LevelMode levelMode, std::int32_t lvl);
    void SetInitialResources(LevelMode levelMode, std::int32_t lvl);
    bool WillApplyInitialResources() const;

private:
    float ExpModifier();

    const LoadingConfig& _loadingConfig;
    IChallengeModesModule& _challengeModes;
    LevelPassStatisticModule& _levelPassStatistic;
    ResourceScalingModule& _resourceScaling;
    IdleLevelDataHolder& _levelDataHolder;
    LazyPlayer* _player;
};

}  // namespace game
