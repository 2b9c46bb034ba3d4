/*
 * Declares the card that ties the artifacts feature to its window type. The shared card behaviour
 * comes from the GymFeature base, and the overrides here supply what differs for artifacts. Unlike
 * the cards that look up a resource once in Inject, this one asks the config each time.
 */
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/di/Injectable.h"
#include "game/UI/Artifacts/ArtifactsWindow.h"
#include "game/UI/Gym/GymFeature.h"

namespace game {

class ArtifactsModule;
class IDefinitionsProvider;

// The artifacts' card: the roulette tokens held, the feature's lock, and its window.
class ArtifactsGymFeature final : public GymFeature<ArtifactsWindow>,
                                  public engine::Injectable<ArtifactsGymFeature> {
public:
    static constexpr std::string_view TypeName = "ArtifactsGymFeature";

    // Every service defaults to null, so the overrides must cope without a module.
    void Inject(GymPoiHelper* poiHelper = nullptr, UiWindowsManager* windows = nullptr,
                MetaEnvironmentDecorController* decor = nullptr, IAnalyticsProvider* analytics = nullptr,
                ArtifactsModule* artifacts = nullptr);

    GymFeatureType FeatureType() const override { return GymFeatureType::Artifacts; }
    std::vector<std::shared_ptr<Lock>> Locks() const override;
    const GameResourceBase* Resource() const override;
    std::string_view FirebaseAnalyticsName() const override { return "artifacts"; }

    // Empty because the card adds no serialized fields of its own.
    template <class V>
    void Visit(V&) {}

private:
    ArtifactsModule* _artifacts = nullptr;
};

}  // namespace game
