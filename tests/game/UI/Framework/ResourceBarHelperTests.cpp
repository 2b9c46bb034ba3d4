/*
 * Checks which resource bars the top of the meta screen shows as tabs change and as bars are
 * hidden and brought back, and how a resource flight ends when nothing arrives. The bar tests
 * build a screen template with five tabs and four bars, show it, and start the helper on it; from
 * then on SelectTab and ShowOrHideResourcesTopBars drive the bars. The flight test stands apart,
 * with its own world and object pool.
 */
#include "game/UI/Framework/ResourceBarHelper.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/messaging/MessagingRegistration.h"
#include "engine/vfx/ParticleAttractor.h"
#include "engine/vfx/ParticleSystem.h"
#include "game/Data/GameResources/ResourceDefinitions.h"
#include "game/Progress/GameResources/Events/GameResourceEvents.h"
#include "game/UI/Framework/Idle/Meta/MetaScreen.h"
#include "game/UI/Framework/Idle/TopBar/RestoreResourceInShop.h"
#include "game/UI/Framework/Inventory/SingleGameResourceView.h"
#include "game/UI/Framework/ResourceFlyObject.h"
#include "game/Utils/Pool/ObjectPool.h"
#include "tests/game/UI/Framework/Support/UiWorld.h"
#include "tests/game/Utils/Support/PoolScope.h"

class ResourceBarHelperTests : public ::testing::Test {
protected:
    ResourceBarHelperTests()
        : ui({}, [](engine::ContainerBuilder& builder) {
              engine::RegisterMessageBrokers<game::GameResourceCountChanged>(builder, {});
          }) {
        // Shown reports bars by resource id, so the prism needs the name that the expectations
        // compare with.
        prism.SetAssetName("Prism_Res");
        ui.AddTemplate("MetaScreen", [](engine::SceneObject& root) {
            game::MetaScreen& metaScreen = root.AddComponent<game::MetaScreen>();
            for (game::MetaScreenTabType type :
                 {game::MetaScreenTabType::Shop, game::MetaScreenTabType::Inventory,
                  game::MetaScreenTabType::Main, game::MetaScreenTabType::Modes,
                  game::MetaScreenTabType::Gym}) {
                const std::string name(engine::EnumName(type));
                game::MetaScreenTab& tab = metaScreen._tabs.emplace_back();
                tab._type = type;
                tab._button =
                    &ui_test_support::UiWorld::Child(root, "Tab" + name).AddComponent<engine::Button>();
                tab._controlledHolder = &ui_test_support::UiWorld::Child(root, "Page" + name);
            }
            // The tabs were added in the order of the loop above, counted from zero, so index 2
            // opens the screen on Main.
            metaScreen._defaultTabIndex = 2;
            // The order of these names matters: resources are matched to the bars by position, and
            // Bar takes the same index. Index 2 is the prism bar.
            for (const char* name : {"CoinsBar", "CrystalsBar", "PrismBar", "SkipBar"}) {
                engine::SceneObject& bar = ui_test_support::UiWorld::Child(root, name);
                bar.AddComponent<game::SingleGameResourceView>();
                bar.AddComponent<game::RestoreResourceInShop>();
            }
        });
        screen = &ui.Manager().Show<game::MetaScreen>();
        // The counters' resources come from the definitions in the game; here they are set directly.
        const std::vector<game::SingleGameResourceView*> views =
            screen->GetComponentsInChildren<game::SingleGameResourceView>(true);
        // Must follow the order in which the bars were created, or a bar would report another
        // resource's id.
        const std::vector<const game::GameResourceBase*> resources = {&coins, &crystals, &prism, &skip};
        for (std::size_t i = 0; i < views.size() && i < resources.size(); ++i) views[i]->res = resources[i];
        // Started only after the screen is shown and its bars have their resources, since the
        // helper works on these bars.
        helper.Start();
    }

    // The shown bars, in the screen's order.
    std::vector<std::string> Shown() const {
        std::vector<std::string> names;
        for (const engine::Ref<game::RestoreResourceInShop>& bar : helper.TopBars()) {
            // An entry whose bar no longer exists is skipped, as is a hidden one, so the list
            // holds ids of visible bars only.
            if (bar && bar->GetObject().ActiveSelf()) names.push_back(bar->Resource()->Id());
        }
        return names;
    }
    game::RestoreResourceInShop& Bar(std::size_t index) { return *helper.TopBars()[index].Get(); }

    game::CoinsResource coins;
    game::CrystalsResource crystals;
    game::PrismResource prism;
    game::TicketSkipResource skip;
    ui_test_support::UiWorld ui;
    // Built from ui's manager and templates, so it has to be declared below ui.
    game::ResourceBarHelper helper{nullptr, nullptr, ui.Manager(), ui.Templates()};
    game::MetaScreen* screen = nullptr;
};

TEST_F(ResourceBarHelperTests, TheBarsFollowTheTabsAndRememberTheirLastState) {
    using Names = std::vector<std::string>;
    ASSERT_EQ(helper.TopBars().size(), 4u);
    // No tab has been selected by the test yet; this is the set for the default Main tab, which
    // leaves the prism out.
    EXPECT_EQ(Shown(), (Names{"Coins_Res", "Crystals_Res", "TicketSkip_Res"}));
    screen->SelectTab(game::MetaScreenTabType::Inventory);
    EXPECT_EQ(Shown(), (Names{"Coins_Res", "Crystals_Res", "Prism_Res"}));
    // The remembered state is the one before the switch, not the current one: the bar is visible
    // now, yet its last state is false.
    EXPECT_FALSE(Bar(2).LastActiveState()) << "the prism bar was hidden before the inventory tab";
    screen->SelectTab(game::MetaScreenTabType::Gym);
    EXPECT_EQ(Shown(), Names{});
}

TEST_F(ResourceBarHelperTests, ShowingBringsBackWhatTheLastHideFoundAndNothingWithoutAHide) {
    using Names = std::vector<std::string>;
    screen->SelectTab(game::MetaScreenTabType::Inventory);
    helper.ShowOrHideResourcesTopBars(false);
    EXPECT_EQ(Shown(), Names{});
    // By now every bar is hidden. If this call saved the state again, it would overwrite the saved
    // set with nothing and the next show would bring back no bar.
    helper.ShowOrHideResourcesTopBars(false);
    helper.ShowOrHideResourcesTopBars(true);
    EXPECT_EQ(Shown(), (Names{"Coins_Res", "Crystals_Res", "Prism_Res"})) << "a second hide keeps the first";

    // The show above used up the saved state. Hiding the coins bar directly, not through the
    // helper, leaves nothing to restore, so the next show must not bring it back.
    Bar(0).SetActive(false);
    helper.ShowOrHideResourcesTopBars(true);
    EXPECT_EQ(Shown(), (Names{"Crystals_Res", "Prism_Res"})) << "no pending hide: nothing changes";
}

TEST(ResourceFlyObjectTests, AFlightWhoseParticlesNeverArriveEndsOnceAfterItsRealTimeLimit) {
    testing_support::HeadlessWorld world;
    game::test::TemplateProvider templates;
    engine::SceneObject& flyTemplate = templates.Add("Coins_Fly");
    auto& system = flyTemplate.AddComponent<engine::ParticleSystem>();
    system.Main().startLifetime = engine::MinMaxCurve(2.0f);
    // With no emission over time the system gives out no particles, so only the time limit can end
    // the flight.
    system.Emission().rateOverTime = 0;
    flyTemplate.AddComponent<game::ResourceFlyObject>();
    templates.Add("Coins_Attractor").AddComponent<engine::ParticleAttractor>();
    auto scope = game::test::BuildPoolScope(templates);
    game::ObjectPool& pool = scope->Resolve<game::ObjectPool>();
    game::ResourceFlyObject& effect = pool.Get<game::ResourceFlyObject>("Coins_Fly");
    engine::ParticleAttractor& attractor = pool.Get<engine::ParticleAttractor>("Coins_Attractor");
    int finished = 0;
    engine::ListenerSubscription subscription = effect.OnFinished().AddListener([&finished] { ++finished; });

    effect.StartFlyTowards(attractor);
    EXPECT_DOUBLE_EQ(effect.FlightLimit(), 3.0) << "the longest lifetime plus a second";
    // The limit is 2 + 1 = 3 seconds. At 2.5 the flight is still running; one more second makes
    // 3.5 and ends it.
    world.Seconds(2.5);
    EXPECT_EQ(finished, 0);
    EXPECT_FALSE(effect.Stopped());
    world.Seconds(1.0);
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(effect.Stopped());
    // Ending the flight returns both the effect and its attractor to the pool.
    EXPECT_EQ(pool.PooledComponentCount("Coins_Fly"), 1u);
    EXPECT_EQ(pool.PooledComponentCount("Coins_Attractor"), 1u);
    // A late Stop on a finished flight must not fire the event a second time.
    effect.Stop();
    world.Seconds(5);
    EXPECT_EQ(finished, 1) << "a flight stops once";
    scope->Dispose();
}
