#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "game/Core/App/Definitions/DefinitionRef.h"
#include "game/Core/App/Definitions/IDefinition.h"
#include "game/Data/GameResources/GameResourceBase.h"
#include "game/Data/Locks/Lock.h"
#include "game/Data/SerializedTime.h"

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

// The offline radar: its unlock condition, the cap on accrued time and the accrued time that lights the
// hub's badge, the main waves counts that its levels pass (ascending), and its cells.
class OfflineRewardConfig final : public IDefinitionSingle {
public:
    static constexpr std::string_view TypeName = "Data.OfflineRewardConfig";

    std::shared_ptr<game::Lock> Lock;
    SerializedTime LimitTime;
    SerializedTime LimitTimeForPOI;
    std::vector<std::int32_t> WavesPerLevel;
    std::vector<OfflineRewardCell> RewardCells;

    // The first cell of that resource, or null.
    const OfflineRewardCell* GetCellByResource(const GameResourceBase* res) const {
        for (const OfflineRewardCell& cell : RewardCells) {
            if (res && cell.Resource.Id() == res->Id()) return &cell;
        }
        return nullptr;
    }

    // Throws InvalidOperationException naming the table and the field: LimitTime of 0 or less,
    // WavesPerLevel not ascending, a
    // cell without a resource or with fewer CountPerHour values than WavesPerLevel.
    void Validate() const;

    template <class V>
    void Visit(V& v) {
        v("Lock", Lock);
        v("LimitTime", LimitTime);
        v("LimitTimeForPOI", LimitTimeForPOI);
        v("WavesPerLevel", WavesPerLevel);
        v("RewardCells", RewardCells);
    }
};

}  // namespace game
