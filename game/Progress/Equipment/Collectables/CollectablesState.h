#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "game/Core/App/Meta/States/IState.h"

namespace game {

// The collected pieces per collectable set, by the set's id; a set missing from the map has none.
// Written with every save.
class CollectablesState final : public IState {
public:
    static constexpr std::string_view TypeName = "Meta.Collectables.CollectablesState";

    std::map<std::string, std::int32_t, std::less<>> Collections;

    template <class V>
    void Visit(V& v) {
        v("Collections", Collections);
    }
};

}  // namespace game
