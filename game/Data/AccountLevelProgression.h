#pragma once

#include <cstdint>
#include <string_view>

#include "game/Core/App/Definitions/IDefinition.h"

namespace game {

// A row of the account level cost table: what a level costs, in whole units.
class AccountLevelProgression final : public IDefinition {
public:
    static constexpr std::string_view TypeName = "Data.AccountLevelProgression";

    std::int32_t Level = 0;
    std::int32_t Cost = 0;

    AccountLevelProgression() = default;
    // The cost is truncated toward zero.
    AccountLevelProgression(std::int32_t level, float cost)
        : Level(level), Cost(static_cast<std::int32_t>(cost)) {}

    template <class V>
    void Visit(V& v) {
        v("Level", Level);
        v("Cost", Cost);
    }
};

}  // namespace game
