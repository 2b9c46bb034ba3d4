#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "game/Core/App/Meta/States/IState.h"

namespace game {

// The player's progress through the levels: per mode the highest wave index reached (key: the mode's
// name) and the most of its main resource collected in one run (the name followed by "Res"), per level
// its wins (its name, or its name, "#" and the stars). Written with every save; it only grows.
class LevelPassStatisticState final : public IState {
public:
    static constexpr std::string_view TypeName = "Meta.LevelPassStatistic.LevelPassStatisticState";

    std::map<std::string, std::int32_t, std::less<>> Data;

    template <class V>
    void Visit(V& v) {
        v("Data", Data);
    }
};

}  // namespace game
