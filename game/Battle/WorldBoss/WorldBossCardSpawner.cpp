/*
 * Walks through the configured card moments in order, waiting out each interval and then
 * publishing a choice event with that moment's card sources. Start subscribes to the player's
 * death and the forced finish before launching the loop; either event cancels the shared token and
 * ends the sequence. Dispose does the same and drops the subscriptions.
 */
#include "game/Battle/WorldBoss/WorldBossCardSpawner.h"

#include <vector>

#include "engine/async/Delay.h"
#include "game/Battle/EffectCards/WorldBoss/WorldBossEvents.h"
#include "game/Battle/Units/BoosterEvents.h"
#include "game/Battle/Units/PlayerEvents.h"
#include "game/Battle/WorldBoss/Data/WorldBossModeConfig.h"

namespace game {

WorldBossCardSpawner::WorldBossCardSpawner(
    const WorldBossModeConfig& config, engine::IPublisher<WorldBossEffectCardChoiceEvent>& choicePublisher,
    engine::ISubscriber<PlayerStartDeathEvent>& deathSubscriber,
    engine::ISubscriber<ForceFinishBattle>& finishSubscriber)
    : _config(config),
      _choicePublisher(choicePublisher),
      _deathSubscriber(deathSubscriber),
      _finishSubscriber(finishSubscriber) {}

// The flag is cleared before the cancellation, so a loop resumed by it already sees that the
// object is going away.
WorldBossCardSpawner::~WorldBossCardSpawner() {
    *_alive = false;
    Dispose();
}

void WorldBossCardSpawner::Start() {
    // The cancellation source is never reset here, so a second Start does nothing, even after an
    // interruption.
    if (_interruption) return;
    _interruption.emplace();
    _deathSubscription = _deathSubscriber.Subscribe([this](const PlayerStartDeathEvent&) { Interrupt(); });
    _finishSubscription = _finishSubscriber.Subscribe([this](const ForceFinishBattle&) { Interrupt(); });
    Run(_interruption->Token()).Forget();
}

void WorldBossCardSpawner::Dispose() {
    _deathSubscription.Dispose();
    _finishSubscription.Dispose();
    Interrupt();
}

void WorldBossCardSpawner::Interrupt() {
    if (_interruption) _interruption->Cancel();
}

engine::Task<void> WorldBossCardSpawner::Run(engine::CancellationToken token) {
    // This copy lives in the coroutine, so the flag can still be read after the spawner is
    // destroyed.
    const std::shared_ptr<bool> alive = _alive;
    for (const WorldBossSourceSelection& moment : _config.CardSelections) {
        // Intervals add up: 10 and then 20 publish at about 10 and 30 seconds of scaled time.
        const bool waited = co_await engine::Delay(moment.TimeInterval, engine::DelayType::Scaled, token)
                                .SuppressCancellationThrow();
        // Must come before any member is used, as the object may have gone during the wait.
        if (!waited || !*alive) co_return;
        WorldBossEffectCardChoiceEvent choice;
        for (const auto& source : moment.Sources) {
            // Unresolved sources are skipped; the event is published even if none remain.
            if (const EffectCardSourceScriptableObject* pool = source.Get()) choice.PoolSets.push_back(pool);
        }
        ++_published;
        _choicePublisher.Publish(choice);
    }
}

}  // namespace game
