/*
 * Gathers the active child stat buttons, waits until the live ones report being initialized, then
 * arranges them as siblings by ascending priority number. Start launches the waiting task, which
 * sorts once and only then subscribes Sort to the buttons' maxed-out events. Sort rebuilds its
 * working list on each call, so _order's raw pointers are meant for that one call, while _buttons
 * holds the references that can tell when a button has gone.
 */
#include "game/UI/Battle/HUD/UpgradeButtonsSorter.h"

#include <algorithm>
#include <string>

#include "engine/async/FrameAwaiters.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/UI/Battle/HUD/StatUpgradeButton.h"

namespace game {

// The first matching state wins, so a maxed button behind a wave lock gets 5, not 2. Lower numbers
// come first: fixed indices 3 and 1 become -3 and -1, index 0 stays 0, and a button without an
// index gets 1, behind them.
std::int32_t StatUpgradeButtonComparer::Priority(const StatUpgradeButton& button) {
    if (button.IsLockedByWave) return 5;
    if (!button.IsPartEquipped) return 4;
    if (button.IsLockedByExtra) return 3;
    if (button.IsMaxedOut) return 2;
    return button.FixedButtonIndex ? -*button.FixedButtonIndex : 1;
}

std::int32_t StatUpgradeButtonComparer::Compare(const StatUpgradeButton* x, const StatUpgradeButton* y) {
    if (!x || !y) return 0;
    return Priority(*x) - Priority(*y);
}

void UpgradeButtonsSorter::Start() {
    StartUp(DestroyCancellationToken()).Forget();
}

engine::Task<void> UpgradeButtonsSorter::StartUp(engine::CancellationToken token) {
    CollectButtons();
    const auto allStarted = [this] {
        return std::all_of(_buttons.begin(), _buttons.end(),
                           [](const engine::Ref<StatUpgradeButton>& button) {
                               const StatUpgradeButton* live = button.Get();
                               // A button destroyed during the wait counts as started; otherwise
                               // the loop would wait for it until cancellation.
                               return !live || live->IsInitialized().has_value();
                           });
    };
    while (!allStarted()) {
        const bool waited = co_await engine::NextFrame(token).SuppressCancellationThrow();
        // Cancellation ends the task here, before it sorts or subscribes anything.
        if (!waited) co_return;
    }
    Sort();
    for (const engine::Ref<StatUpgradeButton>& button : _buttons)
        if (StatUpgradeButton* live = button.Get())
            _maxedOut.push_back(live->OnMaxedOut.Subscribe([this] { Sort(); }));
}

void UpgradeButtonsSorter::CollectButtons() {
    _buttons.clear();
    engine::Transform& transform = GetTransform();
    for (int i = 0; i < transform.ChildCount(); ++i) {
        engine::SceneObject& child = transform.GetChild(i).GetObject();
        if (!child.ActiveSelf()) continue;
        if (StatUpgradeButton* button = child.GetComponent<StatUpgradeButton>())
            _buttons.emplace_back(button);
    }
}

void UpgradeButtonsSorter::Sort() {
    if (std::any_of(_buttons.begin(), _buttons.end(),
                    [](const engine::Ref<StatUpgradeButton>& button) { return !button.IsAlive(); }))
        CollectButtons();
    _order.clear();
    for (const engine::Ref<StatUpgradeButton>& button : _buttons) {
        if (StatUpgradeButton* live = button.Get()) {
            // Runs before the comparison, so Priority reads the state this call leaves behind.
            live->UpdateUIVisibility();
            _order.push_back(live);
        }
    }
    std::sort(_order.begin(), _order.end(), [](const StatUpgradeButton* x, const StatUpgradeButton* y) {
        return StatUpgradeButtonComparer::Compare(x, y) < 0;
    });
    std::string order;
    for (std::size_t i = 0; i < _order.size(); ++i) {
        // The sorted buttons take indices 0, 1, 2 and so on; skipped inactive children get no
        // index here.
        _order[i]->GetTransform().SetSiblingIndex(static_cast<int>(i));
        order += (i ? ", " : "") + _order[i]->GetObject().Name();
    }
    engine::Log::Info("Stat buttons sorted: " + order);
}

void UpgradeButtonsSorter::Disconnect() {
    _maxedOut.clear();
}

void UpgradeButtonsSorter::OnDestroy() {
    Disconnect();
}

}  // namespace game
