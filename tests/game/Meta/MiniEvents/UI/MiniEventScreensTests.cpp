/*
 * Plays the mini event's icon, window and end window in the real hub, partly by scripted taps and
 * partly by calls on the window objects. Most tests open the hub, start a wave that unlocks the
 * first event, close the pop-ups in the way, and open the event window through its icon. The
 * results are read back from the module, the resource count and the widgets. The end window test
 * differs: it plants a saved record before the game starts, and the hub then shows the window by
 * itself.
 */
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/messaging/ISubscriber.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneSystem.h"
#include "game/Contexts/IdleMetaContext.h"
#include "game/Core/App/UI/UiWindowsManager.h"
#include "game/Data/LevelMode.h"
#include "game/Meta/MiniEvents/MiniEventConfig.h"
#include "game/Meta/MiniEvents/MiniEventsModule.h"
#include "game/Meta/MiniEvents/MiniEventsModuleState.h"
#include "game/Meta/MiniEvents/UI/MiniEventButton.h"
#include "game/Meta/MiniEvents/UI/MiniEventEndWindow.h"
#include "game/Meta/MiniEvents/UI/MiniEventWindow.h"
#include "game/Progress/GameResources/GameResourcesModule.h"
#include "game/Progress/LevelPassStatistic/LevelPassStatisticModule.h"
#include "game/UI/Framework/Idle/Meta/ForceOpenTabs.h"
#include "tests/game/Contexts/Support/MetaRootContext.h"
#include "tests/support/TempFolder.h"

namespace {

using namespace game;

// Scene path of the task list; a row name such as "Row0" is added to it.
constexpr const char* kRows = "MiniEventWindow(Clone)/Panel/Pages/Tasks/List/Viewport/Content/";

// The shipped hub after a first launch, with the campaign advanced so far that the first mini event is
// open; the event's icon and window as the player reaches them.
class MiniEventScreensTests : public ::testing::Test {
protected:
    // The container and the button are looked up after OpenHub, because they belong to the hub's
    // scene. The context lookup is dereferenced at once, while the button may stay null and is
    // checked by the tests.
    void Open(root_test_support::RootOptions options = {}) {
        context.emplace(std::move(options));
        context->OpenHub();
        engine::SceneSystem& scenes = context->World().Engine().Scenes();
        meta = &scenes.FindFirstObjectOfType<IdleMetaContext>()->GetContainer();
        button = scenes.FindFirstObjectOfType<MiniEventButton>();
    }
    MiniEventsModule& Module() { return context->Root().Resolve<MiniEventsModule>(); }
    MiniEventsTasksController& Tasks() { return Module().TasksController(); }
    // The order matters: the wave is recorded first, so that InitEvent finds the lock open, and
    // the frames afterwards let the icon follow the module.
    void UnlockFirstEvent() {
        context->Root().Resolve<LevelPassStatisticModule>().OnWaveStart(LevelMode::Main, 14);
        Module().InitEvent();
        context->World().Frames(2);
    }
    // The pop-ups the hub opens for that wave (the limited events' reminder and the hard mode's).
    void CloseTheWavesPopUps() {
        // Each tap waits for its own window, so the script depends on the pop-ups coming in this
        // order. The result is empty on success and describes the failure otherwise.
        const std::string failed = context->PlayScript(
            "wait-shown \"EventRemindPopUpWindow(Clone)/Panel/Button\" 20\n"
            "tap \"EventRemindPopUpWindow(Clone)/Panel/Button\"\n"
            "wait-shown \"ResourceRewardWindow(Clone)/ScreenButton\" 5\n"
            "tap \"ResourceRewardWindow(Clone)/ScreenButton\"\n"
            "wait-shown \"ModePopUp_Hard(Clone)/Panel/Button\" 5\n"
            "tap \"ModePopUp_Hard(Clone)/Panel/Button\"\n"
            "wait 0.5 seconds\n",
            "pop-ups", 2400);
        if (!failed.empty()) ADD_FAILURE() << failed;
    }
    std::int64_t Crystals() { return context->Root().Resolve<GameResourcesModule>().Count("Crystals_Res"); }
    // A missing button counts as not shown, so a null pointer is not followed.
    bool VisualShown() const { return button && button->_visualRoot.Get()->ActiveInHierarchy(); }
    MiniEventWindow& OpenWindow() {
        // The pop-ups come up once per test. A second pass would wait for windows that no longer
        // appear, and fail, so the flag skips it when the window is opened again.
        if (!wavesPopUpsClosed) CloseTheWavesPopUps();
        wavesPopUpsClosed = true;
        // Waits for the first row and not just for the window, so the list is filled when the
        // caller goes on.
        const std::string failed = context->PlayScript(
            "tap \"Pages/Main/MiniEventButton/Visual\"\nwait-visible \"" + std::string(kRows) + "Row0\" 5\n");
        if (!failed.empty()) ADD_FAILURE() << failed;
        MiniEventWindow* window = meta->Resolve<UiWindowsManager>().Get<MiniEventWindow>();
        // The ASSERT macros of GoogleTest work only in functions returning void. This one returns
        // a reference, so it throws to end the test.
        if (!window) throw std::runtime_error("the mini event window did not open");
        return *window;
    }

    // Optional, so that a test can prepare a save folder before the game is started.
    std::optional<root_test_support::MetaRootContext> context;
    // This pointer and the next lead into the context's scene and are set by Open; a test that
    // skips Open finds them null.
    engine::Container* meta = nullptr;
    MiniEventButton* button = nullptr;
    bool wavesPopUpsClosed = false;
};

TEST_F(MiniEventScreensTests, TheIconAppearsWhenTheFirstEventStartsAndLightsForAFreeOfferItem) {
    Open();
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(VisualShown()) << "the first event's lock is closed on a first launch";
    UnlockFirstEvent();
    ASSERT_TRUE(Module().HasRunningEvent());
    EXPECT_EQ(Module().CurrentEvent()->Id(), "MiniEvent_Start");
    EXPECT_TRUE(VisualShown());
    EXPECT_EQ(button->_icon.Get()->GetSprite(), Module().CurrentEvent()->Icon);
    // Rules out the tasks as the reason for the light, which leaves the free offer item.
    EXPECT_FALSE(Tasks().HasCompletedQuestsOrCanClaimRewards());
    EXPECT_TRUE(button->_poi.Get()->ActiveSelf()) << "the offer track starts with a free item";
    EXPECT_TRUE(button->PoiEnabled());
    EXPECT_FALSE(button->_timerText.Get()->GetText().empty());
}

TEST_F(MiniEventScreensTests, ClaimingARowClaimsEveryReadyStepAndAFullSetStartsTheNextCycle) {
    Open();
    UnlockFirstEvent();
    // Progress made in battle, before the window is opened.
    const ProgressiveTask& kills = *Tasks().Tasks().at(0);
    // 60 completes step 0, which needs 50 kills, and falls short of step 1. The claim below
    // therefore pays one step, and the set stays incomplete.
    Tasks().Write(kills, 0, 60);
    Tasks().Write(kills, 1, 60);
    context->World().Frames(2);
    EXPECT_TRUE(button->_poi.Get()->ActiveSelf());
    MiniEventWindow& window = OpenWindow();
    EXPECT_EQ(window._cycleText.Get()->GetText(), "Cycle 1 of 2");
    EXPECT_TRUE(window._taskTab._poi.at(0).Get()->ActiveSelf());
    const std::int64_t before = Crystals();
    // The claim brings up the reward window, which has to be tapped away before the script can go
    // on with the event window.
    std::string failed =
        context->PlayScript("wait 0.5 seconds\ntap \"" + std::string(kRows) + "Row0/Claim\"\n" +
                            "wait-shown \"ResourceRewardWindow(Clone)/ScreenButton\" 5\ntap "
                            "\"ResourceRewardWindow(Clone)/ScreenButton\"\n"
                            "wait 0.5 seconds\n");
    EXPECT_EQ(failed, "");
    EXPECT_EQ(Crystals(), before + 5) << "the one completed step of 50 kills";
    EXPECT_TRUE(Tasks().IsClaimed(kills, 0));
    EXPECT_EQ(window._cycleText.Get()->GetText(), "Cycle 1 of 2");

    // Each step gets its task's last target plus 3, so the whole set is complete and the excess is
    // 3 whatever the targets are.
    for (const ProgressiveTask* task : Tasks().Tasks()) {
        for (std::int32_t s = 0; s < static_cast<std::int32_t>(task->Steps.size()); ++s)
            Tasks().Write(*task, s, task->Steps.back().NeededCount + 3);
    }
    // The event window is closed and opened again after the direct writes. `window` is still read
    // afterwards, which relies on closing to hide the object and not to destroy it.
    failed = context->PlayScript("tap \"MiniEventWindow(Clone)/Panel/Close\"\nwait 0.5 seconds\n");
    EXPECT_EQ(failed, "");
    OpenWindow();
    // A single tap on the first row claims the ready steps of all the tasks, and that is what
    // completes the set and moves the cycle on.
    failed = context->PlayScript("wait 0.5 seconds\ntap \"" + std::string(kRows) +
                                 "Row0/Claim\"\nwait 1 second\n");
    EXPECT_EQ(failed, "");
    EXPECT_EQ(window._cycleText.Get()->GetText(), "Cycle 2 of 2");
    EXPECT_EQ(Tasks().Read(kills, 0), 3) << "the excess carries over";
    EXPECT_FALSE(Tasks().IsClaimed(kills, 0));
}

TEST_F(MiniEventScreensTests, TheSpendButtonLeadsToTheShopsBoxesForCrystalsAndABrokenCycleTextShowsItsKey) {
    Open();
    UnlockFirstEvent();
    MiniEventWindow& window = OpenWindow();
    std::vector<ShopSection> opened;
    // Subscribed before the button is used, and kept in a variable so that it lasts until the
    // message arrives. Requests for tabs other than the shop are passed over.
    engine::Subscription subscription =
        meta->Resolve<engine::ISubscriber<IForceOpenTab>>().Subscribe([&](const IForceOpenTab& message) {
            if (const auto* shop = dynamic_cast<const ForceOpenShopTab*>(&message))
                opened.push_back(shop->Section);
        });
    window._cycleTextKey = "ParamModificatorFormat_To_";  // "{1} {0} to {2}": three arguments for two
    // The format asks for argument {2}, but only two are given, numbered 0 and 1. The failed
    // formatting ends in the key being shown and not in an exception.
    window.UpdateCycle();
    EXPECT_EQ(window._cycleText.Get()->GetText(), "ParamModificatorFormat_To_");
    window.RedirectToSpend();
    // Gives the window time to finish closing.
    context->World().Frames(30);
    EXPECT_EQ(opened, (std::vector<ShopSection>{ShopSection::Boxes}));
    EXPECT_FALSE(window.GetObject().ActiveSelf()) << "the window closes after leading away";
}

TEST_F(MiniEventScreensTests,
       TheEndWindowGrantsThePreviousEventsStepsOnceWhenShownAndGoesAwayAfterShowingThem) {
    testing_support::TempFolder data;
    // The save has to be in the folder before the context is made, since the game starts from it.
    // Steps 0 and 2 exist in the first task; index 9 of the second does not.
    root_test_support::PlantSave(
        data.Path(), "0f8a2c4e-1b2d-4c3e-8f9a-0123456789ab", MiniEventsModuleState::TypeName,
        R"({"FirstEventTriggered":true,"ResultEventId":"MiniEvent_Start",)"
        R"("PreviousEventUnclaimedTasks":{"MiniTask_KillEnemies":[0,2],"MiniTask_StartRuns":[9]}})");
    context.emplace(root_test_support::RootOptions{.dataFolder = data.Path()});
    // Read before the hub opens, because the end window pays as soon as it is shown.
    const std::int64_t before = context->Root().Resolve<GameResourcesModule>().Count("Crystals_Res");
    context->OpenHub();
    std::string failed =
        context->PlayScript("wait-shown \"MiniEventEndWindow(Clone)/Panel/Close\" 10\nwait 0.5 seconds\n");
    ASSERT_EQ(failed, "");
    // Looked up from the scene, since this test does not use Open and `meta` is null.
    MiniEventEndWindow* window = context->World()
                                     .Engine()
                                     .Scenes()
                                     .FindFirstObjectOfType<IdleMetaContext>()
                                     ->GetContainer()
                                     .Resolve<UiWindowsManager>()
                                     .Get<MiniEventEndWindow>();
    ASSERT_NE(window, nullptr);
    // Step 0 pays 5 crystals and step 2 pays 20.
    EXPECT_EQ(Crystals(), before + 5 + 20) << "steps 0 and 2 of the kills (the unknown step is skipped)";
    EXPECT_FALSE(Module().TasksController().HasPreviousEventUnclaimedRewards());
    // Shown a second time by hand: the kept steps were used up by the first showing, so nothing
    // more is paid.
    window->OnShow();
    EXPECT_EQ(Crystals(), before + 5 + 20) << "granted once";
    failed = context->PlayScript(
        "tap \"MiniEventEndWindow(Clone)/Panel/Close\"\nwait-shown "
        "\"AllRewardsWindow(Clone)/Content/CollectButton\" 5\n"
        "tap \"AllRewardsWindow(Clone)/Content/CollectButton\"\nwait 1 second\n");
    EXPECT_EQ(failed, "");
    // The window is gone from the scene after its rewards are collected, unlike the event window,
    // which is only inactive once closed.
    EXPECT_EQ(context->World().Engine().Scenes().FindFirstObjectOfType<MiniEventEndWindow>(), nullptr);
}

}  // namespace
