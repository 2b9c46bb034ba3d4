/*
 * Times one TrackEvent call that carries ten parameters to two analytics networks. The engine, the
 * preferences, the SDK object and both networks are built once before the loop, so their set-up
 * stays out of the result. Both networks write through the same SDK object, and the provider gets
 * their addresses, which is why they are declared ahead of it and destroyed after it.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/platform/Platform.h"
#include "engine/platform/Preferences.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SceneObject.h"
#include "game/Core/App/Preferences/PreferencesProvider.h"
#include "game/Core/App/StandIns/PlatformStandInsConfig.h"
#include "game/Services/Analytics/AnalyticsNetworks/FirebaseAnalyticsNetwork.h"
#include "game/Services/Analytics/AnalyticsNetworks/TenjinAnalyticsNetwork.h"
#include "game/Services/Analytics/AnalyticsProviders/AnalyticsSdk.h"
#include "game/Services/Analytics/AnalyticsProviders/AndroidAnalyticsProvider.h"
#include "game/Services/Analytics/FirebaseService.h"
#include "game/Services/Notifications/PauseListener.h"
#include "tests/support/TempFolder.h"

// An event of ten parameters to both networks, each hand-off written as its line by the SDK stand-in.
static void BM_TrackEventToBothNetworks(benchmark::State& state) {
    // Declared first so that it is destroyed last, after the engine, the store and the SDK object
    // that were given its path.
    testing_support::TempFolder data;
    engine::EngineOptions options;
    options.headless = true;
    options.dataFolder = data.Path();
    engine::Engine engine(options);
    engine::Preferences store(data.Path() / "Preferences.json");
    game::PreferencesProvider preferences(store);
    game::AnalyticsSdk sdk(data.Path());
    game::PlatformStandInsConfig standIns;
    game::FirebaseService firebase(standIns);
    engine::SceneObject& object = engine::SceneObject::Create("PauseManager");
    auto& pauseListener = object.AddComponent<game::PauseListener>();
    game::TenjinAnalyticsNetwork tenjin(pauseListener, sdk);
    game::FirebaseAnalyticsNetwork firebaseNetwork(firebase, sdk, preferences);
    game::AndroidAnalyticsProvider provider({&tenjin, &firebaseNetwork}, preferences,
                                            engine.GetPlatform().GetDevice(), pauseListener);
    // Built once, outside the loop, so that making the strings is not timed. Text, a flag,
    // integers, a negative duration and a fraction are mixed so that the networks meet several
    // kinds of value.
    const game::AnalyticsParameters parameters{{"placement", std::string("Revive")},
                                               {"view_status", std::string("completed")},
                                               {"is_noads", false},
                                               {"max_wave", 12},
                                               {"max_wave_hard", 3},
                                               {"game_stage", std::string("meta")},
                                               {"core_id", 7},
                                               {"ad_time", engine::TimeSpan::FromSeconds(-2.5)},
                                               {"ad_network", std::string("AdMob")},
                                               {"revenue", 0.0125}};
    for (auto _ : state) {
        // The two flags are joined, so one call addresses both networks and an iteration holds the
        // work of both.
        provider.TrackEvent("ads", parameters,
                            game::AnalyticsNetworkType::Tenjin | game::AnalyticsNetworkType::Firebase);
    }
}
BENCHMARK(BM_TrackEventToBothNetworks);
