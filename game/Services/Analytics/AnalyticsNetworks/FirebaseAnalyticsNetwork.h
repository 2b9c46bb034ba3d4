#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/CancellationToken.h"
#include "engine/di/TypeList.h"
#include "game/Core/App/Analytics/IAnalyticsNetwork.h"
#include "game/Core/App/Analytics/IAnalyticsUniqueEventsSender.h"
#include "game/Services/Analytics/AnalyticsProviders/AnalyticsSdk.h"

namespace game {

class FirebaseService;
class IPreferencesProvider;

// The analytics network that reaches the outside service: events go to the SDK with their values
// converted (ConvertValue). It also sends the once-only events (IAnalyticsUniqueEventsSender).
class FirebaseAnalyticsNetwork final : public IAnalyticsNetwork,
                                       public IADTracker,
                                       public IYandexPurchaseTracker,
                                       public IAnalyticsUniqueEventsSender {
public:
    using Interfaces =
        engine::TypeList<IAnalyticsNetwork, IADTracker, IYandexPurchaseTracker, IAnalyticsUniqueEventsSender>;
    using Dependencies = engine::TypeList<FirebaseService&, AnalyticsSdk&, IPreferencesProvider&>;
    static constexpr std::string_view NetworkName = "Firebase";

    // Starts waiting for the SDK: once its check has ended and it can be used, collection is enabled
    // and the SDK's login event is sent once.
    FirebaseAnalyticsNetwork(FirebaseService& firebaseService, AnalyticsSdk& sdk,
                             IPreferencesProvider& preferences);
    ~FirebaseAnalyticsNetwork() override;

    AnalyticsNetworkType Type() const override { return AnalyticsNetworkType::Firebase; }
    // Does not check readiness. Null values are logged and dropped.
    void TrackEvent(std::string_view key, const AnalyticsParameters& parameters) override;
    void TrackAdRevenue(std::string_view platform, std::string_view currency) override;
    void TrackYandexPurchase(std::string_view inApp, const Decimal& price, std::string_view orderId) override;
    // Refused with an error log while the SDK is not initialised.
    bool LogEventWithNoParams(std::string_view eventName) override;
    // Once the SDK's dependency check has ended.
    bool ReadyToSend() const override;

    // A value as the SDK gets it: texts and enumeration names as texts; anything else by its text in
    // the current culture, as a double when that reads as one, else as a 64-bit integer when it reads
    // as one, else as the text. Nothing for a null value.
    static std::optional<AnalyticsSdkValue> ConvertValue(const AnalyticsValue& value);

protected:
    IPreferencesProvider& Preferences() override { return _preferences; }

private:
    engine::Task<void> WaitForSdk(engine::CancellationToken token);
    // ConvertValue into `into`, in the room of the text it holds when it holds one; false for a null.
    static bool ConvertInto(const AnalyticsValue& value, AnalyticsSdkValue& into);

    FirebaseService& _firebaseService;
    AnalyticsSdk& _sdk;
    IPreferencesProvider& _preferences;
    engine::CancellationTokenSource _lifetime;
    // The converted parameters of each event key, kept from event to event: an event of one key comes
    // with the same names and kinds each time, so its names and texts are written into their own room.
    std::vector<std::pair<std::string, std::vector<AnalyticsSdkParameter>>> _converted;
};

}  // namespace game
