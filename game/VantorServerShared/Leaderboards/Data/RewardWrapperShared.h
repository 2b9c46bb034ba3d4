#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "game/VantorServerShared/Leaderboards/Data/FixedPartShared.h"
#include "game/VantorServerShared/Leaderboards/Data/InfoRewardShared.h"

namespace game {

// One reward of a server prize, as the game server sends it.
struct RewardWrapperShared {
    static constexpr std::string_view TypeName = "VantorServerShared.Leaderboards.Data.RewardWrapperShared";
    // A RewardContentsType member name.
    std::string Type;
    // Empty when the kind has no definition.
    std::string ResourceId;
    std::int32_t Count = 0;
    // For the kind "Part"; none otherwise.
    std::shared_ptr<FixedPartShared> Part;
    // For the kind "Info"; none otherwise.
    std::shared_ptr<InfoRewardShared> Info;
    std::string Id;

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
