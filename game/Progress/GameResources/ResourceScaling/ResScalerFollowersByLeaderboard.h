#pragma once

#include "engine/di/TypeList.h"
#include "game/Data/GameResources/ResourceScalingConfig.h"
#include "game/Data/GameResources/ScaledGameResource.h"
#include "game/Progress/GameResources/ResourceScaling/IResourceScaler.h"

namespace game {

class ChapterPassModule;

// A multiple of the followers of the player's current main chapter: the entry with the highest chapter
// number not past it (the first of equal ones), rounded down to a whole number.
class ResScalerFollowersByLeaderboard final
    : public ReferencedResScalerBase<FollowersScaledByLeaderboardResource> {
public:
    using Interfaces = engine::TypeList<ReferencedResScalerBase<FollowersScaledByLeaderboardResource>>;
    using Dependencies =
        engine::TypeList<FollowersScaledByLeaderboardResource&, ChapterPassModule&, ResourceScalingConfig&>;

    ResScalerFollowersByLeaderboard(FollowersScaledByLeaderboardResource& scalerData,
                                    ChapterPassModule& chapterPassModule, ResourceScalingConfig& config)
        : ReferencedResScalerBase(scalerData), _chapterPassModule(chapterPassModule), _config(config) {}

    void Scale(double& count) override;

private:
    ChapterPassModule& _chapterPassModule;
    ResourceScalingConfig& _config;
};

}  // namespace game
