/*
 * Runs the quality upgrade as a saved end time compared with the clock: StartUpgrade sets it,
 * SpeedUp pulls it closer and Tick completes it. The state is held by reference, so each step
 * writes straight into the record and then raises OnStateChanged. Current and Next read pointers
 * into the configuration's table, so the table must stay in place and the pointers are refreshed
 * when the level rises.
 */
#include "game/Progress/Artifacts/Core/ArtifactsQuality.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "game/Core/App/Time/ITimeProvider.h"
#include "game/Progress/GameResources/GameResourcesModule.h"

namespace game {

ArtifactsQuality::ArtifactsQuality(ArtifactsQualityState& state, const ArtifactsQualityConfig& config,
                                   const ArtifactsMainConfig& mainConfig, GameResourcesModule* wallet,
                                   const ITimeProvider& clock,
                                   engine::IPublisher<ArtifactsQualityUpgradedEvent>* upgraded,
                                   std::function<void()> levelUp)
    : _state(state),
      _config(config),
      _mainConfig(mainConfig),
      _wallet(wallet),
      _clock(clock),
      _upgraded(upgraded),
      _levelUp(std::move(levelUp)) {
    RefreshQualitySettings();
}

void ArtifactsQuality::RefreshQualitySettings() {
    const auto count = static_cast<std::int32_t>(_config.ArtifactsQuality.size());
    // A saved level beyond the table (or below 1) reads as the nearest level; the record keeps it.
    const std::int32_t index = std::clamp(_state.CurrentLevel - 1, 0, count - 1);
    _current = &_config.ArtifactsQuality[static_cast<std::size_t>(index)];
    // Levels count from 1 and the table from 0, so the level itself indexes the next entry: at
    // level 2 of 5, current is entry 1 and next is entry 2. At the last level, or with a saved
    // level outside the table, next equals current.
    _next = _state.CurrentLevel < count && _state.CurrentLevel >= 1
                ? &_config.ArtifactsQuality[static_cast<std::size_t>(_state.CurrentLevel)]
                : _current;
}

bool ArtifactsQuality::IsMaxedOut() const {
    return _state.CurrentLevel >= static_cast<std::int32_t>(_config.ArtifactsQuality.size());
}

std::int64_t ArtifactsQuality::CurrentEssenceCount() const {
    // Without a wallet the count is 0, so CanUpgrade then passes only for a level that costs no
    // essence.
    return _wallet ? _wallet->Count(_mainConfig.EssenceResource.Id()) : 0;
}

std::int64_t ArtifactsQuality::CurrentTimeOfSandsCount() const {
    return _wallet ? _wallet->Count(_mainConfig.TimeSkipResource.Id()) : 0;
}

bool ArtifactsQuality::CanUpgrade() const {
    return !IsMaxedOut() && CurrentEssenceCount() >= Next().EssenceNeededCount;
}

engine::TimeSpan ArtifactsQuality::UpgradeTimeLeft() const {
    if (!IsUpgrading()) return engine::TimeSpan::Zero;
    return _state.UpgradeTimeEnd - _clock.GetTime();
}

std::int32_t ArtifactsQuality::SandsToFinish() const {
    const std::int64_t left = UpgradeTimeLeft().Ticks();
    const std::int64_t perSand = TimePerSand().Ticks();
    if (left <= 0 || perSand <= 0) return 0;
    // Adding perSand - 1 rounds the division up: 150 ticks left at 60 a sand give 209 / 60 = 3,
    // while exactly 120 give 179 / 60 = 2.
    return static_cast<std::int32_t>((left + perSand - 1) / perSand);
}

bool ArtifactsQuality::StartUpgrade() {
    if (!CanUpgrade()) return false;
    _state.UpgradeTimeEnd = _clock.GetTime() + Next().UpgradeTime.ToTimeSpan();
    if (_wallet && Next().EssenceNeededCount > 0)
        _wallet->TrySpend(_mainConfig.EssenceResource.Id(), Next().EssenceNeededCount, ArtifactQuality);
    OnStateChanged.Invoke();
    return true;
}

void ArtifactsQuality::SpeedUp(std::int32_t amount) {
    if (amount < 1 || !_wallet) return;
    // Payment comes first, so a refused spend leaves the end time and the used count untouched.
    if (!_wallet->TrySpend(_mainConfig.TimeSkipResource.Id(), amount, ArtifactQuality)) return;
    // The end may land in the past; the upgrade still completes in the next Tick, not here.
    _state.UpgradeTimeEnd -= engine::TimeSpan(TimePerSand().Ticks() * amount);
    _state.TimeSkipUsedCount += amount;
    OnStateChanged.Invoke();
}

void ArtifactsQuality::Tick() {
    // The time left is also zero while idle, so without the IsUpgrading test every idle tick would
    // raise the level.
    if (!IsUpgrading() || UpgradeTimeLeft().Ticks() > 0) return;
    if (_levelUp) _levelUp();
    _state.UpgradeTimeEnd = engine::DateTime();
    _state.CurrentLevel += 1;
    _state.UpgradeFinishedPoi = true;
    _state.TimeSkipUsedCount = 0;
    if (_upgraded) _upgraded->Publish(ArtifactsQualityUpgradedEvent{_state.CurrentLevel});
    // Must run before the two events below, so that their listeners read the new level's settings.
    RefreshQualitySettings();
    OnUpgradeFinished.Invoke();
    OnStateChanged.Invoke();
}

void ArtifactsQuality::SetUpgradedPoiSeen() {
    _state.UpgradeFinishedPoi = false;
    OnStateChanged.Invoke();
}

// Weights of 0, 5, 3, 0, 0, 0 from Common up give (1, 2). A zero weight between the two ends does
// not narrow the range.
std::pair<std::int32_t, std::int32_t> ArtifactsQuality::GetRarityRange() const {
    std::int32_t low = std::numeric_limits<std::int32_t>::max();
    std::int32_t high = std::numeric_limits<std::int32_t>::min();
    for (int r = 0; r <= static_cast<int>(RarityType::Ultimate); ++r) {
        if (Current().ArtifactsRarityWeights.GetRarityWeightData(static_cast<RarityType>(r)).Weight <= 0)
            continue;
        low = std::min(low, r);
        high = std::max(high, r);
    }
    return {low, high};
}

}  // namespace game
