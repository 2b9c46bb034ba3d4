/*
 * Builds the waits on IsShown alone, not on whether the window's object is active.
 */
#include "game/UI/Framework/Abstract/IAwaitableWindow.h"

namespace game {

engine::Task<void> IAwaitableWindow::WaitUntilShown(engine::CancellationToken token) {
    co_await IsShown().WaitUntil([](const bool& shown) { return shown; }, std::move(token));
}

engine::Task<void> IAwaitableWindow::WaitUntilClosed(engine::CancellationToken token) {
    co_await IsShown().WaitUntil([](const bool& shown) { return !shown; }, std::move(token));
}

engine::Task<void> IAwaitableWindow::WaitUntilShownAndClosed(engine::CancellationToken token) {
    // A window not yet shown already satisfies WaitUntilClosed, so without this wait the flow
    // would end before the window ever opened.
    if (!IsShown().Value()) co_await WaitUntilShown(token);
    co_await WaitUntilClosed(token);
}

void IAwaitableWindow::ForceClose() {
    IsShown().SetValue(false);
    gameObject().SetActive(false);
}

}  // namespace game
