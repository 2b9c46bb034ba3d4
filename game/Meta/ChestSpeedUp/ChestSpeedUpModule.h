#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/TimeSpan.h"
#include "engine/di/TypeList.h"
#include "engine/messaging/IPublisher.h"
#include "engine/messaging/ISubscriber.h"
#include "engine/messaging/Subscription.h"
#include "game/Core/App/Meta/Modules/MetaModuleBase.h"
#include "game/Core/App/ResettableModule/IResettable.h"
#include "game/Meta/ChestSpeedUp/ChestSpeedUpState.h"
#include "game/Utils/Event.h"

namespace engine {
class Container;
}

namespace game {

class ChestSpeedUpConfig;
class IChestFreeTimeProvider;
struct ChestSpeedUpAvailableEvent;
struct ChestState;
struct NewWaveEvent;
struct RunStartedEvent;

// Cuts a queued chest's remaining time. Waves played in one battle run earn an ad speed-up, a limited
// number a day; free hours of the free-time providers go first, one hour a tap, and while any is left
// the ad speed-up is not offered.
class ChestSpeedUpModule final : public MetaModuleBase<ChestSpeedUpState>, public IDailyResettable {
public:
    using Interfaces = engine::TypeList<IModule, IDailyResettable>;
    using Dependencies =
        engine::TypeList<LazyState<ChestSpeedUpState>&, const ChestSpeedUpConfig&,
                         engine::ISubscriber<NewWaveEvent>*, engine::ISubscriber<RunStartedEvent>*,
                         engine::IPublisher<ChestSpeedUpAvailableEvent>*, engine::Container*>;

    // The free-time providers are the container's, listed once.
    ChestSpeedUpModule(LazyState<ChestSpeedUpState>& state, const ChestSpeedUpConfig& config,
                       engine::ISubscriber<NewWaveEvent>* newWave,
                       engine::ISubscriber<RunStartedEvent>* runStarted,
                       engine::IPublisher<ChestSpeedUpAvailableEvent>* available,
                       engine::Container* container);

    // Listens to a provider's clearing too.
    void AddFreeTimeProvider(IChestFreeTimeProvider& provider);

    std::int64_t TotalFreeTime() const;
    bool HasFreeTime() const;
    engine::TimeSpan GetFreeTimeLeft() const;
    // No waves needed and an ad speed-up left today.
    bool IgnoreWavesForSpeedUp() const;
    // An ad speed-up is offered: earned (or no waves needed), and no free time left.
    bool IsSpeedUpAvailable() const;
    bool CanSpeedUp() const { return IsSpeedUpAvailable() || HasFreeTime(); }
    // One hour while free time is left, otherwise the ad speed-up's seconds.
    engine::TimeSpan GetSpeedUpTime() const;

    // Moves the chest's opening that much earlier, spending free time or an ad speed-up. An ad speed-up
    // is refused (false, nothing changes) when none is offered; a free one when no free time is left.
    bool SpeedUp(ChestState& state, bool useFreeTime);
    // The daily reset: today's ad speed-ups and the spent free time start over; an earned one stays.
    void Reset() override;

    // Raised after every speed-up.
    Event<> OnRescheduleNotifications;

private:
    void OnNewWave();
    void Publish(bool isAvailable);

    const ChestSpeedUpConfig& _config;
    engine::IPublisher<ChestSpeedUpAvailableEvent>* _available;
    std::vector<IChestFreeTimeProvider*> _providers;
    std::vector<Event<>::Subscription> _clearings;
    engine::Subscription _newWave;
    engine::Subscription _runStarted;
    std::int32_t _concurrentWaves = 0;
};

}  // namespace game
