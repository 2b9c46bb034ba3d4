#pragma once

#include <cstdint>

#include "engine/serialization/EnumNames.h"
#include "game/Data/Idle/Inventory/InventoryTabType.h"
#include "game/Data/LevelMode.h"
#include "game/Progress/Economy/Shop/ShopSection.h"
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

// Opens the tab it names.
struct ForceOpenNavigationTab final : IForceOpenTab {
    explicit ForceOpenNavigationTab(MetaScreenTabType tabType) : Tab(tabType) {}
    MetaScreenTabType TabType() const override { return Tab; }
    MetaScreenTabType Tab;
};

// Opens the shop on that section.
struct ForceOpenShopTab final : IForceOpenTab {
    explicit ForceOpenShopTab(game::ShopSection section) : Section(section) {}
    MetaScreenTabType TabType() const override { return MetaScreenTabType::Shop; }
    game::ShopSection Section;
};

// Opens the modes tab, and the window of that mode when OpenPopup.
struct ForceOpenChallengeTab final : IForceOpenTab {
    ForceOpenChallengeTab(game::LevelMode mode, bool openPopup) : Mode(mode), OpenPopup(openPopup) {}
    MetaScreenTabType TabType() const override { return MetaScreenTabType::Modes; }
    game::LevelMode Mode;
    bool OpenPopup;
};

// Opens the inventory tab on that sub-view.
struct ForceOpenInventoryTab final : IForceOpenTab {
    explicit ForceOpenInventoryTab(InventoryTabType tabType) : InventoryTab(tabType) {}
    MetaScreenTabType TabType() const override { return MetaScreenTabType::Inventory; }
    InventoryTabType InventoryTab;
};

// Opens the gym on that feature; on its shop when asked and the feature has one (the artifacts and
// combat mastery).
struct ForceOpenGymFeature final : IForceOpenTab {
    ForceOpenGymFeature(GymFeatureType gymFeature, bool openShop)
        : GymFeature(gymFeature),
          OpenShop(openShop &&
                   (gymFeature == GymFeatureType::Artifacts || gymFeature == GymFeatureType::CombatMastery)) {
    }
    MetaScreenTabType TabType() const override { return MetaScreenTabType::Gym; }
    GymFeatureType GymFeature;
    bool OpenShop;
};

}  // namespace game
