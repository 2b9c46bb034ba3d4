#pragma once

#include <cstddef>
#include <exception>
#include <memory>
#include <string>

#include "engine/async/Task.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/bundles/BundleAsset.h"
#include "engine/core/CancellationToken.h"

namespace engine {

class AssetBundle;

// An asset load from a bundle that runs over frames (AssetBundle::LoadAssetAsync). Copies share one
// load. Main thread only.
class AssetBundleRequest {
public:
    // True once the load has ended, with an asset, an empty one or an error.
    bool IsDone() const { return _state->done; }
    // 0 until the load ends, then 1.
    float Progress() const { return _state->done ? 1.0f : 0.0f; }
    // The loaded asset once done (empty before, when the bundle had no such asset, or on an error).
    const BundleAsset& Asset() const { return _state->asset; }
    // Ends with the asset when the load is done; rethrows the load's error. `token` ends the wait
    // (not the load) with OperationCanceledException.
    Task<BundleAsset> Wait(CancellationToken token = {}) const;

private:
    friend class AssetBundle;
    struct State {
        bool done = false;
        BundleAsset asset;
        std::exception_ptr error;
        TaskCompletionSource<void> completion;
    };

    AssetBundleRequest() : _state(std::make_shared<State>()) {}
    void Finish(BundleAsset asset, std::exception_ptr error) const;
    static Task<void> Run(AssetBundleRequest request, std::shared_ptr<AssetBundle> bundle, std::size_t entry,
                          std::string name);

    std::shared_ptr<State> _state;
};

}  // namespace engine
