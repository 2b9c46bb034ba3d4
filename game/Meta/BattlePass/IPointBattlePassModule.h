#pragma once

#include <cstdint>
#include <utility>

#include "engine/async/ReactiveProperty.h"

namespace game {

// What the pass screens read of a point pass.
class IPointBattlePassModule {
public:
    virtual ~IPointBattlePassModule() = default;
    // The points of this season, as the saved record holds them.
    virtual engine::ReadOnlyReactiveProperty<std::int32_t>& TotalCount() = 0;
    // (points into the level, points the level spans), both from the previous level's threshold; (0, 0)
    // for a level the pass does not have. The first value is negative for a level still ahead and above
    // the second for a level passed.
    virtual std::pair<std::int32_t, std::int32_t> GetLevelPointBorders(std::int32_t level) = 0;
};

}  // namespace game
