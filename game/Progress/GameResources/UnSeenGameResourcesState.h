#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Guid.h"
#include "game/Core/App/Meta/States/StateBase.h"
#include "game/Data/Idle/Inventory/InventoryTabType.h"

namespace game {

// What the player has not looked at yet, for the new-item badges.
class UnSeenGameResourcesState final : public StateBase {
public:
    static constexpr std::string_view TypeName = "Meta.GameResources.UnSeenGameResourcesState";

    // Unique items not yet seen.
    std::set<engine::Guid> NewResources;
    // Inventory tabs already seen.
    std::vector<InventoryTabType> UnlockedTabs;
    // Pets unlocked and not yet seen.
    std::vector<std::string> Pets;
    // Per pet, the levels whose information is not yet seen (a level may occur more than once).
    std::map<std::string, std::vector<std::int32_t>, std::less<>> PetsInfos;
    // Collectable sets; true is new.
    std::map<std::string, bool, std::less<>> Collections;

    template <class V>
    void Visit(V& v) {
        v("NewResources", NewResources);
        v("UnlockedTabs", UnlockedTabs);
        v("Pets", Pets);
        v("PetsInfos", PetsInfos);
        v("Collections", Collections);
    }
};

}  // namespace game
