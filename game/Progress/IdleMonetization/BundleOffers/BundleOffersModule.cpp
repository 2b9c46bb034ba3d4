/*
 * Decides which bundle offers may show, starts and ends their display time, and grants what a
 * purchase is due. The constructor builds a sorted list of offers that have not ended;
 * GetActiveBundleOffers filters it through CanShow, MarkBundleOfferSeen stores an offer's start,
 * and Tick or a purchase ends it through RemoveBundle. Starts, ends, claims and overrides live in
 * the saved state, while session marks, group holders and adaptive readiness are members that
 * begin afresh with each module object. Purchases enter at Handle, which grants either the whole
 * reward or the next step of a segmented or two-step offer.
 */
#include "game/Progress/IdleMonetization/BundleOffers/BundleOffersModule.h"

#include <algorithm>
#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/di/TypeId.h"
#include "engine/messaging/IPublisher.h"
#include "game/Core/App/Definitions/IDefinitionsProvider.h"
#include "game/Core/App/Time/ITimeProvider.h"
#include "game/Data/GameResources/GameResource.h"
#include "game/Progress/Economy/Locks/ILocksResolver.h"
#include "game/Progress/Economy/Rewards/RewardEvents.h"
#include "game/Progress/Economy/Rewards/RewardsApplier.h"
#include "game/Progress/IdleMonetization/BundleOffers/AdaptiveBundleOfferBase.h"
#include "game/Progress/IdleMonetization/BundleOffers/BundleOfferBase.h"
#include "game/Progress/IdleMonetization/BundleOffers/GlobalBundleOffersConfig.h"
#include "game/Progress/IdleMonetization/BundleOffers/SegmentedBundleOffer.h"
#include "game/Progress/IdleMonetization/BundleOffers/TwoStepBundleOffer.h"

namespace game {
namespace {

// Adaptive offers can run again: RemoveBundle does not record them as ended for good, and they
// need a ready mark and a free place under the cap to start.
bool IsAdaptive(const BundleOfferBase& offer) {
    return dynamic_cast<const AdaptiveBundleOfferBase*>(&offer) != nullptr;
}

}  // namespace

BundleOffersModule::BundleOffersModule(LazyState<BundleOffersState>& state, ITimeProvider& timeProvider,
                                       ILocksResolver& locks, IDefinitionsProvider& definitions,
                                       RewardsApplier& rewardsApplier,
                                       engine::IPublisher<RewardsClaimedEvent>* rewardsClaimed)
    : MetaModuleBase(state, "game::BundleOffersModule"),
      _timeProvider(timeProvider),
      _locks(locks),
      _definitions(definitions),
      _rewardsApplier(rewardsApplier),
      _rewardsClaimed(rewardsClaimed) {
    _config = &definitions.Get<GlobalBundleOffersConfig>();
    const BundleOffersState& saved = State();
    for (const DefinitionRef<BundleOfferBase>& ref : _config->_bundleOffers) {
        const BundleOfferBase* offer = ref.Get();
        // Refs that resolve to nothing and offers already ended for good are left out, so later
        // passes walk only offers that may still run.
        if (offer && !saved.shownBundleOffers.contains(offer->Id())) _bundleOffers.push_back(offer);
    }
    // Lower priority values come first and equal ones keep the config's order. The order matters
    // beyond display: GetActiveBundleOffers gives a free group, and the places under the adaptive
    // cap, to whichever offer comes first.
    std::stable_sort(_bundleOffers.begin(), _bundleOffers.end(),
                     [](const BundleOfferBase* a, const BundleOfferBase* b) {
                         return a->BundlePriority() < b->BundlePriority();
                     });
    // Restores the group holders from the offers still running in the saved state. If two running
    // offers share a group, emplace keeps the first in list order and the other is only logged.
    for (const BundleOfferBase* offer : _bundleOffers) {
        if (!IsShown(*offer) || offer->OfferGroup().empty()) continue;
        auto [found, added] = _activeOfferGroups.emplace(offer->OfferGroup(), offer->name());
        if (!added) engine::Log::Error("Multiple offers from the same group are active");
    }
    // Taken from all adaptive definitions and not from the list, so a started offer that is no
    // longer listed still counts towards the cap.
    for (const AdaptiveBundleOfferBase* adaptive : definitions.GetAllOf<AdaptiveBundleOfferBase>())
        _adaptiveIds.insert(adaptive->Id());
    _activeBundles.reserve(_bundleOffers.size());
    _bundlesToRemove.reserve(_bundleOffers.size());
}

bool BundleOffersModule::IsShown(std::string_view offerId) const {
    return _state.Value().currentBundleOffers.contains(offerId);
}

bool BundleOffersModule::IsShown(const BundleOfferBase& offer) const {
    return IsShown(std::string_view(offer.Id()));
}

bool BundleOffersModule::IsRemoved(const BundleOfferBase& offer) const {
    return _state.Value().shownBundleOffers.contains(offer.Id());
}

bool BundleOffersModule::WasShownDuringThisSession(const BundleOfferBase& offer) const {
    return _showedDuringThisSession.contains(offer.Id());
}

// False for an offer that was not started and also for a started one without display time, so it
// does not mean the same as IsShown.
bool BundleOffersModule::IsInProgress(const BundleOfferBase& offer) {
    engine::TimeSpan left;
    return TryGetTimeLeft(offer, left);
}

bool BundleOffersModule::IsReadyToShow(const BundleOfferBase& offer) const {
    return !IsAdaptive(offer) || _adaptiveReadyToShow.contains(offer.Id());
}

// Every lock must be open; an offer without show conditions passes.
bool BundleOffersModule::ConditionsUnlocked(const BundleOfferBase& offer) {
    for (const auto& lock : offer.ShowConditions())
        if (!_locks.IsUnlocked(lock.get())) return false;
    return true;
}

// One open lock is enough; an offer without remove conditions is not stopped by this.
bool BundleOffersModule::AnyRemoveConditionUnlocked(const BundleOfferBase& offer) {
    for (const auto& lock : offer.RemoveConditions())
        if (_locks.IsUnlocked(lock.get())) return true;
    return false;
}

// A bought segmented offer that has not ended, or a bought two-step offer, ignores its remove
// conditions, because the player may still have paid-for parts to collect.
bool BundleOffersModule::StopFromDisplaying(const BundleOfferBase& offer) {
    const SegmentedBundleClaimData* claim = nullptr;
    if (dynamic_cast<const SegmentedBundleOffer*>(&offer) && IsSegmentedBundleBought(offer, claim) &&
        !IsRemoved(offer))
        return false;
    if (IsTwoStepOfferBought(offer)) return false;
    return AnyRemoveConditionUnlocked(offer);
}

bool BundleOffersModule::CanShow(const BundleOfferBase& offer, bool includeAlreadyShownBundles) {
    const SegmentedBundleClaimData* claim = nullptr;
    // Once bought, a segmented offer skips the session, group and condition checks below: it shows
    // when its next segment can be claimed, or whenever already shown offers are asked for.
    if (dynamic_cast<const SegmentedBundleOffer*>(&offer) && IsSegmentedBundleBought(offer, claim))
        return includeAlreadyShownBundles || CanClaimBundleSegment(offer);
    if (!includeAlreadyShownBundles && WasShownDuringThisSession(offer)) return false;
    if (StopFromDisplaying(offer)) return false;
    if (!offer.OfferGroup().empty()) {
        // A held group settles the answer by itself: the holder shows without a further look at
        // its show conditions, and the other members do not. Holders are kept by name(), not by
        // Id() as in the state, so both sides of the comparison must use name().
        auto holder = _activeOfferGroups.find(offer.OfferGroup());
        if (holder != _activeOfferGroups.end()) return holder->second == offer.name();
    }
    if (ConditionsUnlocked(offer) && IsReadyToShow(offer)) return true;
    // A running offer stays visible until its time is up, even if its show conditions no longer
    // hold.
    return IsInProgress(offer);
}

// The return value tells whether time is left; timeLeft is written in every case, with MinValue
// marking an offer that was not started.
bool BundleOffersModule::TryGetTimeLeft(const BundleOfferBase& offer, engine::TimeSpan& timeLeft) {
    const auto& started = _state.Value().currentBundleOffers;
    auto found = started.find(offer.Id());
    if (found == started.end()) {
        timeLeft = engine::TimeSpan::MinValue;
        return false;
    }
    // No display time: never any time left, also when the game clock stands before the saved start.
    if (!offer.HasTime()) {
        timeLeft = engine::TimeSpan();
        return false;
    }
    // An offer started at 10:00 with two hours of display time has 30 minutes left at 11:30. At
    // exactly 12:00 the rest is zero, which counts as over.
    timeLeft = found->second + offer.DisplayTime() - _timeProvider.GetTime();
    return timeLeft > engine::TimeSpan();
}

std::int32_t BundleOffersModule::CountStartedAdaptive() {
    if (_adaptiveIds.empty()) return 0;
    std::int32_t count = 0;
    for (const auto& [id, start] : _state.Value().currentBundleOffers)
        if (_adaptiveIds.contains(id)) ++count;
    return count;
}

std::int32_t BundleOffersModule::GetActiveAdaptiveBundleOffersCount() {
    return CountStartedAdaptive();
}

// Returns a reference to a member buffer that the next call clears and refills, also when that
// call comes through HasBundleOffersToShow; copy the list to keep it. The call is not a pure
// query: it can claim groups and drop ready marks.
const std::vector<const BundleOfferBase*>& BundleOffersModule::GetActiveBundleOffers(
    bool includeAlreadyShownBundles) {
    _activeBundles.clear();
    std::int32_t adaptiveCount = CountStartedAdaptive();
    for (const BundleOfferBase* offer : _bundleOffers) {
        if (IsRemoved(*offer)) continue;
        const bool adaptive = IsAdaptive(*offer);
        // With a cap of 1 and one adaptive offer started, another adaptive offer that is not in
        // progress is skipped and loses its ready mark, so AddReadyToShowAdaptiveBundle must be
        // called for it again before it can start.
        if (adaptive && adaptiveCount >= _config->MaxAdaptiveOffersCount() && !IsInProgress(*offer)) {
            _adaptiveReadyToShow.erase(offer->Id());
            continue;
        }
        if (!CanShow(*offer, includeAlreadyShownBundles)) continue;
        // The first showable member claims the free group at once, so later members of the same
        // group already fail CanShow within this pass.
        if (!offer->OfferGroup().empty() && !_activeOfferGroups.contains(offer->OfferGroup()))
            _activeOfferGroups.emplace(offer->OfferGroup(), offer->name());
        _activeBundles.push_back(offer);
        // A running adaptive offer was counted among the started ones already: it counts twice.
        if (adaptive) ++adaptiveCount;
    }
    return _activeBundles;
}

bool BundleOffersModule::HasBundleOffersToShow() {
    for (const BundleOfferBase* offer : GetActiveBundleOffers(false))
        if (!IsRemoved(*offer) && CanShow(*offer, false)) return true;
    return false;
}

void BundleOffersModule::MarkBundleOfferSeen(const BundleOfferBase& offer) {
    // Only the first opening stores the start; opening the window again must not prolong the
    // display time.
    if (!IsShown(offer)) {
        BundleOffersState& state = State();
        const engine::DateTime now = _timeProvider.GetTime();
        state.currentBundleOffers[offer.Id()] = now;
        if (IsAdaptive(offer)) {
            // Kept apart from currentBundleOffers because RemoveBundle erases that entry, while
            // IsCooldownComplete still needs the start afterwards.
            state.lastStartTime[offer.Id()] = now;
            _adaptiveReadyToShow.erase(offer.Id());
            _onAdaptiveBundleShowed.Invoke(offer);
        }
        state.SetChanged();
    }
    // Set on every opening, also for an offer started in an earlier session, so that CanShow does
    // not offer it twice in this one.
    _showedDuringThisSession.insert(offer.Id());
}

void BundleOffersModule::Tick() {
    for (const BundleOfferBase* offer : _bundleOffers) {
        // A remove condition only erases the start here. The offer is not recorded as ended and
        // stays in the list, unlike the offers that go through RemoveBundle.
        if (!IsShown(*offer) || !StopFromDisplaying(*offer)) continue;
        BundleOffersState& state = State();
        state.currentBundleOffers.erase(offer->Id());
        state.SetChanged();
        _onBundleRemoved.Invoke(*offer);
    }
    const SegmentedBundleClaimData* claim = nullptr;
    for (const BundleOfferBase* offer : _bundleOffers) {
        // Offers without display time must be skipped: IsInProgress is false for them, so the
        // check below would end them as soon as they were started.
        if (IsRemoved(*offer) || !offer->HasTime()) continue;
        // Bought segmented and two-step offers outlive their display time, so that the remaining
        // parts can still be claimed; they end when the last part is received.
        if (dynamic_cast<const SegmentedBundleOffer*>(offer) && IsSegmentedBundleBought(*offer, claim))
            continue;
        if (IsTwoStepOfferBought(*offer)) continue;
        if (IsShown(*offer) && !IsInProgress(*offer)) RemoveBundle(*offer);
    }
    if (_bundlesToRemove.empty()) return;
    // Erasing waits until here because RemoveBundle runs inside the loop over _bundleOffers, whose
    // iterators an erase would invalidate. Offers that purchases queued since the last tick leave
    // the list here too.
    for (const BundleOfferBase* removed : _bundlesToRemove)
        _bundleOffers.erase(std::remove(_bundleOffers.begin(), _bundleOffers.end(), removed),
                            _bundleOffers.end());
    _bundlesToRemove.clear();
}

// Ends an offer. An ordinary one is recorded as ended for good and queued for Tick to drop from
// the list; an adaptive one only loses its session mark, so it can show again once ready.
// Listeners are told last, when the state already reflects the end.
void BundleOffersModule::RemoveBundle(const BundleOfferBase& offer) {
    BundleOffersState& state = State();
    if (!IsAdaptive(offer)) {
        state.shownBundleOffers.insert(offer.Id());
        if (std::find(_bundlesToRemove.begin(), _bundlesToRemove.end(), &offer) == _bundlesToRemove.end())
            _bundlesToRemove.push_back(&offer);
    } else {
        _showedDuringThisSession.erase(offer.Id());
    }
    state.overrideData.erase(offer.Id());
    state.currentBundleOffers.erase(offer.Id());
    state.SetChanged();
    _onBundleRemoved.Invoke(offer);
}

ShopPurchaseResult BundleOffersModule::Handle(const IShopData& data) {
    const auto* offer = dynamic_cast<const BundleOfferBase*>(&data);
    // Data that is no bundle offer, or is an IVariableBundle, gets a default result and changes
    // nothing.
    if (!offer || dynamic_cast<const IVariableBundle*>(offer)) return {};
    ShopPurchaseResult result;
    if (dynamic_cast<const SegmentedBundleOffer*>(offer) || dynamic_cast<const TwoStepBundleOffer*>(offer)) {
        result.Rewards = ProcessMultiStepBundleOffer(*offer);
        // A bought offer with nothing due grants nothing: the purchase is reported as failed, so that
        // the store's charge is not taken for rewards the player never gets.
        result.Success = !result.Rewards.empty();
        return result;
    }
    // The rewards must be granted before RemoveBundle, which erases the override that
    // GetRewardsForBundle reads.
    result.Rewards = ProcessBundleOffer(*offer);
    RemoveBundle(*offer);
    result.Success = true;
    return result;
}

std::optional<std::vector<ResourceRewardData>> BundleOffersModule::GetRewardsForBundle(
    const BundleOfferBase& offer) {
    const auto& overrides = _state.Value().overrideData;
    auto found = overrides.find(offer.Id());
    if (found == overrides.end()) return offer.GetRewards();
    // Unknown resources are logged and skipped: an override of three items with one unknown id
    // yields two entries. If none resolves, the result is an empty list and does not fall back to
    // the offer's own rewards.
    std::vector<ResourceRewardData> entries;
    for (const BundleOfferOverrideItem& item : found->second.Rewards) {
        GameResourceBase* resource = nullptr;
        if (!_definitions.TryGet<GameResourceBase>(item.DefId, resource)) {
            engine::Log::Warning("Bundle offer " + offer.Id() + ": the override names no resource " +
                                 item.DefId);
            continue;
        }
        entries.emplace_back(*resource, 1, item.Grade);
    }
    return entries;
}

// Does nothing without a publisher. The entries are taken by value so that each can be moved into
// the shared cell the event carries.
void BundleOffersModule::PublishClaimed(std::vector<ResourceRewardData> entries) {
    if (!_rewardsClaimed) return;
    std::vector<std::shared_ptr<const IRewardCellData>> claimed;
    claimed.reserve(entries.size());
    for (ResourceRewardData& entry : entries)
        claimed.push_back(std::make_shared<ResourceRewardData>(std::move(entry)));
    _rewardsClaimed->Publish(RewardsClaimedEvent(std::move(claimed), std::string(RewardSourceName)));
}

std::vector<AppliedRewardData> BundleOffersModule::ProcessBundleOffer(const BundleOfferBase& offer) {
    std::optional<std::vector<ResourceRewardData>> entries = GetRewardsForBundle(offer);
    if (!entries) return {};
    // Applying comes first because the next line moves the entries away.
    std::vector<AppliedRewardData> applied = _rewardsApplier.ApplyRewards(*entries, RewardSourceName);
    PublishClaimed(std::move(*entries));
    return applied;
}

std::vector<AppliedRewardData> BundleOffersModule::ProcessMultiStepBundleOffer(const BundleOfferBase& offer) {
    std::optional<std::vector<RewardWrapper>> wrappers;
    if (const auto* segmented = dynamic_cast<const SegmentedBundleOffer*>(&offer)) {
        wrappers = ReceiveBundleSegment(*segmented);
    } else if (const auto* twoStep = dynamic_cast<const TwoStepBundleOffer*>(&offer)) {
        wrappers = ReceiveTwoStepBundle(*twoStep);
    } else {
        engine::Log::Error("Can't proceed [" + std::string(engine::TypeNameOf<BundleOffersModule>()) + "]");
        return {};
    }
    if (!wrappers || wrappers->empty()) return {};
    std::vector<AppliedRewardData> applied = _rewardsApplier.ApplyRewards(*wrappers, RewardSourceName);
    std::vector<ResourceRewardData> entries;
    entries.reserve(wrappers->size());
    // Rewards whose resource does not resolve are left out of the event, and the others are
    // reported at Common grade.
    for (const RewardWrapper& wrapper : *wrappers)
        if (const GameResourceBase* resource = wrapper.Resource.TryGet())
            entries.emplace_back(*resource, wrapper.Count, Grade::Common);
    PublishClaimed(std::move(entries));
    return applied;
}

// The existence of a claim record means bought, even with no segment claimed yet. claimData points
// into the state's map, or is null when the offer was not bought.
bool BundleOffersModule::IsSegmentedBundleBought(const BundleOfferBase& offer,
                                                 const SegmentedBundleClaimData*& claimData) const {
    const auto& claims = _state.Value().SegmentedBundleOffers;
    auto found = claims.find(offer.Id());
    claimData = found == claims.end() ? nullptr : &found->second;
    return claimData != nullptr;
}

bool BundleOffersModule::CanClaimBundleSegment(const BundleOfferBase& offer) const {
    const auto* segmented = dynamic_cast<const SegmentedBundleOffer*>(&offer);
    const SegmentedBundleClaimData* claim = nullptr;
    if (!segmented || !IsSegmentedBundleBought(offer, claim)) return false;
    // SegmentsClaimed is also the index of the next segment, so reaching the segment count means
    // that nothing is left.
    if (claim->SegmentsClaimed >= static_cast<std::int32_t>(segmented->BundleSegments.size())) return false;
    if (claim->LastClaimTime == engine::DateTime::MinValue) return true;
    // The comparison is strict: with 24 hours between segments and a claim at 10:00, the next one
    // is due just after 10:00 the following day, not at 10:00 itself.
    return claim->LastClaimTime + segmented->TimeBetweenSegments.ToTimeSpan() < _timeProvider.GetTime();
}

bool BundleOffersModule::IsTwoStepOfferBought(const BundleOfferBase& offer) const {
    return _state.Value().TwoStepBundleOffers.contains(offer.Id());
}

std::optional<std::vector<RewardWrapper>> BundleOffersModule::ReceiveBundleSegment(
    const SegmentedBundleOffer& offer) {
    BundleOffersState& state = State();
    // The first call records the purchase, and since the fresh record has no claim time, the same
    // call goes on to hand out the first segment.
    if (!state.SegmentedBundleOffers.contains(offer.Id())) {
        state.SegmentedBundleOffers.emplace(offer.Id(), SegmentedBundleClaimData{});
        state.SetChanged();
    }
    if (!CanClaimBundleSegment(offer)) return std::nullopt;
    SegmentedBundleClaimData& claim = state.SegmentedBundleOffers.at(offer.Id());
    // The index is read before the increment. With three segments the calls hand out 0, 1 and 2;
    // the third raises the count to 3 and ends the offer.
    const BundleSegment& segment = offer.BundleSegments[static_cast<std::size_t>(claim.SegmentsClaimed)];
    ++claim.SegmentsClaimed;
    claim.LastClaimTime = _timeProvider.GetTime();
    state.SetChanged();
    if (claim.SegmentsClaimed >= static_cast<std::int32_t>(offer.BundleSegments.size())) RemoveBundle(offer);
    return segment.Rewards;
}

std::vector<RewardWrapper> BundleOffersModule::ReceiveTwoStepBundle(const TwoStepBundleOffer& offer) {
    BundleOffersState& state = State();
    // The insert succeeds only on the first call, which is the paid step. The id stays in the set
    // afterwards, so the ended record is what tells a due free step from one already taken.
    if (state.TwoStepBundleOffers.insert(offer.Id()).second) {
        state.SetChanged();
        return offer.PaidRewards;
    }
    // The free step once: an offer already ended grants nothing again.
    if (IsRemoved(offer)) return {};
    RemoveBundle(offer);
    return offer.FreeRewards;
}

// Replaces an earlier override of the offer as a whole; it lasts until RemoveBundle erases it.
void BundleOffersModule::AddBundleOverride(const BundleOfferBase& offer, BundleOfferOverrideData data) {
    State().overrideData[offer.Id()] = std::move(data);
}

// The reference points into the override or the offer itself, so one taken from an override must
// not be kept past RemoveBundle.
const std::string& BundleOffersModule::GetInAppId(const BundleOfferBase& offer) const {
    const auto& overrides = _state.Value().overrideData;
    auto found = overrides.find(offer.Id());
    return found == overrides.end() ? offer.inAppId : found->second.InAppId;
}

bool BundleOffersModule::TryGetShopData(std::string_view productId, const BundleOfferBase*& offer) {
    offer = nullptr;
    // Searches only the overridden product ids; an offer's own inAppId is not looked at here. If
    // several overrides share a product id, the first by offer id decides.
    for (const auto& [id, data] : _state.Value().overrideData) {
        if (data.InAppId != productId) continue;
        BundleOfferBase* found = nullptr;
        if (!_definitions.TryGet<BundleOfferBase>(id, found)) return false;
        offer = found;
        return true;
    }
    return false;
}

bool BundleOffersModule::IsCooldownComplete(const AdaptiveBundleOfferBase& offer) {
    if (!ConditionsUnlocked(offer)) return false;
    const auto& starts = _state.Value().lastStartTime;
    auto found = starts.find(offer.Id());
    if (found == starts.end()) return true;
    // The cooldown runs from the last start, not from the end, so display time counts towards it.
    // Started at 10:00 with a 24-hour cooldown, an offer is ready at exactly 10:00 the next day;
    // one that was not started before needs only its show conditions.
    return _timeProvider.GetTime() - found->second >= offer.Cooldown();
}

}  // namespace game
