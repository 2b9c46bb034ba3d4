/*
 * Presses the buttons of the auto play window and checks what reaches the module, the service and
 * the subscription offers. The fixture wires a window by hand from scene objects, while module and
 * saved record come from a scope built with the auto play installer. One subscriptions fake
 * answers which passes are active, announces changes and records the offers opened. Tests set the
 * passes before Open, because the record takes its first toggle values from them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/di/ContainerBuilder.h"
#include "engine/di/TypeList.h"
#include "engine/messaging/MessageBroker.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "game/Battle/RunRecord/BattleRunData.h"
#include "game/Battle/Units/EnemyEvents.h"
#include "game/Core/App/Advertisement/AdvertisementEvents.h"
#include "game/Meta/AutoPlay/AutoPlayInstaller.h"
#include "game/Meta/AutoPlay/AutoPlayModule.h"
#include "game/Meta/AutoPlay/AutoPlayService.h"
#include "game/Meta/AutoPlay/UI/AutoPlayWindow.h"
#include "game/Progress/IdleMonetization/Subscriptions/Core/IAutoPlayProvider.h"
#include "game/Progress/IdleMonetization/Subscriptions/Core/INoAdsProvider.h"
#include "game/Progress/IdleMonetization/Subscriptions/Core/ISubscriptionBuyPopUpOpener.h"
#include "game/Progress/IdleMonetization/Subscriptions/Core/ISubscriptionsState.h"
#include "game/Progress/Levels/Loading/IdleLevelDataHolder.h"
#include "tests/game/Progress/Support/EconomyScope.h"
#include "tests/support/HeadlessWorld.h"

namespace {

using namespace game;

// Subscriptions the test turns on; records every offer opened.
struct AutoPlayWindowSubscriptions final : INoAdsProvider,
                                           IAutoPlayProvider,
                                           ISubscriptionBuyPopUpOpener,
                                           ISubscriptionsState {
    using Interfaces =
        engine::TypeList<INoAdsProvider, IAutoPlayProvider, ISubscriptionBuyPopUpOpener, ISubscriptionsState>;
    struct Offer {
        SubscriptionType type;
        std::string source;
        bool byPlayer;
    };
    bool NoAds() const override { return noAds; }
    bool Active() const override { return speedy; }
    // The source is copied into a string, since a view may not outlive the call. The task returned
    // is already complete, so an offer does not hold up the window.
    engine::Task<void> OpenSubscriptionBuyPopUp(SubscriptionType type, std::string_view source,
                                                bool byPlayer) override {
        offers.push_back({type, std::string(source), byPlayer});
        return engine::CompletedTask();
    }
    bool noAds = false;
    bool speedy = false;
    std::vector<Offer> offers;
};

struct AutoPlayWindowTests : ::testing::Test {
    testing_support::HeadlessWorld world;
    economy_test::EconomyScope scope{{std::string(AutoPlayState::TypeName)}};
    AutoPlayWindowSubscriptions subscriptions;
    engine::MessageBroker<EnemyKilledEvent> kills;
    engine::MessageBroker<AdWatchEvent> watched;
    engine::MessageBroker<AdFailEvent> failed;
    std::unique_ptr<BattleRunData> run;
    IdleLevelDataHolder holder;
    std::unique_ptr<AutoPlayService> service;
    AutoPlayWindow* window = nullptr;
    engine::SceneObject* root = nullptr;
    int closes = 0;

    AutoPlayWindowTests() {
        // Registering the fixture's own object lets the scope and the window share one set of
        // passes, which the test can switch at any time.
        scope.Extra = [this](engine::ContainerBuilder& builder) {
            builder.RegisterInstance(subscriptions).AsInterfaces();
        };
        scope.Build({&AutoPlayInstaller::InstallAutoPlay});
        run = std::make_unique<BattleRunData>(kills, watched, failed, scope.Resolve<IDefinitionsProvider>(),
                                              world.Loop());
        holder.Mode = LevelMode::Main;
    }
    AutoPlayModule& Module() { return scope.Resolve<AutoPlayModule>(); }

    // Buttons and toggles are made as children of root, so Open has to create root before it calls
    // these helpers.
    engine::Button& AddButton(const std::string& name) {
        return engine::SceneObject::Create(name, &root->GetTransform()).AddComponent<engine::Button>();
    }
    // The button sits on the toggle's own object, while the On child is the part that marks the
    // enabled state.
    SimpleToggle& AddToggle(const std::string& name) {
        engine::SceneObject& object = engine::SceneObject::Create(name, &root->GetTransform());
        auto& toggle = object.AddComponent<SimpleToggle>();
        toggle._button = &object.AddComponent<engine::Button>();
        toggle._enabled = &engine::SceneObject::Create("On", &object.GetTransform());
        return toggle;
    }
    // Builds a new service and window for the given mode. The module, record and run are kept, so
    // a second Open in one test continues with the toggles as the first one left them.
    void Open(LevelMode mode) {
        holder.Mode = mode;
        service = std::make_unique<AutoPlayService>(Module(), *run, scope.Root(), nullptr, holder);
        root = &engine::SceneObject::Create("AutoPlayWindow");
        // The root stays inactive while the fields are filled and Inject runs. Activating it at
        // the end lets the window start with its references in place.
        root->SetActive(false);
        window = &root->AddComponent<AutoPlayWindow>();
        window->_stats = &AddToggle("Stats");
        window->_skills = &AddToggle("Skills");
        window->_quickAd = &AddToggle("QuickAd");
        window->_revive = &AddToggle("Revive");
        window->_quest = &AddToggle("Quest");
        window->_hardModeWaveChoice = &AddToggle("Wave");
        window->_hardModeChallengeChoice = &AddToggle("Challenge");
        window->_enableAutoPlay = &AddButton("Start");
        window->_buyNoAds = &AddButton("BuyNoAds");
        window->_buySpeedy = &AddButton("BuySpeedy");
        window->_closeButtons = {&AddButton("Close")};
        engine::SceneObject& panel = engine::SceneObject::Create("Panel", &root->GetTransform());
        // The panel is 900 high and the hard mode container 200, the two numbers behind the
        // heights checked later.
        panel.AddRectTransform().SetSizeDelta({800, 900});
        window->_panelContainer = panel.GetRectTransform();
        engine::SceneObject& hard = engine::SceneObject::Create("Hard", &panel.GetTransform());
        hard.AddRectTransform().SetSizeDelta({800, 200});
        window->_hardModeContainer = hard.GetRectTransform();
        // The one fake is passed in four roles: the two pass providers, the offer opener and the
        // subscriptions state.
        window->Inject(Module(), *service, subscriptions, &subscriptions, subscriptions, subscriptions,
                       holder);
        // Added before the window is activated, so closes counts from its first showing.
        window->OnClose.Add([this] { ++closes; });
        root->SetActive(true);
        world.Frames(1);
    }
    float PanelHeight() const { return window->_panelContainer->GetRect().height; }
};

// Three presses give three offers. The refused toggle and start button open theirs as a
// requirement, not by the player, while the buy button's offer counts as the player's own and
// carries another source.
TEST_F(AutoPlayWindowTests, WithoutTheSpeedyPassTogglesAndTheStartButtonAskForIt) {
    Open(LevelMode::Main);
    window->_stats->_button->Press();
    EXPECT_FALSE(Module().StatUpgradeEnabled.Value());
    window->_enableAutoPlay->Press();
    EXPECT_TRUE(root->ActiveSelf()) << "the window stays open";
    EXPECT_FALSE(service->IsEnabled().Value());
    window->_buySpeedy->Press();
    ASSERT_EQ(subscriptions.offers.size(), 3u);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(subscriptions.offers[i].type, SubscriptionType::SpeedyPass);
        EXPECT_EQ(subscriptions.offers[i].source, "auto_play_require");
        EXPECT_FALSE(subscriptions.offers[i].byPlayer);
    }
    EXPECT_EQ(subscriptions.offers[2].source, "auto_play");
    EXPECT_TRUE(subscriptions.offers[2].byPlayer);
}

TEST_F(AutoPlayWindowTests, TheAdTogglesAlsoNeedNoAdsAndABoughtSubscriptionHidesItsButton) {
    // Has to come before Open: the record is made when the module is first resolved there, with
    // the defaults of the passes active at that moment.
    subscriptions.speedy = true;
    Open(LevelMode::Main);
    EXPECT_FALSE(window->_buySpeedy->GetObject().ActiveSelf());
    EXPECT_TRUE(window->_buyNoAds->GetObject().ActiveSelf());
    // The speedy pass was active when the record was made: its five toggles start on.
    ASSERT_TRUE(Module().StatUpgradeEnabled.Value());
    window->_stats->_button->Press();
    EXPECT_FALSE(Module().StatUpgradeEnabled.Value());
    // Without no ads the press changes nothing and opens an offer instead. It is the first one,
    // since the Stats press before it was covered by the speedy pass.
    window->_quickAd->_button->Press();
    EXPECT_FALSE(Module().QuickAdClaimEnabled.Value());
    ASSERT_EQ(subscriptions.offers.size(), 1u);
    EXPECT_EQ(subscriptions.offers[0].type, SubscriptionType::NoAds);
    subscriptions.noAds = true;
    // Setting the flag announces nothing, so the event is raised by hand to make the window
    // refresh its buttons. SubscriptionBought is left out, so the module does not turn on Revive
    // itself and the press below takes it from off to on.
    subscriptions.StateChanged.Invoke();
    EXPECT_FALSE(window->_buyNoAds->GetObject().ActiveSelf());
    window->_revive->_button->Press();
    EXPECT_TRUE(Module().ReviveEnabled.Value());
    // An ended subscription shows its button again.
    subscriptions.speedy = false;
    subscriptions.StateChanged.Invoke();
    EXPECT_TRUE(window->_buySpeedy->GetObject().ActiveSelf());
}

TEST_F(AutoPlayWindowTests, OnlyTheStartButtonLeavesWithAutoPlayOnAndAnyOtherCloseStopsIt) {
    subscriptions.speedy = true;
    Open(LevelMode::Main);
    // The pass has switched Skills on, so this press turns it off. The other toggles of the pass
    // stay on, and the start button still has something to start.
    window->_skills->_button->Press();
    window->_enableAutoPlay->Press();
    EXPECT_TRUE(service->IsEnabled().Value());
    EXPECT_FALSE(root->ActiveSelf());
    EXPECT_EQ(closes, 1);
    // Shows the same window again while auto play runs, so that the close button has an activation
    // to end.
    root->SetActive(true);
    window->_closeButtons[0]->Press();
    EXPECT_FALSE(service->IsEnabled().Value());
    EXPECT_FALSE(run->AutoPlayEnabled);
    EXPECT_EQ(closes, 2);
}

// In the main mode the panel keeps its 900 and the hard mode container is hidden; in hard mode it
// grows by the container's 200 to 1100.
TEST_F(AutoPlayWindowTests, TheHardModeTogglesShowAndGrowThePanelOnlyInHardMode) {
    subscriptions.speedy = true;
    Open(LevelMode::Main);
    EXPECT_FLOAT_EQ(PanelHeight(), 900);
    EXPECT_FALSE(window->_hardModeContainer->GetObject().ActiveSelf());
    ASSERT_TRUE(Module().HardModeWaveChoiceEnabled.Value());
    window->_hardModeWaveChoice->_button->Press();
    EXPECT_TRUE(Module().HardModeWaveChoiceEnabled.Value()) << "unbound outside hard mode";
    // The first window is destroyed and a frame is run before Open replaces root and window with
    // new ones.
    engine::Destroy(*root);
    world.Frames(1);
    Open(LevelMode::Hard);
    EXPECT_FLOAT_EQ(PanelHeight(), 1100);
    EXPECT_TRUE(window->_hardModeContainer->GetObject().ActiveSelf());
    // The same press that did nothing in the main mode now flips the value, which was still on
    // from the shared record.
    window->_hardModeWaveChoice->_button->Press();
    EXPECT_FALSE(Module().HardModeWaveChoiceEnabled.Value());
}

}  // namespace
