/*
 * Builds a world in which result windows can run with a windows manager and a working
 * advertisement chain, and offers helpers to build objects, click buttons and read back ad events.
 * Construction goes from the ad provider and templates to a child scope, then to injecting the
 * windows manager and initializing the provider. The destructor takes the scene objects down
 * before the scope.
 */
#include "tests/game/UI/Results/WinLose/Support/ResultsTestWorld.h"

#include <gtest/gtest.h>

#include "engine/scene/RectTransform.h"
#include "game/Core/App/Meta/States/LazyState.h"
#include "game/UI/Framework/Idle/PopUps/NoAdPopUp.h"
#include "game/UI/Framework/ModalBlockerWindow.h"
#include "tests/game/UI/Framework/Support/WindowsManagerObject.h"

namespace results_test {

ResultsTestWorld::ResultsTestWorld(const Extra& extra, std::map<std::string, std::string, std::less<>> texts)
    : _localization(std::move(texts)) {
    _standIns.MediationInitDelay = 0.1f;
    _standIns.AdDuration = 1.0f;
    // Each of these three objects takes the one before it by reference, so the order is fixed.
    _sdk = std::make_unique<game::AnalyticsSdk>(_context.World().DataFolder());
    _tenjin = std::make_unique<game::TenjinProvider>(_tenjinSettings, _standIns, _preferences, *_sdk);
    _provider = std::make_unique<game::CASAdvertisementProvider>(*_tenjin, _analytics, _standIns);
    AddTemplate("ModalBlockerWindow").AddComponent<game::ModalBlockerWindow>();
    AddTemplate("NoAdPopUp").AddComponent<game::NoAdPopUp>();

    _windows = &ui_test_support::MakeWindowsManager();

    _focus = &engine::SceneObject::Create("PauseManager").AddComponent<game::PauseListener>();
    _scope = _context.Root().CreateChild([&](engine::ContainerBuilder& builder) {
        builder.RegisterInstance(*_focus);
        builder.RegisterInstance(_templates).As<game::IResourceProvider>();
        builder.RegisterInstance(_analytics).As<game::IAnalyticsProvider>();
        builder.RegisterInstance(_localization).As<game::ILocalizationManager>();
        builder.RegisterInstance(_subscriptions)
            .As<game::INoAdsProvider>()
            .As<game::ISubscriptionBuyPopUpOpener>();
        builder.RegisterInstance(_counts).As<game::ILevelPassStatistic>().As<game::IRunsStatistic>();
        builder.RegisterInstance(_time).As<game::ITimeProvider>();
        builder.RegisterInstance(_preferences).As<game::IPreferencesProvider>();
        builder.RegisterInstance(_noAdsConfig);
        builder.RegisterInstance(_adState);
        builder.Register<game::LazyState<game::AdvertisementModuleState>>(engine::Lifespan::Singleton)
            .AsSelf();
        builder.Register<game::AdvertisementModule>(engine::Lifespan::Singleton).AsSelf();
        builder.Register<game::AdvertisementManager>(engine::Lifespan::Singleton).AsSelf();
        builder.RegisterInstance(*_provider).As<game::AdvertisementProvider>();
        builder.RegisterInstance(*_windows);
        // The caller's registrations come last and receive the context too; an empty function is
        // skipped.
        if (extra) extra(builder, _context);
    });
    // Needs the finished scope, so it can't move above CreateChild.
    _windows->Inject(_templates, *_scope, _analytics);
    _provider->Initialize();
    // Initialised, and a first ad loaded.
    Seconds(2.0);
}

ResultsTestWorld::~ResultsTestWorld() {
    // The manager was injected with the scope, so its object is destroyed while that scope is
    // still alive.
    engine::DestroyImmediate(_windows->GetObject());
    engine::DestroyImmediate(_focus->GetObject());
    _scope->Dispose();
}

std::vector<std::string> ResultsTestWorld::AdPlacements() const {
    std::vector<std::string> placements;
    for (const auto& sent : _analytics.events) {
        // Only these three ad outcomes count. Placements keep the order the events were sent in,
        // repeats included, and an event without a PlacementType adds nothing.
        if (sent.name != "AdDone" && sent.name != "AdFailed" && sent.name != "AdNotFound") continue;
        for (const auto& [key, value] : sent.parameters)
            if (key == "PlacementType") placements.push_back(std::get<std::string>(value));
    }
    return placements;
}

engine::SceneObject& ResultsTestWorld::AddTemplate(const std::string& name) {
    engine::SceneObject& root = _templates.Add(name);
    engine::RectTransform& rect = root.AddRectTransform();
    // Anchors at opposite corners with a zero size delta stretch the window over its whole parent.
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({1, 1});
    rect.SetSizeDelta({0, 0});
    return root;
}

engine::SceneObject& ResultsTestWorld::Child(engine::SceneObject& parent, const std::string& name) {
    engine::SceneObject& child = engine::SceneObject::Create(name, &parent.GetTransform());
    child.AddRectTransform().SetSizeDelta({100, 100});
    return child;
}

engine::Button& ResultsTestWorld::AddButton(engine::SceneObject& parent, const std::string& name) {
    return Child(parent, name).AddComponent<engine::Button>();
}

// Invokes the click event directly, without simulated pointer input. A wrong path or a missing
// button is a fatal failure, but it returns from this helper only and the calling test carries on.
void ResultsTestWorld::Click(engine::SceneObject& root, const std::string& path) {
    engine::Transform* found = root.GetTransform().Find(path);
    ASSERT_NE(found, nullptr) << path;
    engine::Button* button = found->GetObject().GetComponent<engine::Button>();
    ASSERT_NE(button, nullptr) << path;
    button->OnClick().Invoke();
}

}  // namespace results_test
