#pragma once

#include <cstdint>
#include <string_view>

#include "game/Core/App/Meta/States/StateBase.h"

namespace game {

// How many of the one-time grants have run for this saved game.
class RetroactiveDistributionState final : public StateBase {
public:
    static constexpr std::string_view TypeName = "RetroactiveDistribution.RetroactiveDistributionState";

    std::int32_t CurrentVersion = 0;

    template <class V>
    void Visit(V& v) {
        v("CurrentVersion", CurrentVersion);
    }
};

}  // namespace game
