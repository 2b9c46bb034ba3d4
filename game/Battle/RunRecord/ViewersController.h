#pragma once

#include <cstdint>

#include "engine/di/TypeList.h"
#include "game/Utils/Event.h"

namespace game {

class FollowersMultiplierConfig;
class FollowersResources;
class GameResourcesModule;
class IBattleResourceController;
class IDefinitionsProvider;

// The stream's viewers of a run: it starts with the player's followers and turns viewers gained into
// followers collected in the run, never taking any back. One per run.
class ViewersController {
public:
    using Dependencies = engine::TypeList<GameResourcesModule&, IDefinitionsProvider&,
                                          IBattleResourceController&, const FollowersMultiplierConfig&>;
    ViewersController(GameResourcesModule& gameResourcesModule, IDefinitionsProvider& definitions,
                      IBattleResourceController& battleResourceController,
                      const FollowersMultiplierConfig& config);

    void AddViewers(float count);
    std::int32_t GetViewersCount() const { return static_cast<std::int32_t>(_viewers); }
    std::int32_t GetConvertedFollowers() const { return _gainedFollowers; }
    float Multiplier() const { return _multiplier; }

    // The viewers, truncated.
    Event<std::int32_t> OnViewersCountChanged;

private:
    IBattleResourceController& _battleResourceController;
    const FollowersResources* _followers = nullptr;
    float _viewers = 0;
    std::int32_t _gainedFollowers = 0;
    std::int32_t _followersCountOnStart = 0;
    float _multiplier = 0;
};

}  // namespace game
