/*
 * Opens the leaderboard overview window on a click and keeps the badge in step with the shared
 * overview state, which it reads anew on each update.
 */
#include "game/Meta/ServerLeaderboards/UI/LeaderboardOverviewButton.h"

#include "game/Core/App/UI/UiWindowsManager.h"
#include "game/Meta/ServerLeaderboards/LeaderboardOverviewState.h"
#include "game/Meta/ServerLeaderboards/UI/LeaderboardOverviewWindow.h"

namespace game {

void LeaderboardOverviewButton::Inject(UiWindowsManager* uiWindowsManager,
                                       LeaderboardOverviewState* overviewState) {
    _uiWindowsManager = uiWindowsManager;
    _overviewState = overviewState;
}

void LeaderboardOverviewButton::Start() {
    if (engine::Button* button = _button.Get())
        button->OnClick()
            .AddListener([this] {
                if (_uiWindowsManager) _uiWindowsManager->Show<LeaderboardOverviewWindow>();
            })
            .AddTo(DestroyCancellationToken());
    // Sets the badge at once instead of leaving its stored look until the next update.
    Update();
}

void LeaderboardOverviewButton::Update() {
    if (engine::SceneObject* poi = _poi.Get()) {
        // Without an overview state the badge stays hidden; SetActive is called only when the
        // visibility really changes.
        const bool shown = _overviewState && !_overviewState->WasOverviewOpened;
        if (poi->ActiveSelf() != shown) poi->SetActive(shown);
    }
}

}  // namespace game
