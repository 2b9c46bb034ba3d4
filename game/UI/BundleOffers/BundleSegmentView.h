#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/di/Container.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"
#include "game/Data/GameResources/ResourceData.h"
#include "game/UI/BundleOffers/BundleItemView.h"

namespace game {

enum class BundleSegmentState : std::int32_t { Default = 0, Collected = 1, Available = 2 };

// One segment of a segmented offer: its day, its rewards, shaded once collected and highlighted while it
// can be claimed.
class BundleSegmentView : public engine::Component {
public:
    static constexpr std::string_view TypeName = "BundleSegmentView";

    engine::Ref<engine::Text> _day;
    engine::Ref<engine::Transform> _rewardsContainer;
    engine::Ref<BundleItemView> _rewardPrefab;
    engine::Ref<engine::SceneObject> _collected;
    engine::Ref<engine::SceneObject> _highlight;
    std::string _dayFormat = "{0}";

    // The views of the rewards are reused by later setups.
    void Setup(std::int32_t day, BundleSegmentState state, const std::vector<ResourceData>& rewards);
    void ChangeState(BundleSegmentState state);
    BundleSegmentState State() const { return _state; }

    template <class V>
    void Visit(V& v) {
        v("_day", _day);
        v("_rewardsContainer", _rewardsContainer);
        v("_rewardPrefab", _rewardPrefab);
        v("_collected", _collected);
        v("_highlight", _highlight);
        v("_dayFormat", _dayFormat);
    }

private:
    std::vector<engine::Ref<BundleItemView>> _views;
    BundleSegmentState _state = BundleSegmentState::Default;
};

}  // namespace game
