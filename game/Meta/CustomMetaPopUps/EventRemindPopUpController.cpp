/*
 * Runs the event reminder as a cycle over one saved record. Creation restores the running period,
 * Tick starts a new one when none has time left, and a day reset rolls fresh rewards and allows
 * the reminder again. ShowPopUp presents the current roll, waits for the window to close, then
 * grants it and blocks further showings until the next reset. The record holds only the variant's
 * id, so _currentData must be kept in step with it, and changes are followed by SetChanged on the
 * module's state.
 */
#include "game/Meta/CustomMetaPopUps/EventRemindPopUpController.h"

#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "game/Core/App/Definitions/IDefinitionsProvider.h"
#include "game/Core/App/Time/ITimeProvider.h"
#include "game/Core/App/UI/UiWindowsManager.h"
#include "game/Meta/CustomMetaPopUps/CustomMetaPopUpsModule.h"
#include "game/Meta/CustomMetaPopUps/EventRemindPopUpData.h"
#include "game/Meta/CustomMetaPopUps/EventRemindPopUpWindow.h"
#include "game/Progress/Economy/Locks/ILocksResolver.h"
#include "game/Progress/Economy/Rewards/RewardsApplier.h"
#include "game/Progress/Economy/Rewards/RewardsRandom.h"
#include "game/UI/Framework/Idle/RewardWindowHelper.h"

namespace game {

namespace {

// Copies only the pointers and keeps their order, which decides the variant Tick picks; the
// definitions must outlive the controller.
std::vector<const EventRemindPopUpData*> ConfiguredVariants(IDefinitionsProvider& definitions) {
    const auto& all = definitions.GetAllOf<EventRemindPopUpData>();
    return {all.begin(), all.end()};
}

}  // namespace

EventRemindPopUpController::EventRemindPopUpController(
    CustomMetaPopUpsModule& module, IDefinitionsProvider& definitions, ILocksResolver& locksResolver,
    ITimeProvider& timeProvider, RewardsApplier& rewardsApplier, RewardsRandom& random,
    engine::ISubscriber<DayResetEvent>& dayReset, RewardWindowHelper* rewardWindowHelper)
    : EventRemindPopUpController(module, ConfiguredVariants(definitions), locksResolver, timeProvider,
                                 rewardsApplier, random, dayReset, rewardWindowHelper) {}

EventRemindPopUpController::EventRemindPopUpController(CustomMetaPopUpsModule& module,
                                                       std::vector<const EventRemindPopUpData*> variants,
                                                       ILocksResolver& locksResolver,
                                                       ITimeProvider& timeProvider,
                                                       RewardsApplier& rewardsApplier, RewardsRandom& random,
                                                       engine::ISubscriber<DayResetEvent>& dayReset,
                                                       RewardWindowHelper* rewardWindowHelper)
    : _module(module),
      _variants(std::move(variants)),
      _locksResolver(locksResolver),
      _timeProvider(timeProvider),
      _rewardsApplier(rewardsApplier),
      _random(random),
      _rewardWindowHelper(rewardWindowHelper) {
    // Called from the body because it may roll at once, which needs the members initialized above.
    Create(dayReset);
}

EventRemindPopUpControllerState& EventRemindPopUpController::Record() {
    return _module.State().EventRemindPopUpControllerState;
}

void EventRemindPopUpController::Create(engine::ISubscriber<DayResetEvent>& dayReset) {
    _dayReset = dayReset.Subscribe([this](const DayResetEvent& message) { HandleDayReset(message); });
    EventRemindPopUpControllerState& record = Record();
    if (!record.CurrentDataId.empty()) {
        for (const EventRemindPopUpData* variant : _variants)
            if (variant->Id() == record.CurrentDataId) _currentData = variant;
        // An id without a matching variant cannot be rolled or shown, so the whole period is
        // cleared, roll included; the next Tick is then free to start another.
        if (!_currentData) {
            engine::Log::Warning("EventRemindPopUpController: the saved period's variant \"" +
                                 record.CurrentDataId + "\" is not configured; the period is dropped");
            record.CurrentDataId.clear();
            record.EndDate = engine::DateTime::MinValue;
            record.RewardSetIndex = -1;
            record.RewardsIndexList.clear();
            _module.State().SetChanged();
        }
    }
    // False means no controller has handled the latest reset yet, for example because none existed
    // at the time. This must follow the restore above, as the roll inside needs _currentData.
    if (!record.DayResetChecked) HandleDayReset();
}

bool EventRemindPopUpController::ShouldShow() {
    return HasRemainingTime() && !Record().DontShowToday;
}

bool EventRemindPopUpController::HasRemainingTime() {
    return GetRemainingTime() > engine::TimeSpan::Zero;
}

engine::TimeSpan EventRemindPopUpController::GetRemainingTime() {
    const EventRemindPopUpControllerState& record = Record();
    if (record.CurrentDataId.empty() || !_currentData) return engine::TimeSpan::Zero;
    // May be negative: a period that ended at 12:00 gives minus five minutes at 12:05, which
    // HasRemainingTime treats as over.
    return record.EndDate - _timeProvider.GetTime();
}

void EventRemindPopUpController::Roll() {
    EventRemindPopUpControllerState& record = Record();
    // Dereferences _currentData unchecked, so callers first make sure that HasRemainingTime is
    // true, which implies a variant. The roll overwrites the previous set index and reward
    // indexes.
    _currentData->Roll(_random.Generator, record.RewardSetIndex, record.RewardsIndexList);
}

void EventRemindPopUpController::HandleDayReset(const DayResetEvent&) {
    EventRemindPopUpControllerState& record = Record();
    // Reopens the day even when no period is running; only the roll depends on remaining time.
    record.DontShowToday = false;
    record.DayResetChecked = true;
    if (HasRemainingTime()) Roll();
    _module.State().SetChanged();
}

void EventRemindPopUpController::Tick() {
    // Called on each tick, so a running period has to leave early here before any locks are
    // checked.
    if (HasRemainingTime()) return;
    const EventRemindPopUpData* next = nullptr;
    for (const EventRemindPopUpData* variant : _variants) {
        // The first unlocked variant wins: if the second and third are both open, the second is
        // taken. With none open, the old record stays as it is and the search repeats on the next
        // tick.
        if (_locksResolver.IsUnlocked(variant->ShowIf)) {
            next = variant;
            break;
        }
    }
    if (!next) return;
    EventRemindPopUpControllerState& record = Record();
    // The id, end date and _currentData must all be set before HandleDayReset, because it reads
    // the remaining time and rolls from the new variant.
    record.CurrentDataId = next->Id();
    record.EndDate = next->GetEndTime(_timeProvider.GetTime());
    _currentData = next;
    HandleDayReset();
    if (HasRemainingTime()) Roll();
    _module.State().SetChanged();
}

engine::Task<void> EventRemindPopUpController::ShowPopUp(UiWindowsManager& windows,
                                                         engine::CancellationToken cancellation) {
    EventRemindPopUpControllerState& record = Record();
    // An empty index list means the roll was already granted or never made; the window can still
    // be shown, just without rewards.
    const bool hasRewards = !record.RewardsIndexList.empty() && _currentData;
    EventRemindPopUpWindow::ShowData data;
    data.HasRewards = hasRewards;
    std::vector<RewardWrapper> rewards;
    if (hasRewards) {
        data.RewardsSetNameKey = _currentData->GetRewardsSetName(record.RewardSetIndex);
        // Resolved before the window opens, so the grant below uses this roll even if a day reset
        // replaces the recorded one during the wait.
        rewards = _currentData->GetRewardsByRewardsIndexList(record.RewardSetIndex, record.RewardsIndexList);
    }
    // The window gets a function instead of a fixed value, so each call returns the time left at
    // that moment. It captures this, so it must not be called after the controller is gone.
    data.TimeLeft = [this] { return GetRemainingTime(); };
    if (_currentData) data.overridePrefabName = _currentData->OverrideWindowName;
    EventRemindPopUpWindow& window = windows.Show<EventRemindPopUpWindow>(std::move(data), true);
    co_await window.WaitUntilShownAndClosed(cancellation);
    if (hasRewards) {
        std::vector<AppliedRewardData> applied = _rewardsApplier.ApplyRewards(rewards, PopUpId);
        // The rewards are already applied by now; the helper only displays them, and its absence
        // costs the player nothing.
        if (_rewardWindowHelper)
            _rewardWindowHelper->DisplayRewards(std::move(applied), cancellation, false, true).Forget();
        // Clearing the roll keeps the same rewards from being granted again at a later showing.
        record.RewardsIndexList.clear();
        record.RewardSetIndex = -1;
    }
    // Set even when there was nothing to grant, so closing an empty reminder also uses up the
    // day's showing.
    record.DontShowToday = true;
    _module.State().SetChanged();
}

}  // namespace game
