/*
 * Runs the board's screen: it listens to the module and to resource changes, and redraws through
 * UpdateWindow. That method settles a finished season first, then caches the board's state and
 * refreshes the list, the timer's visibility and the top places. Update counts down from the
 * cached state and asks for one refresh when the time runs out. SetLeaderboardModule has to come
 * before any of this has an effect, and refreshes are skipped while the object is not active in
 * the hierarchy.
 */
#include "game/Meta/ServerLeaderboards/UI/LeaderboardView.h"

#include <cmath>
#include <string>

#include "engine/core/Exceptions.h"
#include "engine/scene/SceneObject.h"
#include "game/Core/App/UI/UiWindowsManager.h"
#include "game/Meta/ServerLeaderboards/ILeaderboardModule.h"
#include "game/Meta/ServerLeaderboards/LeaderboardClientConfig.h"
#include "game/Meta/ServerLeaderboards/LeaderboardPrizeWrapper.h"
#include "game/Meta/ServerLeaderboards/UI/LeaderboardRewardsWindow.h"
#include "game/Meta/ServerLeaderboards/UI/LeaderboardScrollRect.h"
#include "game/Meta/ServerLeaderboards/UI/LeaderboardTopPlaceViewBase.h"
#include "game/Progress/GameResources/Events/GameResourceEvents.h"
#include "game/Utils/Extensions/FormatExtensions.h"

namespace game {

namespace {

[[noreturn]] void ThrowUnexpectedState(LeaderboardState state) {
    throw engine::ArgumentException("Unexpected enum value: " + std::to_string(static_cast<int>(state)) +
                                    " (parameter _leaderboardState)");
}

}  // namespace

void LeaderboardView::Inject(engine::ISubscriber<GameResourceCountChanged>* resourceChanges,
                             UiWindowsManager* uiWindowsManager) {
    _uiWindowsManager = uiWindowsManager;
    // Dropped first, so injecting again leaves no second handler and a null source leaves none at
    // all.
    _resourceChanged.reset();
    if (resourceChanges)
        _resourceChanged.emplace(
            resourceChanges->Subscribe([this](const GameResourceCountChanged& message) { Handle(message); }));
}

void LeaderboardView::Start() {
    _started = true;
    for (const auto& each : closeButtons)
        if (engine::Button* button = each.Get())
            button->OnClick().AddListener([this] { OnClosed.Invoke(); }).AddTo(DestroyCancellationToken());
    // The opening refresh lets the list wait 0.2 seconds before it scrolls; the other refreshes
    // here pass 0 and scroll at once.
    UpdateWindow(0.2f);
}

void LeaderboardView::OnDestroy() {
    // Both message handlers capture this, so their subscriptions are given up when the component
    // is destroyed.
    _resourceChanged.reset();
    UnsubscribeFromPlaceChange();
}

void LeaderboardView::SetLeaderboardModule(ILeaderboardModule& module) {
    // The old board's subscription goes first, so its place updates no longer redraw this view.
    // The new board is not drawn here; that waits for Start or a later refresh.
    UnsubscribeFromPlaceChange();
    _module = &module;
    if (LeaderboardScrollRect* list = leaderboardScrollRect.Get()) {
        list->SetLeaderboardModule(module);
        list->SetSkippedTopPlaces(TopPlacesCount);
    }
    _placeUpdated.emplace(module.OnPlayerPlaceUpdated().Subscribe([this](std::int32_t) { UpdateWindow(0); }));
}

void LeaderboardView::UnsubscribeFromPlaceChange() {
    _placeUpdated.reset();
}

void LeaderboardView::UpdateWindow(float delay) {
    // Stopping here also keeps a hidden view from marking a season's result as claimed or the
    // board as opened in this period.
    if (!_module || !GetObject().ActiveInHierarchy()) return;
    if (_module->IsSeasonFinished()) {
        // A result that carries a prize is shown even when the new group's prizes are not known yet:
        // marking it claimed unseen would lose the prize.
        const auto& previous = _module->PlayerPlaceAtPreviousLeaderboard();
        if (_module->HasRewards() || (previous && previous->Place)) {
            if (previous) ShowRewards(*previous);
        } else {
            // There is no result to show, so it is settled here; a shown result is marked by
            // LeaderboardRewardsWindow when the player claims it.
            _module->MarkRewardsClaimed();
        }
        _module->SendAnalytics();
    }
    // Kept until the next refresh: GetTimeLeft and UpdateTimer work from this copy, not from the
    // module's current state.
    _leaderboardState = _module->GetState();
    _module->MarkAsOpenedInThisPeriod();
    _module->SendAnalytics();
    if (LeaderboardScrollRect* list = leaderboardScrollRect.Get()) list->UpdateScroll(delay);
    if (engine::Text* timer = _timer.Get())
        timer->GetObject().SetActive(_leaderboardState == LeaderboardState::Active);
    // Forgetting the last second makes the next UpdateTimer write the text even if the second has
    // not changed.
    _shownSecond.reset();
    const bool noPlaces = _module->GetPlacesList().empty();
    if (engine::SceneObject* empty = _noPlacesView.Get()) empty->SetActive(noPlaces);
    if (engine::SceneObject* places = _placesView.Get()) places->SetActive(!noPlaces);
    // While the board is inactive, the top views are left with whatever they last showed.
    if (_leaderboardState != LeaderboardState::Inactive) SetupTopPlaces();
}

void LeaderboardView::SetupTopPlaces() {
    // This refers to the module's own list, which is refilled on every call, so a view's Setup
    // must not ask for the list again while the loop reads it.
    const std::vector<LeaderboardMemberWrapper>& places = _module->GetPlacesList();
    const engine::Ref<LeaderboardTopPlaceViewBase>* views[] = {&_place1, &_place2, &_place3};
    for (std::size_t i = 0; i < 3; ++i) {
        LeaderboardTopPlaceViewBase* view = views[i]->Get();
        if (!view) continue;
        // With 2 places the first two views are filled and the third is hidden.
        const bool shown = places.size() > i;
        view->GetObject().SetActive(shown);
        if (shown) view->Setup(places[i], *_module);
    }
}

void LeaderboardView::ShowRewards(const LeaderboardMemberPlaceData& place) {
    // Raised whether or not a windows manager was injected, so listeners learn of the result even
    // when no window opens.
    OnRewardsToShow.Invoke(place);
    // A window already showing this result keeps its state (and its claim).
    if (_uiWindowsManager && _module)
        _uiWindowsManager->Show<LeaderboardRewardsWindow>(LeaderboardRewardsWindowShowData(place, *_module),
                                                          false);
}

engine::TimeSpan LeaderboardView::GetTimeLeft() const {
    if (!_module) return engine::TimeSpan::Zero;
    switch (_leaderboardState) {
        case LeaderboardState::Inactive:
            return _module->GetTimeUntilEndOfLeaderboardCooldown();
        case LeaderboardState::Completed:
            return _module->GetTimeUntilCompletedEndOfLeaderboard();
        case LeaderboardState::Active:
            return _module->GetTimeUntilEndOfLeaderboard();
    }
    // Each named state returns from the switch, so this is reached only by a value outside them.
    ThrowUnexpectedState(_leaderboardState);
}

void LeaderboardView::UpdateTimer(engine::TimeSpan timeLeft) {
    if (dontUpdateTimer) return;
    switch (_leaderboardState) {
        case LeaderboardState::Inactive:
        case LeaderboardState::Completed:
            return;
        case LeaderboardState::Active: {
            // The text is rewritten only when the whole second changes.
            const auto second = static_cast<std::int64_t>(std::floor(timeLeft.TotalSeconds()));
            // A time left of 59.9 and then 59.1 seconds both give 59, so the second call stops
            // here; 58.9 gives 58 and writes again. An empty _shownSecond equals no number, so the
            // first call writes.
            if (_shownSecond == second) return;
            _shownSecond = second;
            if (engine::Text* timer = _timer.Get())
                timer->SetText(FormatExtensions::PrettifyShort(
                    timeLeft < engine::TimeSpan::Zero ? engine::TimeSpan::Zero : timeLeft, true, true));
            return;
        }
    }
    ThrowUnexpectedState(_leaderboardState);
}

void LeaderboardView::Update() {
    if (!_module || !_started) return;
    const engine::TimeSpan left = GetTimeLeft();
    // _reachedZero lets only the first expired frame refresh; without it the whole window would be
    // redrawn every frame until the module reports time left again.
    if (left <= engine::TimeSpan::Zero) {
        // Once per expiry: the board keeps its state until its data is fresh again.
        if (!_reachedZero) {
            _reachedZero = true;
            UpdateState();
        }
        return;
    }
    // Time left again, so the next expiry may trigger its own refresh.
    _reachedZero = false;
    UpdateTimer(left);
}

void LeaderboardView::UpdateState() {
    // An inactive board is not redrawn when its cooldown runs out here.
    if (_leaderboardState != LeaderboardState::Inactive) UpdateWindow(0);
}

void LeaderboardView::Handle(const GameResourceCountChanged& message) {
    if (!_module || !message.Resource) return;
    // The cast gives null for a board whose config does not score a resource, and such a board
    // ignores these messages. Otherwise only a change of the scored resource itself causes a
    // refresh.
    const auto* config = dynamic_cast<const IResourceLeaderboardConfig*>(&_module->LeaderboardConfig());
    if (config && config->ScoredResource() == message.Resource) UpdateWindow(0);
}

void LeaderboardView::TryUpdateLeaderboardDesc(std::string_view desc, std::string_view nameColumnText,
                                               std::string_view rewardsColumnText) {
    if (engine::Text* text = _leaderboardDesc.Get()) text->SetText(desc);
    if (engine::Text* text = _nameColumn.Get()) text->SetText(nameColumnText);
    if (engine::Text* text = _rewardsColumn.Get()) text->SetText(rewardsColumnText);
}

}  // namespace game
