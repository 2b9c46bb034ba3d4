/*
 * Wraps rewards of different kinds in one flat record, with optional slots for a part and for
 * display information.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "game/Core/VantorServerShared/Leaderboards/Data/FixedPartShared.h"
#include "game/Core/VantorServerShared/Leaderboards/Data/InfoRewardShared.h"

namespace game {

// One reward of a prize; `Type` is the member name of the reward's kind.
struct RewardWrapperShared {
    static constexpr std::string_view TypeName = "VantorServerShared.Leaderboards.Data.RewardWrapperShared";

    std::optional<std::string> Type;
    std::optional<std::string> ResourceId;
    std::int32_t Count = 0;
    // Nothing in this type ties Part or Info to the value of Type, or stops both from being set,
    // so a reader has to check each optional before using it.
    std::optional<FixedPartShared> Part;
    std::optional<InfoRewardShared> Info;
    std::optional<std::string> Id;

    template <class V>
    void Visit(V& v) {
        v("Type", Type);
        v("ResourceId", ResourceId);
        v("Count", Count);
        v("Part", Part);
        v("Info", Info);
        v("Id", Id);
    }
};

}  // namespace game
