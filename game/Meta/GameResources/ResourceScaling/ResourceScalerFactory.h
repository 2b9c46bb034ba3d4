#pragma once

#include <vector>

#include "engine/di/Container.h"
#include "engine/di/TypeList.h"
#include "game/Meta/GameResources/ResourceScaling/IResourceScaler.h"

namespace game {

class GameResourceBase;
class ScaledGameResource;

// Finds the scalers of a resource in its scene's container, at every call.
class ResourceScalerFactory {
public:
    using Dependencies = engine::TypeList<engine::Container&>;
    explicit ResourceScalerFactory(engine::Container& resolver) : _resolver(resolver) {}

    // True, with its scaler, only for the two scaled resource classes (when the scene registers it).
    bool TryGetReferencedScaler(const GameResourceBase* resource, IReferencedResourceScaler*& scaler);
    // The referenced scaler of the scaled resource's class, or null for any other.
    IReferencedResourceScaler* GetReferencedResourceScaler(const ScaledGameResource& scaled);
    // The generic scalers of the resource's class (coins, experience or followers, tried in that
    // order) in registration order; empty for any other resource.
    std::vector<IResourceScaler*> GetScalers(const GameResourceBase* resource);
    // The generic scalers of TResource, in registration order.
    template <class TResource>
    std::vector<IResourceScaler*> GetScalersOf() {
        std::vector<IResourceScaler*> scalers;
        for (auto* scaler : _resolver.ResolveAll<GenericResourceScalerBase<TResource>>())
            scalers.push_back(scaler);
        return scalers;
    }

private:
    engine::Container& _resolver;
};

}  // namespace game
