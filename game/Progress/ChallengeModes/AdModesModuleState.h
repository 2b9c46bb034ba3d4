#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "game/Core/App/Meta/States/IState.h"

namespace game {

// The rewarded ads watched today, by counter key; emptied at every daily reset.
class AdModesModuleState final : public IState {
public:
    static constexpr std::string_view TypeName = "Meta.ChallengeModes.AdModesModuleState";

    std::map<std::string, std::int32_t> AdCount;

    template <class V>
    void Visit(V& v) {
        v("AdCount", AdCount);
    }
};

}  // namespace game
