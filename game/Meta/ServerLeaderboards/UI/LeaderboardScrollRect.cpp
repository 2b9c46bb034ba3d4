/*
 * Feeds a recycling list with the board's places and scrolls it to the player's own. UpdateScroll
 * drives it: it sets the list up on first use, copies the places after the skipped ones, has the
 * visible rows bound again, fills the pinned row and scrolls at once or leaves a countdown for
 * Update. The module and the skipped count should be set before that call, since without a module
 * it stops after the setup.
 */
#include "game/Meta/ServerLeaderboards/UI/LeaderboardScrollRect.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/di/Container.h"
#include "engine/di_scene/SceneInjection.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "game/Meta/ServerLeaderboards/ILeaderboardModule.h"
#include "game/Meta/ServerLeaderboards/UI/LeaderboardPlaceView.h"

namespace game {

void LeaderboardScrollRect::Inject(engine::Container* objectResolver) {
    _context.ObjectResolver = objectResolver;
}

void LeaderboardScrollRect::Awake() {
    if (LeaderboardPlaceView* proto = leaderboardPlaceViewProto.Get()) proto->GetObject().SetActive(false);
}

void LeaderboardScrollRect::Start() {
    if (engine::Button* pinned = myPlaceButton.Get())
        pinned->OnClick().AddListener([this] { ScrollToPlayerPlace(); }).AddTo(DestroyCancellationToken());
}

void LeaderboardScrollRect::Update() {
    // _scrollIn holds the seconds left before a pending scroll, and a negative value means none is
    // pending. With a delay of 0.2 and frames of 0.125 seconds it goes 0.2, 0.075, -0.05 and
    // scrolls on the second frame.
    if (_scrollIn < 0) return;
    _scrollIn -= static_cast<float>(engine::Time::UnscaledDeltaTime());
    if (_scrollIn > 0) return;
    _scrollIn = -1;
    ScrollToPlayerPlace();
}

void LeaderboardScrollRect::SetLeaderboardModule(ILeaderboardModule& module) {
    // Rows point at this same context, so they all reach the new module, but they show its data
    // only when next filled.
    _context.LeaderboardModule = &module;
}

void LeaderboardScrollRect::Initialize() {
    engine::RecyclingView* list = view.Get();
    // Without a view the flag stays unset, so the next UpdateScroll tries again; after that the
    // template, factory and binder are installed once.
    if (_initialized || !list) return;
    _initialized = true;
    if (LeaderboardPlaceView* proto = leaderboardPlaceViewProto.Get())
        list->SetCellTemplate(&proto->GetObject());
    list->SetCellFactory([this](engine::Transform& parent) -> engine::SceneObject& {
        const engine::SceneObject& original = *view.Get()->CellTemplate();
        engine::SceneObject& copy = _context.ObjectResolver
                                        ? engine::Instantiate(*_context.ObjectResolver, original, &parent)
                                        : engine::Instantiate(original, &parent);
        if (auto* row = copy.GetComponent<LeaderboardPlaceView>()) row->SetContext(_context);
        return copy;
    });
    list->SetCellBinder([this](engine::SceneObject& cell, int index) { Bind(cell, index); });
    if (LeaderboardPlaceView* pinned = myLeaderboardPlaceView.Get()) pinned->SetContext(_context);
}

void LeaderboardScrollRect::Bind(engine::SceneObject& cell, int index) {
    // An index outside the current entries leaves the cell as it is.
    if (index < 0 || index >= static_cast<int>(_entries.size())) return;
    if (auto* row = cell.GetComponent<LeaderboardPlaceView>()) {
        row->SetContext(_context);
        row->UpdateContent(_entries[static_cast<std::size_t>(index)]);
    }
}

void LeaderboardScrollRect::UpdateScroll(float delay) {
    Initialize();
    ILeaderboardModule* module = _context.LeaderboardModule;
    if (!module) return;
    // Copied in place: the board refills its own list on every call.
    const std::vector<LeaderboardMemberWrapper>& places = module->GetPlacesList();
    // Clamped at both ends: a negative count skips nothing, and skipping 3 of 2 places gives an
    // empty list instead of an iterator past the end.
    const std::size_t skipped =
        std::min(places.size(), static_cast<std::size_t>(std::max(_skippedTopPlaces, 0)));
    _entries.assign(places.begin() + static_cast<std::ptrdiff_t>(skipped), places.end());
    if (engine::RecyclingView* list = view.Get()) {
        // The entries are replaced before this step because the binder reads them. With an
        // unchanged count the list is only refreshed.
        if (list->ItemCount() == static_cast<int>(_entries.size()))
            list->Refresh();
        else
            list->SetItemCount(static_cast<int>(_entries.size()));
    }
    const std::optional<LeaderboardMemberWrapper> player = module->GetPlayerPlaceData();
    // Without a place for the player, the pinned row, the remembered place and a pending scroll
    // stay as they were.
    if (!player) return;
    _playerPlaceNumber = player->Place();
    if (LeaderboardPlaceView* pinned = myLeaderboardPlaceView.Get()) pinned->UpdateContent(*player);
    if (delay <= 0) {
        // Cancels a countdown from an earlier call, which would otherwise scroll the list a second
        // time.
        _scrollIn = -1;
        ScrollToPlayerPlace();
    } else {
        _scrollIn = delay;
    }
}

int LeaderboardScrollRect::ListIndexOfPlace(int place, int skippedTopPlaces) {
    // Place 10 with 3 skipped gives 10 - 1 - 3 = 6; place 2 gives -2, which is raised to 0.
    return std::max(0, place - 1 - std::max(skippedTopPlaces, 0));
}

void LeaderboardScrollRect::ScrollToPlayerPlace() {
    engine::RecyclingView* list = view.Get();
    if (!list || list->ItemCount() == 0) return;
    list->ScrollTo(ListIndexOfPlace(_playerPlaceNumber, _skippedTopPlaces), scrollDuration, 0.5f);
}

LeaderboardPlaceView* LeaderboardScrollRect::CellAt(int index) const {
    engine::RecyclingView* list = view.Get();
    engine::SceneObject* cell = list ? list->CellAt(index) : nullptr;
    return cell ? cell->GetComponent<LeaderboardPlaceView>() : nullptr;
}

}  // namespace game
