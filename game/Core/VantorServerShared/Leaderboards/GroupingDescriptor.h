/*
 * Holds a list of conditions that may be missing as a whole: an absent list travels as nil, while
 * an empty one travels as an array of no elements.
 */
#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "game/Core/VantorServerShared/Leaderboards/GroupingCondition.h"

namespace game {

// The conditions one leaderboard group is formed by.
struct GroupingDescriptor {
    static constexpr std::string_view TypeName = "VantorServerShared.Leaderboards.GroupingDescriptor";

    std::optional<std::vector<std::shared_ptr<GroupingCondition>>> GroupingConditions;

    template <class V>
    void Visit(V& v) {
        v("GroupingConditions", GroupingConditions);
    }
};

}  // namespace game
