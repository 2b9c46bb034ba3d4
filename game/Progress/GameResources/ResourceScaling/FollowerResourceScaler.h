#pragma once

#include "engine/di/TypeList.h"
#include "game/Data/GameResources/FollowerRewardScaleConfig.h"
#include "game/Data/GameResources/ResourceDefinitions.h"
#include "game/Progress/GameResources/ResourceScaling/IResourceScaler.h"
#include "game/Progress/Levels/Loading/IdleLevelDataHolder.h"

namespace game {

// Followers grow with the chapter in hard mode only: max(multiplier of the chapter index, clamped to the
// last one, 1); in every other mode they stay as they are.
class FollowerResourceScaler final : public GenericResourceScalerBase<FollowersResources> {
public:
    using Interfaces = engine::TypeList<GenericResourceScalerBase<FollowersResources>>;
    using Dependencies = engine::TypeList<IdleLevelDataHolder&, FollowerRewardScaleConfig&>;

    FollowerResourceScaler(IdleLevelDataHolder& levelDataHolder, FollowerRewardScaleConfig& config)
        : _levelDataHolder(levelDataHolder), _config(config) {}

    void Scale(double& count) override;

private:
    IdleLevelDataHolder& _levelDataHolder;
    FollowerRewardScaleConfig& _config;
};

}  // namespace game
