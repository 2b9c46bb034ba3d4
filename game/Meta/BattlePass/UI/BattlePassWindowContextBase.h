#pragma once

#include <cstdint>

namespace game {

// What the rows of one pass list share: the pass shown, the number of rows and the last open row of the
// leading run of open rows (-1 when none).
template <class T>
class BattlePassWindowContextBase {
public:
    T* BattlePassModule = nullptr;
    std::int32_t CellsCount = 0;
    std::int32_t IndexOfLastOpenedLevel = -1;
};

}  // namespace game
