/*
 * Picks scalers by the dynamic class of a resource. A scaled resource leads to at most one
 * referenced scaler, asked from the container at each call, while three plain classes lead to the
 * generic lists that GetScalersOf keeps.
 */
#include "game/Progress/GameResources/ResourceScaling/ResourceScalerFactory.h"

#include "game/Data/GameResources/ResourceDefinitions.h"
#include "game/Data/GameResources/ScaledGameResource.h"

namespace game {

bool ResourceScalerFactory::TryGetReferencedScaler(const GameResourceBase* resource,
                                                   IReferencedResourceScaler*& scaler) {
    // A null resource also casts to null, so it ends as false with a null scaler.
    const auto* scaled = dynamic_cast<const ScaledGameResource*>(resource);
    scaler = scaled ? GetReferencedResourceScaler(*scaled) : nullptr;
    return scaler != nullptr;
}

IReferencedResourceScaler* ResourceScalerFactory::GetReferencedResourceScaler(
    const ScaledGameResource& scaled) {
    if (dynamic_cast<const CoinsScaledByRadarResource*>(&scaled)) {
        return _resolver.TryResolve<ReferencedResScalerBase<CoinsScaledByRadarResource>>();
    }
    if (dynamic_cast<const FollowersScaledByLeaderboardResource*>(&scaled)) {
        return _resolver.TryResolve<ReferencedResScalerBase<FollowersScaledByLeaderboardResource>>();
    }
    return nullptr;
}

const std::vector<IResourceScaler*>& ResourceScalerFactory::GetScalers(const GameResourceBase* resource) {
    // Static, so the reference returned for an unmatched or null resource stays valid after the
    // call.
    static const std::vector<IResourceScaler*> none;
    if (dynamic_cast<const CoinsResource*>(resource)) return GetScalersOf<CoinsResource>();
    if (dynamic_cast<const ExperienceResource*>(resource)) return GetScalersOf<ExperienceResource>();
    if (dynamic_cast<const FollowersResources*>(resource)) return GetScalersOf<FollowersResources>();
    return none;
}

}  // namespace game
