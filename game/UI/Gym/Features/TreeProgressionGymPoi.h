#pragma once

#include <functional>
#include <vector>

#include "engine/di/TypeList.h"
#include "engine/messaging/ISubscriber.h"
#include "engine/messaging/Subscription.h"
#include "game/Progress/StatChange/FeatureChangeEvent.h"
#include "game/UI/Gym/IGymFeaturePoi.h"

namespace game {

class TreeProgressionModule;

// The talent trees' gym badge: open, and some opened node's next level affordable. It may change with
// every purchase of the trees (the wallet's tree coins are watched by the gym itself).
class TreeProgressionGymPoi final : public IGymFeaturePoi {
public:
    using Dependencies = engine::TypeList<TreeProgressionModule&, engine::ISubscriber<FeatureChangeEvent>*>;

    TreeProgressionGymPoi(TreeProgressionModule& trees,
                          engine::ISubscriber<FeatureChangeEvent>* featureChanged);

    GymFeatureType Feature() const override { return GymFeatureType::TreeProgression; }
    bool Poi() override;
    bool Unlocked() override;
    void OnChanged(std::function<void()> changed) override { _changed.push_back(std::move(changed)); }

private:
    TreeProgressionModule& _trees;
    std::vector<std::function<void()>> _changed;
    engine::Subscription _subscription;
};

}  // namespace game
