#pragma once

#include <memory>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/CancellationToken.h"
#include "engine/messaging/IPublisher.h"
#include "engine/messaging/ISubscriber.h"
#include "engine/messaging/Subscription.h"

namespace game {

struct StartReviveEvent;
struct UseReviveEvent;
class AutoPlayConfig;
class INoAdsProvider;

// Takes the revive offer for a no-ads player after its delay in unscaled time (the game is paused while
// the offer is open); a revive the player takes first cancels it.
class AutoReviveController final {
public:
    AutoReviveController();
    ~AutoReviveController();

    void Inject(INoAdsProvider& noAds, const AutoPlayConfig& config,
                engine::ISubscriber<StartReviveEvent>& started, engine::ISubscriber<UseReviveEvent>& used,
                engine::IPublisher<UseReviveEvent>& use);

    // Without no-ads at this moment, does nothing for the whole activation.
    void Enable(engine::CancellationToken activation);

    bool IsCounting() const { return _delayCts != nullptr; }

private:
    engine::Task<void> ReviveLater(engine::CancellationToken token);
    void Stop();

    INoAdsProvider* _noAds = nullptr;
    const AutoPlayConfig* _config = nullptr;
    engine::ISubscriber<StartReviveEvent>* _started = nullptr;
    engine::ISubscriber<UseReviveEvent>* _used = nullptr;
    engine::IPublisher<UseReviveEvent>* _use = nullptr;
    engine::CancellationToken _activation;
    std::unique_ptr<engine::CancellationTokenSource> _delayCts;
    std::vector<engine::Subscription> _subscriptions;
    engine::CancellationRegistration _cancelled;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace game
