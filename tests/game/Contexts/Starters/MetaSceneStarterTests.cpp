/*
 * Drives the meta scene's start-up queue with fake pop-ups and a real meta screen, frame by frame.
 * The starter walks the configured kinds, asks whether one wants to show, runs its flow to the end
 * and walks again until the visit is cancelled. Before that it routes a player who comes back from
 * a level mode to the matching tab. Tests close a fake's flow through its open property, and they
 * cancel and run one more frame before the objects the starter uses are destroyed. Two tests at
 * the end check the numbers of the window kinds and the validation of the order.
 */
#include "game/Contexts/Starters/MetaSceneStarter.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/async/ReactiveProperty.h"
#include "engine/async/Task.h"
#include "engine/core/CancellationToken.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/ui/Button.h"
#include "game/Data/UIWindowOrderConfig.h"
#include "game/Data/WindowType.h"
#include "game/Progress/Levels/Loading/IdleLevelDataHolder.h"
#include "game/UI/Framework/Idle/Meta/ForceOpenTabs.h"
#include "game/UI/Framework/Idle/Meta/MetaScreen.h"
#include "game/UI/MainScreen/HomeWindow.h"
#include "game/UI/MainScreen/IStartUpPopUp.h"
#include "game/UI/MainScreen/UiWindowPopUpsHelper.h"
#include "tests/game/UI/Framework/Support/UiWorld.h"
#include "tests/game/Utils/Support/LogCapture.h"

namespace game {
namespace {

// A feature's start-up pop-up: wants to show while `wants`; its flow stays open until the test closes it
// (or `open` is false already), then it stops wanting. Can be made to throw in its condition or flow.
class FakePopUp final : public IStartUpPopUp {
public:
    explicit FakePopUp(WindowType kind) : _kind(kind) {}
    WindowType Kind() const override { return _kind; }
    bool ShouldShowStartUpPopUp() override {
        ++asked;
        // Thrown straight at the caller, unlike the flow's exception, which the coroutine keeps in
        // its task until that is awaited. The starter has to cope with both.
        if (throwInCondition) throw std::runtime_error("condition broke");
        return wants;
    }
    engine::Task<void> ShowStartUpPopUp(UiWindowsManager&, engine::CancellationToken cancellation) override {
        ++shown;
        // Opened before the possible throw, and again at each showing, so a test must set it to
        // false each time to end the flow.
        open.SetValue(true);
        if (throwInFlow) throw std::runtime_error("flow broke");
        // Cancellation leaves the coroutine here, so the line below is skipped and the pop-up
        // still wants to show. A test uses this to tell a cancelled flow from a finished one.
        co_await open.WaitUntil([](const bool& value) { return !value; }, cancellation);
        wants = false;
    }

    bool wants = true;
    bool throwInCondition = false;
    bool throwInFlow = false;
    int asked = 0;
    int shown = 0;
    // Stands for the feature's windows: the flow lasts as long as this is true.
    engine::ReactiveProperty<bool> open{false};

private:
    WindowType _kind;
};

// The navigation messages the routing publishes, by the tab and mode they name.
class TabRecorder final : public engine::IPublisher<IForceOpenTab> {
public:
    // What a test compares: the tab, and for a challenge message also its mode and whether its
    // pop-up opens.
    struct Sent {
        MetaScreenTabType tab;
        LevelMode mode;
        bool openPopup;
    };
    void Publish(const IForceOpenTab& message) override {
        // Only the challenge message carries a mode and a pop-up flag. Any other message is
        // recorded with mode None and no pop-up.
        const auto* challenge = dynamic_cast<const ForceOpenChallengeTab*>(&message);
        sent.push_back({message.TabType(), challenge ? challenge->Mode : LevelMode::None,
                        challenge && challenge->OpenPopup});
    }
    std::vector<Sent> sent;
};

// The meta screen with its five tabs and the home window on the home page, the gate over it, the fakes
// of three kinds and a level data holder, and the starter over them.
class MetaSceneStarterTests : public ::testing::Test {
protected:
    MetaSceneStarterTests() {
        ui.AddTemplate("MetaScreen", [](engine::SceneObject& root) {
            MetaScreen& meta = root.AddComponent<MetaScreen>();
            // The order matters, because the default tab is given by index: Main is the third
            // entry, hence index 2 below.
            for (MetaScreenTabType type :
                 {MetaScreenTabType::Shop, MetaScreenTabType::Inventory, MetaScreenTabType::Main,
                  MetaScreenTabType::Modes, MetaScreenTabType::Gym}) {
                const std::string name(engine::EnumName(type));
                MetaScreenTab& tab = meta._tabs.emplace_back();
                tab._type = type;
                tab._button =
                    &ui_test_support::UiWorld::Child(root, "Tab" + name).AddComponent<engine::Button>();
                engine::SceneObject& page = ui_test_support::UiWorld::Child(root, "Page" + name);
                tab._controlledHolder = &page;
                // Just the main page gets a home window, which makes it the home page for the
                // pop-ups tied to that place.
                if (type == MetaScreenTabType::Main) page.AddComponent<HomeWindow>();
            }
            meta._defaultTabIndex = 2;
            meta._tabsRoot = &ui_test_support::UiWorld::Child(root, "TabsRoot").GetTransform();
        });
        screen = &ui.Manager().Show<MetaScreen>();
        gate.Start();
        // RateUs is left out on purpose: a test that expects it from the queue must put it into
        // the order itself.
        order.Windows = {WindowType::EventRemindPopUpWindow, WindowType::HardModeAvailablePopUp};
    }
    // The cancellation is taken up in the extra frame, so the running start ends while the fakes,
    // the gate and the screen are still alive. Members are destroyed only after this body.
    ~MetaSceneStarterTests() override {
        visit.Cancel();
        ui.Frames(1);
    }
    // Built at the first call and not in the fixture's constructor, so a test can still change the
    // order before the starter is given it.
    MetaSceneStarter& Starter() {
        if (!starter)
            starter = std::make_unique<MetaSceneStarter>(
                *scope, ui.Manager(), gate, &order, std::vector<IStartUpPopUp*>{&reminder, &hard, &rateUs},
                &holder, &tabs);
        return *starter;
    }
    void Start() { run = Starter().StartAsync(visit.Token()); }

    // The order of the members is a rule: the gate needs the manager from ui, and the starter
    // refers to nearly all the others. Being declared after them, it is destroyed before them.
    ui_test_support::UiWorld ui;
    MetaScreen* screen = nullptr;
    UiWindowPopUpsHelper gate{ui.Manager()};
    std::unique_ptr<engine::Container> scope = engine::ContainerBuilder().Build();
    UIWindowOrderConfig order;
    FakePopUp reminder{WindowType::EventRemindPopUpWindow};
    FakePopUp hard{WindowType::HardModeAvailablePopUp};
    FakePopUp rateUs{WindowType::RateUs};
    IdleLevelDataHolder holder;
    TabRecorder tabs;
    engine::CancellationTokenSource visit;
    std::unique_ptr<MetaSceneStarter> starter;
    engine::Task<void> run;
};

TEST_F(MetaSceneStarterTests, TheKindsShowInTheConfiguredOrderOneAtATime) {
    Start();
    ui.Frames(3);
    // Both fakes want to show, but only the first kind of the order may be open.
    EXPECT_EQ(reminder.shown, 1);
    EXPECT_EQ(hard.shown, 0);
    ui.Frames(5);
    EXPECT_EQ(hard.shown, 0);  // the reminder's windows are still open
    reminder.open.SetValue(false);
    ui.Frames(3);
    EXPECT_EQ(hard.shown, 1);
    hard.open.SetValue(false);
    ui.Frames(10);
    // Both have stopped wanting after their flows, so ten more frames of walking show neither
    // again.
    EXPECT_EQ(reminder.shown, 1);
    EXPECT_EQ(hard.shown, 1);
    // A kind whose condition comes true later shows at a later walk.
    reminder.wants = true;
    ui.Frames(4);
    EXPECT_EQ(reminder.shown, 2);
    // The queue lasts for the whole visit; having nothing to show does not end it.
    EXPECT_FALSE(run.IsCompleted());
}

// A kind that must wait for its place does not block the ones behind it: with the shop open,
// RateUs shows although the reminder comes first in the order.
TEST_F(MetaSceneStarterTests, AHomePageKindWaitsForTheHomeTabAndAnAnywhereKindDoesNot) {
    order.Windows = {WindowType::EventRemindPopUpWindow, WindowType::RateUs};
    screen->SelectTab(MetaScreenTabType::Shop);
    Start();
    ui.Frames(6);
    EXPECT_EQ(reminder.shown, 0);
    EXPECT_EQ(rateUs.shown, 1);
    rateUs.open.SetValue(false);
    ui.Frames(6);
    // Closing RateUs changes nothing for the reminder; it still waits for the home tab.
    EXPECT_EQ(reminder.shown, 0);
    screen->SelectTab(MetaScreenTabType::Main);
    ui.Frames(4);
    EXPECT_EQ(reminder.shown, 1);
}

// Run once with a failing condition and once with a failing flow. Either way there is one error in
// the log, naming the kind, and the queue goes on with the next.
TEST_F(MetaSceneStarterTests, AKindThatThrowsIsLoggedOnceAndSkippedForTheVisitWhileTheOthersGoOn) {
    struct Case {
        bool inCondition;
    };
    for (const Case c : {Case{true}, Case{false}}) {
        SCOPED_TRACE(c.inCondition ? "condition" : "flow");
        test::LogCapture log;
        FakePopUp broken{WindowType::EventRemindPopUpWindow};
        broken.throwInCondition = c.inCondition;
        broken.throwInFlow = !c.inCondition;
        FakePopUp next{WindowType::HardModeAvailablePopUp};
        engine::CancellationTokenSource local;
        // A starter of its own for each case, as the memory of skipped kinds would carry over from
        // one case to the next.
        MetaSceneStarter queue(*scope, ui.Manager(), gate, &order, {&broken, &next}, &holder, &tabs);
        engine::Task<void> task = queue.StartAsync(local.Token());
        ui.Frames(6);
        EXPECT_EQ(next.shown, 1);
        // Ends the flow and asks for another showing, which makes the queue walk past the broken
        // kind again.
        next.open.SetValue(false);
        next.wants = true;
        ui.Frames(12);
        EXPECT_GE(next.shown, 2);
        // None when the condition throws, because the flow is not reached; one when the flow
        // throws, because the kind is then skipped.
        EXPECT_LE(broken.shown, 1);
        EXPECT_EQ(log.Count(engine::LogType::Error), 1);
        bool named = false;
        for (const auto& entry : log.Entries())
            named = named || (entry.type == engine::LogType::Error &&
                              entry.message.find("EventRemindPopUpWindow") != std::string::npos);
        EXPECT_TRUE(named);
        EXPECT_FALSE(task.IsCompleted());
        // The fakes and the queue are locals of this pass, so the task has to end before they go
        // out of scope. Cancelling counts as a normal end, not as a failure.
        local.Cancel();
        ui.Frames(1);
        EXPECT_TRUE(task.IsCompletedSuccessfully());
    }
}

TEST_F(MetaSceneStarterTests, KindsWithoutAConditionAreSkippedWithOneWarningEach) {
    // Two kinds without a pop-up: one is a defined kind that no fake serves, the other a number
    // outside the enumeration. Neither may keep the third from showing.
    order.Windows = {WindowType::AdRouletteWindow, static_cast<WindowType>(99),
                     WindowType::HardModeAvailablePopUp};
    test::LogCapture log;
    Start();
    ui.Frames(4);
    EXPECT_EQ(hard.shown, 1);
    hard.open.SetValue(false);
    // Many more walks over the same order; the count stays at two because a kind is reported once,
    // not at each walk.
    ui.Frames(20);
    EXPECT_EQ(log.Count(engine::LogType::Warning), 2);
    EXPECT_EQ(log.Count(engine::LogType::Error), 0);
    EXPECT_FALSE(run.IsCompleted());
}

TEST_F(MetaSceneStarterTests, TheCancellationAtTheSceneEndEndsTheStartQuietlyDuringAFlow) {
    Start();
    ui.Frames(3);
    ASSERT_EQ(reminder.shown, 1);
    visit.Cancel();
    ui.Frames(2);
    EXPECT_TRUE(run.IsCompletedSuccessfully());
    EXPECT_TRUE(reminder.wants);  // its flow did not finish
}

TEST_F(MetaSceneStarterTests, TheReturnFromAModeRoutesOnceAndForgetsTheMode) {
    // One return: the mode the player comes from, whether bundles were loaded on the way, and the
    // tab messages that must follow.
    struct Case {
        LevelMode mode;
        bool afterBundles;
        std::vector<TabRecorder::Sent> expected;
    };
    // Main and Hard are modes but have no challenge page, so nothing is sent. Loading bundles on
    // the way keeps the tab message but drops its pop-up, as the GoldRush case shows.
    const std::vector<Case> cases = {
        {LevelMode::None, false, {}},
        {LevelMode::Main, false, {}},
        {LevelMode::Hard, false, {}},
        {LevelMode::BossRush, false, {{MetaScreenTabType::Modes, LevelMode::BossRush, true}}},
        {LevelMode::GoldRush, true, {{MetaScreenTabType::Modes, LevelMode::GoldRush, false}}},
        {LevelMode::WorldBoss, false, {{MetaScreenTabType::Modes, LevelMode::WorldBoss, true}}},
        // Without a current limited event the showcase's windows have nothing to show.
        {LevelMode::PetShowcase, false, {{MetaScreenTabType::Modes, LevelMode::None, false}}},
    };
    // With an empty order, a RateUs showing can come only from the return itself.
    order.Windows.clear();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(engine::EnumName(c.mode)));
        tabs.sent.clear();
        // Set before the start, which reads it to choose the route and later puts it back to None.
        holder.Mode = c.mode;
        holder.AfterLoadingBundles = c.afterBundles;
        engine::CancellationTokenSource local;
        MetaSceneStarter queue(*scope, ui.Manager(), gate, &order, {&rateUs}, &holder, &tabs);
        engine::Task<void> task = queue.StartAsync(local.Token());
        ui.Frames(2);
        // True for Main and Hard as well: it tells that there was a mode, not that a tab was
        // opened for it.
        EXPECT_EQ(queue.HasPlayerInMode(), c.mode != LevelMode::None);
        ASSERT_EQ(tabs.sent.size(), c.expected.size());
        for (std::size_t i = 0; i < c.expected.size(); ++i) {
            EXPECT_EQ(tabs.sent[i].tab, c.expected[i].tab);
            EXPECT_EQ(tabs.sent[i].mode, c.expected[i].mode);
            EXPECT_EQ(tabs.sent[i].openPopup, c.expected[i].openPopup);
        }
        // Rate-us is offered after a challenge mode whatever the order says; the mode is forgotten after it.
        EXPECT_EQ(rateUs.shown, c.expected.empty() ? 0 : 1);
        // Ends the flow, if one was shown, so the starter can go on and clear the mode. For the
        // cases without a showing it is false already.
        rateUs.open.SetValue(false);
        ui.Frames(2);
        EXPECT_EQ(holder.Mode, LevelMode::None);
        local.Cancel();
        ui.Frames(1);
        EXPECT_TRUE(task.IsCompletedSuccessfully());
        // This fake is shared by all cases, and its finished flow cleared the wish; both values go
        // back for the next one.
        rateUs.wants = true;
        rateUs.shown = 0;
    }
}

TEST(WindowTypeTests, TheNumbersAndShowTypesOfTheKinds) {
    // Goes past both ends of the kinds, so the answers for undefined numbers are fixed too: -1, 22
    // and 23 give MainPage and are not defined.
    for (std::int32_t number = -1; number <= 23; ++number) {
        const auto kind = static_cast<WindowType>(number);
        const bool anywhere = number == 1 || number == 6 || number == 11;
        EXPECT_EQ(WindowTypeExtensions::GetShowType(kind),
                  anywhere ? UiWindowShowType::Anywhere : UiWindowShowType::MainPage)
            << number;
        // The numbers run from 0 to 21 with a gap at 14, so a plain range check would not be
        // enough.
        EXPECT_EQ(WindowTypeExtensions::IsDefined(kind), number >= 0 && number <= 21 && number != 14)
            << number;
    }
    EXPECT_EQ(static_cast<std::int32_t>(WindowType::EventRemindPopUpWindow), 17);
    EXPECT_EQ(static_cast<std::int32_t>(WindowType::HardModeAvailablePopUp), 19);
    EXPECT_EQ(static_cast<std::int32_t>(WindowType::MightLeaderboard), 15);
}

TEST(WindowTypeTests, AnOrderNamingANumberOutsideTheKindsIsRefusedNamingTheEntry) {
    UIWindowOrderConfig order;
    order.Windows = {WindowType::NewTierWindow, WindowType::AdRouletteWindow};
    EXPECT_NO_THROW(order.Validate());
    // The two valid entries hold places 0 and 1, so the bad one must be reported as Windows[2],
    // together with its number 14.
    order.Windows.push_back(static_cast<WindowType>(14));
    try {
        order.Validate();
        // Reached only if Validate does not throw; the test then fails here and does not pass in
        // silence.
        FAIL();
    } catch (const engine::InvalidOperationException& e) {
        EXPECT_NE(std::string(e.what()).find("UIWindowOrderConfig: Windows[2] is 14"), std::string::npos)
            << e.what();
    }
}

}  // namespace
}  // namespace game
