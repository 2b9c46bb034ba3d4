#pragma once

#include <string_view>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/CancellationToken.h"
#include "engine/core/TimeSpan.h"
#include "engine/di/EntryPoints.h"
#include "engine/di/TypeList.h"
#include "engine/messaging/ISubscriber.h"
#include "engine/messaging/Subscription.h"
#include "game/Core/App/ResettableModule/ResetEvents.h"
#include "game/UI/MainScreen/IStartUpPopUp.h"

namespace game {

class CustomMetaPopUpsModule;
class EventRemindPopUpData;
class IDefinitionsProvider;
class ILocksResolver;
class ITimeProvider;
class RewardWindowHelper;
class RewardsApplier;
class RewardsRandom;
class UiWindowsManager;
struct EventRemindPopUpControllerState;

// The event reminder of the meta scene: runs its periods (the first variant whose locks are open starts
// the next one when a period ends), rolls a reward each day and shows the reminder at most once a day,
// granting the day's reward when the player closes it.
class EventRemindPopUpController final : public engine::IStartEntry,
                                         public engine::ITickEntry,
                                         public IStartUpPopUp {
public:
    using Interfaces = engine::TypeList<engine::IStartEntry, engine::ITickEntry, IStartUpPopUp>;
    using Dependencies = engine::TypeList<CustomMetaPopUpsModule&, IDefinitionsProvider&, ILocksResolver&,
                                          ITimeProvider&, RewardsApplier&, RewardsRandom&,
                                          engine::ISubscriber<DayResetEvent>&, RewardWindowHelper*>;

    static constexpr std::string_view PopUpId = "EventRemindPopUpWindow";

    // The variants are every EventRemindPopUpData in configured order. A saved period whose variant is
    // no longer configured is dropped with a warning.
    EventRemindPopUpController(CustomMetaPopUpsModule& module, IDefinitionsProvider& definitions,
                               ILocksResolver& locksResolver, ITimeProvider& timeProvider,
                               RewardsApplier& rewardsApplier, RewardsRandom& random,
                               engine::ISubscriber<DayResetEvent>& dayReset,
                               RewardWindowHelper* rewardWindowHelper);
    // For tests: the variants given.
    EventRemindPopUpController(CustomMetaPopUpsModule& module,
                               std::vector<const EventRemindPopUpData*> variants,
                               ILocksResolver& locksResolver, ITimeProvider& timeProvider,
                               RewardsApplier& rewardsApplier, RewardsRandom& random,
                               engine::ISubscriber<DayResetEvent>& dayReset,
                               RewardWindowHelper* rewardWindowHelper);

    void Start() override {}
    bool ShouldShow();
    bool HasRemainingTime();
    // Zero without a period.
    engine::TimeSpan GetRemainingTime();
    // Shows the reminder and waits for its closing; then grants the day's roll, if any, and keeps the
    // reminder away until the next day reset. A cancelled wait grants and records nothing.
    engine::Task<void> ShowPopUp(UiWindowsManager& windows, engine::CancellationToken cancellation);
    // Starts the next period when none runs.
    void Tick() override;
    void HandleDayReset(const DayResetEvent& = {});

    const EventRemindPopUpData* CurrentData() const { return _currentData; }

    WindowType Kind() const override { return WindowType::EventRemindPopUpWindow; }
    bool ShouldShowStartUpPopUp() override { return ShouldShow(); }
    engine::Task<void> ShowStartUpPopUp(UiWindowsManager& windows,
                                        engine::CancellationToken cancellation) override {
        return ShowPopUp(windows, std::move(cancellation));
    }

private:
    void Create(engine::ISubscriber<DayResetEvent>& dayReset);
    EventRemindPopUpControllerState& Record();
    void Roll();

    CustomMetaPopUpsModule& _module;
    std::vector<const EventRemindPopUpData*> _variants;
    ILocksResolver& _locksResolver;
    ITimeProvider& _timeProvider;
    RewardsApplier& _rewardsApplier;
    RewardsRandom& _random;
    RewardWindowHelper* _rewardWindowHelper;
    const EventRemindPopUpData* _currentData = nullptr;
    engine::Subscription _dayReset;
};

}  // namespace game
