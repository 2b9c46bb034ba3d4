#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/Core/App/Meta/States/IState.h"
#include "game/Progress/IdleMetaChests/ChestState.h"

namespace game {

// The chest queue as saved, written with every save: the slots by their position on the home screen
// (an entry may be empty), the counters of special chests ("lose": lose-screen chests received) and the
// chests opened in total.
class IdleMetaChestsState final : public IState {
public:
    static constexpr std::string_view TypeName = "Meta.IdleMetaChests.IdleMetaChestsState";

    std::vector<std::optional<ChestState>> Chests;
    std::map<std::string, std::int32_t, std::less<>> ChestCounts;
    std::int32_t TotalChestOpenedCount = 0;

    template <class V>
    void Visit(V& v) {
        v("Chests", Chests);
        v("ChestCounts", ChestCounts);
        v("TotalChestOpenedCount", TotalChestOpenedCount);
    }
};

}  // namespace game
