#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "game/Core/App/Definitions/DataAssetById.h"
#include "game/Core/App/ResourceSystem/AssetReference.h"
#include "game/Data/GameResources/GameResourceBase.h"

namespace game {

// Which fly effect and attractor a resource uses.
struct ResourceFlySetUp {
    // The resource's id.
    std::string Resource;
    // Object templates: the effect (with a ResourceFlyObject) and the attractor.
    AssetReference<engine::SceneObject> FlyObject;
    AssetReference<engine::SceneObject> Attractor;

    template <class V>
    void Visit(V& v) {
        v("Resource", Resource);
        v("FlyObject", FlyObject);
        v("Attractor", Attractor);
    }
};

// The flying-resource effects per resource, a configuration record keyed by id.
class ResourceFlyConfig final : public DataAssetById {
public:
    static constexpr std::string_view TypeName = "UI.ResourceFlyConfig";

    std::vector<ResourceFlySetUp> Collection;

    // The first set-up of the resource, or null.
    const ResourceFlySetUp* TryGetValue(const GameResourceBase& resource) const {
        for (const ResourceFlySetUp& setUp : Collection) {
            if (setUp.Resource == resource.Id()) return &setUp;
        }
        return nullptr;
    }

    template <class V>
    void Visit(V& v) {
        v("Collection", Collection);
    }
};

}  // namespace game
