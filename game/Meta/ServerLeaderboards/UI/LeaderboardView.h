#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/TimeSpan.h"
#include "engine/di/Injectable.h"
#include "engine/messaging/ISubscriber.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/Meta/ServerLeaderboards/LeaderboardStateBase.h"
#include "game/Utils/Event.h"

namespace game {

class ILeaderboardModule;
class LeaderboardScrollRect;
class LeaderboardTopPlaceViewBase;
class UiWindowsManager;
struct GameResourceCountChanged;
struct LeaderboardMemberPlaceData;

// The panel of one board: the countdown, the first three places in their own views, the list of the
// others and the player's own row pinned under it. Every refresh marks the board opened in its period.
class LeaderboardView : public engine::Component, public engine::Injectable<LeaderboardView> {
public:
    static constexpr std::string_view TypeName = "LeaderboardView";
    // The first places shown in their own views rather than in the list.
    static constexpr int TopPlacesCount = 3;

    engine::Ref<LeaderboardScrollRect> leaderboardScrollRect;
    std::vector<engine::Ref<engine::Button>> closeButtons;
    bool dontUpdateTimer = false;
    engine::Ref<engine::Text> _timer;
    engine::Ref<engine::Text> _leaderboardDesc;
    engine::Ref<engine::Text> _nameColumn;
    engine::Ref<engine::Text> _rewardsColumn;
    // Shown while the board has no places to show (no group yet, or offline).
    engine::Ref<engine::SceneObject> _noPlacesView;
    // The places' own part (top views, columns, list), hidden while there are none.
    engine::Ref<engine::SceneObject> _placesView;
    engine::Ref<LeaderboardTopPlaceViewBase> _place1;
    engine::Ref<LeaderboardTopPlaceViewBase> _place2;
    engine::Ref<LeaderboardTopPlaceViewBase> _place3;

    void Inject(engine::ISubscriber<GameResourceCountChanged>* resourceChanges = nullptr,
                UiWindowsManager* uiWindowsManager = nullptr);
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Moves the place subscription from the previous board to this one.
    void SetLeaderboardModule(ILeaderboardModule& module);
    ILeaderboardModule* Module() const { return _module; }
    void UnsubscribeFromPlaceChange();
    // Refreshes from the board; the list scrolls to the player's row after `delay` seconds.
    virtual void UpdateWindow(float delay);
    // A finished season's result: opens the rewards window, which grants the prize and only then tells
    // the board it was claimed.
    virtual void ShowRewards(const LeaderboardMemberPlaceData& place);
    engine::TimeSpan GetTimeLeft() const;
    void UpdateTimer(engine::TimeSpan timeLeft);
    // The countdown reached zero.
    void UpdateState();
    void Handle(const GameResourceCountChanged& message);
    void TryUpdateLeaderboardDesc(std::string_view desc, std::string_view nameColumnText,
                                  std::string_view rewardsColumnText);
    LeaderboardState State() const { return _leaderboardState; }

    Event<> OnClosed;
    Event<const LeaderboardMemberPlaceData&> OnRewardsToShow;

    template <class V>
    void Visit(V& v) {
        v("leaderboardScrollRect", leaderboardScrollRect);
        v("closeButtons", closeButtons);
        v("dontUpdateTimer", dontUpdateTimer);
        v("_timer", _timer);
        v("_leaderboardDesc", _leaderboardDesc);
        v("_nameColumn", _nameColumn);
        v("_rewardsColumn", _rewardsColumn);
        v("_noPlacesView", _noPlacesView);
        v("_placesView", _placesView);
        v("_place1", _place1);
        v("_place2", _place2);
        v("_place3", _place3);
    }

private:
    void SetupTopPlaces();

    ILeaderboardModule* _module = nullptr;
    UiWindowsManager* _uiWindowsManager = nullptr;
    LeaderboardState _leaderboardState = LeaderboardState::Inactive;
    std::optional<Event<std::int32_t>::Subscription> _placeUpdated;
    std::optional<engine::Subscription> _resourceChanged;
    std::optional<std::int64_t> _shownSecond;
    bool _started = false;
    bool _reachedZero = false;
};

}  // namespace game
