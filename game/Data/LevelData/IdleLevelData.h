#pragma once

#include <string_view>
#include <vector>

#include "game/Core/Definitions/DataAssetById.h"

namespace game {

// One wave of a level.
struct IdleWaveData {
    bool IsBossWave = false;

    template <class V>
    void Visit(V& v) {
        v("IsBossWave", IsBossWave);
    }
};

// A wave level: its waves in order. The level is known by its name (its id).
class IdleLevelData final : public DataAssetById {
public:
    static constexpr std::string_view TypeName = "Data.LevelData.IdleLevelData";

    std::vector<IdleWaveData> Waves;

    template <class V>
    void Visit(V& v) {
        v("Waves", Waves);
    }
};

}  // namespace game
