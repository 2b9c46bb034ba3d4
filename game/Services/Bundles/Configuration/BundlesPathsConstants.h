#pragma once

#include <string_view>

namespace game {

// The resource paths of the bundle configuration records among the shipped resources (for the content
// build; nothing at run time loads through them).
class BundlesPathsConstants {
public:
    static constexpr std::string_view ResourcesFolder = "Configs/AssetBundles";
    static constexpr std::string_view BundlesConfigPath = "Configs/AssetBundles/BundlesConfig";
    static constexpr std::string_view ScenesInBuildPath = "Configs/AssetBundles/ScenesInBuild";
};

}  // namespace game
