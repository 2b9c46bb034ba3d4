/*
 * Drives the opening pop-ups as one coroutine started in Start: sort, wait for the player, run the
 * checks, hook up the settings pop-up, announce. The steps are sequential, so the event comes
 * after every check has returned.
 */
#include "game/UI/Battle/HUD/PopUps/CorePopUpsController.h"

#include <algorithm>

#include "engine/async/FrameAwaiters.h"
#include "engine/core/Log.h"
#include "game/Battle/Units/IPlayer.h"
#include "game/UI/Battle/HUD/PopUps/PlayPausePopUp.h"

namespace game {

void CorePopUpsController::Inject(IPlayer& player,
                                  engine::IPublisher<CorePopUpsShowedEvent>& corePopUpsShowedPublisher) {
    _player = &player;
    _corePopUpsShowedPublisher = &corePopUpsShowedPublisher;
}

void CorePopUpsController::Start() {
    Run(DestroyCancellationToken()).Forget();
}

engine::Task<void> CorePopUpsController::Run(engine::CancellationToken token) {
    // The stable sort keeps list order among equals: priorities 0, 100, 0 become 100 and then the
    // two zeros as they stood. A dead reference counts as 0.
    std::stable_sort(_popUps.begin(), _popUps.end(),
                     [](const engine::Ref<PlaymodePopUp>& a, const engine::Ref<PlaymodePopUp>& b) {
                         const int pa = a ? a->Priority() : 0;
                         const int pb = b ? b->Priority() : 0;
                         return pa > pb;
                     });
    while (!_player || !_player->IsInitialized()) {
        const bool waited = co_await engine::NextFrame(token).SuppressCancellationThrow();
        if (!waited) co_return;
    }
    for (const engine::Ref<PlaymodePopUp>& popUp : _popUps) {
        // How long this waits is up to the pop-up: the ad buffs hold it until their window closes,
        // the initial resources return at once.
        if (PlaymodePopUp* live = popUp.Get()) co_await live->Check();
        // The component may have been destroyed during the check, so the token is tested before
        // the list is read further.
        if (token.IsCancellationRequested()) co_return;
    }
    PlayPausePopUp* settings = nullptr;
    for (const engine::Ref<PlaymodePopUp>& popUp : _popUps) {
        // The first match in sorted order is used.
        if ((settings = dynamic_cast<PlayPausePopUp*>(popUp.Get())) != nullptr) break;
    }
    if (settings) {
        _settingsVisibility.emplace(
            settings->VisibilityChanged.Subscribe([this](bool visible) { BlockPopUps(visible); }));
    } else {
        engine::Log::Warning(std::string(NoSettingsPopUpWarning));
    }
    engine::Log::Info("Start pop-ups shown");
    if (_corePopUpsShowedPublisher) _corePopUpsShowedPublisher->Publish(CorePopUpsShowedEvent{});
}

void CorePopUpsController::BlockPopUps(bool block) {
    // The settings pop-up is in this list as well and gets the same call.
    for (const engine::Ref<PlaymodePopUp>& popUp : _popUps) {
        if (PlaymodePopUp* live = popUp.Get()) live->HideOrShow(block);
    }
}

}  // namespace game
