#pragma once

#include <optional>

#include "engine/core/IDisposable.h"
#include "engine/di/TypeList.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneSystem.h"
#include "game/Core/App/Definitions/IDefinitionsProvider.h"
#include "game/Core/App/Starters/IAfterAuthStartable.h"

namespace game {

// Makes the configuration records that keep loaded assets in their references
// (IAssetClearCacheOnSceneChanged) drop them after every scene load, so that a scene change releases
// what the last scene needed. A root singleton, started after sign-in. Main thread only.
class AssetsCacheHelper final : public IAfterAuthStartable, public engine::IDisposable {
public:
    using Interfaces = engine::TypeList<IAfterAuthStartable, engine::IDisposable>;
    using Dependencies = engine::TypeList<IDefinitionsProvider&, engine::SceneSystem&>;

    AssetsCacheHelper(IDefinitionsProvider& definitionsProvider, engine::SceneSystem& scenes)
        : _definitionsProvider(definitionsProvider), _scenes(scenes) {}

    // Subscribes to the scene system's loads (once, however often it is started).
    void Start() override;
    // Clears the caches of every such record, in the provider's order; the first call creates every
    // data asset of that kind.
    void OnSceneLoaded(engine::Scene& scene, engine::LoadSceneMode mode);
    // Unsubscribes.
    void Dispose() override;

private:
    IDefinitionsProvider& _definitionsProvider;
    engine::SceneSystem& _scenes;
    std::optional<engine::SceneSystem::SubscriptionId> _subscription;
};

}  // namespace game
