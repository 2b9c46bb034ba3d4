#pragma once

#include <string_view>
#include <vector>

#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/RecyclingView.h"
#include "game/Meta/ServerLeaderboards/LeaderboardMemberWrapper.h"

namespace engine {
class Container;
}

namespace game {

class ILeaderboardModule;
class LeaderboardPlaceView;

// The list of a board's places below the first few, with the player's row pinned outside it; a tap on
// the pinned row scrolls the list to the player's place. Rows are made only for the part in sight.
class LeaderboardScrollRect : public engine::Component, public engine::Injectable<LeaderboardScrollRect> {
public:
    static constexpr std::string_view TypeName = "LeaderboardScrollRect";

    // Shared by the list and every row.
    struct LeaderboardGridContext {
        ILeaderboardModule* LeaderboardModule = nullptr;
        engine::Container* ObjectResolver = nullptr;
    };

    engine::Ref<engine::RecyclingView> view;
    engine::Ref<LeaderboardPlaceView> leaderboardPlaceViewProto;
    engine::Ref<LeaderboardPlaceView> myLeaderboardPlaceView;
    engine::Ref<engine::Button> myPlaceButton;
    // Seconds a scroll to the player's row takes.
    float scrollDuration = 0.5f;

    void Inject(engine::Container* objectResolver = nullptr);
    void Awake() override;
    void Start() override;
    void Update() override;

    void SetLeaderboardModule(ILeaderboardModule& module);
    void SetSkippedTopPlaces(int count) { _skippedTopPlaces = count; }
    void Initialize();
    // Shows the board's places after the skipped ones; the player's row is pinned and the list scrolls
    // to it after `delay` seconds.
    void UpdateScroll(float delay);
    void ScrollToPlayerPlace();

    // The list index of a place (1 for the first) after `skippedTopPlaces` places; 0 for the places
    // that are not in the list.
    static int ListIndexOfPlace(int place, int skippedTopPlaces);

    int PlayerPlaceNumber() const { return _playerPlaceNumber; }
    const std::vector<LeaderboardMemberWrapper>& Entries() const { return _entries; }
    LeaderboardPlaceView* CellAt(int index) const;
    LeaderboardGridContext& Context() { return _context; }

    template <class V>
    void Visit(V& v) {
        v("view", view);
        v("leaderboardPlaceViewProto", leaderboardPlaceViewProto);
        v("myLeaderboardPlaceView", myLeaderboardPlaceView);
        v("myPlaceButton", myPlaceButton);
        v("scrollDuration", scrollDuration);
    }

private:
    void Bind(engine::SceneObject& cell, int index);

    LeaderboardGridContext _context;
    std::vector<LeaderboardMemberWrapper> _entries;
    int _skippedTopPlaces = 0;
    int _playerPlaceNumber = 0;
    float _scrollIn = -1;
    bool _initialized = false;
};

}  // namespace game
