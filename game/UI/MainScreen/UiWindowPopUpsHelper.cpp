/*
 * Decides whether an unrequested pop-up may open now, by combining two settable flags with the
 * state of the windows the manager holds. Start looks up the home window once; until it is found,
 * requests for the main page are refused.
 */
#include "game/UI/MainScreen/UiWindowPopUpsHelper.h"

#include <string>

#include "engine/core/Exceptions.h"
#include "game/Core/App/UI/UiWindowsManager.h"
#include "game/UI/Framework/Abstract/IAwaitableWindow.h"
#include "game/UI/Framework/Idle/Meta/INoWindowsWhileThisActive.h"
#include "game/UI/Framework/Idle/Meta/MetaScreen.h"

namespace game {

void UiWindowPopUpsHelper::Start() {
    if (MetaScreen* screen = _windows.Get<MetaScreen>())
        _homeWindow = screen->TryGetTabScript<HomeWindow>(MetaScreenTabType::Main);
}

bool UiWindowPopUpsHelper::CanShowPopUps(UiWindowShowType showType) const {
    switch (showType) {
        case UiWindowShowType::MainPage:
            if (!MainTabActive() || TutorialLock || AnyAwaitableWindowOpened()) return false;
            break;
        // Skips the home tab and awaitable window checks: with no locks set and an awaitable
        // window shown, MainPage gives false and Anywhere true.
        case UiWindowShowType::Anywhere:
            if (TutorialLock) return false;
            break;
        default:
            throw engine::ArgumentOutOfRangeException("showType " +
                                                      std::to_string(static_cast<std::int32_t>(showType)));
    }
    return !WindowsLock() && !ExtraLock;
}

bool UiWindowPopUpsHelper::MainTabActive() const {
    const HomeWindow* home = _homeWindow.Get();
    return home && home->GetObject().ActiveInHierarchy();
}

bool UiWindowPopUpsHelper::AnyAwaitableWindowOpened() const {
    for (IAwaitableWindow* window : _windows.GetAll<IAwaitableWindow>())
        if (window && window->IsShown().Value()) return true;
    return false;
}

bool UiWindowPopUpsHelper::WindowsLock() const {
    // Tests the object's own flag, so a window left active under a hidden parent still blocks,
    // unlike the home tab's hierarchy test.
    for (INoWindowsWhileThisActive* window : _windows.GetAll<INoWindowsWhileThisActive>())
        if (window && window->gameObject().ActiveSelf()) return true;
    return false;
}

}  // namespace game
