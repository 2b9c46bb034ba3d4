#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "game/Core/App/Definitions/IDefinition.h"
#include "game/Core/App/ResourceSystem/AssetReference.h"

namespace game {

// A reference to a scene or another engine object by resource name; only the name is read here.
using SceneReference = AssetReference<engine::SceneObject>;
using ObjectReference = AssetReference<engine::SceneObject>;

// One group of chapter scenes of a part tier, with the assets that go with them.
struct ScenesInTier {
    int Tier = 0;
    std::vector<SceneReference> Scenes;
    std::vector<ObjectReference> AssetsToLoadWithTier;

    template <class V>
    void Visit(V& v) {
        v("Tier", Tier);
        v("Scenes", Scenes);
        v("AssetsToLoadWithTier", AssetsToLoadWithTier);
    }
};

// The chapter scenes grouped by part tier (a single data asset): what to download before a scene.
class ScenesPerTierConfig final : public IDefinitionSingle {
public:
    static constexpr std::string_view TypeName = "Core.ResourceSystem.Bundles.ScenesPerTierConfig";

    const std::vector<ScenesInTier>& ScenesInTiers() const { return _scenesInTiers; }

    // `sceneToLoad` alone with `loadOnlyThisScene`; otherwise the scenes and then the extra assets of
    // the first group that holds the scene (exact name), or nothing when no group does.
    std::vector<std::string> GetAssetsToDownload(std::string_view sceneToLoad, bool loadOnlyThisScene) const;

    template <class V>
    void Visit(V& v) {
        v("_scenesInTiers", _scenesInTiers);
    }

    std::vector<ScenesInTier> _scenesInTiers;
};

}  // namespace game
