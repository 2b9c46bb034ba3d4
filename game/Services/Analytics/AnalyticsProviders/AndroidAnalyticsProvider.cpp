/*
 * Spreads game events over the registered networks and sends some of its own: the first opening,
 * play time per minute, and pauses. TrackEvent adds the session number and device identifier to a
 * copy of the parameters and offers it to the networks chosen by the caller's mask. Purchases and
 * parameters go instead to the networks that implement the matching extra interface. Start
 * launches a detached task, which handles the first-launch markers, waits a second, then starts
 * the play-time loop and subscribes to pauses. The destructor cancels both tasks through
 * _lifetime.
 */
#include "game/Services/Analytics/AnalyticsProviders/AndroidAnalyticsProvider.h"

#include <algorithm>
#include <exception>
#include <string>
#include <utility>

#include "engine/async/Delay.h"
#include "engine/core/Clock.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Device.h"
#include "game/Core/App/Analytics/AnalyticsConstants.h"
#include "game/Core/App/Analytics/IAnalyticsUniqueEventsSender.h"
#include "game/Core/App/Preferences/IPreferencesProvider.h"
#include "game/Services/Notifications/PauseListener.h"
#include "game/Utils/OutermostScope.h"

namespace game {
namespace {

// The frame rate in TrackPlayTime divides by 60 and each turn counts as one minute, so a change
// here must be carried through there.
constexpr double PlayTimeReportSeconds = 60;

}  // namespace

AndroidAnalyticsProvider::AndroidAnalyticsProvider(std::vector<IAnalyticsNetwork*> networks,
                                                   IPreferencesProvider& preferences,
                                                   const engine::Device& device, PauseListener& pauseListener,
                                                   AnalyticsPlatform platform)
    : _preferences(preferences), _pauseListener(pauseListener), _platform(platform) {
    for (IAnalyticsNetwork* network : networks) {
        const AnalyticsNetworkType type = network->Type();
        for (const auto& [known, _] : _analyticsNetworks) {
            if (known == type) {
                throw engine::InvalidOperationException("Two analytics networks of the type " +
                                                        std::to_string(static_cast<int>(type)) +
                                                        " are registered");
            }
        }
        _analyticsNetworks.emplace_back(type, network);
    }
    // Read before the next number is stored: the first launch finds nothing, uses 1 and writes 2,
    // which the second launch then reads.
    sessionNumber = _preferences.Read<int>(SessionNumberKey, 1);
    // The minutes played in earlier sessions; TrackPlayTime adds this session's to them.
    lastTime = _preferences.Read<int>(CumulativeTotalTimeKey, 0);
    _preferences.Write<int>(SessionNumberKey, sessionNumber + 1);
    // Goes into events unmasked. AnalyticsSdk replaces it when writing, since its masked value
    // comes from the same device property.
    DeviceId = device.UniqueIdentifier();
}

AndroidAnalyticsProvider::~AndroidAnalyticsProvider() {
    // The detached tasks use this object's members, so they must be told to stop before those go.
    _lifetime.Cancel();
}

void AndroidAnalyticsProvider::TrackEvent(std::string_view key, const AnalyticsParameters& parameters,
                                          AnalyticsNetworkType networks) {
    // A map of its own per event: the caller's map stays as it was, so it can be tracked again. The
    // provider keeps one per key, so that its room serves every event of the key; an event tracked from
    // inside a network's handling of another takes a new one.
    AnalyticsParameters nested;
    const OutermostScope tracking(_tracking);
    AnalyticsParameters* kept = &nested;
    if (tracking.Outermost()) {
        auto slot = std::find_if(_events.begin(), _events.end(),
                                 [key](const auto& entry) { return entry.first == key; });
        // Only the outermost call may insert. A nested insertion could make the list grow and move
        // its entries while the outer call still holds a reference to one of them.
        if (slot == _events.end()) slot = _events.insert(_events.end(), {std::string(key), {}});
        kept = &slot->second;
    }
    AnalyticsParameters& event = *kept;
    event.CopyFrom(parameters);
    event.AddCopy("SessionNumber", sessionNumber);
    event.AddCopy(AnalyticsConstants::DeviceIDParamName, DeviceId);
    std::exception_ptr error;
    for (const auto& [type, network] : _analyticsNetworks) {
        if (!ReachesNetwork(networks, type)) continue;
        // One network's exception does not keep the event from the others. With two networks, when
        // the first throws, the second still gets the event, and the first error is rethrown after
        // the loop; later errors are dropped.
        try {
            network->TrackEvent(key, event);
        } catch (...) {
            if (!error) error = std::current_exception();
        }
    }
    if (error) std::rethrow_exception(error);
}

void AndroidAnalyticsProvider::TrackPurchase(std::string_view productId) {
    for (const auto& [type, network] : _analyticsNetworks) {
        // The cast finds the networks that can send once-only events; the rest are passed over.
        // Both calls are made for every purchase, and it is left to the sender to decide whether
        // this one is a first.
        if (auto* sender = dynamic_cast<IAnalyticsUniqueEventsSender*>(network)) {
            sender->TryLogFirstPurchaseEvent(productId);
            sender->TryLogFirstProductPurchaseEvent(productId);
        }
    }
}

void AndroidAnalyticsProvider::TrackYandexPurchase(std::string_view inApp, const Decimal& price,
                                                   std::string_view orderId) {
    for (const auto& [type, network] : _analyticsNetworks) {
        if (auto* tracker = dynamic_cast<IYandexPurchaseTracker*>(network))
            tracker->TrackYandexPurchase(inApp, price, orderId);
    }
}

void AndroidAnalyticsProvider::SetParam(std::string_view key, std::string_view value,
                                        AnalyticsNetworkType networks) {
    for (const auto& [type, network] : _analyticsNetworks) {
        // The mask is tested before the cast, so a network outside it is not touched even if it
        // handles parameters.
        if (!ReachesNetwork(networks, type)) continue;
        if (auto* handler = dynamic_cast<IParamHandler*>(network)) handler->SetParam(key, value);
    }
}

void AndroidAnalyticsProvider::Start() {
    // The social SDK is started outside the editor with no callbacks; this build has nothing to start.
    StartAsync(_lifetime.Token()).Forget();
}

engine::Task<void> AndroidAnalyticsProvider::StartAsync(engine::CancellationToken token) {
    if (_platform.Platform == engine::RuntimePlatform::Android || _platform.IsEditor) {
        if (!_preferences.Exists(FirstTimeOpenKey)) {
            // The marker is written after the event, so if a network throws, the key stays unset
            // and the next launch sends the event again.
            TrackEvent("FirstOpen", {}, AnalyticsNetworkType::Tenjin);
            _preferences.Write<std::string>(FirstTimeOpenKey, "true");
            _preferences.Save();
        }
        // Has a key of its own, so the start time is also stored for a player who already has the
        // first-open marker.
        if (!_preferences.Exists(FirstStartTimeKey)) {
            _preferences.Write<std::string>(FirstStartTimeKey, engine::Clock::UtcNow().ToString());
            _preferences.Save();
        }
    }
    co_await engine::Delay(1, engine::DelayType::Scaled, token);
    // Not awaited, because the loop runs until cancellation and the pause subscription below would
    // otherwise not be reached. Pauses during the first second are not tracked.
    TrackPlayTime(token).Forget();
    _pauseSubscription =
        _pauseListener.PauseEvent().Subscribe([this](const bool& paused) { OnPause(paused); });
}

engine::Task<void> AndroidAnalyticsProvider::TrackPlayTime(engine::CancellationToken token) {
    engine::Log::Debug("Start TimeTracker");
    AnalyticsParameters parameters;
    // The log line, kept for its room: from the tenth minute on it outgrows a short string's.
    std::string line;
    while (!token.IsCancellationRequested()) {
        // Raised before the wait, so during it timeMin is the number of the minute in progress.
        // The stored total changes only after the full wait, so a minute cut short by quitting is
        // not stored.
        ++timeMin;
        const std::int64_t frame = engine::Time::FrameCount();
        co_await engine::Delay(PlayTimeReportSeconds, engine::DelayType::Unscaled, token);
        line.assign("Send PlayTime ").append(std::to_string(timeMin));
        engine::Log::Info(line);
        // Adds to the total read at construction, not to the stored one, which already holds this
        // session's earlier minutes. With lastTime 30 and timeMin 3 it stores 33; adding to the
        // stored 32 would count minutes twice.
        _preferences.Write<int>(CumulativeTotalTimeKey, lastTime + timeMin);
        parameters.Clear();
        parameters.AddCopy("Minutes", timeMin);
        // The average over the minute just waited: 1800 frames give 30.
        parameters.AddCopy("Fps", static_cast<float>(engine::Time::FrameCount() - frame) / 60.0f);
        parameters.AddCopy("CumulativeMinutes", timeMin + lastTime);
        TrackEvent("PlayTime", parameters, AnalyticsNetworkType::Tenjin);
    }
}

// Called with either state, so a resume is reported too, with IsPause 0.
void AndroidAnalyticsProvider::OnPause(bool paused) {
    TrackEvent("GamePause", {{"IsPause", paused ? 1 : 0}, {"InBattlePause", 0}},
               AnalyticsNetworkType::Tenjin);
}

}  // namespace game
