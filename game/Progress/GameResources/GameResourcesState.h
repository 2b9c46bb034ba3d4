#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/Core/App/Meta/States/IState.h"
#include "game/Data/GameResources/UnStackableGameResourceItem.h"

namespace game {

// The wallet: a balance per stackable resource id (an entry is made at the first add and never
// removed, so zero balances stay) and the owned unique items in acquisition order (virtual copies never
// enter it). Written with every save.
class GameResourcesState final : public IState {
public:
    static constexpr std::string_view TypeName = "Meta.GameResources.GameResourcesState";

    std::map<std::string, std::int64_t, std::less<>> ResourcesData;
    std::vector<std::shared_ptr<UnStackableGameResourceItem>> UnStackableResourcesData;

    template <class V>
    void Visit(V& v) {
        v("ResourcesData", ResourcesData);
        v("UnStackableResourcesData", UnStackableResourcesData);
    }
};

}  // namespace game
