/*
 * Picks the replenish window that fits a resource's class, shows it, and runs its closing.
 * TryOpenWindow does the choosing; TryOpenWindowTask builds on it and waits for the close. Showing
 * a window stores its parameters and marks it shown, and Close undoes both, so `_isShown` is what
 * links a waiting task to a close button.
 */
#include "game/UI/Framework/Shop/ReplenishWindow.h"

#include <string>
#include <utility>

#include "engine/core/Exceptions.h"
#include "engine/scene/SceneObject.h"
#include "game/Core/App/UI/UiWindowsManager.h"
#include "game/Data/GameResources/GameResourceBase.h"
#include "game/Data/GameResources/ResourceDefinitions.h"

namespace game {
namespace {

template <class TW>
ReplenishWindow* ShowReplenish(UiWindowsManager& windows) {
    // The show data is empty, so a window opened through here has no close action and Close only
    // notifies the OnWindowClose listeners.
    return &windows.Show<TW, ReplenishWindowShowData>(ReplenishWindowShowData{}, true);
}

}  // namespace

ReplenishWindow* ReplenishWindow::TryOpenWindow(const GameResourceBase* resource, UiWindowsManager& windows) {
    if (!resource) return nullptr;
    // Tested in this order: a resource class that derives another takes the first window that fits.
    if (dynamic_cast<const CrystalsResource*>(resource)) return ShowReplenish<ReplenishGemsWindow>(windows);
    if (dynamic_cast<const TreeProgressionCoinsResource*>(resource))
        return ShowReplenish<ReplenishCPUWindow>(windows);
    if (dynamic_cast<const PrismResource*>(resource)) return ShowReplenish<ReplenishPrismaWindow>(windows);
    if (dynamic_cast<const CoinsResource*>(resource)) return ShowReplenish<ReplenishCoinsWindow>(windows);
    if (dynamic_cast<const ArtifactsRouletteResource*>(resource))
        return ShowReplenish<ReplenishCatTokenWindow>(windows);
    return nullptr;
}

engine::Task<void> ReplenishWindow::TryOpenWindowTask(const GameResourceBase* resource,
                                                      UiWindowsManager& windows) {
    ReplenishWindow* window = TryOpenWindow(resource, windows);
    if (!window)
        throw engine::NotImplementedException("No replenish window for " +
                                              (resource ? resource->Id() : std::string("no resource")));
    const engine::CancellationToken destroyed = window->DestroyCancellationToken();
    co_await window->WaitUntilShownAndClosed(destroyed);
}

void ReplenishWindow::Start() {
    for (const engine::Ref<engine::Button>& button : _closeButtons) {
        // The listener captures `this`, so it is tied to the window's destroy token and goes when
        // the window does.
        if (button) button->OnClick().AddListener([this] { Close(); }).AddTo(DestroyCancellationToken());
    }
}

void ReplenishWindow::Close() {
    OnWindowClose.Invoke();
    // The action leaves the field before it runs, so a nested Close finds none and cannot run it
    // twice.
    OnClose action = std::exchange(_closeAction, nullptr);
    if (action) action();
    GetObject().SetActive(false);
    // Set after the action has run and the object is inactive, so whoever waits on this value
    // finds the closing work done.
    _isShown.SetValue(false);
    OnWindowClose.Clear();
}

}  // namespace game
