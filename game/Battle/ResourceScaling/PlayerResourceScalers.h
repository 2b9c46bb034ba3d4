#pragma once

#include "engine/di/TypeList.h"
#include "game/Data/GameResources/ResourceDefinitions.h"
#include "game/Progress/GameResources/ResourceScaling/IResourceScaler.h"

namespace game {

class LazyPlayer;

// Coins grow with the player character's coin modifier; a scene without a player character leaves
// them as they are.
class CoinsResourceScaler final : public GenericResourceScalerBase<CoinsResource> {
public:
    using Interfaces = engine::TypeList<GenericResourceScalerBase<CoinsResource>>;
    using Dependencies = engine::TypeList<LazyPlayer*>;

    explicit CoinsResourceScaler(LazyPlayer* player) : _player(player) {}

    void Scale(double& count) override;

private:
    LazyPlayer* _player;
};

// Experience grows with the player character's experience modifier, likewise.
class ExpResourceScaler final : public GenericResourceScalerBase<ExperienceResource> {
public:
    using Interfaces = engine::TypeList<GenericResourceScalerBase<ExperienceResource>>;
    using Dependencies = engine::TypeList<LazyPlayer*>;

    explicit ExpResourceScaler(LazyPlayer* player) : _player(player) {}

    void Scale(double& count) override;

private:
    LazyPlayer* _player;
};

}  // namespace game
