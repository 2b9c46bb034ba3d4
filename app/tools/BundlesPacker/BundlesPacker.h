#pragma once

#include <filesystem>

#include "game/Services/Bundles/Configuration/BundlesManifest.h"

namespace app {

// Builds the content bundles of a content folder and their manifest. The source folder holds one
// folder per bundle, named after it, whose files are the bundle's assets at their paths in it, and
// the list "BundlesList.json" with each bundle's version and flags:
//
//   {"env_tier2": {"Version": 3, "LoadOnStart": false, "Dependencies": []}}
//
// JSON under "Templates/" becomes an object template, JSON under "Scenes/" a scene (a bundle of scenes
// holds nothing else), JSON with a "$type" a data asset of that type, other JSON, ".txt" and ".bytes"
// text assets. Each bundle is written where the content server serves it:
// <server folder>/Android/<name>.<version>.bundle.
class BundlesPacker {
public:
    static constexpr const char* ListFileName = "BundlesList.json";

    // Throws engine::Exception naming the file or bundle for a bundle folder the list lacks (or the
    // reverse), a bundle name that is not plain, an asset of a kind bundles do not hold, two assets of
    // one resource name (the file name without extension, across all bundles), or JSON that is not JSON.
    static game::BundlesManifest Pack(const std::filesystem::path& sourceFolder,
                                      const std::filesystem::path& serverFolder);
};

}  // namespace app
