#pragma once

#include <cstdint>

#include "engine/serialization/EnumNames.h"
#include "game/Data/Idle/Inventory/InventoryTabType.h"
#include "game/UI/Framework/Idle/Meta/IForceOpenTab.h"

namespace game {

// The gym's features, as a navigation names them.
enum class GymFeatureType : std::int32_t {
    Global = 0,
    GoldenUpgrade = 1,
    TreeProgression = 2,
    Artifacts = 3,
    CombatMastery = 4,
};
ENGINE_ENUM_NAMES(GymFeatureType, Global, GoldenUpgrade, TreeProgression, Artifacts, CombatMastery)

// Opens the inventory tab on that sub-view.
struct ForceOpenInventoryTab final : IForceOpenTab {
    explicit ForceOpenInventoryTab(InventoryTabType tabType) : TabType(tabType) {}
    InventoryTabType TabType;
};

// Opens the gym on that feature, on its shop when OpenShop.
struct ForceOpenGymFeature final : IForceOpenTab {
    ForceOpenGymFeature(GymFeatureType gymFeature, bool openShop)
        : GymFeature(gymFeature), OpenShop(openShop) {}
    GymFeatureType GymFeature;
    bool OpenShop;
};

}  // namespace game
