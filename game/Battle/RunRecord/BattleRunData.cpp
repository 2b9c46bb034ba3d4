/*
 * Keeps a run's counters current from two sources: subscriptions that count kills and ad time, and
 * a frame task that adds up play time. The constructor starts both and both use this object, so
 * the destructor calls Dispose to end them before the record goes away.
 */
#include "game/Battle/RunRecord/BattleRunData.h"

#include <cmath>

#include "engine/async/FrameAwaiters.h"

#include "game/Progress/Levels/Loading/LevelModeExtensions.h"

namespace game {

BattleRunData::BattleRunData(engine::ISubscriber<EnemyKilledEvent>& enemyKilled,
                             engine::ISubscriber<AdWatchEvent>& adWatch,
                             engine::ISubscriber<AdFailEvent>& adFail,
                             IDefinitionsProvider& definitionsProvider, engine::FrameLoop& loop)
    : DamageDealt(0.0f, engine::ReactiveNotify::EveryWrite),
      _definitionsProvider(definitionsProvider),
      _loop(loop) {
    auto bag = engine::DisposableBag::CreateBuilder();
    bag.Add(enemyKilled.Subscribe([this](const EnemyKilledEvent&) { ++numbersKilledEnemy; }));
    bag.Add(adWatch.Subscribe([this](const AdWatchEvent& e) {
        ++AdsWatched;
        AdTime += static_cast<float>(e.AdWatchTime.TotalSeconds());
    }));
    // A failed ad adds its time without counting as watched: a 30 s ad and a 5 s failure give
    // AdTime 35 and AdsWatched 1.
    bag.Add(adFail.Subscribe(
        [this](const AdFailEvent& e) { AdTime += static_cast<float>(e.AdWatchTime.TotalSeconds()); }));
    _subscription = bag.Build();
    // The task runs detached, so cancelling the token is what ends it.
    CountPlayTime(_timerCts.Token()).Forget();
}

engine::Task<void> BattleRunData::CountPlayTime(engine::CancellationToken token) {
    for (;;) {
        // Cancellation comes back as false instead of an exception, and the loop then ends without
        // touching the members again.
        const bool running =
            co_await engine::NextFrame(engine::FrameStage::UpdateAwaiters, token).SuppressCancellationThrow();
        if (!running) co_return;
        // Paused frames add nothing, and a sped-up game does not play faster than real time.
        const engine::FrameTime& time = _loop.Time();
        if (time.timeScale > 0) PlayTime += static_cast<float>(time.unscaledDeltaTime);
    }
}

BattleRunData::~BattleRunData() {
    Dispose();
}

std::int32_t BattleRunData::GetCollectedResourceCount(const GameResourceBase& resource) const {
    return static_cast<std::int32_t>(std::nearbyint(BattleResourceData.GetCollected(resource)));
}

std::int32_t BattleRunData::GetModeMainResourceCount(LevelMode mode) const {
    // None saves its resource but has none: no run is played in it.
    if (mode == LevelMode::None || !LevelModeExtensions::SaveCollectedResourceInMode(mode)) return 0;
    return GetCollectedResourceCount(LevelModeExtensions::GetMainResource(mode, _definitionsProvider));
}

void BattleRunData::StopTimer() {
    _timerCts.Cancel();
}

// Can run twice, by an explicit call and again from the destructor, so each step here must bear
// repeating.
void BattleRunData::Dispose() {
    _subscription.Dispose();
    StopTimer();
}

}  // namespace game
