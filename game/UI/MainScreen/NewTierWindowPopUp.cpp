/*
 * Offers the new tier window at start-up while the loading module reports a reached tier, and
 * suspends the caller until that window's wait ends; without a loading module nothing is offered.
 */
#include "game/UI/MainScreen/NewTierWindowPopUp.h"

#include "game/Battle/Run/Loading/IdleLoadingModule.h"
#include "game/Core/App/UI/UiWindowsManager.h"
#include "game/UI/MainScreen/NewTierWindow.h"

namespace game {

bool NewTierWindowPopUp::ShouldShowStartUpPopUp() {
    return _loading && _loading->ReachedNewTier;
}

engine::Task<void> NewTierWindowPopUp::ShowStartUpPopUp(UiWindowsManager& windows,
                                                        engine::CancellationToken cancellation) {
    co_await OpenWindowAndWait<NewTierWindow>(windows, std::move(cancellation));
}

}  // namespace game
