/*
 * Keeps the player's subscriptions in the saved state, one entry per type. A purchase enters
 * through Handle, which records or extends the entry and grants the first-purchase rewards; Reset
 * begins a new day and turns the days passed into unclaimed rewards, which ClaimDailyRewards pays
 * out one at a time. Whether a subscription is active is worked out from DueTo and the clock at
 * each query, and Tick compares the answers with those of the previous frame to announce an
 * expiry. The definitions gathered at construction supply the locks, daily rewards and limits.
 */
#include "game/Progress/IdleMonetization/Subscriptions/Module/IdleSubscriptionsModule.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Exceptions.h"
#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/serialization/EnumNames.h"
#include "game/Core/App/Definitions/IDefinitionsProvider.h"
#include "game/Core/App/Time/ITimeProvider.h"
#include "game/Progress/Economy/Locks/ILocksResolver.h"
#include "game/Progress/Economy/Rewards/RewardsApplier.h"
#include "game/Progress/Economy/Shop/ShopModule.h"
#include "game/Progress/IdleMonetization/Subscriptions/Core/ISubscriptionPopUpWindows.h"
#include "game/Progress/IdleMonetization/Subscriptions/Data/Products/SubscriptionProductBase.h"
#include "game/Progress/IdleMonetization/Subscriptions/Data/SubscriptionBase.h"

namespace game {
namespace {

// Tick walks this list, so the expiry of a type left out of it would not be announced.
constexpr std::array AllTypes{SubscriptionType::None,
                              SubscriptionType::SpeedyPass,
                              SubscriptionType::NoAds,
                              SubscriptionType::Resources_CPU,
                              SubscriptionType::Resources_Prism,
                              SubscriptionType::Resources_Artifacts};

// The enumerators run from 0 to 5 without a gap, so the value serves as the array index: NoAds
// uses slot 2. Arrays indexed this way need room for the highest value.
std::size_t Slot(SubscriptionType type) {
    return static_cast<std::size_t>(type);
}

std::string NameOf(SubscriptionType type) {
    return std::string(engine::EnumName(type));
}

}  // namespace

IdleSubscriptionsModule::IdleSubscriptionsModule(LazyState<IdleSubscriptionsModuleState>& state,
                                                 ITimeProvider& timeProvider, ILocksResolver& locksResolver,
                                                 RewardsApplier& rewardsApplier,
                                                 IDefinitionsProvider& definitions,
                                                 engine::Container& resolver)
    : MetaModuleBase(state, "game::IdleSubscriptionsModule"),
      _timeProvider(timeProvider),
      _locksResolver(locksResolver),
      _rewardsApplier(rewardsApplier),
      _resolver(resolver) {
    // The map keeps plain pointers, so the definitions must outlive this module. On a duplicate,
    // emplace leaves the first definition in place, which lets the message name both.
    for (const SubscriptionBase* config : definitions.GetAllOf<SubscriptionBase>()) {
        auto [found, added] = _configs.emplace(config->SubscriptionType(), config);
        if (!added) {
            throw engine::InvalidOperationException("Subscriptions: " + found->second->Id() + " and " +
                                                    config->Id() + " both define SubscriptionType " +
                                                    NameOf(config->SubscriptionType()));
        }
    }
}

const SubscriptionBase* IdleSubscriptionsModule::FindConfig(SubscriptionType type) const {
    auto found = _configs.find(type);
    return found == _configs.end() ? nullptr : found->second;
}

// For callers that cannot go on without a definition; FindConfig returns null for those that can.
const SubscriptionBase& IdleSubscriptionsModule::Config(SubscriptionType type) const {
    if (const SubscriptionBase* config = FindConfig(type)) return *config;
    throw engine::KeyNotFoundException("No subscription definition of type " + NameOf(type));
}

// Points into the saved state and is no copy, so it must not be kept beyond the life of the entry.
const IdleSubscriptionData* IdleSubscriptionsModule::Find(SubscriptionType type) const {
    const auto& subscriptions = _state.Value().Subscriptions;
    auto found = subscriptions.find(type);
    return found == subscriptions.end() ? nullptr : &found->second;
}

// A product that is not a subscription gets a default result and changes nothing.
// SubscriptionBought is raised before the entry is saved, so a listener that asks for the state
// during it sees the one before the purchase; StateChanged comes last, when the entry and the
// rewards are in place.
ShopPurchaseResult IdleSubscriptionsModule::Handle(const IShopData& data) {
    const auto* product = dynamic_cast<const SubscriptionProductBase*>(&data);
    if (!product) return {};
    // The auto play toggles of the bought subscription are switched on by its listeners.
    SubscriptionBought.Invoke(product->SubscriptionType());
    TrySaveSubscription(*product);
    ShopPurchaseResult result;
    result.Success = true;
    result.Rewards = TryGiveFirstBuyRewards(*product);
    StateChanged.Invoke();
    return result;
}

// A first purchase creates the entry with one day ready to claim. Buying again after a lapse adds
// one day up to the limit, while renewing a running subscription adds none, as its days are
// counted by Reset.
void IdleSubscriptionsModule::TrySaveSubscription(const SubscriptionProductBase& product) {
    const SubscriptionType type = product.SubscriptionType();
    IdleSubscriptionsModuleState& state = State();
    const engine::DateTime today = _timeProvider.GetDay();
    auto found = state.Subscriptions.find(type);
    if (found == state.Subscriptions.end()) {
        IdleSubscriptionData entry;
        entry.LastClaimDate = today;
        entry.UnclaimedRewardsCount = 1;
        found = state.Subscriptions.emplace(type, entry).first;
    } else {
        IdleSubscriptionData& entry = found->second;
        // Must be asked before DueTo moves: afterwards a lapsed subscription would already look
        // active and miss its day.
        if (!IsActive(&entry))
            entry.UnclaimedRewardsCount =
                ClampUnclaimedRewardsCount(entry.UnclaimedRewardsCount + 1, Config(type));
        // A permanent entry stays permanent: a timed product bought later must not give it an end
        // date. This return also leaves LastClaimDate as it was and does not raise
        // OnClearUsedFreeTime.
        if (entry.IsPermanent()) {
            state.SetChanged();
            return;
        }
    }
    IdleSubscriptionData& entry = found->second;
    engine::TimeSpan duration;
    if (product.HasDuration(duration)) {
        const engine::DateTime now = _timeProvider.GetTime();
        // A new entry has no period yet: it starts now.
        const engine::DateTime from =
            entry.DueTo != engine::DateTime::MinValue && entry.DueTo > now ? entry.DueTo : now;
        // Time left is kept: with 5 days remaining, a 30-day product ends 35 days from now. After
        // a lapse the 30 days count from now, so the gap is not charged.
        entry.DueTo = from + duration;
    } else {
        // A product without a duration drops whatever period was running.
        entry.DueTo = engine::DateTime::MinValue;
    }
    // Reset counts days from this date, so the day of purchase is not counted a second time.
    entry.LastClaimDate = today;
    state.SetChanged();
    if (dynamic_cast<const SpeedyPassProduct*>(&product)) OnClearUsedFreeTime.Invoke();
}

// First purchase is judged by product id and not by subscription type, so two products of the same
// type can each grant their rewards once. It relies on the shop raising its count after Handle; if
// it were raised earlier, the count would never be 0 here and nothing would be granted.
std::vector<AppliedRewardData> IdleSubscriptionsModule::TryGiveFirstBuyRewards(
    const SubscriptionProductBase& product) {
    if (product.FirstPurchaseRewards.empty()) return {};
    // The shop counts this purchase only after the handlers ran.
    if (_resolver.Resolve<ShopModule>().GetBoughtCount(product.Id()) != 0) return {};
    return _rewardsApplier.ApplyRewards(product.FirstPurchaseRewards, FirstPurchaseSource);
}

// Adds the days since LastClaimDate to each entry's unclaimed count, stopping at the end of its
// period, and clears the marks that hold for one day.
void IdleSubscriptionsModule::Reset() {
    IdleSubscriptionsModuleState& state = State();
    state.DailyBonusCollected = false;
    state.ShownSubscriptionsPopUpToday.clear();
    const engine::DateTime today = _timeProvider.GetDay();
    for (auto& [type, entry] : state.Subscriptions) {
        const SubscriptionBase* config = FindConfig(type);
        // Without a definition there is no limit to clamp to, so the entry is left untouched and
        // the others are still handled.
        if (!config) {
            engine::Log::Error("Can't find config for subscription of type " + NameOf(type));
            continue;
        }
        // Skips a period already counted to its end. Permanent entries need their own test because
        // their DueTo is MinValue, which no LastClaimDate lies below.
        if (!(entry.LastClaimDate < entry.DueTo) && !entry.IsPermanent()) continue;
        const engine::DateTime end = entry.IsPermanent() ? today : std::min(today, entry.DueTo);
        // Only whole days count. With LastClaimDate on day 10 at 00:00, DueTo on day 12 at 14:00
        // and today day 15, the span ends at DueTo and its 2.58 days give 2.
        const auto days = static_cast<std::int32_t>(std::trunc((end - entry.LastClaimDate).TotalDays()));
        // Moving the date to today, even past DueTo, makes the next Reset skip an ended period
        // instead of adding its days again.
        entry.LastClaimDate = today;
        entry.UnclaimedRewardsCount = ClampUnclaimedRewardsCount(entry.UnclaimedRewardsCount + days, *config);
    }
    state.SetChanged();
    StateChanged.Invoke();
}

// Pays one day per call, so three unclaimed days take three calls. The subscription need not be
// active: days earned before it ended stay claimable. On false, the list is left empty.
bool IdleSubscriptionsModule::ClaimDailyRewards(SubscriptionType type,
                                                std::vector<AppliedRewardData>& rewards) {
    rewards.clear();
    IdleSubscriptionsModuleState& state = State();
    auto found = state.Subscriptions.find(type);
    const SubscriptionBase* config = FindConfig(type);
    if (found == state.Subscriptions.end() || found->second.UnclaimedRewardsCount <= 0 || !config)
        return false;
    rewards = _rewardsApplier.ApplyRewards(config->DailyRewards,
                                           std::string(FirstPurchaseSource) + "(" + NameOf(type) + ")");
    // Lowered after the rewards are applied, so an exception from ApplyRewards leaves the day
    // unclaimed.
    found->second.UnclaimedRewardsCount -= 1;
    found->second.LastClaimDate = _timeProvider.GetDay();
    state.SetChanged();
    StateChanged.Invoke();
    return true;
}

// Expiry comes from the clock and no call marks it, so it is found here as a change from active to
// inactive between two ticks. Several expiring in one tick raise a single StateChanged. A start is
// not announced here, since Handle does that.
void IdleSubscriptionsModule::Tick() {
    if (_state.Value().Subscriptions.empty()) return;
    bool expired = false;
    for (SubscriptionType type : AllTypes) {
        if (type == SubscriptionType::None) continue;
        const bool wasActive = _activeSubscriptionLastFrame[Slot(type)];
        const bool isActive = IsActive(Find(type));
        if (wasActive && !isActive) expired = true;
        _tempActive[Slot(type)] = isActive;
    }
    // Stored before the event, so a listener's queries and the next tick do not meet the old flags
    // and report the same expiry twice.
    _activeSubscriptionLastFrame = _tempActive;
    _tempActive.fill(false);
    if (expired) StateChanged.Invoke();
}

// Hands out a copy, which the caller may change without touching the saved state; on false, data
// keeps its former content.
bool IdleSubscriptionsModule::TryGetPurchasedSubscription(SubscriptionType type, IdleSubscriptionData& data) {
    const IdleSubscriptionData* entry = Find(type);
    if (!entry) return false;
    data = *entry;
    return true;
}

// Accepts null as not active. Permanence is tested first because TimeLeft is zero for a permanent
// entry.
bool IdleSubscriptionsModule::IsActive(const IdleSubscriptionData* data) const {
    return data && (data->IsPermanent() || TimeLeft(data).Ticks() > 0);
}

bool IdleSubscriptionsModule::IsSubscriptionActive(SubscriptionType type) {
    return IsActive(Find(type));
}

bool IdleSubscriptionsModule::HasPermanentSubscription(SubscriptionType type) {
    const IdleSubscriptionData* entry = Find(type);
    return entry && entry->IsPermanent();
}

engine::TimeSpan IdleSubscriptionsModule::TimeLeft(SubscriptionType type) {
    return TimeLeft(Find(type));
}

// Zero stands for both no entry and a permanent one; HasPermanentSubscription tells them apart.
// The result turns negative once the period is over.
engine::TimeSpan IdleSubscriptionsModule::TimeLeft(const IdleSubscriptionData* data) const {
    if (!data || data->IsPermanent()) return engine::TimeSpan();
    return data->DueTo - _timeProvider.GetTime();
}

std::int32_t IdleSubscriptionsModule::GetUnclaimedDailyRewardsCount(SubscriptionType type) {
    const IdleSubscriptionData* entry = Find(type);
    return entry ? entry->UnclaimedRewardsCount : 0;
}

// Looks at the counts alone, so days left from an ended subscription still answer true.
bool IdleSubscriptionsModule::CanClaimAnyDailyRewards() {
    for (const auto& [type, entry] : State().Subscriptions)
        if (entry.UnclaimedRewardsCount > 0) return true;
    return false;
}

bool IdleSubscriptionsModule::HasNotCollectedDailyRewards() {
    return !State().DailyBonusCollected || CanClaimAnyDailyRewards();
}

void IdleSubscriptionsModule::DailyBonusCollected() {
    State().DailyBonusCollected = true;
    State().SetChanged();
    StateChanged.Invoke();
}

bool IdleSubscriptionsModule::NoAds() const {
    return IsActive(Find(SubscriptionType::NoAds));
}

bool IdleSubscriptionsModule::SpeedyPassActive() const {
    return IsActive(Find(SubscriptionType::SpeedyPass));
}

// The cast is unchecked, so the definition registered under SpeedyPass must be of the SpeedyPass
// class. Config throws when the pass is active but has no definition.
float IdleSubscriptionsModule::Speed() const {
    if (!SpeedyPassActive()) return 1.0f;
    return static_cast<const SpeedyPass&>(Config(SubscriptionType::SpeedyPass)).MaxSpeed;
}

// Reads the definition under the same condition as Speed does.
engine::TimeSpan IdleSubscriptionsModule::FreeTime() const {
    if (!SpeedyPassActive()) return engine::TimeSpan();
    return static_cast<const SpeedyPass&>(Config(SubscriptionType::SpeedyPass)).ChestFreeHours.ToTimeSpan();
}

// Settles what to show, then whether it may show, then where. A type outside the enumeration
// throws before any of this. When the lock or a missing screen holds the pop-up back, the task
// returned is already complete, so a caller cannot tell this from a pop-up that was closed.
engine::Task<void> IdleSubscriptionsModule::OpenSubscriptionBuyPopUp(SubscriptionType type,
                                                                     std::string_view source, bool byPlayer) {
    bool openedByPlayer = byPlayer;
    bool rewrite = true;
    switch (type) {
        case SubscriptionType::None:
        case SubscriptionType::NoAds:
        case SubscriptionType::SpeedyPass:
            break;
        case SubscriptionType::Resources_CPU:
        case SubscriptionType::Resources_Prism:
        case SubscriptionType::Resources_Artifacts:
            // The resource pop-ups report every opening.
            openedByPlayer = false;
            // A resource pop-up the game opens by itself leaves one already open as it is; one the
            // player asks for may replace it.
            rewrite = byPlayer;
            break;
        default:
            throw engine::ArgumentOutOfRangeException("type");
    }
    // None serves as a request for the default offer, which is the no-ads one.
    const SubscriptionType shown = type == SubscriptionType::None ? SubscriptionType::NoAds : type;
    // A pop-up the game opens by itself waits for the type's pop-up lock, as the daily one does.
    if (!byPlayer) {
        const SubscriptionBase* config = FindConfig(shown);
        // A type without a definition has no lock to wait for and goes on to the screen.
        if (config && !_locksResolver.IsUnlocked(config->PopupLock.get())) {
            engine::Log::Info("The subscription offer for " + std::string(source) +
                              " waits for its pop-up lock");
            return engine::CompletedTask();
        }
    }
    if (!_popUpWindows) {
        engine::Log::Info("No screen shows the subscription offer for " + std::string(source));
        return engine::CompletedTask();
    }
    return _popUpWindows->ShowBuyPopUp(shown, source, openedByPlayer, rewrite);
}

// Shows the automatic offer of a type at most once between two Resets. None and NoAds leave first,
// before the lock checks look up a definition.
void IdleSubscriptionsModule::TryShowSubscriptionPopUpWindow(SubscriptionType type) {
    if (type == SubscriptionType::None || type == SubscriptionType::NoAds) return;
    if (!CanShowSubscriptionPopUp(type) || WasSubscriptionPopUpShownToday(type)) return;
    // The task is not awaited, so the day's mark below is set without waiting for the pop-up to
    // close.
    OpenSubscriptionBuyPopUp(type, "subscription_popup", false).Forget();
    SetSubscriptionPopUpWindowShown(type);
}

// Both locks must be open and the subscription not running. A type without a definition throws
// from Config instead of answering false.
bool IdleSubscriptionsModule::CanShowSubscriptionPopUp(SubscriptionType type) {
    return IsSubscriptionUnlocked(type) && IsSubscriptionPopUpUnlocked(type) && !IsSubscriptionActive(type);
}

bool IdleSubscriptionsModule::IsSubscriptionUnlocked(SubscriptionType type) {
    return _locksResolver.IsUnlocked(Config(type).ShowLock.get());
}

bool IdleSubscriptionsModule::IsSubscriptionPopUpUnlocked(SubscriptionType type) {
    return _locksResolver.IsUnlocked(Config(type).PopupLock.get());
}

// The set is emptied by Reset, so "today" lasts until the next one.
bool IdleSubscriptionsModule::WasSubscriptionPopUpShownToday(SubscriptionType type) {
    return State().ShownSubscriptionsPopUpToday.contains(type);
}

void IdleSubscriptionsModule::SetSubscriptionPopUpWindowShown(SubscriptionType type) {
    State().ShownSubscriptionsPopUpToday.insert(type);
    State().SetChanged();
}

// Keeps the count between 0 and the definition's limit: with a limit of 7, 6 unclaimed days plus 3
// give 7 and the other 2 are lost. The lower bound matters when today lies before LastClaimDate,
// as Reset then adds a negative number of days.
std::int32_t IdleSubscriptionsModule::ClampUnclaimedRewardsCount(std::int32_t count,
                                                                 const SubscriptionBase& config) {
    if (count < 0) return 0;
    return std::min(count, config.RewardAccumulationLimitDays);
}

}  // namespace game
