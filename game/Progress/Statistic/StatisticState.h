#pragma once

#include <cstdint>
#include <string_view>

#include "game/Core/App/Meta/States/IState.h"

namespace game {

// Runs counted on this installation: started, finished through the campaign's finish, and started with a
// skip ticket.
class StatisticState final : public IState {
public:
    static constexpr std::string_view TypeName = "Meta.Statistic.StatisticState";

    std::int32_t RunsStarted = 0;
    std::int32_t RunsFinished = 0;
    std::int32_t SpeedRuns = 0;

    template <class V>
    void Visit(V& v) {
        v("RunsStarted", RunsStarted);
        v("RunsFinished", RunsFinished);
        v("SpeedRuns", SpeedRuns);
    }
};

}  // namespace game
