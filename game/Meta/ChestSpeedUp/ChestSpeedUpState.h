#pragma once

#include <cstdint>
#include <string_view>

#include "game/Core/App/Meta/States/IState.h"

namespace game {

// The chest speed-ups as saved, written with every save: an ad speed-up earned and not used, the ad
// speed-ups used today and the ticks of free time spent since the last clearing.
class ChestSpeedUpState final : public IState {
public:
    static constexpr std::string_view TypeName = "Meta.IdleMetaChests.ChestSpeedUpState";

    bool IsSpeedUpAvailable = false;
    std::int32_t SpeedUpsUsed = 0;
    std::int64_t UsedFreeTime = 0;

    template <class V>
    void Visit(V& v) {
        v("IsSpeedUpAvailable", IsSpeedUpAvailable);
        v("SpeedUpsUsed", SpeedUpsUsed);
        v("UsedFreeTime", UsedFreeTime);
    }
};

}  // namespace game
