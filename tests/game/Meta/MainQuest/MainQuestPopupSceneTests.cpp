/*
 * Puts the shipped quest panel under the game's root and plays it through whole claims: kills are
 * published as events, the row follows the module's progress, and a completed quest makes the
 * panel pulse before it publishes the ready message. A claim, by button or by the auto-play
 * controller, pays at once and then slides the panel to the next quest. The waits therefore
 * matter: text and coins change with the call, while the message and the new row need time to
 * pass. The fixture records the ready messages in `ready` from before the panel exists.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/CancellationToken.h"
#include "engine/core/Time.h"
#include "engine/di_scene/SceneInjection.h"
#include "engine/messaging/IPublisher.h"
#include "engine/messaging/ISubscriber.h"
#include "engine/scene/AssetRegistry.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "game/Battle/Units/EnemyEvents.h"
#include "game/Core/App/Analytics/IAnalyticsProvider.h"
#include "game/Meta/AutoPlay/AutoClaimQuestController.h"
#include "game/Meta/AutoPlay/Data/AutoPlayConfig.h"
#include "game/Meta/MainQuest/MainQuestEvents.h"
#include "game/Meta/MainQuest/MainQuestModule.h"
#include "game/Meta/MainQuest/UI/MainQuestPopup.h"
#include "game/Meta/Tasks/QuestData.h"
#include "game/Progress/GameResources/GameResourcesModule.h"
#include "game/Progress/Levels/Events/LevelEvents.h"
#include "game/Progress/Levels/Pause/PauseManager.h"
#include "tests/game/Contexts/Support/MetaRootContext.h"

namespace {

using namespace game;

// The shipped main quest panel under the game's root with the shipped chain: its first quest asks for
// five kills and pays 100 coins, the second asks for 25.
class MainQuestPopupSceneTests : public ::testing::Test {
protected:
    MainQuestPopupSceneTests() {
        engine::Container& root = context.Root();
        // Subscribed before the panel is created, so a message sent during its first frame would
        // be recorded too.
        readySubscription = std::make_unique<engine::Subscription>(
            root.Resolve<engine::ISubscriber<MainQuestReadyToClaimEvent>>().Subscribe(
                [this](const MainQuestReadyToClaimEvent& m) { ready.push_back(m.IsCompletionAnimated); }));
        engine::SceneObject& shipped = context.World().Engine().Assets().LoadTemplate("MainQuestPopup");
        // The tests work on a copy created through the root container, which leaves the loaded
        // template unchanged.
        engine::SceneObject& copy = engine::Instantiate(root, shipped);
        engine::DontDestroyOnLoad(copy);
        popup = copy.GetComponent<MainQuestPopup>();
        // One frame lets the panel start up and fill its row before a test reads it.
        context.World().Frames(1);
    }
    ~MainQuestPopupSceneTests() override {
        // The callback captures this fixture, so it goes before the panel is torn down, and the
        // panel goes while the context it was created from still exists.
        readySubscription.reset();
        if (popup) engine::DestroyImmediate(popup->GetObject());
        // The time scale is global; one test sets it to 0, which would otherwise carry over into
        // the next.
        engine::Time::SetTimeScale(1);
    }
    void Kill(int count) {
        auto& kills = context.Root().Resolve<engine::IPublisher<EnemyKilledEvent>>();
        // The event carries no unit and no revive, which is enough for a task that names no enemy
        // kind.
        for (int i = 0; i < count; ++i) kills.Publish(EnemyKilledEvent{nullptr, false});
    }
    TaskElementView& Row() { return *popup->_task; }
    std::string Progress() { return Row().progressText->GetText(); }
    bool ClaimShown() { return Row().claimButton->GetObject().ActiveInHierarchy(); }
    std::int64_t Coins() { return context.Root().Resolve<GameResourcesModule>().Count("Coins_Res"); }
    float PanelX() {
        // The cast is to a reference, so a panel without a rect transform throws std::bad_cast
        // instead of giving a null pointer.
        return dynamic_cast<engine::RectTransform&>(popup->GetTransform()).AnchoredPosition().x;
    }
    MainQuestModule& Module() { return context.Root().Resolve<MainQuestModule>(); }

    root_test_support::MetaRootContext context;
    MainQuestPopup* popup = nullptr;
    std::vector<bool> ready;
    std::unique_ptr<engine::Subscription> readySubscription;
};

TEST_F(MainQuestPopupSceneTests, ThePanelShowsTheCurrentQuestsRowAndFollowsItsProgress) {
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->_task.IsAlive());
    EXPECT_TRUE(Row().GetObject().ActiveInHierarchy());
    EXPECT_EQ(Row().title->GetText(), "Defeat 5 enemies");
    EXPECT_EQ(Progress(), "0/5");
    EXPECT_EQ(Row().pointsText->GetText(), "100");
    EXPECT_FLOAT_EQ(Row().progressImg->FillAmount(), 0.0f);
    EXPECT_FALSE(ClaimShown());
    Kill(2);
    EXPECT_EQ(Progress(), "2/5");
    // Two of five kills fill 0.4 of the bar.
    EXPECT_FLOAT_EQ(Row().progressImg->FillAmount(), 0.4f);
    EXPECT_FALSE(ClaimShown());
    // The streamed part runs only when the check fails, so front() is not called on an empty list.
    EXPECT_TRUE(context.ErrorLines().empty()) << context.ErrorLines().front();
}

TEST_F(MainQuestPopupSceneTests, AQuestCompletedUnderThePanelPulsesThenSaysItIsReady) {
    Kill(5);
    // Read without a frame in between: the row follows the kill event directly, and only the
    // message waits for the pulse.
    EXPECT_EQ(Progress(), "5/5");
    EXPECT_TRUE(ClaimShown());
    EXPECT_TRUE(ready.empty()) << "the pulse runs first";
    // The pulse runs on unscaled time: a paused battle still shows it.
    engine::Time::SetTimeScale(0);
    context.World().Seconds(1.2);
    // One message, carrying false for its animation flag.
    EXPECT_EQ(ready, std::vector<bool>{false});
    EXPECT_FLOAT_EQ(popup->GetTransform().LocalScale().x, 1.0f);
    // More kills while it stays claimable do not pulse again.
    Kill(1);
    // The same span was long enough for the first pulse and its message, so a second one would
    // show up as another entry.
    context.World().Seconds(1.2);
    EXPECT_EQ(ready, std::vector<bool>{false});
}

TEST_F(MainQuestPopupSceneTests, TheClaimButtonGrantsTheRewardAndSlidesToTheNextQuest) {
    const std::int64_t before = Coins();
    Kill(5);
    context.World().Seconds(1.2);
    ASSERT_TRUE(ClaimShown());
    // Runs the button's handlers directly. Coins and current quest have changed when the call
    // returns, although the panel still has to slide.
    Row().claimButton->OnClick().Invoke();
    EXPECT_EQ(Coins(), before + 100);
    EXPECT_EQ(Module().CurrentMainQuest()->Id, "MainQuest_2");
    // The panel slides away first and shows the next quest on its way back.
    context.World().Seconds(0.1);
    // 230 is the resting position. After 0.1 seconds the panel is to the left of it, and 0.8
    // seconds later it is back.
    EXPECT_LT(PanelX(), 230.0f);
    context.World().Seconds(0.8);
    EXPECT_FLOAT_EQ(PanelX(), 230.0f);
    EXPECT_EQ(Row().title->GetText(), "Defeat 25 enemies");
    // Every quest counted from the start.
    EXPECT_EQ(Progress(), "5/25");
    EXPECT_FALSE(ClaimShown());
    // The second quest is not claimable: no second message.
    EXPECT_EQ(ready, std::vector<bool>{false});
}

TEST_F(MainQuestPopupSceneTests, ASecondTapWhileThePanelSlidesClaimsNotTheNextQuest) {
    // Enough kills for the first quest and the next one, which counts from the start too.
    Kill(25);
    context.World().Seconds(1.2);
    ASSERT_TRUE(ClaimShown());
    Row().claimButton->OnClick().Invoke();
    ASSERT_EQ(Module().CurrentMainQuest()->Id, "MainQuest_2");
    // The 25 kills also completed the next quest, so a second claim that got through would change
    // both the current quest and this balance.
    const std::int64_t afterFirst = Coins();
    // The claimed quest's row still slides away when it is tapped again.
    context.World().Seconds(0.1);
    Row().claimButton->OnClick().Invoke();
    EXPECT_EQ(Module().CurrentMainQuest()->Id, "MainQuest_2");
    EXPECT_EQ(Coins(), afterFirst);
}

TEST_F(MainQuestPopupSceneTests, TheRowsBadgesFollowItsStateAndAnAdLockedRowsBadgeGoesOnceSeen) {
    // The first four fields set up the row, with progress out of 3; the last three are the parts
    // expected to be active.
    struct Case {
        std::int64_t current;
        bool claimed;
        bool lockedByAd;
        bool seen;
        bool poi;
        bool claimButton;
        bool completedPoi;
    };
    const std::vector<Case> cases = {
        {1, false, false, false, false, false, false},  // unfinished
        {3, false, false, true, true, true, false},     // ready, not locked: always marked
        {3, false, true, false, true, true, false},     // ready, locked by an ad, not seen yet
        {3, false, true, true, false, true, false},     // ready, locked by an ad, seen
        {3, true, false, true, false, false, true},     // claimed
    };
    TaskElementView& row = Row();
    for (const Case& c : cases) {
        int seenCalls = 0;
        // The row is fed by hand, apart from the module: a null text source, a reward of 7 and an
        // action that counts how often the row reports itself seen.
        auto data =
            std::make_shared<QuestData>("Row", nullptr, 7, IProgressableData::ProgressPair{c.current, 3},
                                        c.claimed, c.lockedByAd, c.seen, [&seenCalls] { ++seenCalls; });
        int claims = 0;
        data->OnClaim().Add([&claims] { ++claims; });
        row.Setup(data);
        SCOPED_TRACE(::testing::Message() << c.current << "/3 claimed " << c.claimed << " ad " << c.lockedByAd
                                          << " seen " << c.seen);
        // The mark needs a completed, unclaimed quest, and an ad lock removes it once seen: at
        // 3/3, seen and not locked it shows, seen and locked it does not.
        EXPECT_EQ(row.poi->ActiveSelf(), c.poi);
        EXPECT_EQ(row.claimButton->GetObject().ActiveSelf(), c.claimButton);
        EXPECT_EQ(row.completedPoi->ActiveSelf(), c.completedPoi);
        // The grey button depends on the claim alone, so at 3/3 it stays active along with the
        // claim button.
        EXPECT_EQ(row.greyButton->ActiveSelf(), !c.claimed);
        EXPECT_EQ(seenCalls, 1) << "a set-up runs the row's seen action";
        // One handler however often the row was set up.
        row.claimButton->OnClick().Invoke();
        EXPECT_EQ(claims, 1);
    }
}

TEST_F(MainQuestPopupSceneTests, EveryBattleHudCarriesThePanel) {
    for (const char* name : {"HudScreen", "HudScreen_Hard", "HudScreen_WorldBoss"}) {
        SCOPED_TRACE(name);
        // The templates are inspected as loaded, without creating a copy, so this checks the
        // references stored in them.
        engine::SceneObject& hud = context.World().Engine().Assets().LoadTemplate(name);
        MainQuestPopup* panel = hud.GetComponentInChildren<MainQuestPopup>(true);
        ASSERT_NE(panel, nullptr);
        EXPECT_TRUE(panel->_task.IsAlive());
        EXPECT_TRUE(panel->_task->claimButton.IsAlive());
    }
}

TEST_F(MainQuestPopupSceneTests, AutoPlayClaimsTheQuestThePanelReportsReady) {
    engine::Container& root = context.Root();
    // The controller is put together by hand with its own pause manager and a default config, but
    // shares the root's module and message channel with the panel.
    PauseManager pause(root.Resolve<engine::IPublisher<GameOnPauseEvent>>(),
                       root.Resolve<IAnalyticsProvider>(), context.World().Loop());
    AutoPlayConfig config;
    AutoClaimQuestController controller;
    controller.Inject(&Module(), config, pause,
                      root.Resolve<engine::ISubscriber<MainQuestReadyToClaimEvent>>());
    engine::CancellationTokenSource activation;
    // Enabled before the kills, so the controller is listening when the panel sends its message.
    controller.Enable(activation.Token());
    context.World().Frames(2);
    const std::int64_t before = Coins();
    Kill(5);
    // The kills complete the quest but do not claim it: the controller acts on the ready message,
    // which comes after the pulse.
    EXPECT_EQ(Coins(), before) << "claimed once the pulse ends";
    context.World().Seconds(1.2);
    EXPECT_EQ(Coins(), before + 100);
    // Its claim slides the panel on to the next quest as a tap does.
    context.World().Seconds(0.8);
    EXPECT_EQ(Row().title->GetText(), "Defeat 25 enemies");
    // Ends the activation while the config, the pause manager and the controller are still alive.
    activation.Cancel();
}

}  // namespace
