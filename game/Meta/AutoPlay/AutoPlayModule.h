#pragma once

#include <optional>
#include <vector>

#include "engine/async/ReactiveProperty.h"
#include "engine/async/ReactiveSubscription.h"
#include "engine/di/TypeList.h"
#include "game/Core/App/Meta/Modules/MetaModuleBase.h"
#include "game/Meta/AutoPlay/AutoPlaySettings.h"
#include "game/Meta/AutoPlay/AutoPlayState.h"
#include "game/Progress/IdleMonetization/Subscriptions/Core/ISubscriptionBuyPopUpOpener.h"
#include "game/Utils/Event.h"

namespace game {

class ISubscriptionsState;

// The saved auto play toggles, one observable per toggle: every value a toggle takes is written into
// the record at once, which is then marked changed for the save. A root singleton.
class AutoPlayModule final : public MetaModuleBase<AutoPlayState> {
public:
    using Interfaces = engine::TypeList<IModule>;
    using Dependencies = engine::TypeList<LazyState<AutoPlayState>&, ISubscriptionsState*>;

    // With `subscriptions`, a bought subscription turns on the toggles it covers.
    AutoPlayModule(LazyState<AutoPlayState>& state, ISubscriptionsState* subscriptions);
    ~AutoPlayModule() override;
    AutoPlayModule(const AutoPlayModule&) = delete;
    AutoPlayModule& operator=(const AutoPlayModule&) = delete;

    // Every value is notified, an unchanged one too.
    engine::ReactiveProperty<bool> StatUpgradeEnabled{false, engine::ReactiveNotify::EveryWrite};
    engine::ReactiveProperty<bool> SkillUsageEnabled{false, engine::ReactiveNotify::EveryWrite};
    engine::ReactiveProperty<bool> QuestClaimEnabled{false, engine::ReactiveNotify::EveryWrite};
    engine::ReactiveProperty<bool> QuickAdClaimEnabled{false, engine::ReactiveNotify::EveryWrite};
    engine::ReactiveProperty<bool> ReviveEnabled{false, engine::ReactiveNotify::EveryWrite};
    engine::ReactiveProperty<bool> HardModeWaveChoiceEnabled{false, engine::ReactiveNotify::EveryWrite};
    engine::ReactiveProperty<bool> HardModeChallengeChoiceEnabled{false, engine::ReactiveNotify::EveryWrite};

    // A copy of the saved toggles.
    AutoPlaySettings GetCurrentSettings() const;
    // The toggles the speedy pass covers: stats, skills, quests and both hard-mode choices.
    void EnableSpeedyPassToggles();
    // The toggles no-ads covers: quick ads and revive.
    void EnableNoAdsToggles();
    // Releases the toggles' subscriptions; the toggles no longer write the record.
    void Dispose();

private:
    void Bind(engine::ReactiveProperty<bool>& property, bool AutoPlaySettings::*field);
    void OnSubscriptionBought(SubscriptionType type);

    std::vector<engine::ReactiveSubscription> _subscriptions;
    std::optional<Event<SubscriptionType>::Subscription> _bought;
};

}  // namespace game
