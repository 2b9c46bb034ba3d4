/*
 * Opens the buy pop-up that matches a subscription type and lets the caller await its closing. The
 * object lends itself to the subscriptions module in Start and takes itself back in Dispose, so
 * requests reach it only between the two. ShowBuyPopUp picks a window class, shows it through the
 * window manager and then waits on it through the common awaitable interface.
 */
#include "game/UI/Subscriptions/SubscriptionPopUpWindows.h"

#include <string>

#include "engine/core/CancellationToken.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Log.h"
#include "game/Core/App/UI/UiWindowsManager.h"
#include "game/Progress/IdleMonetization/Subscriptions/Module/IdleSubscriptionsModule.h"
#include "game/UI/Subscriptions/NoAdsBuyPopUpWindow.h"
#include "game/UI/Subscriptions/SpeedyPassBuyPopUpWindow.h"
#include "game/UI/Subscriptions/SubscriptionPopUpWindow.h"

namespace game {

void SubscriptionPopUpWindows::Start() {
    _module.LendPopUpWindows(this);
}

void SubscriptionPopUpWindows::Dispose() {
    _module.ReturnPopUpWindows(this);
}

engine::Task<void> SubscriptionPopUpWindows::ShowBuyPopUp(SubscriptionType type, std::string_view source,
                                                          bool openedByPlayer, bool rewriteIfAlreadyShown) {
    // The source is copied into a string here, so the later steps don't depend on the caller's
    // view.
    BuySubscriptionPopUpData parameters{openedByPlayer, std::string(source)};
    // Borrowed from the window manager; this class does not own the window.
    IAwaitableWindow* window = nullptr;
    switch (type) {
        case SubscriptionType::SpeedyPass:
            window = &_windows.Show<SpeedyPassBuyPopUpWindow>(std::move(parameters), rewriteIfAlreadyShown);
            break;
        case SubscriptionType::NoAds: {
            NoAdsBuyPopUpWindow& noAds =
                _windows.Show<NoAdsBuyPopUpWindow>(std::move(parameters), rewriteIfAlreadyShown);
            // The battle flag is not part of the show parameters, so it is set on the window once
            // Show has returned it.
            noAds.SetInBattle(_scene.InBattle);
            window = &noAds;
            break;
        }
        case SubscriptionType::Resources_CPU:
        case SubscriptionType::Resources_Prism:
        case SubscriptionType::Resources_Artifacts:
            // The three resource passes share one window class; the type in the show data selects
            // the asset.
            window = &_windows.Show<SubscriptionPopUpWindow>(
                SubscriptionPopUpWindowShowData(type, parameters.Source, openedByPlayer),
                rewriteIfAlreadyShown);
            break;
        // A type without a pop-up is logged and the task completes at once, so an awaiting caller
        // goes on.
        default:
            engine::Log::Info("No buy pop-up of " + std::string(engine::EnumName(type)) + " to show for " +
                              parameters.Source);
            co_return;
    }
    try {
        // Waiting is tied to the window's own destruction, as a window destroyed without being
        // closed would otherwise leave the caller waiting.
        co_await window->WaitUntilClosed(window->WindowComponent().DestroyCancellationToken());
    } catch (const engine::OperationCanceledException&) {
        // The scene went away with the pop-up: nothing more to wait for.
    }
}

}  // namespace game
