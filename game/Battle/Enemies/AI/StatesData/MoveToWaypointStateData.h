#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/Core/FSM/Runtime/Abstractions/FSMStateData.h"

namespace game {

// Walking a route of named waypoints.
class MoveToWaypointStateData : public FSMStateData {
public:
    static constexpr std::string_view TypeName = "Units.AI.StatesData.MoveToWaypointStateData";

    // Allowed waypoints; empty allows all.
    std::vector<std::string> wayPointNames;
    // Waypoints to visit.
    std::int32_t moveCount = 0;
    float moveSpeedModifier = 1;
    // Forget the recently visited waypoints on exit.
    bool clearPathOnExit = false;

    template <class V>
    void Visit(V& v) {
        v("wayPointNames", wayPointNames);
        v("moveCount", moveCount);
        v("moveSpeedModifier", moveSpeedModifier);
        v("clearPathOnExit", clearPathOnExit);
    }
};

}  // namespace game
