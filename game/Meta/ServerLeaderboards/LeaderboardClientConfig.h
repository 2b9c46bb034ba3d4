#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/ui/Sprite.h"
#include "game/Core/App/Definitions/DataAssetById.h"
#include "game/Core/App/Definitions/DefinitionRef.h"
#include "game/Data/GameResources/GameResourceBase.h"
#include "game/Data/Locks/Lock.h"

namespace game {

// What a leaderboard screen shows of any board's configuration.
class ILeaderboardConfig {
public:
    virtual ~ILeaderboardConfig() = default;
    virtual engine::SpritePtr LeaderboardResourceIcon() const = 0;
};

// A board scored by a balance of the wallet: the resource whose changes refresh its screens.
class IResourceLeaderboardConfig {
public:
    virtual ~IResourceLeaderboardConfig() = default;
    // None when the configured resource is unknown.
    virtual const GameResourceBase* ScoredResource() const = 0;
};

// A board whose groups live on the game server: how often it polls while active.
class ILeaderboardClientConfig : public virtual ILeaderboardConfig {
public:
    // Seconds of scaled time between two polls.
    virtual float UpdateInterval() const = 0;
    // The largest count of one reward a prize of the server may grant.
    virtual std::int32_t MaxRewardCount() const = 0;
};

// The configuration asset of a server board (its id is the asset's name).
class LeaderboardClientConfig : public DataAssetById, public ILeaderboardClientConfig {
public:
    static constexpr std::string_view TypeName = "Meta.Leaderboards.LeaderboardClientConfig";

    engine::SpritePtr leaderboardResourceIcon;
    float updateInterval = 0;
    std::int32_t maxRewardCount = 1000000;

    engine::SpritePtr LeaderboardResourceIcon() const override { return leaderboardResourceIcon; }
    float UpdateInterval() const override { return updateInterval; }
    std::int32_t MaxRewardCount() const override { return maxRewardCount; }

    // Throws InvalidOperationException naming the asset and the field for an interval that is not
    // positive: a board polling every frame would flood the server.
    virtual void Validate() const;

    template <class V>
    void Visit(V& v) {
        v("LeaderboardResourceIcon", leaderboardResourceIcon);
        v("UpdateInterval", updateInterval);
        v("MaxRewardCount", maxRewardCount);
    }
};

// A followers board: the resource whose balance is the score and the board's unlock condition.
class FollowersLeaderboardClientConfig final : public LeaderboardClientConfig,
                                               public IResourceLeaderboardConfig {
public:
    static constexpr std::string_view TypeName = "Meta.Leaderboards.FollowersLeaderboardClientConfig";

    DefinitionRef<GameResourceBase> Resource;
    std::shared_ptr<game::Lock> ActivationLock;

    const GameResourceBase* ScoredResource() const override { return Resource.TryGet(); }

    template <class V>
    void Visit(V& v) {
        LeaderboardClientConfig::Visit(v);
        v("Resource", Resource);
        v("ActivationLock", ActivationLock);
    }
};

// A might board: its unlock condition and how long a change of might waits before it is sent.
class MightLeaderboardClientConfig final : public LeaderboardClientConfig {
public:
    static constexpr std::string_view TypeName = "Meta.Leaderboards.MightLeaderboardClientConfig";

    std::shared_ptr<game::Lock> ActivationLock;
    float SendDelay = 0;

    void Validate() const override;

    template <class V>
    void Visit(V& v) {
        LeaderboardClientConfig::Visit(v);
        v("ActivationLock", ActivationLock);
        v("SendDelay", SendDelay);
    }
};

}  // namespace game
