#pragma once

#include <memory>
#include <optional>

#include "engine/async/Task.h"
#include "engine/core/CancellationToken.h"
#include "engine/core/IDisposable.h"
#include "engine/di/EntryPoints.h"
#include "engine/di/TypeList.h"
#include "engine/messaging/IPublisher.h"
#include "engine/messaging/ISubscriber.h"
#include "engine/messaging/Subscription.h"

namespace game {

struct ForceFinishBattle;
struct PlayerStartDeathEvent;
struct WorldBossEffectCardChoiceEvent;
class WorldBossModeConfig;

// The world boss battle's card moments: for each entry of the mode's card selections, in order, it waits
// the entry's interval of game time and publishes the choice of its pools. The player's death or an
// early finish ends the waiting; no later moment comes. Started with the battle scene, it ends with it.
class WorldBossCardSpawner final : public engine::IStartEntry, public engine::IDisposable {
public:
    using Interfaces = engine::TypeList<engine::IStartEntry, engine::IDisposable>;
    using Dependencies =
        engine::TypeList<const WorldBossModeConfig&, engine::IPublisher<WorldBossEffectCardChoiceEvent>&,
                         engine::ISubscriber<PlayerStartDeathEvent>&,
                         engine::ISubscriber<ForceFinishBattle>&>;
    WorldBossCardSpawner(const WorldBossModeConfig& config,
                         engine::IPublisher<WorldBossEffectCardChoiceEvent>& choicePublisher,
                         engine::ISubscriber<PlayerStartDeathEvent>& deathSubscriber,
                         engine::ISubscriber<ForceFinishBattle>& finishSubscriber);
    ~WorldBossCardSpawner() override;

    void Start() override;
    void Dispose() override;
    // Ends the card moments (a death or an early finish).
    void Interrupt();
    // The card moments published so far.
    int MomentsPublished() const { return _published; }

private:
    engine::Task<void> Run(engine::CancellationToken token);

    const WorldBossModeConfig& _config;
    engine::IPublisher<WorldBossEffectCardChoiceEvent>& _choicePublisher;
    engine::ISubscriber<PlayerStartDeathEvent>& _deathSubscriber;
    engine::ISubscriber<ForceFinishBattle>& _finishSubscriber;
    engine::Subscription _deathSubscription;
    engine::Subscription _finishSubscription;
    std::optional<engine::CancellationTokenSource> _interruption;
    int _published = 0;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace game
