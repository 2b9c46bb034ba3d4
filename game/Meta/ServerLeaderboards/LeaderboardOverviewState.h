#pragma once

#include <string_view>

#include "game/Core/App/Meta/States/IState.h"

namespace game {

// Whether the player has opened the leaderboard overview: its point of interest on the home screen
// shows until then. Not change-tracked: every save writes it.
class LeaderboardOverviewState : public IState {
public:
    static constexpr std::string_view TypeName = "Meta.ServerLeaderboards.LeaderboardOverviewState";

    bool WasOverviewOpened = false;

    template <class V>
    void Visit(V& v) {
        v("WasOverviewOpened", WasOverviewOpened);
    }
};

}  // namespace game
