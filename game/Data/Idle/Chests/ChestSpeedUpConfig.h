#pragma once

#include <cstdint>
#include <string_view>

#include "game/Core/App/Definitions/IDefinition.h"

namespace game {

// The chest speed-ups: the waves of one run that earn an ad speed-up (0 or less: none needed), the
// seconds one ad speed-up takes off a chest, and the ad speed-ups a day.
class ChestSpeedUpConfig final : public IDefinitionSingle {
public:
    static constexpr std::string_view TypeName = "Data.Idle.Chests.ChestSpeedUpConfig";

    std::int32_t WavesForSpeedUp = 0;
    std::int32_t SpeedUpSeconds = 0;
    std::int32_t DayLimit = 0;

    template <class V>
    void Visit(V& v) {
        v("WavesForSpeedUp", WavesForSpeedUp);
        v("SpeedUpSeconds", SpeedUpSeconds);
        v("DayLimit", DayLimit);
    }
};

}  // namespace game
