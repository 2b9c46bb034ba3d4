/*
 * Listens for two battle messages: one becomes a card choice, the other marks the battle finished
 * on the card service. A choice event is turned into a sequential set of pools, which a detached
 * coroutine owns until the choice is over. The coroutine works from its own copies of the alive
 * flag, the service reference and the token, so it can resume after the handler is gone.
 */
#include "game/Battle/EffectCards/WorldBossEffectCardEventHandler.h"

#include <vector>

#include "engine/async/WaitUntil.h"
#include "game/Battle/EffectCards/EffectCardSequentialSourceSet.h"
#include "game/Battle/EffectCards/EffectCardSource.h"
#include "game/Battle/EffectCards/WorldBoss/WorldBossEvents.h"
#include "game/Battle/Units/BoosterEvents.h"

namespace game {
namespace {

// A pool of the cache lent to one choice's set: the cache keeps it.
class LentSource final : public IEffectCardSource {
public:
    explicit LentSource(std::shared_ptr<EffectCardSource> pool) : _pool(std::move(pool)) {}
    const std::vector<DefinitionRef<EffectCardData>>& Cards() const override { return _pool->Cards(); }
    std::int32_t Weight() const override { return _pool->Weight(); }

private:
    std::shared_ptr<EffectCardSource> _pool;
};

}  // namespace

WorldBossEffectCardEventHandler::WorldBossEffectCardEventHandler(
    IEffectCardService& effectCardService,
    engine::ISubscriber<WorldBossEffectCardChoiceEvent>& buffSubscriber,
    engine::ISubscriber<ForceFinishBattle>& finishSubscriber)
    : _effectCardService(effectCardService),
      _buffSubscriber(buffSubscriber),
      _finishSubscriber(finishSubscriber) {}

// The flag drops before the cancellation, so a waiter that checks it during Dispose already sees
// the handler as gone and leaves the service alone.
WorldBossEffectCardEventHandler::~WorldBossEffectCardEventHandler() {
    *_alive = false;
    Dispose();
}

void WorldBossEffectCardEventHandler::Start() {
    _buffSubscription = _buffSubscriber.Subscribe(
        [this](const WorldBossEffectCardChoiceEvent& e) { OnWorldBossEffectCardChoice(e); });
    _finishSubscription = _finishSubscriber.Subscribe(
        [this](const ForceFinishBattle&) { _effectCardService.SetBattleFinished(true); });
}

void WorldBossEffectCardEventHandler::Dispose() {
    _buffSubscription.Dispose();
    _finishSubscription.Dispose();
    _disposal.Cancel();
}

void WorldBossEffectCardEventHandler::OnWorldBossEffectCardChoice(
    const WorldBossEffectCardChoiceEvent& choiceEvent) {
    std::vector<std::unique_ptr<IEffectCardSource>> pools;
    for (const EffectCardSourceScriptableObject* asset : choiceEvent.PoolSets) {
        if (!asset) continue;
        // A first lookup inserts an empty pointer, which the next line fills through the
        // reference. Two entries with the same asset therefore share one pool.
        std::shared_ptr<EffectCardSource>& pool = _poolCache[asset];
        if (!pool) pool = std::make_shared<EffectCardSource>(*asset);
        pools.push_back(std::make_unique<LentSource>(pool));
    }
    auto set =
        std::make_unique<EffectCardSequentialSourceSet>(std::move(pools), EffectCardSelectionType::None);
    RunChoice(std::move(set)).Forget();
}

// The set of a choice lives as long as the choice.
engine::Task<void> WorldBossEffectCardEventHandler::RunChoice(
    std::unique_ptr<EffectCardSequentialSourceSet> set) {
    const std::shared_ptr<bool> alive = _alive;
    IEffectCardService& service = _effectCardService;
    const engine::CancellationToken disposal = _disposal.Token();
    // Waits as long as another choice is open; events that waited together start one after another.
    while (service.IsInProgress().Value()) {
        // The flag is tested first, so the service is not asked once the handler is gone.
        auto choiceOver = [alive, &service] { return !*alive || !service.IsInProgress().Value(); };
        const bool waited = co_await engine::WaitUntil(choiceOver, disposal).SuppressCancellationThrow();
        // After this the loop asks the service again, because another waiter may have opened its
        // choice first.
        if (!waited || !*alive) co_return;
    }
    co_await service.ProcessEffectCardSetsChoice(*set, set->Count(), false, {});
}

}  // namespace game
