#pragma once

#include "engine/di/TypeList.h"
#include "engine/messaging/IPublisher.h"
#include "game/Battle/Units/IReviveController.h"
#include "game/Progress/Levels/Events/LevelEvents.h"

namespace game {

class BattleRunData;
class EnemiesContainer;
class IAnalyticsProvider;
class ILocksResolver;
class PauseManager;
class ReviveConfig;
class IReviveOffer;

// Offers the revive window before the player dies, when revives are unlocked and some are left in the
// run, and revives the player with a blast that destroys the enemies around it. One per battle scene.
class ReviveController : public IReviveController {
public:
    using Dependencies =
        engine::TypeList<const ReviveConfig&, IAnalyticsProvider&, IReviveOffer&, BattleRunData&,
                         ILocksResolver&, EnemiesContainer&, PauseManager&,
                         engine::IPublisher<PlayerReviveEvent>&, engine::IPublisher<StartReviveEvent>&>;
    ReviveController(const ReviveConfig& config, IAnalyticsProvider& analytics, IReviveOffer& offer,
                     BattleRunData& battleRunData, ILocksResolver& locksResolver,
                     EnemiesContainer& enemiesContainer, PauseManager& pauseManager,
                     engine::IPublisher<PlayerReviveEvent>& publisher,
                     engine::IPublisher<StartReviveEvent>& startPub);

    bool HasUnusedRevives() const;
    bool IsReviveUnlocked() const;
    engine::Task<bool> TryRevive(IPlayer& player, engine::CancellationToken cancellation) override;
    void Revive(IPlayer& player, float hpPercentAfterRevive) override;

protected:
    virtual void RevivePlayer(IPlayer& player, float hpPercent);
    virtual void ExplodeEnemies(IPlayer& player);

private:
    const ReviveConfig& _config;
    IAnalyticsProvider& _analytics;
    IReviveOffer& _offer;
    BattleRunData& _battleRunData;
    ILocksResolver& _locksResolver;
    EnemiesContainer& _enemiesContainer;
    PauseManager& _pauseManager;
    engine::IPublisher<PlayerReviveEvent>& _publisher;
    engine::IPublisher<StartReviveEvent>& _startPub;
};

}  // namespace game
