/*
 * Declares the top-place view that shows a prize preview, used by its owner through the base
 * class's Setup. It holds only references to its parts, exposed by name through Visit, so Setup
 * can be called again for another member or board.
 */
#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Meta/ServerLeaderboards/UI/LeaderboardTopPlaceViewBase.h"

namespace game {

// One of the first places: name and score, with the place's prize when it has one.
class LeaderboardTopPlaceView final : public LeaderboardTopPlaceViewBase {
public:
    static constexpr std::string_view TypeName = "LeaderboardTopPlaceView";

    engine::Ref<engine::SceneObject> _viewWithReward;
    engine::Ref<engine::SceneObject> _viewWithoutReward;
    // Each text that is set gets the same name; scores and resource icons are repeated in the same
    // way.
    std::vector<engine::Ref<engine::Text>> _name;
    std::vector<engine::Ref<engine::Text>> _score;
    std::vector<engine::Ref<engine::Image>> _resourceIcon;
    engine::Ref<engine::Image> _rewardPreview;

    void Setup(const ILeaderboardMemberData& placeData, ILeaderboardModule& module) override;

    template <class V>
    void Visit(V& v) {
        v("_viewWithReward", _viewWithReward);
        v("_viewWithoutReward", _viewWithoutReward);
        v("_name", _name);
        v("_score", _score);
        v("_resourceIcon", _resourceIcon);
        v("_rewardPreview", _rewardPreview);
    }
};

}  // namespace game
