#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "game/Core/App/Meta/States/StateBase.h"

namespace game {

// The golden upgrade's progress: the golden level-ups bought and each stat's level within the current
// golden level. Written when changed.
class GoldenUpgradeState final : public StateBase {
public:
    static constexpr std::string_view TypeName = "Meta.GoldenUpgrade.Core.GoldenUpgradeState";

    std::int32_t LevelUpsCount = 0;
    std::vector<std::int32_t> StatLevels;

    template <class V>
    void Visit(V& v) {
        v("LevelUpsCount", LevelUpsCount);
        v("StatLevels", StatLevels);
    }
};

}  // namespace game
