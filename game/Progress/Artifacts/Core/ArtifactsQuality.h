#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <utility>

#include "engine/core/TimeSpan.h"
#include "engine/messaging/IPublisher.h"
#include "game/Data/Idle/Rarity/RarityType.h"
#include "game/Progress/Artifacts/Core/ArtifactsEvents.h"
#include "game/Progress/Artifacts/Core/ArtifactsModuleState.h"
#include "game/Progress/Artifacts/Data/ArtifactsMainConfig.h"
#include "game/Progress/Artifacts/Data/ArtifactsQualityConfig.h"
#include "game/Utils/Event.h"

namespace game {

class GameResourcesModule;
class ITimeProvider;

// The roulette's quality level: an upgrade costs essence at once and ends after a fixed time on the
// game clock (so it also ends while the game is closed); sands shorten it. Ticked by the module.
class ArtifactsQuality {
public:
    static constexpr std::string_view ArtifactQuality = "ArtifactQuality";

    // `levelUp` runs just before the level rises (it still sees the old level and the sands spent).
    ArtifactsQuality(ArtifactsQualityState& state, const ArtifactsQualityConfig& config,
                     const ArtifactsMainConfig& mainConfig, GameResourcesModule* wallet,
                     const ITimeProvider& clock, engine::IPublisher<ArtifactsQualityUpgradedEvent>* upgraded,
                     std::function<void()> levelUp);

    const ArtifactsRaritySettings& Current() const { return *_current; }
    const ArtifactsRaritySettings& Next() const { return *_next; }
    std::int32_t CurrentLvl() const { return _state.CurrentLevel; }
    bool IsMaxedOut() const;
    std::int64_t CurrentEssenceCount() const;
    std::int64_t CurrentTimeOfSandsCount() const;
    bool CanUpgrade() const;
    bool IsUpgrading() const { return _state.UpgradeTimeEnd.Ticks() != 0; }
    // Negative once the end has passed and no tick has run yet; zero while idle.
    engine::TimeSpan UpgradeTimeLeft() const;
    engine::TimeSpan TimePerSand() const { return _config.TimePerResource.ToTimeSpan(); }
    bool CanSpeedUp() const { return IsUpgrading() && CurrentTimeOfSandsCount() > 0; }
    // The sands that would finish the running upgrade (the ceiling of the time left over a sand's time).
    std::int32_t SandsToFinish() const;

    bool StartUpgrade();
    void SpeedUp(std::int32_t amount);
    void Tick();

    bool ShouldShowUpgradePoi() const { return _state.UpgradeFinishedPoi; }
    void SetUpgradedPoiSeen();
    // The lowest and highest rarity the current level can roll; (max int, min int) when none can.
    std::pair<std::int32_t, std::int32_t> GetRarityRange() const;

    Event<> OnUpgradeFinished;
    Event<> OnStateChanged;

private:
    void RefreshQualitySettings();

    ArtifactsQualityState& _state;
    const ArtifactsQualityConfig& _config;
    const ArtifactsMainConfig& _mainConfig;
    GameResourcesModule* _wallet;
    const ITimeProvider& _clock;
    engine::IPublisher<ArtifactsQualityUpgradedEvent>* _upgraded;
    std::function<void()> _levelUp;
    const ArtifactsRaritySettings* _current = nullptr;
    const ArtifactsRaritySettings* _next = nullptr;
};

}  // namespace game
