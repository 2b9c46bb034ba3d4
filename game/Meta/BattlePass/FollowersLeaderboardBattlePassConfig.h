#pragma once

#include <cstdint>
#include <string_view>

#include "game/Core/App/Definitions/IDefinition.h"
#include "game/Meta/BattlePass/PointBattlePassConfig.h"

namespace game {

// The followers board's pass: its point levels, the values its shop cells advertise for the paid and
// premium lines, and how often a day its window may offer the purchase by itself.
class FollowersLeaderboardBattlePassConfig final : public PointBattlePassConfig, public IDefinitionSingle {
public:
    static constexpr std::string_view TypeName = "Meta.BattlePass.FollowersLeaderboardBattlePassConfig";

    std::int32_t IntermediateValue = 0;
    std::int32_t AdvancedValue = 0;
    std::int32_t PopupShowCountPerDay = 1;

    template <class V>
    void Visit(V& v) {
        PointBattlePassConfig::Visit(v);
        v("IntermediateValue", IntermediateValue);
        v("AdvancedValue", AdvancedValue);
        v("PopupShowCountPerDay", PopupShowCountPerDay);
    }
};

}  // namespace game
