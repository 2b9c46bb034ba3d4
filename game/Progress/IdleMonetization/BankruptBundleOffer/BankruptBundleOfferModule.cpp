/*
 * Runs a chain of offers, one link at a time, that is triggered when the player spends coins and
 * can no longer afford a golden upgrade. A coin loss reaches OnResourceChanged, which may move the
 * current link to CanStart; MarkBundleOfferSeen makes it Active and starts its lifetime. From
 * there Handle records a purchase and advances the chain, or Tick finds the lifetime over and
 * sends the chain back to link 1. The saved CurrentIndex and the per-link records carry the
 * progress, and the tier stored at the start fixes each link's settings.
 */
#include "game/Progress/IdleMonetization/BankruptBundleOffer/BankruptBundleOfferModule.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Exceptions.h"
#include "engine/core/Log.h"
#include "game/Core/App/Definitions/IDefinitionsProvider.h"
#include "game/Core/App/Time/ITimeProvider.h"
#include "game/Data/GameResources/ResourceDefinitions.h"
#include "game/Data/LevelMode.h"
#include "game/Progress/Economy/Locks/ILocksResolver.h"
#include "game/Progress/Economy/Rewards/RewardsApplier.h"
#include "game/Progress/GameResources/Events/GameResourceEvents.h"
#include "game/Progress/GameResources/ResourceScaling/ResourceScalingModule.h"
#include "game/Progress/GoldenUpgrade/Core/GoldenUpgradeModule.h"
#include "game/Progress/GoldenUpgrade/Data/GoldenUpgradeResult.h"
#include "game/Progress/GoldenUpgrade/Data/GoldenUpgradeType.h"
#include "game/Progress/IdleMonetization/BankruptBundleOffer/IGoldRushSweepPreview.h"
#include "game/Progress/IdleMonetization/BundleOffers/BankruptBundleOffer.h"
#include "game/Progress/IdleMonetization/BundleOffers/BundleOffersModule.h"
#include "game/Progress/LevelPassStatistic/ChapterPassModule.h"

namespace game {

BankruptBundleOfferModule::BankruptBundleOfferModule(
    LazyState<BankruptBundleOfferModuleState>& state, ITimeProvider& timeProvider, ILocksResolver& locks,
    RewardsApplier& rewardsApplier, IDefinitionsProvider& definitions, GoldenUpgradeModule* goldenUpgrade,
    ChapterPassModule* chapterPass, IGoldRushSweepPreview* sweepPreview, ResourceScalingModule* scaling,
    engine::ISubscriber<GameResourceCountChanged>* resourceChanged)
    : MetaModuleBase(state, "game::BankruptBundleOfferModule"),
      _timeProvider(timeProvider),
      _locks(locks),
      _rewardsApplier(rewardsApplier),
      _goldenUpgrade(goldenUpgrade),
      _chapterPass(chapterPass),
      _sweepPreview(sweepPreview),
      _scaling(scaling) {
    for (const BankruptBundleOffer* link : definitions.GetAllOf<BankruptBundleOffer>())
        _bundles.push_back(link);
    std::stable_sort(_bundles.begin(), _bundles.end(),
                     [](const BankruptBundleOffer* a, const BankruptBundleOffer* b) {
                         return a->IndexInChain() < b->IndexInChain();
                     });
    // Elsewhere a link is found at its chain index minus 1, so the sorted numbers must be exactly
    // 1, 2, 3 and so on. Numbers 1, 3 fail at the second link and 1, 2, 2 at the third.
    for (std::size_t i = 0; i < _bundles.size(); ++i) {
        if (_bundles[i]->IndexInChain() != static_cast<std::int32_t>(i) + 1)
            throw engine::InvalidOperationException(
                std::string(BankruptBundleOffer::TypeName) + ": " + _bundles[i]->Id() +
                ": _indexInChain: the links are not " + "numbered from 1 without gaps");
    }
    CoinsResource* coins = nullptr;
    // A missing coins definition does not stop construction; OnResourceChanged and GetReward each
    // test for it.
    if (definitions.TryGet<CoinsResource>(CoinsResource::CoinsResourceName, coins)) _coinsResource = coins;
    if (resourceChanged)
        _subscription.emplace(resourceChanged->Subscribe(
            [this](const GameResourceCountChanged& change) { OnResourceChanged(change); }));
    // At most the current link is ever put in this list, so one reserved place is enough for
    // GetActiveBundleOffers to refill it without allocating.
    _active.reserve(1);
}

// CurrentIndex counts from 1, so a saved 2 gives the second link at position 1. Null means the
// chain has no links at all.
const BankruptBundleOffer* BankruptBundleOfferModule::Actual() {
    if (_bundles.empty()) return nullptr;
    BankruptBundleOfferModuleState& state = State();
    if (state.CurrentIndex < 1 || state.CurrentIndex > static_cast<std::int32_t>(_bundles.size())) {
        // A chain shortened since the save: start it over rather than point past its end.
        engine::Log::Warning("Bankrupt offer: the saved link " + std::to_string(state.CurrentIndex) +
                             " is outside the chain of " + std::to_string(_bundles.size()) +
                             "; back to link 1");
        state.CurrentIndex = 1;
    }
    return _bundles[static_cast<std::size_t>(state.CurrentIndex - 1)];
}

// An offer belongs here only if its address is among the loaded links. Another offer type, or a
// copy of a link, gives null, and the public methods then treat it as not theirs.
const BankruptBundleOffer* BankruptBundleOfferModule::AsLink(const BundleOfferBase& offer) const {
    const auto* link = dynamic_cast<const BankruptBundleOffer*>(&offer);
    return link && std::find(_bundles.begin(), _bundles.end(), link) != _bundles.end() ? link : nullptr;
}

BankruptBundleOfferData& BankruptBundleOfferModule::Record(const BankruptBundleOffer& link) {
    return State().Link(link.IndexInChain());
}

ChainBundleOfferState BankruptBundleOfferModule::GetState(const BankruptBundleOffer& link) {
    return Record(link).State;
}

// Only an Active current link can run out. Exactly zero time left already counts as finished.
void BankruptBundleOfferModule::Tick() {
    const BankruptBundleOffer* current = Actual();
    if (current && GetState(*current) == ChainBundleOfferState::Active &&
        GetLifeTimeLeft(*current) <= engine::TimeSpan())
        OnBundleLifetimeFinished(*current);
}

// An Active link is left to run. One still at CanStart may be started again by a later shortfall,
// which records the player's tier afresh.
void BankruptBundleOfferModule::TryStartBundle() {
    const BankruptBundleOffer* current = Actual();
    if (current && GetState(*current) != ChainBundleOfferState::Active && CanStartBundle(*current))
        StartBundle(*current);
}

// Every condition must hold at once, while a single unlocked remove condition is enough to block
// the link. The cooldown matters only after a purchase or a skip; a link in another state has
// none.
bool BankruptBundleOfferModule::CanStartBundle(const BankruptBundleOffer& link) {
    const bool conditions = _locks.IsUnlocked(link.ShowConditions());
    bool removed = false;
    for (const auto& lock : link.RemoveConditions()) removed = removed || _locks.IsUnlocked(lock.get());
    const ChainBundleOfferState state = GetState(link);
    const bool onCooldown =
        (state == ChainBundleOfferState::Bought || state == ChainBundleOfferState::Skipped) &&
        GetCooldownLeft(link) > engine::TimeSpan();
    // Each earlier link must be Bought in the present run: link 3 needs links 1 and 2, and link 1
    // needs nothing.
    bool earlierBought = true;
    for (std::int32_t i = 0; i + 1 < link.IndexInChain(); ++i)
        earlierBought = earlierBought &&
                        GetState(*_bundles[static_cast<std::size_t>(i)]) == ChainBundleOfferState::Bought;
    // The reward needs the gold rush sweep's income: without it the chain stays closed.
    return conditions && !removed && !onCooldown && earlierBought && _sweepPreview && TriggerActivated();
}

void BankruptBundleOfferModule::StartBundle(const BankruptBundleOffer& link) {
    // The tier is stored so that lifetime, cooldown and reward keep to the same settings even if
    // the player reaches a new tier while the offer runs.
    Record(link).Tier = _chapterPass ? _chapterPass->GetCurrentTier(LevelMode::Main) : PartTier::Tier1;
    // Starting link 1 begins a new run, so old Bought states are wiped and later links must be
    // earned again. The loop covers link 1 too, so it has to run before CanStart is set.
    if (link.IndexInChain() == 1)
        for (BankruptBundleOfferData& record : State().Data) record.State = ChainBundleOfferState::NotShown;
    Record(link).State = ChainBundleOfferState::CanStart;
}

// Missing any link returns the chain to link 1. The state is fully updated before the event, so
// listeners that query the module see the new current link.
void BankruptBundleOfferModule::OnBundleLifetimeFinished(const BankruptBundleOffer& link) {
    BankruptBundleOfferData& record = Record(link);
    record.State = ChainBundleOfferState::Skipped;
    record.SeenAtStart = false;
    // The minimum date makes the time since the last view huge, so the pop-up interval does not
    // hold back the link's next run.
    record.LastTimeSeen = engine::DateTime::MinValue;
    State().CurrentIndex = 1;
    _onBundleRemoved.Invoke(link);
}

void BankruptBundleOfferModule::MarkBundleOfferSeen(const BundleOfferBase& offer) {
    const BankruptBundleOffer* link = AsLink(offer);
    if (!link) return;
    BankruptBundleOfferData& record = Record(*link);
    const engine::DateTime now = _timeProvider.GetTime();
    // The lifetime starts at the first view, not when StartBundle allows the offer. Later views of
    // an Active link only move LastTimeSeen and do not extend it.
    if (record.State != ChainBundleOfferState::Active) {
        record.State = ChainBundleOfferState::Active;
        record.LastTimeStarted = now;
        record.SeenAtStart = true;
    }
    record.LastTimeSeen = now;
}

// Data that is not a link of this chain returns an empty result and changes nothing.
ShopPurchaseResult BankruptBundleOfferModule::Handle(const IShopData& data) {
    const auto* offer = dynamic_cast<const BundleOfferBase*>(&data);
    const BankruptBundleOffer* link = offer ? AsLink(*offer) : nullptr;
    if (!link) return {};
    BankruptBundleOfferData& record = Record(*link);
    record.LastTimePurchased = _timeProvider.GetTime();
    record.State = ChainBundleOfferState::Bought;
    record.SeenAtStart = false;
    record.LastTimeSeen = engine::DateTime::MinValue;
    BankruptBundleOfferModuleState& state = State();
    // Moves to the next link, or back to 1 after the last: in a chain of 3, index 1 becomes 2 and
    // index 3 becomes 1.
    state.CurrentIndex =
        _bundles.back()->IndexInChain() >= state.CurrentIndex + 1 ? state.CurrentIndex + 1 : 1;
    ShopPurchaseResult result;
    result.Rewards.push_back(
        _rewardsApplier.ApplyRewardAsScaled(GetReward(*link), BundleOffersModule::RewardSourceName));
    result.Success = true;
    _onBundleRemoved.Invoke(*link);
    return result;
}

// The time can be zero or negative for a link whose lifetime is over but which Tick has not closed
// yet. An offer outside the chain gives zero and false.
bool BankruptBundleOfferModule::TryGetTimeLeft(const BundleOfferBase& offer, engine::TimeSpan& timeLeft) {
    const BankruptBundleOffer* link = AsLink(offer);
    if (!link) {
        timeLeft = engine::TimeSpan();
        return false;
    }
    timeLeft = GetLifeTimeLeft(*link);
    return true;
}

// Returns a reference to a member list that the next call clears and refills, so a caller that
// needs the offers longer must copy them. The flag adds an Active link even when its pop-up is not
// due.
const std::vector<const BundleOfferBase*>& BankruptBundleOfferModule::GetActiveBundleOffers(
    bool includeAlreadyShownBundles) {
    _active.clear();
    if (const BankruptBundleOffer* current = Actual()) {
        if (CanShow(*current, false) ||
            (includeAlreadyShownBundles && GetState(*current) == ChainBundleOfferState::Active))
            _active.push_back(current);
    }
    return _active;
}

bool BankruptBundleOfferModule::HasBundleOffersToShow() {
    const BankruptBundleOffer* current = Actual();
    return current && CanShow(*current, false);
}

// Both limits must be met: the last shortfall is recent enough, and the offer has not been seen
// for longer than the interval. Being exactly at either limit is not enough.
bool BankruptBundleOfferModule::PopUpDue(const BankruptBundleOfferData& record) {
    const engine::DateTime now = _timeProvider.GetTime();
    const BankruptBundleOfferModuleState& state = State();
    // A shortfall never recorded counts as one just now.
    const double sinceTrigger = state.LastTimeTriggerActivated == engine::DateTime::MinValue
                                    ? 0
                                    : (now - state.LastTimeTriggerActivated).TotalSeconds();
    const double sinceSeen = (now - record.LastTimeSeen).TotalMinutes();
    return sinceTrigger < TriggerRelevantSeconds && sinceSeen > PopUpIntervalMinutes;
}

// Already shown links are not answered for here; GetActiveBundleOffers adds them itself and passes
// false. A link at CanStart can be shown at once, while an Active one waits for PopUpDue.
bool BankruptBundleOfferModule::CanShow(const BundleOfferBase& offer, bool includeAlreadyShownBundles) {
    const BankruptBundleOffer* link = AsLink(offer);
    if (!link || includeAlreadyShownBundles) return false;
    const BankruptBundleOfferData& record = Record(*link);
    switch (record.State) {
        case ChainBundleOfferState::Active:
            return PopUpDue(record);
        case ChainBundleOfferState::CanStart:
            return !record.SeenAtStart;
        default:
            return false;
    }
}

// False only for an Active link whose pop-up is due; a link at CanStart therefore still counts as
// hidden here.
bool BankruptBundleOfferModule::HiddenOrOnCooldown() {
    const BankruptBundleOffer* current = Actual();
    if (!current) return true;
    const BankruptBundleOfferData& record = Record(*current);
    return !(record.State == ChainBundleOfferState::Active && PopUpDue(record));
}

// True as soon as one of the four stats cannot be upgraded for lack of money. The flag test also
// accepts a result that carries other reasons besides. Without the golden upgrade module the chain
// cannot start.
bool BankruptBundleOfferModule::TriggerActivated() {
    if (!_goldenUpgrade) return false;
    for (GoldenUpgradeType type : {GoldenUpgradeType::Damage, GoldenUpgradeType::Health,
                                   GoldenUpgradeType::Coins, GoldenUpgradeType::Exp}) {
        std::int32_t price = 0;
        if (HasFlag(_goldenUpgrade->CanUpgradeStat(static_cast<std::int32_t>(type), price),
                    GoldenUpgradeResult::NotEnoughMoney))
            return true;
    }
    return false;
}

// Gains and other resources are ignored; only a loss of coins can cause a shortfall.
void BankruptBundleOfferModule::OnResourceChanged(const GameResourceCountChanged& change) {
    if (!_coinsResource || !change.Resource || change.Resource->Id() != _coinsResource->Id() ||
        change.Diff >= 0)
        return;
    TryStartBundle();
    // Recorded even when no link was started, because PopUpDue uses this time to bring an Active
    // offer back.
    if (TriggerActivated()) State().LastTimeTriggerActivated = _timeProvider.GetTime();
}

// Counts from the first view with the stored tier: a 2 hour lifetime begun at 10:00 leaves 30
// minutes at 11:30 and nothing at 12:00.
engine::TimeSpan BankruptBundleOfferModule::GetLifeTimeLeft(const BankruptBundleOffer& link) {
    const BankruptBundleOfferData& record = Record(link);
    return record.LastTimeStarted + link.GetSetting(record.Tier).Lifetime.ToTimeSpan() -
           _timeProvider.GetTime();
}

engine::TimeSpan BankruptBundleOfferModule::GetCooldownLeft(const BankruptBundleOffer& link) {
    const BankruptBundleOfferData& record = Record(link);
    const BankruptBundleOfferSettingsPerTier& setting = link.GetSetting(record.Tier);
    // A skipped link waits for a second lifetime after its first: started at hour 0 with 24 hours,
    // it runs out at 24 and is free again at 48. A bought link waits for Cooldown from the
    // purchase instead.
    if (record.State == ChainBundleOfferState::Skipped)
        return record.LastTimeStarted + setting.Lifetime.ToTimeSpan() + setting.Lifetime.ToTimeSpan() -
               _timeProvider.GetTime();
    return record.LastTimePurchased + setting.Cooldown.ToTimeSpan() - _timeProvider.GetTime();
}

ResourceData BankruptBundleOfferModule::GetReward(const BankruptBundleOffer& link) {
    if (!_sweepPreview || !_coinsResource)
        throw engine::InvalidOperationException(
            "Bankrupt offer: no gold rush sweep preview to price the reward");
    std::optional<std::int64_t> income;
    for (const ResourceData& entry : _sweepPreview->GetGoldRushAutoRewardsPreview()) {
        if (!entry.resource || entry.resource->Id() != _coinsResource->Id()) continue;
        income = entry.count;
        break;
    }
    if (!income)
        throw engine::InvalidOperationException("Bankrupt offer: the gold rush sweep grants no coins");
    std::int64_t scaled = *income;
    if (_scaling) _scaling->ApplyScaling(_coinsResource, scaled, true);
    const float amount = static_cast<float>(scaled) * link.GetSetting(Record(link).Tier).GoldMultiplier;
    ResourceData reward(_coinsResource, Round(amount, 20));
    // The amount already includes the scaling, and the flag carries that fact along with the
    // reward.
    reward.isScaled = true;
    reward.isNew = false;
    return reward;
}

// Rounds away from zero to a step that is stepPercent of the value's leading power of ten. For
// 1234 at 20 the step is 200, and 6.17 steps become 7, giving 1400; -1234 gives -1400. Zero
// returns early because it has no logarithm.
std::int32_t BankruptBundleOfferModule::Round(double value, double stepPercent) {
    if (value == 0) return 0;
    const double m = std::fabs(value);
    const int e = static_cast<int>(std::floor(std::log10(m)));
    const double s = stepPercent / 100;
    double p = std::pow(10.0, e);
    double r = s * p * std::ceil(m / (s * p));
    // Rounding up may reach the next power of ten, whose step is larger, so the value is rounded
    // again with it: 9900 first gives 10000, and the new step of 2000 keeps it at 10000.
    if (r >= 10 * p) {
        p = std::pow(10.0, e + 1);
        r = s * p * std::ceil(m / (s * p));
    }
    return static_cast<std::int32_t>(value < 0 ? -r : r);
}

}  // namespace game
