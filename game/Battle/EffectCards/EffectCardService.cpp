/*
 * Runs one card choice at a time between a pause and a resume of the battle. Start asks the
 * factory for the mode's handler and starts it; that handler later calls back into
 * ProcessEffectCardSetsChoice, which hands the real work to the applier. The in-progress flag
 * refuses overlapping choices, and a shared alive flag lets a suspended choice notice that the
 * service is gone.
 */
#include "game/Battle/EffectCards/EffectCardService.h"

#include <exception>

#include "engine/core/Exceptions.h"
#include "engine/core/Log.h"
#include "game/Battle/EffectCards/EffectCardEventHandleFactory.h"
#include "game/Progress/Levels/Pause/PauseManager.h"

namespace game {

EffectCardService::EffectCardService(PauseManager& pauseManager, IEffectCardApplier& effectCardApplier,
                                     EffectCardEventHandleFactory& eventHandleFactory)
    : _pauseManager(pauseManager),
      _effectCardApplier(effectCardApplier),
      _eventHandleFactory(eventHandleFactory) {}

// A choice suspended in the applier holds its own reference to this flag, so it can still read it
// after the members are destroyed.
EffectCardService::~EffectCardService() {
    *_alive = false;
}

void EffectCardService::Start() {
    _effectCardEventHandler = _eventHandleFactory.Create();
    // The factory may return null, in which case the battle runs without a handler.
    if (_effectCardEventHandler) _effectCardEventHandler->Start();
}

void EffectCardService::Dispose() {
    // The container that owns the handler disposes it; it may already be gone.
    _effectCardEventHandler = nullptr;
}

engine::Task<void> EffectCardService::ProcessEffectCardSetsChoice(IEffectCardSourceSet& cardSourceSet,
                                                                  std::int32_t numOfSets, bool isAuto,
                                                                  engine::CancellationToken token) {
    if (_isInProgress.Value()) {
        engine::Log::Error("Buff card selection already in progress.");
        co_return;
    }
    _pauseManager.Pause(true);
    // Set before the first suspension, so a call arriving while the applier waits is turned away
    // above.
    _isInProgress.SetValue(true);
    const std::shared_ptr<bool> alive = _alive;
    std::exception_ptr failure;
    try {
        co_await _effectCardApplier.ProcessEffectCardSelection(cardSourceSet, numOfSets, isAuto, token);
    } catch (const engine::OperationCanceledException&) {
        engine::Log::Info("Effect card selection was cancelled");
    } catch (...) {
        // Held back rather than rethrown at once, so that the resume below runs first.
        failure = std::current_exception();
    }
    // The alive test comes first because the other names are members. After a finished battle both
    // the pause and the in-progress flag stay set.
    if (*alive && !_isBattleFinished) {
        _pauseManager.Pause(false);
        _isInProgress.SetValue(false);
    }
    if (failure) std::rethrow_exception(failure);
}

}  // namespace game
