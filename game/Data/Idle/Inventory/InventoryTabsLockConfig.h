#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "game/Core/App/Definitions/DataAssetById.h"
#include "game/Data/Idle/Inventory/InventoryTabType.h"
#include "game/Data/Locks/ByCompletedWavesLock.h"

namespace game {

// The wave lock of one inventory tab.
struct InventoryTabConstrain {
    InventoryTabType TabType = InventoryTabType::NotSpecified;
    std::shared_ptr<ByCompletedWavesLock> LockByWave;
    bool AffectsNavigationPoi = false;

    template <class V>
    void Visit(V& v) {
        v("TabType", TabType);
        v("LockByWave", LockByWave);
        v("AffectsNavigationPoi", AffectsNavigationPoi);
    }
};

// Which inventory tabs open at which wave.
class InventoryTabsLockConfig final : public DataAssetById {
public:
    static constexpr std::string_view TypeName = "Data.Idle.Inventory.InventoryTabsLockConfig";

    std::vector<InventoryTabConstrain> TabConstrains;

    // The first entry of that tab, or null.
    const InventoryTabConstrain* HasConstrain(InventoryTabType type) const {
        for (const InventoryTabConstrain& entry : TabConstrains) {
            if (entry.TabType == type) return &entry;
        }
        return nullptr;
    }

    template <class V>
    void Visit(V& v) {
        v("TabConstrains", TabConstrains);
    }
};

}  // namespace game
