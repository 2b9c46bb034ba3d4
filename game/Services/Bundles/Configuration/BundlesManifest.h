#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "game/Services/Bundles/Configuration/BundleInfo.h"

namespace game {

// The description of every bundle: bundle name → BundleInfo in the manifest's order, and the names of
// the bundles to download when the game starts. Its JSON form:
//
//   {"BundlesInfoDictionary": {"env": {"BundleName": "env", "Version": 3, "Crc": 123, "Size": 4567,
//        "AssetsInfo": [{"AssetName": "Templates/Env_Tier2.json", "AssetType": "Engine.SceneObject",
//                        "ExtraInfo": {}}], "Dependencies": []}},
//    "LoadOnStartBundlesList": ["env"]}
class BundlesManifest {
public:
    using Entry = std::pair<std::string, BundleInfo>;

    BundlesManifest() = default;
    // Throws ArgumentException for a bundle listed twice or a name that cannot be a file name.
    BundlesManifest(std::vector<Entry> bundlesInfoDictionary,
                    std::vector<std::string> loadOnStartBundlesList);

    // Reads the JSON form. Throws FormatException naming `documentName` for text that is not JSON, a
    // bundle listed twice, a bundle name that is not a plain file name (no separators, not "." or
    // ".."), or a member of the wrong kind.
    static BundlesManifest Parse(std::string_view text, std::string_view documentName = "BundlesManifest");
    // The JSON form, indented by two spaces.
    std::string ToJson() const;

    static BundlesManifest CreateEmpty() { return {}; }

    const std::vector<Entry>& BundlesInfoDictionary() const { return _bundles; }
    const std::vector<std::string>& LoadOnStartBundlesList() const { return _loadOnStart; }
    // The entry of `bundleName`, or nullptr.
    const BundleInfo* Find(std::string_view bundleName) const;
    bool IsLoadOnStart(std::string_view assetBundleName) const;

    // Whether `name` can name a cached file: not empty, no '/', '\\' or NUL, not "." or "..".
    static bool IsPlainName(std::string_view name);

private:
    struct TextHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    };

    std::vector<Entry> _bundles;
    std::unordered_map<std::string, std::size_t, TextHash, std::equal_to<>> _index;
    std::vector<std::string> _loadOnStart;
};

}  // namespace game
