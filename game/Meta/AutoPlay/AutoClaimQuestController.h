#pragma once

#include <memory>
#include <optional>

#include "engine/async/Task.h"
#include "engine/core/CancellationToken.h"
#include "engine/messaging/ISubscriber.h"
#include "engine/messaging/Subscription.h"

namespace game {

struct MainQuestReadyToClaimEvent;
class AutoPlayConfig;
class MainQuestModule;
class PauseManager;

// Claims the finished main quest: once when the game runs after the start, then whenever the quest
// pop-up says one is ready (after the claim delay in game time when its completion is animated).
class AutoClaimQuestController final {
public:
    AutoClaimQuestController();
    ~AutoClaimQuestController();

    // Without a main quest module there is nothing to claim.
    void Inject(MainQuestModule* quests, const AutoPlayConfig& config, PauseManager& pauseManager,
                engine::ISubscriber<MainQuestReadyToClaimEvent>& ready);

    void Enable(engine::CancellationToken activation);

private:
    engine::Task<void> ClaimUponStart(engine::CancellationToken token);
    engine::Task<void> Claim(bool withDelay, engine::CancellationToken token);

    MainQuestModule* _quests = nullptr;
    const AutoPlayConfig* _config = nullptr;
    PauseManager* _pauseManager = nullptr;
    engine::ISubscriber<MainQuestReadyToClaimEvent>* _ready = nullptr;
    std::optional<engine::Subscription> _subscription;
    engine::CancellationRegistration _cancelled;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace game
