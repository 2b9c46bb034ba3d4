#pragma once

#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/Data/GameResources/ResourceData.h"

namespace game {

class ResourceView;

// The shared reward cell of offers and mail: one reward drawn by the resource cell it holds, tappable
// or not.
class BundleRewardView : public engine::Component {
public:
    static constexpr std::string_view TypeName = "BundleRewardView";

    engine::Ref<ResourceView> resourceView;

    void SetUp(const ResourceData& reward, bool interactable);

    template <class V>
    void Visit(V& v) {
        v("resourceView", resourceView);
    }
};

}  // namespace game
