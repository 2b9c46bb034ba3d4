#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/TimeSpan.h"
#include "engine/di/TypeList.h"
#include "engine/messaging/Subscription.h"
#include "game/Core/App/Meta/Modules/MetaModuleBase.h"
#include "game/Core/App/ResettableModule/IResettable.h"
#include "game/Core/App/Time/ITimeLimited.h"
#include "game/Data/Rewards/AppliedRewardData.h"
#include "game/Data/Rewards/RewardWrapper.h"
#include "game/Meta/Calendar/ILimitedEventDates.h"
#include "game/Meta/LimitedEvents/LimitedEventRaffle.h"
#include "game/Meta/LimitedEvents/LimitedEventRoulette.h"
#include "game/Meta/LimitedEvents/LimitedEventState.h"
#include "game/Meta/LimitedEvents/LimitedEventTab.h"
#include "game/Progress/Economy/Locks/ICurrentLimitedEvent.h"
#include "game/Utils/Event.h"

namespace engine {
class Container;
}

namespace game {

class GameResourceBase;
class ITimeProvider;
class LimitedEventData;
class LimitedEventsConfig;
class PetConfig;
struct LimitedEventSchedule;
struct ResourceData;

// The calendar of limited events: the yearly schedule, which event is current and which comes next, the
// player's first event when the feature unlocks, the switch at the daily reset, the event's phase and
// open features, the conversion of left-over roll resources and the events' analytics. Until the first
// event is started it computes nothing. The saved event is taken in on first use (after sign-in), so a
// reader that comes early sees the loaded record.
class LimitedEventModule final : public MetaModuleBase<LimitedEventState>,
                                 public ICurrentLimitedEvent,
                                 public ILimitedEventDates,
                                 public IDailyResettable,
                                 public ITimeLimited {
public:
    using Interfaces = engine::TypeList<IModule, ICurrentLimitedEvent, ILimitedEventDates, IDailyResettable>;
    using Dependencies = engine::TypeList<const LimitedEventsConfig&, engine::Container&,
                                          LazyState<LimitedEventState>&, ITimeProvider&>;
    // A schedule entry: its start day and its entry.
    using ScheduleEntry = std::pair<engine::DateTime, const LimitedEventSchedule*>;

    static constexpr std::string_view ConvertSource = "limited event convert";
    static constexpr std::string_view EventStartedEvent = "EventStarted";
    static constexpr std::string_view RouletteSpinnedEvent = "RouletteSpinned";

    LimitedEventModule(const LimitedEventsConfig& config, engine::Container& resolver,
                       LazyState<LimitedEventState>& state, ITimeProvider& time);
    ~LimitedEventModule() override;

    bool IsUnlocked();
    // The same; `wave` is the condition's wave when it is a completed-waves lock, else 0.
    bool IsUnlocked(std::int32_t& wave);
    // Starts the player's first event once: the latest-started event of the schedule, from today for
    // its full duration; else the upcoming one is awaited.
    void TryStartFirstEvent();
    // The daily reset: the event goes on, or the ended one makes way for the schedule's current event.
    void Reset() override;

    const LimitedEventData* CurrentEvent() const;
    const LimitedEventData* UpcomingEvent() const;
    engine::DateTime UpcomingEventStartDate() const;
    engine::DateTime CurrentEventStartDate() const override;
    // The current event's objects; while none is current, the last event's (or null).
    LimitedEventRoulette* Roulette();
    LimitedEventRaffle* Raffle();

    bool IsActive() const { return CurrentEvent() != nullptr; }
    bool HasCurrentEvent() const override { return IsActive(); }
    engine::TimeSpan GetRemainingTime() override;
    engine::TimeSpan GetTimeUntilStart() override;
    engine::DateTime GetStartTime() const;
    engine::DateTime GetEndTime() const;
    const std::vector<ScheduleEntry>& GetSchedule() const;
    std::int32_t EventPhase() const;
    // ArgumentOutOfRangeException for a value outside the enumeration. The mini game opens with the event.
    engine::TimeSpan GetTimeLeftUntilFeatureUnlocks(LimitedEventTab tab) const;
    bool IsFeatureUnlocked(LimitedEventTab tab) const;
    const GameResourceBase* RouletteResource() const;
    const GameResourceBase* RaffleResource() const;
    const GameResourceBase* ConvertResource() const;
    std::string RouletteId() const;
    bool SkipRollAnimation() const;
    void SetSkipRollAnimation(bool skip);
    bool IsFirstEvent() const { return GetPreviousEvent() == nullptr; }
    const LimitedEventData* GetPreviousEvent() const;
    bool IsAwaitingResultDisplay() const;
    void SetResultShown();
    bool HasRemainingRollResources();
    // The conversion's preview: the roll resources held plus the given rewards, ConvertAmount each.
    ResourceData GetConvertedRewards(const std::vector<RewardWrapper>& rewards);
    // Spends every left-over roll resource and grants ConvertAmount of ConvertResource per unit.
    AppliedRewardData ConvertRollResources();
    bool ShouldShowToyHammerGuide() const;
    void MarkToyGuideShown();
    void LogRouletteSpinned(std::string_view rouletteType, std::int32_t rollCount,
                            std::int32_t cumulativeRollCount, std::int32_t rewardCount, std::int32_t stage);
    const LimitedEventData* GetLimitedEventFor(const PetConfig& pet) const;
    // The definition among the schedule's events with that id; null (warned once) for an unknown id.
    const LimitedEventData* FindEvent(std::string_view id) const;
    const LimitedEventsConfig& Config() const { return _config; }

    bool WasResetOnInit() const override;
    Event<>& OnReset() override { return _onReset; }
    Event<>& OnFirstEventStart() override { return _onFirstEventStart; }
    Event<>& OnFinish() { return _onFinish; }

private:
    void EnsureLoaded() const;
    void Load();
    void TakeCurrentFromSchedule();
    void SetUpcomingFromSchedule();
    void BuildRouletteAndRaffle();
    void WatchProgress();
    void ClearPhaseMarks();
    void TryLogEventPhaseStarted();
    RaffleState NewRaffleState() const;
    std::optional<ScheduleEntry> FindCurrent() const;
    std::optional<ScheduleEntry> FindUpcoming() const;
    std::optional<ScheduleEntry> FindLatest() const;
    engine::DateTime Today() const;
    std::int64_t WalletCount(const GameResourceBase* resource);

    const LimitedEventsConfig& _config;
    engine::Container& _resolver;
    ITimeProvider& _time;
    bool _loaded = false;
    bool _wasResetOnInit = false;
    const LimitedEventData* _currentEvent = nullptr;
    const LimitedEventData* _upcomingEvent = nullptr;
    engine::DateTime _upcomingEventStartDate;
    std::unique_ptr<LimitedEventRoulette> _roulette;
    std::unique_ptr<LimitedEventRaffle> _raffle;
    mutable std::vector<ScheduleEntry> _schedule;
    mutable bool _scheduleBuilt = false;
    mutable std::vector<std::string> _warnedIds;
    bool _watchingProgress = false;
    engine::Subscription _rollsWatch;
    engine::Subscription _fixedWatch;
    engine::Subscription _opensWatch;
    Event<> _onFirstEventStart;
    Event<> _onReset;
    Event<> _onFinish;
};

}  // namespace game
