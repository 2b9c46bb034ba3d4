#pragma once

#include <functional>
#include <string>

#include "engine/async/Task.h"
#include "engine/core/CancellationToken.h"

namespace game {

class PlatformStandInsConfig;

// The rewarded-ad mediation service as this build plays it (PlatformStandInsConfig): it reports its
// initialisation after a delay of unscaled time; a load gives a ready ad or fails; a shown ad plays for
// its set time with a placeholder screen ("AdPlaceholder") and then reports its impression and its
// outcome. Main thread only; the owner outlives what it starts.
class MediationStandIn {
public:
    MediationStandIn(const PlatformStandInsConfig& settings, std::function<void()> onInitialized);
    ~MediationStandIn();
    MediationStandIn(const MediationStandIn&) = delete;
    MediationStandIn& operator=(const MediationStandIn&) = delete;

    void LoadRewardedAd();
    bool IsRewardedAdReady() const { return _ready; }
    bool IsTestAdMode() const;
    void ShowRewardedAd();
    std::string ToString() const { return "[MediationStandIn]"; }

    std::function<void(const std::string& error)> OnFailedToLoad;
    std::function<void(const std::string& message)> OnFailedToShow;
    std::function<void()> OnClosed;
    std::function<void()> OnCompleted;
    std::function<void(const std::string& network, double revenue)> OnImpression;

private:
    engine::Task<void> Initialise(std::function<void()> onInitialized, engine::CancellationToken token);
    engine::Task<void> Play(engine::CancellationToken token);

    const PlatformStandInsConfig& _settings;
    engine::CancellationTokenSource _lifetime;
    bool _ready = false;
};

}  // namespace game
