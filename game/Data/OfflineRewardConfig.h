#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "game/Core/App/Definitions/DefinitionRef.h"
#include "game/Core/App/Definitions/IDefinition.h"
#include "game/Data/GameResources/GameResourceBase.h"
#include "game/Data/Locks/Lock.h"

namespace game {

// One resource of the offline radar: its income per hour at each radar level.
struct OfflineRewardCell {
    std::shared_ptr<game::Lock> Lock;
    DefinitionRef<GameResourceBase> Resource;
    std::vector<std::int32_t> CountPerHour;

    template <class V>
    void Visit(V& v) {
        v("Lock", Lock);
        v("Resource", Resource);
        v("CountPerHour", CountPerHour);
    }
};

// The offline radar: the main waves counts at which its levels start (ascending), and its cells.
class OfflineRewardConfig final : public IDefinitionSingle {
public:
    static constexpr std::string_view TypeName = "Data.OfflineRewardConfig";

    std::vector<std::int32_t> WavesPerLevel;
    std::vector<OfflineRewardCell> RewardCells;

    // The first cell of that resource, or null.
    const OfflineRewardCell* GetCellByResource(const GameResourceBase* res) const {
        for (const OfflineRewardCell& cell : RewardCells) {
            if (res && cell.Resource.Id() == res->Id()) return &cell;
        }
        return nullptr;
    }

    template <class V>
    void Visit(V& v) {
        v("WavesPerLevel", WavesPerLevel);
        v("RewardCells", RewardCells);
    }
};

}  // namespace game
