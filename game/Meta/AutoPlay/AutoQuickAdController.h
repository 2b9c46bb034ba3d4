#pragma once

#include <memory>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/CancellationToken.h"
#include "engine/core/DateTime.h"
#include "engine/core/TimeSpan.h"
#include "engine/messaging/ISubscriber.h"
#include "engine/messaging/Subscription.h"

namespace engine {
class Container;
}

namespace game {

struct QuickAdClaimedEvent;
struct QuickAdData;
struct QuickAdModalClosedEvent;
struct QuickAdModalOpenedEvent;
struct ShowQuickAdEvent;
class AutoPlayConfig;
class INoAdsProvider;
class IQuickAdGrants;
class ITimeProvider;

// Claims each quick-ad offer for a no-ads player once its delay has passed in unscaled time; the
// countdown stands still while the offer's window is open and goes on when it closes unclaimed.
class AutoQuickAdController final {
public:
    AutoQuickAdController();
    ~AutoQuickAdController();

    // The run's grants are resolved at the first claim: the offers' service needs the pets.
    void Inject(engine::Container& resolver, INoAdsProvider& noAds, const AutoPlayConfig& config,
                ITimeProvider& timeProvider, engine::ISubscriber<ShowQuickAdEvent>& shown,
                engine::ISubscriber<QuickAdClaimedEvent>& claimed,
                engine::ISubscriber<QuickAdModalOpenedEvent>& opened,
                engine::ISubscriber<QuickAdModalClosedEvent>& closed);

    // Without no-ads at this moment, does nothing for the whole activation.
    void Enable(engine::CancellationToken activation);

    bool IsCounting() const { return _delayCts != nullptr; }
    // Grants through `grants` instead of the run's service.
    void SetGrants(IQuickAdGrants* grants) { _grants = grants; }

private:
    void StartCountdown(std::shared_ptr<const QuickAdData> data, engine::TimeSpan duration);
    engine::Task<void> Countdown(std::shared_ptr<const QuickAdData> data, engine::TimeSpan duration,
                                 engine::CancellationToken token);
    void StopCountdown();
    IQuickAdGrants* Grants();

    engine::Container* _resolver = nullptr;
    IQuickAdGrants* _grants = nullptr;
    INoAdsProvider* _noAds = nullptr;
    const AutoPlayConfig* _config = nullptr;
    ITimeProvider* _timeProvider = nullptr;
    engine::ISubscriber<ShowQuickAdEvent>* _shown = nullptr;
    engine::ISubscriber<QuickAdClaimedEvent>* _claimed = nullptr;
    engine::ISubscriber<QuickAdModalOpenedEvent>* _opened = nullptr;
    engine::ISubscriber<QuickAdModalClosedEvent>* _closed = nullptr;
    engine::CancellationToken _activation;
    std::unique_ptr<engine::CancellationTokenSource> _delayCts;
    engine::DateTime _delayStartTime;
    engine::TimeSpan _remainingDelayTime;
    std::vector<engine::Subscription> _subscriptions;
    engine::CancellationRegistration _cancelled;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace game
