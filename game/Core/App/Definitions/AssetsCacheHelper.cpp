/*
 * Ties the records' cache clearing to scene loads. The stored subscription id tells whether it is
 * active, so a repeated Start or Dispose does nothing.
 */
#include "game/Core/App/Definitions/AssetsCacheHelper.h"

#include "game/Core/App/ResourceSystem/IAssetClearCacheOnSceneChanged.h"

namespace game {

void AssetsCacheHelper::Start() {
    if (_subscription) return;
    // The callback captures `this`, so the subscription must not outlive the object.
    _subscription = _scenes.SubscribeSceneLoaded(
        [this](engine::Scene& scene, engine::LoadSceneMode mode) { OnSceneLoaded(scene, mode); });
}

void AssetsCacheHelper::OnSceneLoaded(engine::Scene&, engine::LoadSceneMode) {
    for (IAssetClearCacheOnSceneChanged* record :
         _definitionsProvider.GetAllOf<IAssetClearCacheOnSceneChanged>()) {
        record->ClearCache();
    }
}

void AssetsCacheHelper::Dispose() {
    if (!_subscription) return;
    _scenes.UnsubscribeSceneLoaded(*_subscription);
    _subscription.reset();
}

}  // namespace game
