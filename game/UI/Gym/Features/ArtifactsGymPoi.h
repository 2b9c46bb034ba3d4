/*
 * Adapts the artifacts module and its badge helper to the interface shared by gym features. Poi
 * and Unlocked ask them at each call and cache nothing, so a listener can simply read again after
 * a change.
 */
#pragma once

#include <functional>
#include <vector>

#include "engine/di/TypeList.h"
#include "game/Progress/Artifacts/Core/ArtifactsPoiHelper.h"
#include "game/UI/Gym/IGymFeaturePoi.h"
#include "game/Utils/Event.h"

namespace game {

class ArtifactsModule;

// The artifacts' badge as the gym's card and tab read it.
class ArtifactsGymPoi final : public IGymFeaturePoi {
public:
    using Interfaces = engine::TypeList<IGymFeaturePoi>;
    using Dependencies = engine::TypeList<ArtifactsModule&, ArtifactsPoiHelper&>;

    ArtifactsGymPoi(ArtifactsModule& module, ArtifactsPoiHelper& poi) : _module(module), _poi(poi) {}

    GymFeatureType Feature() const override { return GymFeatureType::Artifacts; }
    bool Poi() override { return _poi.GlobalPoi(); }
    bool Unlocked() override;
    void OnChanged(std::function<void()> changed) override;

private:
    // Held by reference and not owned, so both must outlive this object.
    ArtifactsModule& _module;
    ArtifactsPoiHelper& _poi;
    // Gains one entry per OnChanged call; earlier listeners are not replaced.
    std::vector<Event<ArtifactsEntity>::Subscription> _subscriptions;
};

}  // namespace game
