/*
 * Keeps observable toggles and the saved record in step. Bind copies each saved value into its
 * property and then routes later writes back to the record, so a purchase only has to set
 * properties. Settings are read back from the record, not from the properties, and after Dispose
 * new property values no longer reach it.
 */
#include "game/Meta/AutoPlay/AutoPlayModule.h"

#include "engine/di/TypeId.h"
#include "game/Progress/IdleMonetization/Subscriptions/Core/ISubscriptionsState.h"

namespace game {

AutoPlayModule::AutoPlayModule(LazyState<AutoPlayState>& state, ISubscriptionsState* subscriptions)
    : MetaModuleBase(state, engine::TypeNameOf<AutoPlayModule>()) {
    Bind(StatUpgradeEnabled, &AutoPlaySettings::Stats);
    Bind(SkillUsageEnabled, &AutoPlaySettings::Skills);
    Bind(QuestClaimEnabled, &AutoPlaySettings::Quests);
    Bind(QuickAdClaimEnabled, &AutoPlaySettings::Ads);
    Bind(ReviveEnabled, &AutoPlaySettings::Revive);
    Bind(HardModeWaveChoiceEnabled, &AutoPlaySettings::HardModeWave);
    Bind(HardModeChallengeChoiceEnabled, &AutoPlaySettings::HardModeChallenge);
    if (subscriptions) {
        _bought.emplace(subscriptions->SubscriptionBought.Subscribe(
            [this](SubscriptionType type) { OnSubscriptionBought(type); }));
    }
}

AutoPlayModule::~AutoPlayModule() {
    Dispose();
}

void AutoPlayModule::Bind(engine::ReactiveProperty<bool>& property, bool AutoPlaySettings::*field) {
    // The saved value is set before the callback is attached, so this first write does not pass
    // through the callback.
    property.SetValue(State().Settings.*field);
    // The member pointer lets one callback body serve every toggle; the state is fetched anew at
    // each write.
    _subscriptions.push_back(property.Subscribe([this, field](const bool& value) {
        AutoPlayState& state = State();
        state.Settings.*field = value;
        state.SetChanged();
    }));
}

AutoPlaySettings AutoPlayModule::GetCurrentSettings() const {
    return _state.Value().Settings;
}

// Goes through the properties rather than the record, so that other observers hear of it too.
// Toggles outside the pass keep their values.
void AutoPlayModule::EnableSpeedyPassToggles() {
    StatUpgradeEnabled.SetValue(true);
    SkillUsageEnabled.SetValue(true);
    QuestClaimEnabled.SetValue(true);
    HardModeWaveChoiceEnabled.SetValue(true);
    HardModeChallengeChoiceEnabled.SetValue(true);
}

void AutoPlayModule::EnableNoAdsToggles() {
    QuickAdClaimEnabled.SetValue(true);
    ReviveEnabled.SetValue(true);
}

void AutoPlayModule::Dispose() {
    _subscriptions.clear();
    _bought.reset();
}

// Other subscription types change nothing, and a purchase only ever turns toggles on.
void AutoPlayModule::OnSubscriptionBought(SubscriptionType type) {
    if (type == SubscriptionType::SpeedyPass) EnableSpeedyPassToggles();
    if (type == SubscriptionType::NoAds) EnableNoAdsToggles();
}

}  // namespace game
