#pragma once

namespace game {

// A configuration record that keeps loaded assets in its asset references and drops them after every
// scene load, so that they are loaded again when next used.
class IAssetClearCacheOnSceneChanged {
public:
    virtual ~IAssetClearCacheOnSceneChanged() = default;
    virtual void ClearCache() = 0;
};

}  // namespace game
