/*
 * Lists the asset names to download for a scene: the scene alone, or the whole first group that
 * contains it.
 */
#include "game/Services/Bundles/ScenesPerTierConfig.h"

#include <algorithm>

namespace game {

std::vector<std::string> ScenesPerTierConfig::GetAssetsToDownload(std::string_view sceneToLoad,
                                                                  bool loadOnlyThisScene) const {
    if (loadOnlyThisScene) return {std::string(sceneToLoad)};
    for (const ScenesInTier& group : _scenesInTiers) {
        const bool holds =
            std::any_of(group.Scenes.begin(), group.Scenes.end(),
                        [&](const SceneReference& scene) { return scene.ObjectName() == sceneToLoad; });
        if (!holds) continue;
        // Scenes come first, then the group's extra assets; a name that occurs twice is kept
        // twice.
        std::vector<std::string> names;
        for (const SceneReference& scene : group.Scenes) names.push_back(scene.ObjectName());
        for (const ObjectReference& asset : group.AssetsToLoadWithTier) names.push_back(asset.ObjectName());
        return names;
    }
    // A scene in no group gives an empty list, not its own name.
    return {};
}

}  // namespace game
