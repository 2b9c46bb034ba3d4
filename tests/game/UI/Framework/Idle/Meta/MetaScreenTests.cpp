/*
 * Exercises a tab screen that shows the page of the selected tab, reports openings to analytics,
 * notifies listeners and obeys navigation messages. Make builds the screen inactive, and
 * activating it runs the checks on its tabs and selects the default one, so pages and fields are
 * added between those two steps. After that a button press or a handled message leads to a tab
 * change, which is read from the current tab, the recorded events and the listener calls. Refused
 * templates and messages for absent tabs are observed through a log subscription.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/UI/Framework/Idle/Meta/ForceOpenTabs.h"
#include "game/UI/Framework/Idle/Meta/IMetaScreenTabContent.h"
#include "game/UI/Framework/Idle/Meta/MetaScreen.h"
#include "tests/game/Core/App/Meta/Support/MetaFakes.h"
#include "tests/support/HeadlessWorld.h"

using game::MetaScreenTabType;

namespace {

// The order matters: Main sits at index 2, the default index of Make, and the event test presses
// the buttons in this sequence.
const std::vector<MetaScreenTabType> kNavigation = {MetaScreenTabType::Shop, MetaScreenTabType::Inventory,
                                                    MetaScreenTabType::Main, MetaScreenTabType::Modes,
                                                    MetaScreenTabType::Gym};

// A tab page that records the sections it was opened on.
class RecordingPage : public engine::Component, public game::IMetaScreenTabContent {
public:
    // The pointer form of dynamic_cast gives null for another kind of message, so messages without
    // a shop section are ignored here.
    void Open(const game::IForceOpenTab& parameters) override {
        if (const auto* shop = dynamic_cast<const game::ForceOpenShopTab*>(&parameters))
            sections.push_back(shop->Section);
    }
    std::vector<game::ShopSection> sections;
};

}  // namespace

class MetaScreenTests : public ::testing::Test {
protected:
    // A screen with one tab per kind, its buttons and pages, woken with the third tab (Main) selected.
    game::MetaScreen& Make(const std::vector<MetaScreenTabType>& kinds, int defaultIndex = 2) {
        engine::SceneObject& object = engine::SceneObject::Create("MetaScreen");
        // The screen is still inactive when it is returned. The caller activates it after adding
        // whatever the test needs, because waking already checks the tabs and selects one.
        object.SetActive(false);
        game::MetaScreen& screen = object.AddComponent<game::MetaScreen>();
        for (std::size_t i = 0; i < kinds.size(); ++i) {
            game::MetaScreenTab& tab = screen._tabs.emplace_back();
            // The kind's name labels both objects, so a Shop tab gets TabShop as its button and
            // PageShop as its page.
            const std::string name(engine::EnumName(kinds[i]));
            tab._type = kinds[i];
            tab._button = &engine::SceneObject::Create("Tab" + name, &object.GetTransform())
                               .AddComponent<engine::Button>();
            tab._controlledHolder = &engine::SceneObject::Create("Page" + name, &object.GetTransform());
        }
        screen._defaultTabIndex = defaultIndex;
        screen.Inject(&analytics);
        return screen;
    }
    // The kind must be among those the screen was made with, since the tab is used without a null
    // check.
    engine::Button& ButtonOf(game::MetaScreen& screen, MetaScreenTabType type) {
        return *screen.GetTab(type)->_button.Get();
    }
    // Names come in the order they were reported, so comparing whole lists also catches extra and
    // misplaced events.
    std::vector<std::string> EventNames() const {
        std::vector<std::string> names;
        for (const auto& event : analytics.Events) names.push_back(event.name);
        return names;
    }

    testing_support::HeadlessWorld world;
    meta_test_support::FakeAnalyticsProvider analytics;
};

TEST_F(MetaScreenTests, WakingSelectsTheDefaultTabAndReportsItToFirebaseOnly) {
    game::MetaScreen& screen = Make(kNavigation);
    screen.GetObject().SetActive(true);
    EXPECT_EQ(screen.CurrentTab(), MetaScreenTabType::Main);
    EXPECT_EQ(screen.CurrentTabIndex(), 2);
    // Comparing the whole list shows that waking reports one event and not one per tab. It is
    // asserted because the next line reads the first element.
    ASSERT_EQ(EventNames(), std::vector<std::string>{"open_home"});
    EXPECT_EQ(analytics.Events[0].networks, game::AnalyticsNetworkType::Firebase);
    EXPECT_TRUE(screen.GetTab(MetaScreenTabType::Main)->Holder()->ActiveSelf());
    EXPECT_FALSE(screen.GetTab(MetaScreenTabType::Shop)->Holder()->ActiveSelf());
}

TEST_F(MetaScreenTests, EachTabReportsItsOwnEventAndTheGymItsPage) {
    game::MetaScreen& screen = Make(kNavigation);
    screen.GetObject().SetActive(true);
    for (MetaScreenTabType type : kNavigation) ButtonOf(screen, type).Press();
    // Five presses give six events because the first open_home comes from waking. Main is pressed
    // after Inventory, so it is a real change by then and reports a second time.
    EXPECT_EQ(EventNames(), (std::vector<std::string>{"open_home", "open_store", "open_workshop", "open_home",
                                                      "open_challenges", "open_fitness"}));
    EXPECT_EQ(analytics.Events.back().parameters.at("page_name"), "fitness_overview");
    // Event 1 is open_store, which carries no page name, unlike the gym's.
    EXPECT_TRUE(analytics.Events[1].parameters.empty());
}

TEST_F(MetaScreenTests, ReselectingTheSelectedTabChangesNothing) {
    game::MetaScreen& screen = Make(kNavigation);
    screen.GetObject().SetActive(true);
    int calls = 0;
    screen.SubscribeTo(this, [&](MetaScreenTabType) { ++calls; });
    // Waking has already selected Main, so the single recorded event is the one from waking and
    // the new listener hears nothing.
    ButtonOf(screen, MetaScreenTabType::Main).Press();
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(analytics.Events.size(), 1u);
}

TEST_F(MetaScreenTests, ListenersAreCalledOncePerChangeAndMayUnsubscribeWhileCalled) {
    game::MetaScreen& screen = Make(kNavigation);
    screen.GetObject().SetActive(true);
    std::vector<std::string> calls;
    int other = 0;
    // The address passed first identifies the owner of the subscription; later subscribing and
    // unsubscribing go by it.
    screen.SubscribeTo(&calls, [&](MetaScreenTabType type) { calls.emplace_back(engine::EnumName(type)); });
    // Subscribed twice by one owner: called once.
    screen.SubscribeTo(&calls, [&](MetaScreenTabType type) { calls.emplace_back(engine::EnumName(type)); });
    // This listener removes itself during its own call, so the list of listeners changes while it
    // is being gone through. It hears Shop but not Gym, which leaves its count at 1.
    screen.SubscribeTo(&other, [&](MetaScreenTabType) {
        ++other;
        screen.UnsubscribeFrom(&other);
    });
    ButtonOf(screen, MetaScreenTabType::Shop).Press();
    ButtonOf(screen, MetaScreenTabType::Gym).Press();
    EXPECT_EQ(calls, (std::vector<std::string>{"Shop", "Gym"}));
    EXPECT_EQ(other, 1);
}

TEST_F(MetaScreenTests, TabScriptsAreFoundOnTheHolderOfTheirKind) {
    game::MetaScreen& screen = Make(kNavigation);
    // Only the Main page gets this component, so the same lookup on Shop must give null and not a
    // component from another page.
    screen.GetTab(MetaScreenTabType::Main)->Holder()->AddComponent<engine::Text>();
    screen.GetObject().SetActive(true);
    EXPECT_NE(screen.TryGetTabScript<engine::Text>(MetaScreenTabType::Main), nullptr);
    EXPECT_EQ(screen.TryGetTabScript<engine::Text>(MetaScreenTabType::Shop), nullptr);
    // The screen has no Events tab. The lookup then gives null and the selection false, and
    // neither throws.
    EXPECT_EQ(screen.TryGetTabScript<engine::Text>(MetaScreenTabType::Events), nullptr);
    EXPECT_FALSE(screen.SelectTab(MetaScreenTabType::Events));
}

TEST_F(MetaScreenTests, ATemplateWithoutFiveDistinctPagesIsRefusedNamingTheField) {
    struct Case {
        std::vector<MetaScreenTabType> kinds;
        int defaultIndex;
        std::string message;
    };
    // Each row breaks one rule: a tab without a kind, a kind that navigation does not accept, a
    // repeated kind, and a default index past the end, here 3 with a single tab. The number in
    // brackets is the position of the offending tab, counted from 0.
    const std::vector<Case> cases = {
        {{MetaScreenTabType::Shop, MetaScreenTabType::None}, 0, "_tabs[1]._type is None"},
        {{MetaScreenTabType::Events, MetaScreenTabType::Main}, 1, "_tabs[0]._type is Events"},
        {{MetaScreenTabType::Main, MetaScreenTabType::Shop, MetaScreenTabType::Main},
         0,
         "two tabs of type Main"},
        {{MetaScreenTabType::Main}, 3, "_defaultTabIndex 3"},
    };
    std::vector<std::string> exceptions;
    const engine::Log::SubscriptionId id =
        engine::Log::Subscribe([&](std::string_view message, std::string_view, engine::LogType type) {
            if (type == engine::LogType::Exception) exceptions.emplace_back(message);
        });
    for (const Case& c : cases) {
        // Emptied for each row so that the count of one belongs to this screen alone.
        exceptions.clear();
        game::MetaScreen& screen = Make(c.kinds, c.defaultIndex);
        // The engine reports a throwing Awake as an exception of the object.
        screen.GetObject().SetActive(true);
        ASSERT_EQ(exceptions.size(), 1u) << "accepted " << c.message;
        EXPECT_NE(exceptions[0].find(c.message), std::string::npos) << exceptions[0];
        EXPECT_NE(exceptions[0].find("MetaScreen template"), std::string::npos) << exceptions[0];
        // The refusal comes before a tab is selected, so the current tab keeps its None value.
        EXPECT_EQ(screen.CurrentTab(), MetaScreenTabType::None);
    }
    engine::Log::Unsubscribe(id);
    // Checked once after the loop: none of the refused screens reported an opening.
    EXPECT_TRUE(analytics.Events.empty());
}

TEST_F(MetaScreenTests, ANavigationMessageOpensItsTabWithTheNavigationShownAndHandsItToThePage) {
    game::MetaScreen& screen = Make(kNavigation);
    engine::SceneObject& navigation = engine::SceneObject::Create("Navigation", &screen.GetTransform());
    // Hidden at the start, so that finding it active later shows the message turned it on.
    navigation.SetActive(false);
    screen._navigation = &navigation;
    // The message goes to the page component on the holder of the matching tab, so the recorder is
    // attached to the Shop page.
    RecordingPage& shop = screen.GetTab(MetaScreenTabType::Shop)->Holder()->AddComponent<RecordingPage>();
    screen.GetObject().SetActive(true);
    int calls = 0;
    // Subscribed after waking, so the selection of the default tab is not counted.
    screen.SubscribeTo(this, [&](MetaScreenTabType) { ++calls; });

    screen.Handle(game::ForceOpenShopTab(game::ShopSection::Coins));
    EXPECT_TRUE(navigation.ActiveSelf());
    EXPECT_EQ(screen.CurrentTab(), MetaScreenTabType::Shop);
    // Again on the selected tab: the page still receives the section, the tab does not change again.
    screen.Handle(game::ForceOpenShopTab(game::ShopSection::Boxes));
    EXPECT_EQ(shop.sections,
              (std::vector<game::ShopSection>{game::ShopSection::Coins, game::ShopSection::Boxes}));
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(EventNames(), (std::vector<std::string>{"open_home", "open_store"}));
}

TEST_F(MetaScreenTests, ANavigationMessageForAMissingTabIsLoggedAndChangesNothing) {
    // Has no Gym tab, which the message below asks for; Main is the default at index 1.
    game::MetaScreen& screen = Make({MetaScreenTabType::Shop, MetaScreenTabType::Main}, 1);
    screen.GetObject().SetActive(true);
    std::vector<std::string> errors;
    const engine::Log::SubscriptionId id =
        engine::Log::Subscribe([&](std::string_view message, std::string_view, engine::LogType type) {
            if (type == engine::LogType::Error) errors.emplace_back(message);
        });
    screen.Handle(game::ForceOpenGymFeature(game::GymFeatureType::Artifacts, true));
    // The callback writes to a local list, so it is removed as soon as the message has been
    // handled.
    engine::Log::Unsubscribe(id);
    EXPECT_EQ(errors, std::vector<std::string>{"No tab with type Gym found"});
    EXPECT_EQ(screen.CurrentTab(), MetaScreenTabType::Main);
}

TEST(ForceOpenGymFeatureTests, OnlyTheFeaturesWithAShopOpenOnIt) {
    using game::GymFeatureType;
    // The second value tells whether the feature has a shop to open. The result needs both that
    // and the caller's request, so asking for the shop of Global still gives false, and Artifacts
    // without the request does too.
    const std::vector<std::pair<GymFeatureType, bool>> cases = {
        {GymFeatureType::Global, false},          {GymFeatureType::GoldenUpgrade, false},
        {GymFeatureType::TreeProgression, false}, {GymFeatureType::Artifacts, true},
        {GymFeatureType::CombatMastery, true},
    };
    for (const auto& [feature, withShop] : cases) {
        EXPECT_EQ(game::ForceOpenGymFeature(feature, true).OpenShop, withShop) << engine::EnumName(feature);
        EXPECT_FALSE(game::ForceOpenGymFeature(feature, false).OpenShop) << engine::EnumName(feature);
        EXPECT_EQ(game::ForceOpenGymFeature(feature, true).TabType(), MetaScreenTabType::Gym);
    }
}
