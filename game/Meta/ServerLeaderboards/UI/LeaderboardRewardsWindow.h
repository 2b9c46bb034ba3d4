#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/Core/App/UI/Abstract/IUIOverridePrefabName.h"
#include "game/Core/App/UI/Abstract/IUiWindow.h"
#include "game/Core/App/UI/Abstract/IUiWindowParams.h"
#include "game/Meta/ServerLeaderboards/LeaderboardPrizeWrapper.h"

namespace game {

class ILeaderboardModule;
class LeaderboardRewardsWindow;
class RewardsApplier;

// What the rewards window shows: a finished season's place of the player on a board, with its prize.
class LeaderboardRewardsWindowShowData
    : public IUiWindowParams<LeaderboardRewardsWindow, LeaderboardRewardsWindowShowData>,
      public IUIOverridePrefabName {
public:
    LeaderboardRewardsWindowShowData(LeaderboardMemberPlaceData placeData, ILeaderboardModule& module,
                                     std::string overridePrefabName = "LeaderboardRewardsWindow")
        : LeaderboardModule(&module),
          PlaceData(std::move(placeData)),
          _overridePrefabName(std::move(overridePrefabName)) {}

    ILeaderboardModule* LeaderboardModule;
    LeaderboardMemberPlaceData PlaceData;
    const std::string& OverridePrefabName() const override { return _overridePrefabName; }

private:
    std::string _overridePrefabName;
};

// A finished season's result: the player's final place and score and the prize of that place, granted
// once when the player takes it; the board then learns that it was claimed.
class LeaderboardRewardsWindow
    : public engine::Component,
      public engine::Injectable<LeaderboardRewardsWindow>,
      public IUiWindow<LeaderboardRewardsWindow, LeaderboardRewardsWindowShowData> {
public:
    static constexpr std::string_view TypeName = "LeaderboardRewardsWindow";
    // The source the prizes are granted under.
    static constexpr std::string_view RewardsSource = "leaderboardRewards";
    using ShowData = LeaderboardRewardsWindowShowData;

    engine::Ref<engine::Button> _claimRewardBtn;
    engine::Ref<engine::Text> _rankText;
    engine::Ref<engine::Text> _scoreText;
    engine::Ref<engine::SceneObject> _rewardsContainer;
    // A reward's cell: an image named "Icon" and a text named "Count" under it.
    engine::Ref<engine::SceneObject> _rewardProto;
    engine::Ref<engine::SceneObject> _noRewardsText;
    engine::Ref<engine::SceneObject> _rewardButtonText;
    engine::Ref<engine::SceneObject> _noRewardButtonText;

    void Inject(RewardsApplier* rewardsApplier = nullptr);
    void Awake() override;
    engine::Component& WindowComponent() override { return *this; }
    void SetParameters(ShowData data) override;
    // Grants the prize (once) and reports the claim to the board; then closes.
    void Claim();
    bool Claimed() const { return _claimed; }

    template <class V>
    void Visit(V& v) {
        v("_claimRewardBtn", _claimRewardBtn);
        v("_rankText", _rankText);
        v("_scoreText", _scoreText);
        v("_rewardsContainer", _rewardsContainer);
        v("_rewardProto", _rewardProto);
        v("_noRewardsText", _noRewardsText);
        v("_rewardButtonText", _rewardButtonText);
        v("_noRewardButtonText", _noRewardButtonText);
    }

private:
    void ShowRewards();

    RewardsApplier* _rewardsApplier = nullptr;
    ILeaderboardModule* _module = nullptr;
    std::optional<LeaderboardMemberPlaceData> _placeData;
    std::vector<engine::SceneObject*> _rewardViews;
    bool _claimed = false;
};

}  // namespace game
