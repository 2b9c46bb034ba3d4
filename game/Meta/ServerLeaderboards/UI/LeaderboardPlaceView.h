/*
 * Declares a list row that keeps no entry of its own, so UpdateContent can refill it with another
 * member whenever the list reuses it. The row's parts and colours are exposed by name through
 * Visit, while the module comes through a context shared with the list. SetContext has to run
 * before UpdateContent, or the row gets no resource icon and shows only the points view.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Meta/ServerLeaderboards/UI/LeaderboardScrollRect.h"
#include "game/Utils/Event.h"

namespace game {

class ILeaderboardMemberData;

// One place of a board's list: place, name and score, the prize of the place or a note that it has
// none; the player's own row has its own background and label.
class LeaderboardPlaceView : public engine::Component {
public:
    static constexpr std::string_view TypeName = "LeaderboardPlaceView";

    engine::Ref<engine::Text> _placeNumber;
    // Several texts may show the same name, and each one that is set gets it; the score and icon
    // lists work the same way.
    std::vector<engine::Ref<engine::Text>> _memberName;
    std::vector<engine::Ref<engine::Text>> _score;
    std::vector<engine::Ref<engine::Image>> _resourceIcon;
    std::string _defaultBg;
    std::string _playerBg;
    engine::Ref<engine::Image> _bg;
    engine::Ref<engine::Image> _rewardPreview;
    engine::Ref<engine::SceneObject> _rewardsContent;
    engine::Ref<engine::SceneObject> _noRewardsContent;
    engine::Ref<engine::Text> _noRewardsText;
    // Used for the no-prize text on other members' rows; the player's row takes the colour below.
    engine::Color _noRewardsDefaultColor{0.7f, 0.74f, 0.82f, 1};
    engine::Color _noRewardsPlayerColor{1, 0.86f, 0.4f, 1};
    engine::Ref<engine::SceneObject> _myRankText;
    engine::Ref<engine::SceneObject> _viewWithRewards;
    engine::Ref<engine::SceneObject> _viewWithPoints;

    // The list hands its context to each row it makes.
    void SetContext(LeaderboardScrollRect::LeaderboardGridContext& context) { _context = &context; }
    void UpdateContent(const ILeaderboardMemberData& entry);
    void SetupPlace(int placeNumber, bool isPlayer);

    // Raised at the end of UpdateContent with the entry just shown. The reference is the caller's,
    // so a listener must copy what it needs later.
    Event<const ILeaderboardMemberData&> OnContentUpdated;

    template <class V>
    void Visit(V& v) {
        v("_placeNumber", _placeNumber);
        v("_memberName", _memberName);
        v("_score", _score);
        v("_resourceIcon", _resourceIcon);
        v("_defaultBg", _defaultBg);
        v("_playerBg", _playerBg);
        v("_bg", _bg);
        v("_rewardPreview", _rewardPreview);
        v("_rewardsContent", _rewardsContent);
        v("_noRewardsContent", _noRewardsContent);
        v("_noRewardsText", _noRewardsText);
        v("_noRewardsDefaultColor", _noRewardsDefaultColor);
        v("_noRewardsPlayerColor", _noRewardsPlayerColor);
        v("_myRankText", _myRankText);
        v("_viewWithRewards", _viewWithRewards);
        v("_viewWithPoints", _viewWithPoints);
    }

private:
    // Not owned: the list passes its own member here, so the pointer is valid only while that list
    // lives.
    LeaderboardScrollRect::LeaderboardGridContext* _context = nullptr;
};

}  // namespace game
