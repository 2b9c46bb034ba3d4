#pragma once

#include <optional>
#include <vector>

#include "engine/core/IDisposable.h"
#include "engine/di/EntryPoints.h"
#include "engine/di/TypeList.h"
#include "engine/messaging/ISubscriber.h"
#include "engine/messaging/Subscription.h"
#include "game/Progress/GameResources/Events/GameResourceEvents.h"
#include "game/UI/Framework/Idle/Meta/ForceOpenTabs.h"
#include "game/UI/Gym/IGymFeaturePoi.h"
#include "game/Utils/Event.h"

namespace engine {
class Container;
}

namespace game {

class GoldenUpgradeModule;

// The gym's badges: one per feature and the rolled-up one of the Gym tab. The golden upgrade's is its
// module's; the other features answer through their IGymFeaturePoi (none installed: no badge). One per
// meta scene.
class GymPoiHelper final : public engine::IStartEntry, public engine::IDisposable {
public:
    using Interfaces = engine::TypeList<engine::IStartEntry, engine::IDisposable>;
    using Dependencies = engine::TypeList<GoldenUpgradeModule*, std::vector<IGymFeaturePoi*>,
                                          engine::ISubscriber<GameResourceCountChanged>*, engine::Container&>;

    GymPoiHelper(GoldenUpgradeModule* goldenUpgrade, std::vector<IGymFeaturePoi*> features,
                 engine::ISubscriber<GameResourceCountChanged>* resourceChanged, engine::Container& resolver);

    // The badge of `type`; Global is the first of golden upgrade, artifacts, talent tree, combat mastery
    // that is lit. Throws NotImplementedException for a value outside the enumeration.
    bool operator[](GymFeatureType type);
    // Raised when a badge may have changed: the feature's, then Global.
    Event<GymFeatureType> PoiUpdated;
    void InvokePoiUpdate(GymFeatureType type);
    // The talent tree's badge after a collaboration battle, until its window opens.
    bool TreeStartFlag() const { return _treeStartFlag; }
    void ClearPoiOnStart(GymFeatureType type) {
        if (type == GymFeatureType::TreeProgression) _treeStartFlag = false;
    }

    void Start() override;
    void Dispose() override;

private:
    IGymFeaturePoi* FeatureOf(GymFeatureType type) const;
    bool FeaturePoi(GymFeatureType type);

    GoldenUpgradeModule* _goldenUpgrade;
    std::vector<IGymFeaturePoi*> _features;
    engine::Container& _resolver;
    std::optional<engine::Subscription> _resources;
    bool _treeStartFlag = false;
};

}  // namespace game
