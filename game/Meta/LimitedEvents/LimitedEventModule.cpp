/*
 * Runs the limited event a player is in: picks it from the schedule, keeps it in the saved state,
 * builds its roulette and raffle, and switches to the next when its time is up. The saved state is
 * taken in lazily, by the first accessor that calls EnsureLoaded. Nothing runs until
 * TryStartFirstEvent has set FirstEventTriggered; from then on Reset either lets the event go on
 * or replaces it. The current event's times are counted from the saved start date, which can
 * differ from the scheduled one.
 */
#include "game/Meta/LimitedEvents/LimitedEventModule.h"

#include <algorithm>
#include <string>

#include "engine/core/Exceptions.h"
#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/di/TypeId.h"
#include "engine/messaging/IPublisher.h"
#include "engine/messaging/ISubscriber.h"
#include "game/Core/App/Analytics/AnalyticsParameters.h"
#include "game/Core/App/Analytics/IAnalyticsProvider.h"
#include "game/Core/App/Time/ITimeProvider.h"
#include "game/Data/Locks/ByCompletedWavesLock.h"
#include "game/Meta/LimitedEvents/Data/LimitedEventData.h"
#include "game/Meta/LimitedEvents/Data/LimitedEventsConfig.h"
#include "game/Meta/LimitedEvents/LimitedEventEvents.h"
#include "game/Meta/Roulette/RouletteEvents.h"
#include "game/Progress/Economy/Locks/ILocksResolver.h"
#include "game/Progress/Economy/Rewards/RewardsApplier.h"
#include "game/Progress/Economy/Rewards/RewardsRandom.h"
#include "game/Progress/Equipment/Collectables/CollectablesModule.h"
#include "game/Progress/GameResources/GameResourcesModule.h"
#include "game/Progress/Pets/PetController.h"

namespace game {

namespace {
engine::DateTime DayOf(std::int32_t year, std::int32_t month, std::int32_t day) {
    // A 29 February moved into a year without it starts on the 28th.
    const std::int32_t last = engine::DateTime::DaysInMonth(year, month);
    return engine::DateTime(year, month, std::min(day, last), engine::DateTimeKind::Utc);
}

engine::TimeSpan Days(std::int32_t days) {
    return engine::TimeSpan::FromDays(days);
}
}  // namespace

LimitedEventModule::LimitedEventModule(const LimitedEventsConfig& config, engine::Container& resolver,
                                       LazyState<LimitedEventState>& state, ITimeProvider& time)
    : MetaModuleBase(state, engine::TypeNameOf<LimitedEventModule>()),
      _config(config),
      _resolver(resolver),
      _time(time) {}

LimitedEventModule::~LimitedEventModule() = default;

bool LimitedEventModule::IsUnlocked() {
    return _resolver.Resolve<ILocksResolver>().IsUnlocked(_config.UnlockCondition.get());
}

// The wave is filled in only when the condition is a completed-waves lock; for no condition or
// another kind it is 0, while the result still comes from the locks resolver.
bool LimitedEventModule::IsUnlocked(std::int32_t& wave) {
    const auto* waves = dynamic_cast<const ByCompletedWavesLock*>(_config.UnlockCondition.get());
    wave = waves ? waves->Wave : 0;
    return IsUnlocked();
}

// Const getters may be the first to touch the module, hence the cast: loading changes the cached
// event and possibly the saved state.
void LimitedEventModule::EnsureLoaded() const {
    if (!_loaded) const_cast<LimitedEventModule*>(this)->Load();
}

engine::DateTime LimitedEventModule::Today() const {
    return _time.GetDay();
}

void LimitedEventModule::Load() {
    // Set before anything else, because GetRemainingTime and Reset below call EnsureLoaded and
    // would otherwise enter Load again without end.
    _loaded = true;
    LimitedEventState& state = State();
    if (!state.FirstEventTriggered) return;
    if (state.CurrentEventId && !state.CurrentEventId->empty()) {
        _currentEvent = FindEvent(*state.CurrentEventId);
        // A saved id that is no longer scheduled gives no event and so zero remaining time, which
        // sends it down the same path as an event that has ended.
        if (GetRemainingTime() > engine::TimeSpan::Zero) {
            BuildRouletteAndRaffle();
            TryLogEventPhaseStarted();
        } else {
            Reset();
            _wasResetOnInit = true;
        }
        return;
    }
    // No event was saved as current, so one may have started since the last session; the upcoming
    // one matters only if none has.
    TakeCurrentFromSchedule();
    if (!_currentEvent) SetUpcomingFromSchedule();
    TryLogEventPhaseStarted();
    // The schedule depends on the current year, so it is dropped here and rebuilt from the day of
    // the next lookup.
    _scheduleBuilt = false;
}

// Searches only events named by the schedule. Each unknown id is warned about once per module
// instance, since callers such as GetPreviousEvent may ask for it repeatedly.
const LimitedEventData* LimitedEventModule::FindEvent(std::string_view id) const {
    for (const LimitedEventSchedule& entry : _config.Events)
        if (const LimitedEventData* event = entry.LimitedEvent.TryGet(); event && event->Id() == id)
            return event;
    if (std::find(_warnedIds.begin(), _warnedIds.end(), id) == _warnedIds.end()) {
        _warnedIds.emplace_back(id);
        engine::Log::Warning("The saved limited event '" + std::string(id) +
                             "' is no longer defined: it reads as no event");
    }
    return nullptr;
}

// Gives the schedule sorted by start date with at most one event per date, cached until
// _scheduleBuilt is cleared. The entries point into _config.Events, so that list must stay
// unchanged while they are used.
const std::vector<LimitedEventModule::ScheduleEntry>& LimitedEventModule::GetSchedule() const {
    if (_scheduleBuilt) return _schedule;
    _schedule.clear();
    _schedule.reserve(_config.Events.size() + 2);
    // The latest configured year decides the mode: if it is this year or later, the dates are used
    // as written; if it has passed, only that year's entries are kept and repeated in the current
    // year.
    std::int32_t maxYear = 0;
    for (const LimitedEventSchedule& entry : _config.Events)
        maxYear = std::max(maxYear, entry.Date.StartYear);
    const std::int32_t currentYear = Today().Year();
    auto add = [this](engine::DateTime date, const LimitedEventSchedule& entry) {
        // Finds the first entry not earlier than the date, which keeps the list sorted on
        // insertion and puts an entry with the same date, if there is one, exactly at this
        // position.
        const auto at =
            std::lower_bound(_schedule.begin(), _schedule.end(), date,
                             [](const ScheduleEntry& e, engine::DateTime d) { return e.first < d; });
        // Entries are added in configured order, so of two events on one date the one configured
        // first wins.
        if (at != _schedule.end() && at->first == date) {
            const LimitedEventData* kept = at->second->LimitedEvent.TryGet();
            engine::Log::Warning("Two limited events start on " + date.ToString("yyyy-MM-dd") + ": '" +
                                 (kept ? kept->Id() : std::string()) + "' is kept, '" +
                                 entry.LimitedEvent.Id() + "' is left out");
            return;
        }
        _schedule.insert(at, ScheduleEntry{date, &entry});
    };
    for (const LimitedEventSchedule& entry : _config.Events) {
        if (!entry.LimitedEvent.TryGet()) continue;
        if (maxYear >= currentYear)
            add(DayOf(entry.Date.StartYear, entry.Date.StartMonth, entry.Date.StartDay), entry);
        else if (entry.Date.StartYear == maxYear)
            add(DayOf(currentYear, entry.Date.StartMonth, entry.Date.StartDay), entry);
    }
    // A repeated schedule also needs its neighbours across the year's ends. With 10 January and 1
    // December 2023 configured and 2025 current, the list becomes 1 December 2024, 10 January
    // 2025, 1 December 2025 and 10 January 2026, so an event running over New Year is still found
    // in January.
    if (maxYear < currentYear && !_schedule.empty()) {
        // Both are copied before adding, because the first insertion goes to the front and moves
        // the elements.
        const ScheduleEntry latest = _schedule.back();
        const ScheduleEntry earliest = _schedule.front();
        add(latest.first.AddYears(-1), *latest.second);
        add(earliest.first.AddYears(1), *earliest.second);
    }
    _scheduleBuilt = true;
    return _schedule;
}

std::optional<LimitedEventModule::ScheduleEntry> LimitedEventModule::FindCurrent() const {
    const engine::DateTime today = Today();
    for (const ScheduleEntry& entry : GetSchedule()) {
        const LimitedEventData* event = entry.second->LimitedEvent.TryGet();
        // The start day counts and the end day does not: an event from 10 March lasting 7 days is
        // current through 16 March and no longer on the 17th. Where runs overlap, the earlier
        // start wins.
        if (event && entry.first <= today && today < entry.first + Days(event->DurationDays)) return entry;
    }
    return std::nullopt;
}

std::optional<LimitedEventModule::ScheduleEntry> LimitedEventModule::FindUpcoming() const {
    const engine::DateTime today = Today();
    // Strictly later than today, so an event starting today is left to FindCurrent; the sorted
    // order makes the first hit the nearest.
    for (const ScheduleEntry& entry : GetSchedule())
        if (entry.first > today) return entry;
    return std::nullopt;
}

// Unlike FindCurrent this ignores the duration: an event whose scheduled run is over still counts,
// which lets TryStartFirstEvent give a player an event between two scheduled ones.
std::optional<LimitedEventModule::ScheduleEntry> LimitedEventModule::FindLatest() const {
    const engine::DateTime today = Today();
    const auto& schedule = GetSchedule();
    if (schedule.empty() || schedule.front().first > today) return std::nullopt;
    std::optional<ScheduleEntry> latest;
    // The list ascends by date, so the last match is the most recent start.
    for (const ScheduleEntry& entry : schedule)
        if (entry.first <= today) latest = entry;
    return latest;
}

// Saves the scheduled start date and id of today's event, or clears both when there is none.
// Roulette and raffle are built on the saved records as they stand, so a caller that wants fresh
// progress must replace those records first, as Reset does.
void LimitedEventModule::TakeCurrentFromSchedule() {
    LimitedEventState& state = State();
    const auto current = FindCurrent();
    state.CurrentEventStartDate = current ? current->first : engine::DateTime();
    _currentEvent = current ? current->second->LimitedEvent.TryGet() : nullptr;
    if (_currentEvent)
        state.CurrentEventId = _currentEvent->Id();
    else
        state.CurrentEventId.reset();
    state.SetChanged();
    if (_currentEvent) BuildRouletteAndRaffle();
}

// With nothing ahead both fields are emptied, and GetTimeUntilStart then returns zero, so the next
// Reset searches the schedule again.
void LimitedEventModule::SetUpcomingFromSchedule() {
    const auto upcoming = FindUpcoming();
    _upcomingEvent = upcoming ? upcoming->second->LimitedEvent.TryGet() : nullptr;
    _upcomingEventStartDate = upcoming ? upcoming->first : engine::DateTime();
}

void LimitedEventModule::BuildRouletteAndRaffle() {
    if (!_currentEvent) return;
    auto* wallet = _resolver.TryResolve<GameResourcesModule>();
    auto* rewards = _resolver.TryResolve<RewardsApplier>();
    auto* random = _resolver.TryResolve<RewardsRandom>();
    auto* collectables = _resolver.TryResolve<CollectablesModule>();
    auto* rolls = _resolver.TryResolve<engine::IPublisher<RouletteRollEvent>>();
    auto* fixed = _resolver.TryResolve<engine::IPublisher<FixedRewardCollectedEvent>>();
    auto* opens = _resolver.TryResolve<engine::IPublisher<RaffleOpenEvent>>();
    // All of these are required, and without one of them neither object is built, so callers of
    // Roulette and Raffle must expect null. The pet controller is not required and is handed to
    // the raffle as a possibly null pointer.
    if (!wallet || !rewards || !random || !collectables || !rolls || !fixed || !opens) {
        engine::Log::Warning(
            "The limited event's roulette and raffle need the wallet, the rewards, the "
            "collectables and the message bus; they are not built");
        return;
    }
    LimitedEventState& state = State();
    _roulette = std::make_unique<LimitedEventRoulette>(_config.Roulette, state.Roulette, *rolls, *fixed,
                                                       *rewards, random->Generator, *collectables, *wallet,
                                                       _currentEvent->Collectables.Id(), _currentEvent->Id());
    _raffle = std::make_unique<LimitedEventRaffle>(_config.Raffle, state.Raffle, *wallet, *opens,
                                                   _resolver.TryResolve<PetController>(),
                                                   _currentEvent->Pet.TryGet(), *rewards, random->Generator);
    state.SetChanged();
    WatchProgress();
}

void LimitedEventModule::WatchProgress() {
    // The roulette and the raffle write into the saved record: every spin, fixed reward and opened cell
    // marks it for the next save.
    if (_watchingProgress) return;
    // The subscriptions belong to the module and outlast a single event, so they are made once.
    // The flag is set only when all three subscribers exist; otherwise the next build tries again.
    auto* rolls = _resolver.TryResolve<engine::ISubscriber<RouletteRollEvent>>();
    auto* fixed = _resolver.TryResolve<engine::ISubscriber<FixedRewardCollectedEvent>>();
    auto* opens = _resolver.TryResolve<engine::ISubscriber<RaffleOpenEvent>>();
    if (!rolls || !fixed || !opens) return;
    _watchingProgress = true;
    _rollsWatch = rolls->Subscribe([this](const RouletteRollEvent& e) {
        // Other roulettes may publish the same message, so only spins carrying this roulette's id
        // mark the state. The raffle message has no source to compare.
        if (e.Source == LimitedEventRoulette::RouletteId) State().SetChanged();
    });
    _fixedWatch = fixed->Subscribe([this](const FixedRewardCollectedEvent& e) {
        if (e.Source == LimitedEventRoulette::RouletteId) State().SetChanged();
    });
    _opensWatch = opens->Subscribe([this](const RaffleOpenEvent&) { State().SetChanged(); });
}

RaffleState LimitedEventModule::NewRaffleState() const {
    RaffleState raffle;
    // A fresh field has all its cells closed: with the default sides of 5 and 5 the count starts
    // at 25.
    raffle.FieldNotOpenedItemsCount = _config.Raffle.FieldSize();
    return raffle;
}

void LimitedEventModule::ClearPhaseMarks() {
    for (auto& [phase, logged] : State().EventPhaseLogged) logged = false;
}

void LimitedEventModule::TryStartFirstEvent() {
    EnsureLoaded();
    LimitedEventState& state = State();
    if (state.FirstEventTriggered) return;
    // Set even if no event can start now, because Load and Reset follow the schedule only once
    // this flag is saved.
    state.FirstEventTriggered = true;
    state.SetChanged();
    const auto latest = FindLatest();
    _currentEvent = latest ? latest->second->LimitedEvent.TryGet() : nullptr;
    if (!_currentEvent) {
        SetUpcomingFromSchedule();
        return;
    }
    state.CurrentEventId = _currentEvent->Id();
    // The first event counts from today rather than from its scheduled date, so the player gets
    // its full length: scheduled for 1 March with 7 days and triggered on 20 March, it runs until
    // the 27th begins.
    state.CurrentEventStartDate = Today();
    state.Roulette = LimitedEventRouletteState{};
    state.Raffle = NewRaffleState();
    ClearPhaseMarks();
    // Must follow the fresh records above, which the roulette and raffle are built on. Listeners
    // are told last, when both are in place.
    BuildRouletteAndRaffle();
    TryLogEventPhaseStarted();
    _onFirstEventStart.Invoke();
}

void LimitedEventModule::Reset() {
    if (!_loaded) {
        // The daily reset of the first frame takes the saved event in, which resets it when it has ended.
        EnsureLoaded();
        return;
    }
    LimitedEventState& state = State();
    if (!state.FirstEventTriggered) return;
    // A running event is measured by its end and an awaited one by its start; with neither, the
    // time is zero and the switch below looks for an event.
    const bool goesOn = _currentEvent ? GetRemainingTime() > engine::TimeSpan::Zero
                                      : GetTimeUntilStart() > engine::TimeSpan::Zero;
    if (goesOn) {
        TryLogEventPhaseStarted();
        // The guide mark is cleared at a reset within the same event, so the guide may be shown
        // again until the raffle opens.
        state.ToyHammerGuideShown = false;
        state.SetChanged();
        return;
    }
    // Raised before anything is cleared, so listeners still see the ending event and its progress;
    // _onReset follows once the next state is complete.
    _onFinish.Invoke();
    // Only an event that ran and ended becomes the previous one with its end window due; a switch with no
    // event current (an awaited start, a saved id no longer defined) leaves both as they were.
    const LimitedEventData* ended = _currentEvent;
    if (ended) state.ResultEventId = ended->Id();
    state.Roulette = LimitedEventRouletteState{};
    state.Raffle = NewRaffleState();
    ClearPhaseMarks();
    // SetUpcomingFromSchedule is skipped when a new event is current, so without this the old
    // awaited event would remain beside it.
    _upcomingEvent = nullptr;
    _upcomingEventStartDate = engine::DateTime();
    TakeCurrentFromSchedule();
    if (!_currentEvent) SetUpcomingFromSchedule();
    _scheduleBuilt = false;
    TryLogEventPhaseStarted();
    state.SetChanged();
    _onReset.Invoke();
    // The result window is due only if the ended event can still be found by its saved id, since
    // the window needs its definition.
    if (ended) state.AwaitingResultDisplay = GetPreviousEvent() != nullptr;
}

const LimitedEventData* LimitedEventModule::CurrentEvent() const {
    EnsureLoaded();
    return _currentEvent;
}

const LimitedEventData* LimitedEventModule::UpcomingEvent() const {
    EnsureLoaded();
    return _upcomingEvent;
}

engine::DateTime LimitedEventModule::UpcomingEventStartDate() const {
    EnsureLoaded();
    return _upcomingEventStartDate;
}

engine::DateTime LimitedEventModule::CurrentEventStartDate() const {
    EnsureLoaded();
    return const_cast<LimitedEventModule*>(this)->State().CurrentEventStartDate;
}

LimitedEventRoulette* LimitedEventModule::Roulette() {
    EnsureLoaded();
    return _roulette.get();
}

LimitedEventRaffle* LimitedEventModule::Raffle() {
    EnsureLoaded();
    return _raffle.get();
}

bool LimitedEventModule::WasResetOnInit() const {
    EnsureLoaded();
    return _wasResetOnInit;
}

engine::TimeSpan LimitedEventModule::GetRemainingTime() {
    EnsureLoaded();
    if (!_currentEvent) return engine::TimeSpan::Zero;
    // Negative once the event is over, so callers compare with zero. Started on 10 March for 7
    // days, it has 6 hours left at 18:00 on the 16th.
    return State().CurrentEventStartDate + Days(_currentEvent->DurationDays) - _time.GetTime();
}

engine::TimeSpan LimitedEventModule::GetTimeUntilStart() {
    EnsureLoaded();
    if (!_upcomingEvent) return engine::TimeSpan::Zero;
    return _upcomingEventStartDate - _time.GetTime();
}

engine::DateTime LimitedEventModule::GetStartTime() const {
    return CurrentEvent() ? CurrentEventStartDate() : engine::DateTime();
}

engine::DateTime LimitedEventModule::GetEndTime() const {
    // With no event the end reads as today, whereas GetStartTime gives a default date.
    if (!CurrentEvent()) return Today();
    return CurrentEventStartDate() + Days(_currentEvent->DurationDays);
}

// Zero or less means unlocked. Raffle and pet trial open a set number of days after the saved
// start; the other tabs are open from the beginning. Without an event the answer is zero for every
// tab, so callers that care must check for an event themselves.
engine::TimeSpan LimitedEventModule::GetTimeLeftUntilFeatureUnlocks(LimitedEventTab tab) const {
    switch (tab) {
        case LimitedEventTab::Roulette:
        case LimitedEventTab::SkinsDelivery:
        case LimitedEventTab::MiniGame:
            return engine::TimeSpan::Zero;
        case LimitedEventTab::Raffle:
        case LimitedEventTab::PetTrial: {
            const LimitedEventData* event = CurrentEvent();
            if (!event) return engine::TimeSpan::Zero;
            const std::int32_t delay =
                tab == LimitedEventTab::Raffle ? event->RaffleDelayDays : event->PetTrialDelayDays;
            return CurrentEventStartDate() + Days(delay) - _time.GetTime();
        }
    }
    throw engine::ArgumentOutOfRangeException(
        "No limited event feature " + std::to_string(static_cast<std::int32_t>(tab)) + " (Parameter 'tab')");
}

bool LimitedEventModule::IsFeatureUnlocked(LimitedEventTab tab) const {
    return GetTimeLeftUntilFeatureUnlocks(tab) <= engine::TimeSpan::Zero;
}

// The raffle is tested first, so its opening gives phase 3 whatever the pet trial's delay. With
// delays of 2 days for the trial and 4 for the raffle, days 1 and 2 are phase 1, days 3 and 4
// phase 2, and day 5 onwards phase 3.
std::int32_t LimitedEventModule::EventPhase() const {
    if (!CurrentEvent()) return 0;
    if (IsFeatureUnlocked(LimitedEventTab::Raffle)) return 3;
    if (IsFeatureUnlocked(LimitedEventTab::PetTrial)) return 2;
    return 1;
}

void LimitedEventModule::TryLogEventPhaseStarted() {
    if (!_currentEvent) return;
    const std::int32_t phase = EventPhase();
    LimitedEventState& state = State();
    // Held by reference so that setting it below updates the saved mark. Each phase is thus
    // reported once per event, across restarts too, until ClearPhaseMarks runs for the next event.
    bool& logged = state.EventPhaseLogged[phase];
    if (logged) return;
    if (auto* analytics = _resolver.TryResolve<IAnalyticsProvider>()) {
        analytics->TrackEvent(EventStartedEvent,
                              AnalyticsParameters{{"EventName", _currentEvent->Id()}, {"Phase", phase}},
                              AnalyticsNetworkType::Tenjin);
    }
    logged = true;
    state.SetChanged();
}

const GameResourceBase* LimitedEventModule::RouletteResource() const {
    return _config.Roulette.RollResource.TryGet();
}
const GameResourceBase* LimitedEventModule::RaffleResource() const {
    return _config.Raffle.RollResource.TryGet();
}
const GameResourceBase* LimitedEventModule::ConvertResource() const {
    return _config.ConvertResource.TryGet();
}

std::string LimitedEventModule::RouletteId() const {
    return CurrentEvent() ? std::string(LimitedEventRoulette::RouletteId) : std::string();
}

bool LimitedEventModule::SkipRollAnimation() const {
    return const_cast<LimitedEventModule*>(this)->State().SkipRollAnimation;
}

void LimitedEventModule::SetSkipRollAnimation(bool skip) {
    State().SkipRollAnimation = skip;
    State().SetChanged();
}

const LimitedEventData* LimitedEventModule::GetPreviousEvent() const {
    const auto& id = const_cast<LimitedEventModule*>(this)->State().ResultEventId;
    if (!id || id->empty()) return nullptr;
    return FindEvent(*id);
}

bool LimitedEventModule::IsAwaitingResultDisplay() const {
    EnsureLoaded();
    return const_cast<LimitedEventModule*>(this)->State().AwaitingResultDisplay;
}

void LimitedEventModule::SetResultShown() {
    State().AwaitingResultDisplay = false;
    State().SetChanged();
}

// Returns 0 without a wallet or a resource, so a count other than 0 proves that both exist.
std::int64_t LimitedEventModule::WalletCount(const GameResourceBase* resource) {
    auto* wallet = _resolver.TryResolve<GameResourcesModule>();
    return wallet && resource ? wallet->Count(*resource) : 0;
}

bool LimitedEventModule::HasRemainingRollResources() {
    return WalletCount(RouletteResource()) > 0 || WalletCount(RaffleResource()) > 0;
}

// Only a preview: nothing is spent or added. With ConvertAmount 5, 3 roulette and 2 raffle units
// in the wallet and one reward of Count 4, the total is 5 * 5 + 5 * 4 = 45.
ResourceData LimitedEventModule::GetConvertedRewards(const std::vector<RewardWrapper>& rewards) {
    std::int64_t units = WalletCount(RouletteResource()) + WalletCount(RaffleResource());
    // Widened before multiplying, so the product is not computed in 32 bits.
    std::int64_t total = static_cast<std::int64_t>(_config.ConvertAmount) * units;
    for (const RewardWrapper& reward : rewards)
        total += static_cast<std::int64_t>(_config.ConvertAmount) * reward.Count;
    return ResourceData(ConvertResource(), total);
}

AppliedRewardData LimitedEventModule::ConvertRollResources() {
    auto* wallet = _resolver.TryResolve<GameResourcesModule>();
    const GameResourceBase* roulette = RouletteResource();
    const GameResourceBase* raffle = RaffleResource();
    // Both counts are read before spending, because the total is worked out from them after the
    // wallet has been emptied of these units.
    const std::int64_t a = WalletCount(roulette);
    const std::int64_t b = WalletCount(raffle);
    // A count other than 0 means the resource is not null, which makes reading its Id valid here.
    if (wallet && a != 0) wallet->TrySpend(roulette->Id(), a, ConvertSource);
    if (wallet && b != 0) wallet->TrySpend(raffle->Id(), b, ConvertSource);
    const std::int64_t total = static_cast<std::int64_t>(_config.ConvertAmount) * (a + b);
    const GameResourceBase* convert = ConvertResource();
    if (wallet && convert && total != 0)
        wallet->Add(*convert, total, Grade::Common, ConvertSource, true, true);
    return AppliedRewardData(ResourceData(convert, total));
}

bool LimitedEventModule::ShouldShowToyHammerGuide() const {
    auto& state = const_cast<LimitedEventModule*>(this)->State();
    // Without an event the raffle reads as unlocked, so the guide is not shown then either.
    if (state.ToyHammerGuideShown || IsFeatureUnlocked(LimitedEventTab::Raffle)) return false;
    const LimitedEventData* event = CurrentEvent();
    const PetConfig* pet = event ? event->Pet.TryGet() : nullptr;
    const auto* pets = _resolver.TryResolve<PetController>();
    // A player who already owns the event's pet does not get the guide; if the pet or the
    // controller is unavailable, ownership counts as none.
    return !(pet && pets && pets->GetPetTotalCount(*pet) > 0);
}

void LimitedEventModule::MarkToyGuideShown() {
    State().ToyHammerGuideShown = true;
    State().SetChanged();
}

void LimitedEventModule::LogRouletteSpinned(std::string_view rouletteType, std::int32_t rollCount,
                                            std::int32_t cumulativeRollCount, std::int32_t rewardCount,
                                            std::int32_t stage) {
    auto* analytics = _resolver.TryResolve<IAnalyticsProvider>();
    if (!analytics) return;
    const LimitedEventData* event = CurrentEvent();
    AnalyticsParameters parameters{{"EventName", event ? event->Id() : std::string()},
                                   {"RouletteType", std::string(rouletteType)},
                                   {"SpinCount", rollCount},
                                   {"SpinCumulativeCount", cumulativeRollCount},
                                   {"RewardCount", rewardCount}};
    // A negative stage means the spin has none, and the parameter is left out rather than sent.
    if (stage >= 0) parameters.Add("Stage", stage);
    analytics->TrackEvent(RouletteSpinnedEvent, parameters, AnalyticsNetworkType::Tenjin);
}

const LimitedEventData* LimitedEventModule::GetLimitedEventFor(const PetConfig& pet) const {
    // Pets are compared by address, so the argument must be the definition object that the event's
    // reference resolves to, not a copy. If several events share the pet, the first in configured
    // order is returned, whether or not it is running.
    for (const LimitedEventSchedule& entry : _config.Events)
        if (const LimitedEventData* event = entry.LimitedEvent.TryGet(); event && event->Pet.TryGet() == &pet)
            return event;
    return nullptr;
}

}  // namespace game
