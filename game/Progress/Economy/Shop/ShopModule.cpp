/*
 * Settles a purchase in two stages: Process has TryPay take the price or use up a claim, and only
 * after that has ClaimRewards produce what the player gets. TryPay finds the payment kind by
 * casting the item to the payment interfaces, and PassLimit counts limited items in the map that
 * PeriodCounts picks for their period. The counters live in ShopModuleState, keyed by item id;
 * purchases write them through EntryOf, while most queries read through CountOf, which adds no
 * entry. The limits renew only when Reset runs, which also calls CheckPeriods.
 */
#include "game/Progress/Economy/Shop/ShopModule.h"

#include <algorithm>
#include <memory>

#include "engine/core/Exceptions.h"
#include "engine/core/Log.h"
#include "engine/di/TypeId.h"
#include "game/Core/App/Analytics/IAnalyticsUniqueEventsSender.h"
#include "game/Core/App/Definitions/DefinitionType.h"
#include "game/Core/App/Definitions/IDefinitionsProvider.h"
#include "game/Core/App/Time/ITimeProvider.h"
#include "game/Data/Rewards/IRewardSetting.h"
#include "game/Data/Shop/ByAdShopData.h"
#include "game/Data/Shop/IShopData.h"
#include "game/Data/Shop/ShopPaymentKinds.h"
#include "game/Progress/Economy/Rewards/RewardsApplier.h"
#include "game/Progress/Economy/Shop/IShopPurchaseHandler.h"
#include "game/Progress/Economy/Shop/IShopSaves.h"
#include "game/Progress/GameResources/GameResourcesModule.h"

namespace game {

namespace {

constexpr std::string_view ShopSource = "MetaShop";

// Returns a reference into the saved map, so a caller's ++ or -- changes the state directly.
// `initial` matters only when the entry is created: with initial 3 a new id starts at 3, but an id
// already at 1 stays at 1.
std::int32_t& EntryOf(ShopModuleState::Counts& counts, std::string_view id, std::int32_t initial = 0) {
    auto found = counts.find(id);
    if (found == counts.end()) found = counts.emplace(std::string(id), initial).first;
    return found->second;
}

// Lookup without inserting, so that asking about an item never adds an entry to the saved state;
// `absent` stands in for the missing count.
std::int32_t CountOf(const ShopModuleState::Counts& counts, std::string_view id, std::int32_t absent = 0) {
    const auto found = counts.find(id);
    return found == counts.end() ? absent : found->second;
}

// The item's class name: the source of a grant of its reward records.
std::string KindName(const IShopData& data) {
    return std::string(data.Type().Name());
}

bool HasResource(const PriceElement& price) {
    return price.Res() != nullptr;
}

}  // namespace

ShopModule::ShopModule(LazyState<ShopModuleState>& state, GameResourcesModule& gameResources,
                       ITimeProvider& timeProvider, IDefinitionsProvider& definitions,
                       engine::IPublisher<OpenShopItemByKeyEvent>& openShopItemByKey,
                       engine::IPublisher<ItemPurchasedEvent>& itemPurchased, RewardsApplier& rewardsApplier,
                       engine::IPublisher<RewardsClaimedEvent>& rewardsClaimed, IShopSaves& saves,
                       std::vector<IShopPurchaseHandler*> purchaseHandlers,
                       std::vector<IAnalyticsUniqueEventsSender*> uniqueEventsSenders)
    : MetaModuleBase(state, engine::TypeNameOf<ShopModule>()),
      _gameResources(gameResources),
      _timeProvider(timeProvider),
      _definitions(definitions),
      _openShopItemByKey(openShopItemByKey),
      _itemPurchased(itemPurchased),
      _rewardsApplier(rewardsApplier),
      _rewardsClaimed(rewardsClaimed),
      _saves(saves),
      _purchaseHandlers(std::move(purchaseHandlers)) {
    // Without senders there is nothing to restore, so neither the state nor the definitions are
    // read here.
    if (uniqueEventsSenders.empty()) return;
    // Once-only first-purchase events must not be sent again for purchases made before.
    std::vector<std::string> purchased;
    // Process creates a zero entry before it tries the payment, so an id in the map may belong to
    // an item that was only refused. The count tells the two apart.
    for (const auto& [id, count] : State().purchasesCount)
        if (count > 0) purchased.push_back(id);
    std::vector<RealPaymentIds> products;
    // IByReal gives the store's product id and IShopData the item's own id; the cast between the
    // two interfaces is what lets them be paired. An item that is not an IShopData is left out.
    for (const IByReal* item : _definitions.GetAllOf<IByReal>()) {
        if (const auto* data = dynamic_cast<const IShopData*>(item))
            products.push_back({item->InAppId(), data->Id()});
    }
    for (IAnalyticsUniqueEventsSender* sender : uniqueEventsSenders) {
        sender->TryRestoreFirstPurchaseState(State().anyRealPurchase);
        sender->TryRestoreFirstProductPurchaseState(purchased, products);
    }
}

// The purchase is counted only after ClaimRewards, so purchase handlers that ask for the item's
// count still see the number before this purchase. The event gets its own copy of the rewards, but
// its Data points at the caller's item.
bool ShopModule::Process(const IShopData& data,
                         std::optional<std::vector<AppliedRewardData>>& claimedRewards) {
    ShopModuleState& state = State();
    EntryOf(state.purchasesCount, data.Id());
    if (!state.lastPurchaseTime.contains(data.Id()))
        state.lastPurchaseTime.emplace(data.Id(), engine::DateTime::MinValue);
    // A refusal still marks the state as changed, because the lines above and TryPay itself may
    // have created entries. claimedRewards is reset so that the caller cannot mistake an earlier
    // call's rewards for this one's.
    if (!TryPay(data)) {
        claimedRewards.reset();
        state.SetChanged();
        return false;
    }
    claimedRewards = ClaimRewards(data);
    state.lastPurchaseTime[data.Id()] = _timeProvider.GetTime();
    ++EntryOf(state.purchasesCount, data.Id());
    ItemPurchasedEvent purchased;
    purchased.Data = &data;
    purchased.Rewards = claimedRewards;
    _itemPurchased.Publish(purchased);
    _saves.StartSave();
    state.SetChanged();
    return true;
}

// The first matching interface decides, so for an item that implements several the order of these
// blocks is part of the rule. The counters move here, before anything is granted, which is why
// each branch makes its refusal checks ahead of its increments.
bool ShopModule::TryPay(const IShopData& data) {
    ShopModuleState& state = State();
    const std::string_view id = data.Id();
    if (const auto* free = dynamic_cast<const IFree*>(&data)) {
        std::int32_t& received = EntryOf(state.freeReceivedCount, id);
        if (free->MaxFreeCountPerDay() > 0 && received >= free->MaxFreeCountPerDay()) return false;
        ++received;
        return true;
    }
    // The alternative price is tried first, and paying it leaves the day's remaining ads
    // untouched. Otherwise one is used up: with a daily limit of 3 the entry starts at 3, three
    // ads bring it to 0 and the fourth is refused. A limit of 0 or less means no cap. `watched`
    // rises either way, so it also counts purchases paid with the alternative price.
    if (const auto* byAd = dynamic_cast<const IByAd*>(&data)) {
        std::int32_t& watched = EntryOf(state.adWatchedCount, id);
        std::int32_t& remained = EntryOf(state.adRemainedCount, id, byAd->MaxCountPerDay());
        if (HasResource(byAd->AlternativePrice()) &&
            _gameResources.TrySpend(byAd->AlternativePrice(), ShopSource, false)) {
            _openShopItemByKey.Publish(OpenShopItemByKeyEvent{});
        } else if (byAd->MaxCountPerDay() > 0) {
            if (remained < 1) return false;
            --remained;
        }
        ++watched;
        return true;
    }
    // A missing or unaffordable alternative price is no refusal; the normal price is then tried
    // and its result decides. The key event is published only when the alternative was really
    // spent.
    if (const auto* byInGame = dynamic_cast<const IByInGame*>(&data)) {
        if (HasResource(byInGame->AlternativePrice()) &&
            _gameResources.TrySpend(byInGame->AlternativePrice(), ShopSource, false)) {
            _openShopItemByKey.Publish(OpenShopItemByKeyEvent{});
            return true;
        }
        return _gameResources.TrySpend(byInGame->Price(), ShopSource, false);
    }
    // The purchases already made in the period are the index of the next price. With three steps,
    // the first purchase pays Steps()[0], the third Steps()[2], and a fourth is refused until the
    // period's counter is cleared.
    if (const auto* steps = dynamic_cast<const IByInGameSteps*>(&data)) {
        const std::int32_t step = EntryOf(PeriodCounts(*steps), id);
        if (step < 0 || step >= static_cast<std::int32_t>(steps->Steps().size())) return false;
        const PriceElement& price = steps->Steps()[static_cast<std::size_t>(step)];
        // The order matters: PassLimit counts the purchase as it checks, so the balance is tested
        // before it and a player who is short of funds does not lose a step. Spending comes last,
        // once nothing can refuse any more.
        if (!_gameResources.HasEnough(price)) return false;
        if (!PassLimit(data)) return false;
        _gameResources.Spend(price, ShopSource);
        return true;
    }
    if (dynamic_cast<const IByReal*>(&data) != nullptr) {
        // Already paid through the store: refusing now would take the money and give nothing.
        if (!PassLimit(data)) {
            engine::Log::Warning("Real-money purchase of " + std::string(id) +
                                 " is past its limit; it is granted as paid");
            // PassLimit does not count when it refuses, so the paid purchase is counted here. With
            // a limit of 1 already reached the counter goes to 2, and GetRemainingLimit then
            // returns -1.
            if (const auto* limited = dynamic_cast<const ILimitedShopData*>(&data))
                ++EntryOf(PeriodCounts(*limited), id);
        }
        state.anyRealPurchase = true;
        return true;
    }
    throw engine::ArgumentOutOfRangeException("data");
}

// Checks and counts in one call, so it must run once per purchase and after the other checks. An
// item without a limitation passes uncounted; one whose maximum is 0 or less is counted but never
// refused.
bool ShopModule::PassLimit(const IShopData& data) {
    const auto* limited = dynamic_cast<const ILimitedShopData*>(&data);
    if (limited == nullptr) return true;
    std::int32_t& count = EntryOf(PeriodCounts(*limited), data.Id());
    if (limited->MaxCountPerLimitation() > 0 && count >= limited->MaxCountPerLimitation()) return false;
    ++count;
    return true;
}

// Each period has its own map, which lets CheckPeriods clear one without touching the others. A
// new LimitedBy value needs a case here and a clearing rule there; until it has a case, it throws.
ShopModuleState::Counts& ShopModule::PeriodCounts(const ILimitedShopData& item) {
    switch (item.Limitation()) {
        case LimitedBy::Daily:
            return State().resettablePurchaseCount;
        case LimitedBy::Weekly:
            return State().resettableWeeklyPurchaseCount;
        case LimitedBy::Monthly:
            return State().resettableMonthlyPurchaseCount;
    }
    throw engine::NotImplementedException("No purchase period for limitation " +
                                          std::to_string(static_cast<std::int32_t>(item.Limitation())));
}

// Handlers come first, and the item's own rewards are used only if none of them reports success.
// Of the item's own sources just one is granted: its reward records if there are any, else its
// reward settings, else the single reward.
std::optional<std::vector<AppliedRewardData>> ShopModule::ClaimRewards(const IShopData& data) {
    bool handled = false;
    std::vector<AppliedRewardData> handledRewards;
    // The loop does not stop at the first success: every handler sees the item, and the rewards of
    // all that succeed are joined in handler order.
    for (IShopPurchaseHandler* handler : _purchaseHandlers) {
        ShopPurchaseResult result = handler->Handle(data);
        if (!result.Success) continue;
        handled = true;
        handledRewards.insert(handledRewards.end(), std::make_move_iterator(result.Rewards.begin()),
                              std::make_move_iterator(result.Rewards.end()));
    }
    // Returns before the RewardsClaimedEvent below, so that event is not published for handled
    // items. The list may be empty, which still differs from the nullopt of an item without
    // rewards.
    if (handled) return handledRewards;

    const std::vector<const IRewardSetting*> settings = data.MultipleRewards();
    if (settings.empty() && data.SingleReward().resource.Get() == nullptr && data.Rewards().empty()) {
        engine::Log::Warning("No rewards in " + std::string(data.Id()));
        // The payment stands: Process goes on to count the purchase and announces it with no
        // rewards.
        return std::nullopt;
    }
    std::vector<AppliedRewardData> applied;
    std::vector<ResourceRewardData> entries;
    if (!data.Rewards().empty()) {
        applied = _rewardsApplier.ApplyRewards(data.Rewards(), KindName(data));
        // For reward records the claimed event shows what was really granted, taken from the
        // applied records. The other branch shows the configured entries it passed to the applier.
        for (const AppliedRewardData& record : applied) {
            std::vector<ResourceRewardData> shown = record.ToResourceRewardData();
            entries.insert(entries.end(), shown.begin(), shown.end());
        }
    } else {
        if (!settings.empty()) {
            // Every entry of every set as configured: no draw, no lock check.
            for (const IRewardSetting* setting : settings)
                for (const RewardsSet& set : setting->RewardsSets())
                    entries.insert(entries.end(), set.list.begin(), set.list.end());
        } else {
            entries.push_back(data.SingleReward());
        }
        applied = _rewardsApplier.ApplyRewards(entries, data.Id());
    }
    std::vector<std::shared_ptr<const IRewardCellData>> claimed;
    claimed.reserve(entries.size());
    // The entries are moved from here, so this has to stay after ApplyRewards, which reads them.
    for (ResourceRewardData& entry : entries)
        claimed.push_back(std::make_shared<ResourceRewardData>(std::move(entry)));
    _rewardsClaimed.Publish(RewardsClaimedEvent(std::move(claimed), std::string(ShopSource)));
    return applied;
}

std::int32_t ShopModule::PurchaseCount(const IShopData& item) {
    return GetBoughtCount(item.Id());
}

std::int32_t ShopModule::GetBoughtCount(std::string_view id) {
    return CountOf(State().purchasesCount, id);
}

std::int32_t ShopModule::AdWatchCount(const IShopData& item) {
    return CountOf(State().adWatchedCount, item.Id());
}

std::int32_t ShopModule::AdRemainedCount(const IByAd& item) {
    const auto* data = dynamic_cast<const IShopData*>(&item);
    if (data == nullptr) return item.MaxCountPerDay();
    return CountOf(State().adRemainedCount, data->Id(), item.MaxCountPerDay());
}

bool ShopModule::IsFreeAvailable(const IFree& item) {
    const auto* data = dynamic_cast<const IShopData*>(&item);
    if (data == nullptr) return true;
    const auto found = State().freeReceivedCount.find(data->Id());
    return found == State().freeReceivedCount.end() || found->second < item.MaxFreeCountPerDay();
}

std::int32_t ShopModule::GetFreeReceivedCount(const IShopData& item) {
    return CountOf(State().freeReceivedCount, item.Id());
}

// Can be negative, since real-money purchases are counted even past the limit. An item that is not
// an IShopData has no id to look up and so counts as unused.
std::int32_t ShopModule::GetRemainingLimit(const ILimitedShopData& item) {
    const auto* data = dynamic_cast<const IShopData*>(&item);
    const std::int32_t used = data == nullptr ? 0 : CountOf(PeriodCounts(item), data->Id());
    return item.MaxCountPerLimitation() - used;
}

// Sums over the items defined now, so past purchases of an item no longer in the definitions drop
// out of the total; anyRealPurchase does not depend on the definitions.
std::int32_t ShopModule::GetRealPurchaseCount() {
    std::int32_t total = 0;
    for (const IByReal* item : _definitions.GetAllOf<IByReal>())
        if (const auto* data = dynamic_cast<const IShopData*>(item)) total += PurchaseCount(*data);
    return total;
}

std::int32_t ShopModule::GetAdPurchaseCount() {
    std::int32_t total = 0;
    for (const IByAd* item : _definitions.GetAllOf<IByAd>())
        if (const auto* data = dynamic_cast<const IShopData*>(item)) total += AdWatchCount(*data);
    return total;
}

// The list may hold a section more than once, as SetShopSectionSeen adds without looking; that
// does not change the answer.
bool ShopModule::ShopSectionSeen(ShopSection section) const {
    return std::find(_sectionsSeen.begin(), _sectionsSeen.end(), section) != _sectionsSeen.end();
}

// CheckPeriods does not mark the state itself, so SetChanged comes last and covers its changes
// too.
void ShopModule::Reset() {
    ShopModuleState& state = State();
    for (const ByAdShopData* item : _definitions.GetAllOf<ByAdShopData>())
        state.adRemainedCount[item->Id()] = item->maxCountPerDay;
    state.freeReceivedCount.clear();
    CheckPeriods();
    state.SetChanged();
}

void ShopModule::CheckPeriods() {
    ShopModuleState& state = State();
    const engine::DateTime now = _timeProvider.GetTime();
    // With the clock behind the last check, the three period counters stay as they are, although
    // Reset has already renewed the ad and free counters. Example: last check 10 May, clock now 8
    // May; the stored time becomes 8 May, and a check on 9 May clears the daily counter again.
    if (now < state.LastTimeCheck) {
        engine::Log::Warning("Could not reset resettable purchases: " + now.ToString() +
                             " is less than last time checked " + state.LastTimeCheck.ToString());
        // A clock once ahead must not block the resets for good.
        state.LastTimeCheck = now;
        return;
    }
    // Cleared without comparing days: whoever calls Reset decides when a day is over.
    state.resettablePurchaseCount.clear();
    // Comparing week starts instead of counting days catches a new week after any gap: two times
    // in the same week have the same start and clear nothing.
    if (ITimeProvider::WeekStartOf(now) > ITimeProvider::WeekStartOf(state.LastTimeCheck))
        state.resettableWeeklyPurchaseCount.clear();
    // The year is compared first because the month number falls at New Year: from December to
    // January 1 > 12 is false, yet the later year makes it a later month. From 31 January to 2
    // February the month alone decides, so a reset missed on the 1st is made up.
    const bool laterMonth =
        now.Year() > state.LastTimeCheck.Year() ||
        (now.Year() == state.LastTimeCheck.Year() && now.Month() > state.LastTimeCheck.Month());
    if (now.Day() == 1 || laterMonth) state.resettableMonthlyPurchaseCount.clear();
    // Stored only after the comparisons above, which need the previous check's time.
    state.LastTimeCheck = now;
}

}  // namespace game
