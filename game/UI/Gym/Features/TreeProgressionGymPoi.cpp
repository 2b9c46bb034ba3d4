/*
 * Reads the talent tree's badge and lock state straight from the tree module, and relays feature
 * change events for the tree to the callbacks collected by OnChanged.
 */
#include "game/UI/Gym/Features/TreeProgressionGymPoi.h"

#include "game/Progress/TreeProgression/Core/TreeProgressionModule.h"

namespace game {

TreeProgressionGymPoi::TreeProgressionGymPoi(TreeProgressionModule& trees,
                                             engine::ISubscriber<FeatureChangeEvent>* featureChanged)
    : _trees(trees) {
    // Without a subscriber both questions are still answered, but no callback is called.
    if (featureChanged)
        _subscription = featureChanged->Subscribe([this](const FeatureChangeEvent& e) {
            if (e.Feature != GameFeature::Tree) return;
            for (const auto& changed : _changed) changed();
        });
}

bool TreeProgressionGymPoi::Poi() {
    return _trees.PlayerCanUpgradeAnyOpenedAbility();
}

bool TreeProgressionGymPoi::Unlocked() {
    return _trees.IsUnlocked();
}

}  // namespace game
