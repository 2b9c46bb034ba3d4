#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/CancellationToken.h"
#include "engine/di/EntryPoints.h"
#include "engine/di/TypeList.h"
#include "engine/messaging/Subscription.h"
#include "engine/platform/Application.h"
#include "game/Core/App/Analytics/IAnalyticsNetwork.h"
#include "game/Core/App/Analytics/IAnalyticsProvider.h"

namespace engine {
class Device;
}

namespace game {

class IPreferencesProvider;
class PauseListener;

// Where the provider runs: the first-open report is made only on Android or in the editor.
struct AnalyticsPlatform {
    engine::RuntimePlatform Platform = engine::Application::Platform();
    bool IsEditor = engine::Application::IsEditor();
};

// The analytics provider of the root: adds "SessionNumber" and "DeviceId" to every event and hands it
// to the networks its mask selects, in registration order; counts sessions, reports play time every
// minute of unscaled time and each pause and resume. Main thread only.
class AndroidAnalyticsProvider final : public IAnalyticsProvider, public engine::IStartEntry {
public:
    using Interfaces = engine::TypeList<IAnalyticsProvider, engine::IStartEntry>;
    using Dependencies = engine::TypeList<std::vector<IAnalyticsNetwork*>, IPreferencesProvider&,
                                          const engine::Device&, PauseListener&>;
    static constexpr std::string_view SessionNumberKey = "SessionNumber";
    static constexpr std::string_view CumulativeTotalTimeKey = "CumulativeTotalTime";
    static constexpr std::string_view FirstTimeOpenKey = "FirstTimeOpen";
    static constexpr std::string_view FirstStartTimeKey = "FirstStartTime";

    // Takes the session number from the preferences and stores the next one. Throws
    // InvalidOperationException for two networks of one type.
    AndroidAnalyticsProvider(std::vector<IAnalyticsNetwork*> networks, IPreferencesProvider& preferences,
                             const engine::Device& device, PauseListener& pauseListener,
                             AnalyticsPlatform platform = {});
    ~AndroidAnalyticsProvider() override;

    int CumulativeMinutes() const override { return timeMin + lastTime; }
    void TrackEvent(std::string_view key, const AnalyticsParameters& parameters,
                    AnalyticsNetworkType networks) override;
    std::string GetId() const override { return _id; }
    void TrackPurchase(std::string_view productId) override;
    void TrackYandexPurchase(std::string_view inApp, const Decimal& price, std::string_view orderId) override;
    void TrackAdRevenue(std::string_view, std::string_view, AnalyticsNetworkType) override {}
    void SetParam(std::string_view key, std::string_view value, AnalyticsNetworkType networks) override;

    // Reports the first open (where the platform asks for it), then after one second of scaled time
    // starts the play-time tracker and the pause reports.
    void Start() override;

    int SessionNumber() const { return sessionNumber; }

private:
    engine::Task<void> StartAsync(engine::CancellationToken token);
    engine::Task<void> TrackPlayTime(engine::CancellationToken token);
    void OnPause(bool paused);

    std::vector<std::pair<AnalyticsNetworkType, IAnalyticsNetwork*>> _analyticsNetworks;
    IPreferencesProvider& _preferences;
    PauseListener& _pauseListener;
    AnalyticsPlatform _platform;
    int sessionNumber = 1;
    int lastTime = 0;
    std::string DeviceId;
    std::string _id = "NA";
    int timeMin = 0;
    // The event handed to the networks, one kept per event key (an event of one key comes with the same
    // names and kinds each time, so they are written into their own room); whether one is being handed
    // over.
    std::vector<std::pair<std::string, AnalyticsParameters>> _events;
    bool _tracking = false;
    engine::Subscription _pauseSubscription;
    engine::CancellationTokenSource _lifetime;
};

}  // namespace game
