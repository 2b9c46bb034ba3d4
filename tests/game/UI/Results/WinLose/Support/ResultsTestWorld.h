#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/di/Container.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "game/Core/App/StandIns/PlatformStandInsConfig.h"
#include "game/Core/App/UI/UiWindowsManager.h"
#include "game/Core/Audio/ISoundPlayer.h"
#include "game/Data/Advertisement/AdvertisementsNoAdsConfig.h"
#include "game/Progress/IdleMonetization/Subscriptions/Core/INoAdsProvider.h"
#include "game/Progress/IdleMonetization/Subscriptions/Core/ISubscriptionBuyPopUpOpener.h"
#include "game/Progress/Levels/Statistic/ILevelPassStatistic.h"
#include "game/Services/Advertisement/AdvertisementManager.h"
#include "game/Services/Advertisement/AdvertisementModule.h"
#include "game/Services/Advertisement/CASAdvertisementProvider.h"
#include "game/Services/Analytics/AnalyticsProviders/AnalyticsSdk.h"
#include "game/Services/Analytics/TenjinProvider.h"
#include "game/Services/Analytics/TenjinSettings.h"
#include "game/Services/Notifications/PauseListener.h"
#include "tests/game/Battle/LevelSpace/LevelsTestDoubles.h"
#include "tests/game/Battle/Units/Support/UnitsTestContext.h"
#include "tests/game/Core/App/Meta/Support/MetaFakes.h"
#include "tests/game/Utils/Support/FakeLocalizationManager.h"
#include "tests/game/Utils/Support/TemplateProvider.h"

namespace results_test {

// The sounds asked for, by name, in order.
struct SoundLog final : game::ISoundPlayer {
    void PlaySound(std::string_view name, engine::Transform*) override { played.emplace_back(name); }
    std::vector<std::string> played;
};

// No subscription; the no-ads offer before an ad closes at once.
struct NoSubscriptions final : game::INoAdsProvider, game::ISubscriptionBuyPopUpOpener {
    bool NoAds() const override { return false; }
    engine::Task<void> OpenSubscriptionBuyPopUp(game::SubscriptionType, std::string_view, bool) override {
        co_return;
    }
};

struct RunCounts final : game::ILevelPassStatistic, game::IRunsStatistic {
    int WavesCount(game::LevelMode) const override { return 3; }
    int GetRunsCount() const override { return 2; }
    std::int32_t GetFinishedRunsCount() const override { return 0; }
    std::int32_t GetSpeedRunsCount() const override { return 0; }
};

// The windows of this feature in a headless battle: the units' test root (brokers, definitions,
// equipment), a scope under it with the object templates the test builds, a localisation table,
// recording analytics, the rewarded ads over the mediation stand-in (an ad plays `AdDuration` seconds of
// unscaled time) and a window manager on a canvas. `extra` adds the test's own registrations.
class ResultsTestWorld {
public:
    using Extra = std::function<void(engine::ContainerBuilder&, units_test::UnitsTestContext&)>;
    explicit ResultsTestWorld(const Extra& extra = {},
                              std::map<std::string, std::string, std::less<>> texts = {});
    ~ResultsTestWorld();

    units_test::UnitsTestContext& Context() { return _context; }
    engine::Container& Scope() { return *_scope; }
    game::UiWindowsManager& Windows() { return *_windows; }
    game::test::TemplateProvider& Templates() { return _templates; }
    levels_test::RecordingAnalytics& Analytics() { return _analytics; }
    game::PlatformStandInsConfig& StandIns() { return _standIns; }
    game::AdvertisementManager& Ads() { return _scope->Resolve<game::AdvertisementManager>(); }
    // The application's focus, as the platform reports it.
    game::PauseListener& Focus() { return *_focus; }

    void Frames(int count = 1) { _context.World().Frames(count); }
    void Seconds(double seconds) { _context.World().Seconds(seconds); }
    // The placements of the ads that were asked for, in order.
    std::vector<std::string> AdPlacements() const;

    // A template root with a rect transform filling its parent.
    engine::SceneObject& AddTemplate(const std::string& name);
    static engine::SceneObject& Child(engine::SceneObject& parent, const std::string& name);
    static engine::Button& AddButton(engine::SceneObject& parent, const std::string& name);
    // Clicks the button at `path` under `root`; fails the test when there is none.
    static void Click(engine::SceneObject& root, const std::string& path);

private:
    units_test::UnitsTestContext _context;
    game::test::TemplateProvider _templates;
    game::test::FakeLocalizationManager _localization;
    levels_test::RecordingAnalytics _analytics;
    NoSubscriptions _subscriptions;
    RunCounts _counts;
    meta_test_support::FakeTimeProvider _time;
    meta_test_support::FakePreferencesProvider _preferences;
    game::AdvertisementsNoAdsConfig _noAdsConfig;
    game::AdvertisementModuleState _adState;
    game::PlatformStandInsConfig _standIns;
    game::TenjinSettings _tenjinSettings;
    std::unique_ptr<game::AnalyticsSdk> _sdk;
    std::unique_ptr<game::TenjinProvider> _tenjin;
    std::unique_ptr<game::CASAdvertisementProvider> _provider;
    std::unique_ptr<engine::Container> _scope;
    game::UiWindowsManager* _windows = nullptr;
    game::PauseListener* _focus = nullptr;
};

}  // namespace results_test
