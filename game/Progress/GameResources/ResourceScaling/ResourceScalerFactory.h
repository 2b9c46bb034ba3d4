#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/di/Container.h"
#include "engine/di/TypeList.h"
#include "game/Progress/GameResources/ResourceScaling/IResourceScaler.h"

namespace game {

class GameResourceBase;
class ScaledGameResource;

// Finds the scalers of a resource in its scene's container. A built container's registrations never
// change and its scalers are scoped, so each class's list is resolved once and kept.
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
    const std::vector<IResourceScaler*>& GetScalers(const GameResourceBase* resource);
    // The generic scalers of TResource, in registration order.
    template <class TResource>
    const std::vector<IResourceScaler*>& GetScalersOf() {
        // The kept lists point at scoped scalers, which the scope destroys as it is disposed: from then on
        // this refuses as resolving would.
        _resolver.ThrowIfDisposed("a list");
        const engine::TypeId type = engine::TypeIdOf<TResource>();
        for (const auto& [kept, scalers] : _scalers) {
            if (kept == type) return *scalers;
        }
        auto scalers = std::make_unique<std::vector<IResourceScaler*>>();
        for (auto* scaler : _resolver.ResolveAll<GenericResourceScalerBase<TResource>>())
            scalers->push_back(scaler);
        return *_scalers.emplace_back(type, std::move(scalers)).second;
    }

private:
    engine::Container& _resolver;
    // Each resource class's list, by the class; the lists stay where they are as more are added.
    std::vector<std::pair<engine::TypeId, std::unique_ptr<std::vector<IResourceScaler*>>>> _scalers;
};

}  // namespace game
