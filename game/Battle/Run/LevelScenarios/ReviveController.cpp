/*
 * Carries a revive from offer to effect. TryRevive checks the lock and the run's revive count,
 * pauses the battle while the offer is open, and on acceptance spends one revive and hands over to
 * Revive. Revive restores health, blasts nearby enemies, reports to analytics and publishes
 * PlayerReviveEvent. The count is kept in BattleRunData, not in this object.
 */
#include "game/Battle/Run/LevelScenarios/ReviveController.h"

#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/Transform.h"
#include "game/Battle/Enemies/Enemy.h"
#include "game/Battle/Player/PlayerCore.h"
#include "game/Battle/Run/LevelScenarios/IReviveOffer.h"
#include "game/Battle/RunRecord/BattleRunData.h"
#include "game/Battle/Units/EnemiesContainer.h"
#include "game/Core/App/Analytics/IAnalyticsProvider.h"
#include "game/Data/ReviveConfig.h"
#include "game/Progress/Economy/Locks/ILocksResolver.h"
#include "game/Progress/Levels/Pause/PauseManager.h"

namespace game {

ReviveController::ReviveController(const ReviveConfig& config, IAnalyticsProvider& analytics,
                                   IReviveOffer& offer, BattleRunData& battleRunData,
                                   ILocksResolver& locksResolver, EnemiesContainer& enemiesContainer,
                                   PauseManager& pauseManager,
                                   engine::IPublisher<PlayerReviveEvent>& publisher,
                                   engine::IPublisher<StartReviveEvent>& startPub)
    : _config(config),
      _analytics(analytics),
      _offer(offer),
      _battleRunData(battleRunData),
      _locksResolver(locksResolver),
      _enemiesContainer(enemiesContainer),
      _pauseManager(pauseManager),
      _publisher(publisher),
      _startPub(startPub) {}

// Strictly less than the limit: with a limit of 2, counts of 0 and 1 still allow an offer and 2
// does not.
bool ReviveController::HasUnusedRevives() const {
    return _battleRunData.revivesUsedInRun < _config.maxRevivesPerSession;
}

bool ReviveController::IsReviveUnlocked() const {
    return _locksResolver.IsUnlocked(_config.lockToShowRevive.get());
}

engine::Task<bool> ReviveController::TryRevive(IPlayer& player, engine::CancellationToken cancellation) {
    // Refused before anything is paused or published, so this early false leaves the battle as it
    // was. The player is held by reference across the wait below and must outlive it.
    if (!IsReviveUnlocked() || !HasUnusedRevives()) co_return false;
    _pauseManager.Pause(true);
    _startPub.Publish(StartReviveEvent{});
    const bool taken = co_await _offer.WaitForRevive(_config.reviveCountdownTime, cancellation);
    _pauseManager.Pause(false);
    engine::Log::Info("Watched ReviveWindow. Proceed to Revive");
    if (!taken) co_return false;
    // Counted only once the offer is taken; a declined one has returned above and costs no revive.
    ++_battleRunData.revivesUsedInRun;
    Revive(player, _config.hpPercentAfterRevive);
    co_return true;
}

// A direct call skips the lock and the limit and counts no revive, since those belong to
// TryRevive. Subscribers of PlayerReviveEvent run after the health and explosion steps.
void ReviveController::Revive(IPlayer& player, float hpPercentAfterRevive) {
    RevivePlayer(player, hpPercentAfterRevive);
    ExplodeEnemies(player);
    _analytics.TrackEvent("Revive", AnalyticsParameters(), AnalyticsNetworkType::DefaultNetworks);
    _publisher.Publish(PlayerReviveEvent{});
}

void ReviveController::RevivePlayer(IPlayer& player, float hpPercent) {
    if (auto* core = dynamic_cast<PlayerCore*>(&player)) core->Revive(hpPercent);
    engine::Log::Info("Revived player health");
}

void ReviveController::ExplodeEnemies(IPlayer& player) {
    const engine::Vector3 center = player.Transform().Position();
    const float radiusSq = _config.reviveExplosionRadius * _config.reviveExplosionRadius;
    // Collected first: each explosion removes its unit from the registry.
    std::vector<Enemy*> caught;
    for (Unit* unit : _enemiesContainer.EnumerateTargetsByOwnerFaction(Faction::Player)) {
        auto* enemy = dynamic_cast<Enemy*>(unit);
        if (enemy == nullptr) continue;
        const engine::Vector3 p = enemy->Transform().Position();
        // Height is ignored and squares are compared to spare a root: for radius 3 the limit is 9,
        // so an enemy off by 2 and 2 (8) is caught and one off by 3 and 1 (10) is not.
        const float dx = p.x - center.x;
        const float dz = p.z - center.z;
        if (dx * dx + dz * dz <= radiusSq) caught.push_back(enemy);
    }
    for (Enemy* enemy : caught) enemy->ExplodeByRevive();
}

}  // namespace game
