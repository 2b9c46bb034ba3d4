#pragma once

#include <cstdint>
#include <memory>

#include "engine/scene/AssetRegistry.h"
#include "engine/scene/SceneObject.h"

namespace engine {

// What an asset of a bundle is.
enum class BundleAssetKind : std::uint8_t {
    Text = 0,      // a text (or binary) asset: TextAsset
    Template = 1,  // an object template document, built into the scene system's asset storage
    Scene = 2,     // a scene document of a scene bundle
};

// One asset loaded from a bundle: a text asset or the root of an object template. Empty when nothing
// was loaded. A template lives in the scene system's asset storage while the bundle keeps it or anyone
// holds `templateRoot` (unloading the bundle with its objects destroys it at once); it never runs.
struct BundleAsset {
    BundleAssetKind kind = BundleAssetKind::Text;
    std::shared_ptr<const TextAsset> text;
    std::shared_ptr<SceneObject> templateRoot;

    explicit operator bool() const { return text != nullptr || templateRoot != nullptr; }
};

}  // namespace engine
