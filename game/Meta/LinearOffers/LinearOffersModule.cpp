/*
 * Keeps the player's place in each linear offer and the shared count of watched ads, all in
 * LinearOffersState. Entry is the one place that creates a progress record, and several methods
 * that look like plain queries go through it, so asking about an offer can start its clock.
 * Methods that change the state call SetChanged afterwards. A mini-event change arrives through
 * the subscription and ends in ResetProgress, which restarts two offers and the ad counters
 * together.
 */
#include "game/Meta/LinearOffers/LinearOffersModule.h"

#include <string>

#include "engine/core/Exceptions.h"
#include "engine/core/Log.h"
#include "game/Core/App/Definitions/IDefinitionsProvider.h"
#include "game/Core/App/Time/ITimeProvider.h"
#include "game/Data/Shop/ByAdShopData.h"
#include "game/Data/Shop/FreeShopData.h"
#include "game/Meta/LinearOffers/LinearOfferConfig.h"
#include "game/Meta/MiniEvents/MiniEventConfig.h"
#include "game/Meta/MiniEvents/MiniEventEvents.h"
#include "game/Progress/Economy/Locks/ILocksResolver.h"
#include "game/Utils/Formatting/StringFormat.h"

namespace game {

LinearOffersModule::LinearOffersModule(LazyState<LinearOffersState>& state, IDefinitionsProvider& definitions,
                                       ILocksResolver& locks, ITimeProvider& timeProvider,
                                       engine::ISubscriber<MiniEventChangedEvent>* miniEventChanged)
    : MetaModuleBase(state, "game::LinearOffersModule"),
      _definitions(definitions),
      _locks(locks),
      _timeProvider(timeProvider) {
    const std::vector<LinearOffersGlobalConfig*>& configs = definitions.GetAllOf<LinearOffersGlobalConfig>();
    // Only the first schedule is used; with none, _config stays null and no offer is ever
    // advertised.
    if (!configs.empty()) _config = configs.front();
    if (miniEventChanged)
        _subscription.emplace(miniEventChanged->Subscribe([this](const MiniEventChangedEvent& changed) {
            // A change that brings no new mini event leaves all progress as it was. The callback
            // captures this, so the subscription must not outlive the module; Dispose ends it.
            if (changed.NewMiniEvent) ResetProgress(*changed.NewMiniEvent);
        }));
}

// Finds the offer's record or creates one at item 0 with the current time. The reference stays
// valid when other offers are added, because std::map does not move its elements.
LinearOfferProgress& LinearOffersModule::Entry(std::string_view offerId) {
    auto& progress = State().Progress;
    auto found = progress.find(offerId);
    if (found == progress.end()) {
        found = progress.emplace(std::string(offerId), LinearOfferProgress{_timeProvider.GetTime(), 0}).first;
        State().SetChanged();
    }
    return found->second;
}

const LinearOfferConfig* LinearOffersModule::GetAvailableOffer() {
    if (!_config) return nullptr;
    for (const ScheduledLinearOffer& entry : _config->Offers()) {
        // The first entry that passes both checks ends the search, so the order of the schedule
        // decides between several open offers.
        if (!_locks.IsUnlocked(entry.StartConditions)) continue;
        bool ended = false;
        for (const auto& lock : entry.EndConditions) ended = ended || _locks.IsUnlocked(lock.get());
        if (ended) continue;
        const LinearOfferConfig* offer = entry.Config.TryGet();
        // Called for its side effect: the first time an offer is found available, its record is
        // made and its time starts to run.
        if (offer) Entry(offer->Id());
        return offer;
    }
    return nullptr;
}

// Looks the record up without Entry, so that asking for the time does not start the clock. A
// scheduled offer with a Duration of 24 hours that began 30 hours ago gives minus 6 hours.
engine::TimeSpan LinearOffersModule::GetTimeLeft(std::string_view offerId) {
    const auto& progress = State().Progress;
    auto found = progress.find(offerId);
    if (found == progress.end()) return engine::TimeSpan();
    engine::TimeSpan duration;
    if (_config)
        for (const ScheduledLinearOffer& entry : _config->Offers())
            if (entry.Config.Id() == offerId) {
                duration = entry.Duration.ToTimeSpan();
                break;
            }
    return duration - (_timeProvider.GetTime() - found->second.StartTime);
}

std::int32_t LinearOffersModule::GetProgress(std::string_view offerId) {
    return Entry(offerId).Progress;
}

void LinearOffersModule::MoveToNextItem(std::string_view offerId) {
    auto& progress = State().Progress;
    auto found = progress.find(offerId);
    if (found == progress.end())
        throw engine::KeyNotFoundException("The linear offer " + std::string(offerId) + " has no progress");
    ++found->second.Progress;
    State().SetChanged();
    // Raised after the index has moved, so listeners that ask for the current item get the new
    // one.
    _onMovedToNextItem.Invoke();
}

const BaseShopData* LinearOffersModule::CurrentItem(const LinearOfferConfig& offer) {
    const std::int32_t index = Entry(offer.Id()).Progress;
    // With three items the valid indexes are 0 to 2; the step after the last item leaves 3, which
    // reads as a finished chain.
    if (index < 0 || index >= static_cast<std::int32_t>(offer.Items.size())) return nullptr;
    return offer.Items[static_cast<std::size_t>(index)].TryGet();
}

bool LinearOffersModule::CanClaim(const LinearOfferConfig* offer) {
    if (!offer || offer->Id().empty()) return false;
    // The definition is fetched again by id, so the passed object serves only as a carrier of that
    // id.
    const LinearOfferConfig& definition = _definitions.Get<LinearOfferConfig>(offer->Id());
    return dynamic_cast<const FreeShopData*>(CurrentItem(definition)) != nullptr;
}

void LinearOffersModule::AddAdCount() {
    ++State().CurrentAdCount;
    State().SetChanged();
}

bool LinearOffersModule::CanClaimAdOffer(const ByAdShopData& item) const {
    return _state.Value().CurrentAdCount >= item.AmountOfAds();
}

// Sets the count to 0 and does not subtract the item's price: 5 ads watched for an item that needs
// 3 leave 0. It does not check the count itself; callers ask CanClaimAdOffer first.
void LinearOffersModule::ClaimAdOffer() {
    State().CurrentAdCount = 0;
    ++State().AdNumber;
    State().SetChanged();
}

std::string LinearOffersModule::GetPlacementString(const BaseShopData& item) {
    const std::string resource = item.reward.resource.IsSet() ? item.reward.resource.Id() : std::string();
    // With AdNumber 0 and the resource id "gold" this gives "MiniEvent_gold_1"; after one claimed
    // ad item the number is 2.
    return StringFormat::Format("MiniEvent_{0}_{1}", {resource, State().AdNumber + 1});
}

void LinearOffersModule::ResetProgress(const MiniEventConfig& miniEvent) {
    // Both references are checked before anything is written, so an incomplete mini event throws
    // with the state untouched.
    if (!miniEvent.LinearOffer.IsSet() || !miniEvent.AdLinearOffer.IsSet())
        throw engine::InvalidOperationException("Mini event " + miniEvent.Id() +
                                                " lacks its LinearOffer or its AdLinearOffer");
    ResetLinearOfferProgress(miniEvent.LinearOffer.Id());
    ResetLinearOfferProgress(miniEvent.AdLinearOffer.Id());
    State().CurrentAdCount = 0;
    State().AdNumber = 0;
    State().SetChanged();
}

void LinearOffersModule::ResetLinearOfferProgress(std::string_view offerId) {
    // Creates the record if the offer has none, so a reset also works for an offer not seen
    // before.
    LinearOfferProgress& entry = Entry(offerId);
    entry.Progress = 0;
    entry.StartTime = _timeProvider.GetTime();
    State().SetChanged();
}

void LinearOffersModule::TryAddOffer(std::string_view offerId) {
    // Only the creation matters here; an existing record keeps its progress and start time.
    Entry(offerId);
}

}  // namespace game
