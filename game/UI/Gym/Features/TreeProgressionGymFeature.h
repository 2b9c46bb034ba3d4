/*
 * Declares the card that ties the talent trees to their window type. The GymFeature base handles
 * the shared card behaviour, while the overrides supply the tree module's locks, the coin resource
 * and the analytics name.
 */
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/di/Injectable.h"
#include "game/UI/Gym/GymFeature.h"
#include "game/UI/TreeProgression/TreeProgressionWindow.h"

namespace game {

class IDefinitionsProvider;
class TreeProgressionModule;

// The talent trees' card: the tree coins balance, the feature's lock, and the trees' window.
class TreeProgressionGymFeature final : public GymFeature<TreeProgressionWindow>,
                                        public engine::Injectable<TreeProgressionGymFeature> {
public:
    static constexpr std::string_view TypeName = "TreeProgressionGymFeature";

    void Inject(GymPoiHelper* poiHelper = nullptr, UiWindowsManager* windows = nullptr,
                MetaEnvironmentDecorController* decor = nullptr, IAnalyticsProvider* analytics = nullptr,
                TreeProgressionModule* trees = nullptr, IDefinitionsProvider* definitions = nullptr);

    GymFeatureType FeatureType() const override { return GymFeatureType::TreeProgression; }
    std::vector<std::shared_ptr<Lock>> Locks() const override;
    // Null until Inject has found the definition, so callers have to allow for a card without a
    // balance.
    const GameResourceBase* Resource() const override { return _coins; }
    std::string_view FirebaseAnalyticsName() const override { return "talent_trees"; }

    // Empty because the module and resource arrive through Inject and are not serialized.
    template <class V>
    void Visit(V&) {}

private:
    TreeProgressionModule* _trees = nullptr;
    const GameResourceBase* _coins = nullptr;
};

}  // namespace game
