/*
 * Declares the card that ties the golden upgrade to its window type. The GymFeature base asks the
 * overrides for the lock, resource and analytics name, and Inject provides what they read.
 */
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/di/Injectable.h"
#include "game/UI/GoldenUpgrade/GoldenUpgradeWindow.h"
#include "game/UI/Gym/GymFeature.h"

namespace game {

class GoldenUpgradeModule;
class IDefinitionsProvider;

// The golden upgrade's card: the coins balance, the feature's lock, and its window.
class GoldenUpgradeGymFeature final : public GymFeature<GoldenUpgradeWindow>,
                                      public engine::Injectable<GoldenUpgradeGymFeature> {
public:
    static constexpr std::string_view TypeName = "GoldenUpgradeGymFeature";

    void Inject(GymPoiHelper* poiHelper = nullptr, UiWindowsManager* windows = nullptr,
                MetaEnvironmentDecorController* decor = nullptr, IAnalyticsProvider* analytics = nullptr,
                GoldenUpgradeModule* goldenUpgrade = nullptr, IDefinitionsProvider* definitions = nullptr);

    GymFeatureType FeatureType() const override { return GymFeatureType::GoldenUpgrade; }
    std::vector<std::shared_ptr<Lock>> Locks() const override;
    // Null before Inject or when no coins definition was found.
    const GameResourceBase* Resource() const override { return _coins; }
    // This name differs from the class and feature type, so search for this text when matching
    // analytics to the card.
    std::string_view FirebaseAnalyticsName() const override { return "bracing_mocktail"; }

    template <class V>
    void Visit(V&) {}

private:
    // Not owned; when null, Locks returns an empty list.
    GoldenUpgradeModule* _goldenUpgrade = nullptr;
    const GameResourceBase* _coins = nullptr;
};

}  // namespace game
