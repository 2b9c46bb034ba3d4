#pragma once

#include "engine/di/TypeList.h"
#include "game/Data/GameResources/ScaledGameResource.h"
#include "game/Data/OfflineRewardConfig.h"
#include "game/Progress/GameResources/ResourceScaling/IResourceScaler.h"

namespace game {

class LevelPassStatisticModule;

// A radar reward of N is N hours of the offline radar's coin income at the player's radar level: the
// last level whose waves count the player has reached.
class ResScalerCoinsByRadar final : public ReferencedResScalerBase<CoinsScaledByRadarResource> {
public:
    using Interfaces = engine::TypeList<ReferencedResScalerBase<CoinsScaledByRadarResource>>;
    using Dependencies =
        engine::TypeList<CoinsScaledByRadarResource&, LevelPassStatisticModule&, OfflineRewardConfig&>;

    ResScalerCoinsByRadar(CoinsScaledByRadarResource& scalerData,
                          LevelPassStatisticModule& levelPassStatistic,
                          OfflineRewardConfig& offlineRewardConfig)
        : ReferencedResScalerBase(scalerData),
          _levelPassStatistic(levelPassStatistic),
          _offlineRewardConfig(offlineRewardConfig) {}

    void Scale(double& count) override;

private:
    LevelPassStatisticModule& _levelPassStatistic;
    OfflineRewardConfig& _offlineRewardConfig;
};

}  // namespace game
