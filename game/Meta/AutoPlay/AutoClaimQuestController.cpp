/*
 * Claims main quest rewards through two paths that meet in Claim: a single attempt at the start,
 * held back while the game is paused, and one attempt per ready message. Inject has to come before
 * Enable, which otherwise finds no quests and no subscriber and does nothing. Coroutines and the
 * cancellation callback can outlive the controller, so they share the _alive flag and test it
 * before touching members.
 */
#include "game/Meta/AutoPlay/AutoClaimQuestController.h"

#include "engine/async/Delay.h"
#include "engine/async/WaitUntil.h"
#include "game/Meta/AutoPlay/Data/AutoPlayConfig.h"
#include "game/Meta/MainQuest/MainQuestEvents.h"
#include "game/Meta/MainQuest/MainQuestModule.h"
#include "game/Progress/Levels/Pause/PauseManager.h"

namespace game {

AutoClaimQuestController::AutoClaimQuestController() = default;

AutoClaimQuestController::~AutoClaimQuestController() {
    *_alive = false;
    _subscription.reset();
}

void AutoClaimQuestController::Inject(MainQuestModule* quests, const AutoPlayConfig& config,
                                      PauseManager& pauseManager,
                                      engine::ISubscriber<MainQuestReadyToClaimEvent>& ready) {
    _quests = quests;
    _config = &config;
    _pauseManager = &pauseManager;
    _ready = &ready;
}

void AutoClaimQuestController::Enable(engine::CancellationToken activation) {
    // Drops the subscription of an earlier activation, so that a message is not answered under the
    // old token.
    _subscription.reset();
    ClaimUponStart(activation).Forget();
    if (!_ready) return;
    _subscription.emplace(_ready->Subscribe([this, activation](const MainQuestReadyToClaimEvent& e) {
        Claim(e.IsCompletionAnimated, activation).Forget();
    }));
    // The callback holds its own copy of the flag, since the token may be cancelled after the
    // controller is gone.
    _cancelled = activation.Register([this, alive = _alive] {
        if (*alive) _subscription.reset();
    });
}

engine::Task<void> AutoClaimQuestController::ClaimUponStart(engine::CancellationToken token) {
    const std::shared_ptr<bool> alive = _alive;
    // Not cancellable: the one claim upon start is still made once the game runs.
    PauseManager* pause = _pauseManager;
    // Captures the pause manager rather than this, because the condition may still be polled after
    // the controller's end. Without a manager there is no wait.
    auto paused = [pause] { return pause != nullptr && pause->IsPause(); };
    co_await engine::WaitWhile(paused);
    if (!*alive) co_return;
    co_await Claim(false, token);
}

engine::Task<void> AutoClaimQuestController::Claim(bool withDelay, engine::CancellationToken token) {
    const std::shared_ptr<bool> alive = _alive;
    if (!_quests || !_quests->CanClaimRewards()) co_return;
    if (withDelay) {
        // A cancellation during the delay comes back as false instead of an exception, and the
        // claim is dropped.
        const bool waited = co_await engine::Delay(_config->QuestClaimDelay, engine::DelayType::Scaled, token)
                                .SuppressCancellationThrow();
        if (!waited || !*alive) co_return;
    }
    // ClaimRewards tests the quest again.
    _quests->ClaimRewards();
}

}  // namespace game
