#pragma once

#include <map>
#include <memory>

#include "engine/async/Task.h"
#include "engine/core/CancellationToken.h"
#include "engine/di/TypeList.h"
#include "engine/messaging/ISubscriber.h"
#include "engine/messaging/Subscription.h"
#include "game/Battle/EffectCards/IEffectCardService.h"

namespace game {

struct ForceFinishBattle;
struct WorldBossEffectCardChoiceEvent;
class EffectCardSequentialSourceSet;
class EffectCardSource;
class EffectCardSourceScriptableObject;

// Turns the world-boss scenario's choice events into choices of one card per pool, and tells the
// service when the battle was ended early. One run-time pool per pool asset for the scene's life. An
// event that comes while a choice is open waits for it to end rather than being refused and lost.
class WorldBossEffectCardEventHandler final : public IEffectCardEventHandler {
public:
    using Dependencies =
        engine::TypeList<IEffectCardService&, engine::ISubscriber<WorldBossEffectCardChoiceEvent>&,
                         engine::ISubscriber<ForceFinishBattle>&>;
    WorldBossEffectCardEventHandler(IEffectCardService& effectCardService,
                                    engine::ISubscriber<WorldBossEffectCardChoiceEvent>& buffSubscriber,
                                    engine::ISubscriber<ForceFinishBattle>& finishSubscriber);
    ~WorldBossEffectCardEventHandler() override;

    void Start() override;
    void Dispose() override;
    void OnWorldBossEffectCardChoice(const WorldBossEffectCardChoiceEvent& choiceEvent);

private:
    engine::Task<void> RunChoice(std::unique_ptr<EffectCardSequentialSourceSet> set);

    IEffectCardService& _effectCardService;
    engine::ISubscriber<WorldBossEffectCardChoiceEvent>& _buffSubscriber;
    engine::ISubscriber<ForceFinishBattle>& _finishSubscriber;
    engine::Subscription _buffSubscription;
    engine::Subscription _finishSubscription;
    std::map<const EffectCardSourceScriptableObject*, std::shared_ptr<EffectCardSource>> _poolCache;
    // Ends the waits of events that came during a choice.
    engine::CancellationTokenSource _disposal;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace game
