/*
 * Bundles references to the player, time, server, analytics, pause and definition services, so
 * that a board's constructor takes one argument for them.
 */
#pragma once

#include "engine/di/TypeList.h"

namespace game {

// Forward declarations are enough because the class stores references; code that calls a service
// includes its header.
class IAnalyticsProvider;
class IDefinitionsProvider;
class ILeaderboardPlayerSource;
class ITimeProvider;
class PauseListener;
class ServerManager;
class SpriteMap;

// The services every server leaderboard reads, handed over as one.
class ServerLeaderboardServices {
public:
    using Dependencies = engine::TypeList<ILeaderboardPlayerSource&, ITimeProvider&, ServerManager&,
                                          IAnalyticsProvider&, PauseListener&, IDefinitionsProvider&>;

    ServerLeaderboardServices(ILeaderboardPlayerSource& player, ITimeProvider& time, ServerManager& server,
                              IAnalyticsProvider& analytics, PauseListener& pause,
                              IDefinitionsProvider& definitions)
        : Player(player),
          Time(time),
          Server(server),
          Analytics(analytics),
          Pause(pause),
          Definitions(definitions) {}

    // References, not owned: each service must outlive this object and the boards that use it.
    ILeaderboardPlayerSource& Player;
    ITimeProvider& Time;
    ServerManager& Server;
    IAnalyticsProvider& Analytics;
    PauseListener& Pause;
    IDefinitionsProvider& Definitions;
};

}  // namespace game
