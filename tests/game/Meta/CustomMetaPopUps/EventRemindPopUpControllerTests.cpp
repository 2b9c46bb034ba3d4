/*
 * Follows the event reminder from choosing a variant to granting its reward, using a fake clock,
 * one switch for all locks and a window built by hand. Tick starts a period and stores the
 * variant, end date and reward roll in the module's saved record, and ShouldShow answers from that
 * state. ShowPopUp runs as a task that needs UI frames to move on; it ends when the button is
 * clicked, the period runs out or the token is cancelled. A day reset arrives either through the
 * broker or, with no controller alive, through a flag that the next controller handles on
 * creation. The last tests roll and validate the variant data alone, without a controller.
 */
#include "game/Meta/CustomMetaPopUps/EventRemindPopUpController.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/CancellationToken.h"
#include "engine/core/TimeSpan.h"
#include "engine/messaging/MessageBroker.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/Data/GameResources/ResourceDefinitions.h"
#include "game/Data/Locks/ByCompletedWavesLock.h"
#include "game/Data/Locks/TimeLocks.h"
#include "game/Meta/CustomMetaPopUps/CustomMetaPopUpsInstaller.h"
#include "game/Meta/CustomMetaPopUps/CustomMetaPopUpsModule.h"
#include "game/Meta/CustomMetaPopUps/CustomMetaPopUpsState.h"
#include "game/Meta/CustomMetaPopUps/EventRemindPopUpData.h"
#include "game/Meta/CustomMetaPopUps/EventRemindPopUpWindow.h"
#include "game/Progress/Economy/Locks/ILocksResolver.h"
#include "game/Progress/Economy/Rewards/RewardsApplier.h"
#include "game/Progress/Economy/Rewards/RewardsRandom.h"
#include "game/Progress/GameResources/GameResourcesModule.h"
#include "tests/game/Progress/Economy/Rewards/Support/RewardsWallet.h"
#include "tests/game/UI/Framework/Support/UiWorld.h"
#include "tests/game/Utils/Support/LogCapture.h"

namespace game {
namespace {

// One flag answers for every lock, whatever its kind or date, so a test opens or closes all
// variants together.
class SwitchedLocks final : public ILocksResolver {
public:
    bool IsUnlocked(const Lock*) override { return open; }
    bool open = true;
};

// The reminder over the wallet of the economy's test scope, two variants (the first with a coins set, the
// second with a dated lock), a day-reset broker of its own and a window manager that knows the window.
class EventRemindPopUpControllerTests : public ::testing::Test {
protected:
    EventRemindPopUpControllerTests() {
        // The coins record and the installer are put in place before Build, since the scope's
        // modules are resolved only after it.
        coins = &wallet.Scope().Records().Add(CoinsResource{});
        wallet.Installs = {&CustomMetaPopUpsInstaller::InstallCustomMetaPopUps};
        wallet.Build();
        daily.SetAssetName("Remind_Daily");
        // 3 * 86400 seconds is three days, the period length the tests expect for this variant.
        daily.LifeTime = SerializedTime(3 * 86400);
        daily.ShowIf = {std::make_shared<ByCompletedWavesLock>()};
        // One set with one reward and one drop leaves nothing to chance: each roll of this variant
        // gives set 0 and the index list {0}, whatever the generator yields.
        daily.RewardsSets.resize(1);
        daily.RewardsSets[0].Rewards.emplace_back(*coins, 300);
        daily.RewardsSets[0].Rewards[0].SetWeight(1);
        daily.RewardsSets[0].DropsCount = 1;
        daily.RewardsSets[0].LocalizationKey = "Remind_Coins";
        daily.RewardsSets[0].SetWeight(1);
        dated.SetAssetName("Remind_Dated");
        auto lock = std::make_shared<ByDateLock>();
        // Two days against a LifeTime of 60 seconds: the values are far enough apart for the end
        // date to show which of them decided it.
        lock->DateTo = Now() + engine::TimeSpan::FromDays(2);
        dated.ShowIf = {lock};
        dated.LifeTime = SerializedTime(60);
        // Builds the window's button and its two labels in code and wires them to the fields, in
        // place of a prefab. The tests then find the reward label and the default label by these
        // fields.
        ui.AddWindowTemplate<EventRemindPopUpWindow>("EventRemindPopUpWindow", [](EventRemindPopUpWindow& w) {
            engine::SceneObject& root = w.GetObject();
            w._button = &ui_test_support::UiWorld::Child(root, "Button").AddComponent<engine::Button>();
            w._buttonText =
                &ui_test_support::UiWorld::Child(root, "RewardLabel").AddComponent<engine::Text>();
            w._defaultButtonText =
                &ui_test_support::UiWorld::Child(root, "DefaultLabel").AddComponent<engine::Text>();
        });
    }
    engine::DateTime Now() { return wallet.Scope().Clock().Now; }
    // A reference to the live record, not a copy: tests read what the controller stored and also
    // write to it to set up a saved situation.
    EventRemindPopUpControllerState& Record() { return Module().State().EventRemindPopUpControllerState; }
    CustomMetaPopUpsModule& Module() { return wallet.Scope().Resolve<CustomMetaPopUpsModule>(); }
    std::int64_t Coins() { return wallet.Scope().Resolve<GameResourcesModule>().Count(*coins); }
    // The order of the variants matters, because the first one with open locks wins. Returning a
    // pointer lets a test destroy the controller and create another over the same record.
    std::unique_ptr<EventRemindPopUpController> Make(std::vector<const EventRemindPopUpData*> variants) {
        return std::make_unique<EventRemindPopUpController>(
            Module(), std::move(variants), locks, wallet.Scope().Clock(),
            wallet.Scope().Resolve<RewardsApplier>(), random, dayReset, nullptr);
    }
    // Null while no reminder is open, so it also serves to check that one has closed.
    EventRemindPopUpWindow* Window() { return ui.Manager().Get<EventRemindPopUpWindow>(); }

    ui_test_support::UiWorld ui;
    rewards_test_support::RewardsWallet wallet{{std::string(CustomMetaPopUpsState::TypeName)}};
    const CoinsResource* coins = nullptr;
    EventRemindPopUpData daily;
    EventRemindPopUpData dated;
    SwitchedLocks locks;
    RewardsRandom random{7};
    engine::MessageBroker<DayResetEvent> dayReset;
};

TEST_F(EventRemindPopUpControllerTests, APeriodStartsWithTheFirstVariantWhoseLocksAreOpen) {
    locks.open = false;
    auto controller = Make({&daily, &dated});
    // With all locks closed a tick starts no period: the id stays empty and the remaining time is
    // zero.
    controller->Tick();
    EXPECT_TRUE(Record().CurrentDataId.empty());
    EXPECT_FALSE(controller->ShouldShow());
    EXPECT_EQ(controller->GetRemainingTime(), engine::TimeSpan::Zero);

    locks.open = true;
    controller->Tick();
    EXPECT_EQ(Record().CurrentDataId, "Remind_Daily");
    EXPECT_EQ(Record().EndDate, Now() + engine::TimeSpan::FromDays(3));
    // The roll is made when the period starts, not when the window is shown, so it can be stored
    // and shown later.
    EXPECT_EQ(Record().RewardSetIndex, 0);
    EXPECT_EQ(Record().RewardsIndexList, std::vector<std::int32_t>{0});
    EXPECT_TRUE(controller->ShouldShow());
}

TEST_F(EventRemindPopUpControllerTests, ADatedLockEndsThePeriodOnItsDateWhateverTheLifeTime) {
    auto controller = Make({&dated});
    controller->Tick();
    EXPECT_EQ(Record().CurrentDataId, "Remind_Dated");
    // The end comes from DateTo, two days on; the LifeTime would have ended it after one minute.
    EXPECT_EQ(Record().EndDate, Now() + engine::TimeSpan::FromDays(2));
    EXPECT_EQ(controller->GetRemainingTime(), engine::TimeSpan::FromDays(2));
}

TEST_F(EventRemindPopUpControllerTests,
       ClosingTheReminderGrantsTheDaysRollOnceAndKeepsItAwayUntilTheDayReset) {
    auto controller = Make({&daily});
    controller->Tick();
    const std::int64_t before = Coins();
    engine::CancellationTokenSource visit;
    engine::Task<void> flow = controller->ShowPopUp(ui.Manager(), visit.Token());
    // The flow moves on only while frames run, so the window is looked for after them.
    ui.Frames(2);
    ASSERT_NE(Window(), nullptr);
    EXPECT_TRUE(Window()->_buttonText->GetObject().ActiveSelf());
    EXPECT_FALSE(Window()->_defaultButtonText->GetObject().ActiveSelf());
    // Showing the reminder pays nothing yet; the 300 coins come with the click.
    EXPECT_EQ(Coins(), before);
    Window()->_button->OnClick().Invoke();
    ui.Frames(2);
    ASSERT_TRUE(flow.IsCompletedSuccessfully());
    EXPECT_EQ(Coins(), before + 300);
    EXPECT_TRUE(Record().DontShowToday);
    // The granted roll is wiped from the record, with -1 meaning no set, so the same roll cannot
    // be paid a second time.
    EXPECT_TRUE(Record().RewardsIndexList.empty());
    EXPECT_EQ(Record().RewardSetIndex, -1);
    EXPECT_FALSE(controller->ShouldShow());

    // A day reset while the hub is open: shown again, with a new roll.
    dayReset.Publish(DayResetEvent{});
    // There is no Tick between the publish and this check: the controller handles the message
    // itself and rolls again at once.
    EXPECT_TRUE(controller->ShouldShow());
    EXPECT_EQ(Record().RewardsIndexList, std::vector<std::int32_t>{0});
}

TEST_F(EventRemindPopUpControllerTests, ACancelledWaitGrantsNothingAndKeepsTheRollForTheNextShowing) {
    auto controller = Make({&daily});
    controller->Tick();
    const std::int64_t before = Coins();
    engine::CancellationTokenSource visit;
    engine::Task<void> flow = controller->ShowPopUp(ui.Manager(), visit.Token());
    ui.Frames(2);
    // Cancelling stands for leaving the hub with the window open. It must not count as closing the
    // reminder: no coins, no mark for today, and the stored roll stays.
    visit.Cancel();
    ui.Frames(2);
    EXPECT_TRUE(flow.IsCanceled());
    EXPECT_EQ(Coins(), before);
    EXPECT_FALSE(Record().DontShowToday);
    EXPECT_EQ(Record().RewardsIndexList, std::vector<std::int32_t>{0});
    EXPECT_TRUE(controller->ShouldShow());
}

TEST_F(EventRemindPopUpControllerTests, WithoutRewardSetsTheDefaultButtonShowsAndClosingGrantsNothing) {
    // Done before the controller is made. The variant keeps its lock and LifeTime, so a period
    // still starts, only with nothing to roll.
    daily.RewardsSets.clear();
    auto controller = Make({&daily});
    controller->Tick();
    const std::int64_t before = Coins();
    engine::CancellationTokenSource visit;
    engine::Task<void> flow = controller->ShowPopUp(ui.Manager(), visit.Token());
    ui.Frames(2);
    ASSERT_NE(Window(), nullptr);
    EXPECT_FALSE(Window()->_buttonText->GetObject().ActiveSelf());
    EXPECT_TRUE(Window()->_defaultButtonText->GetObject().ActiveSelf());
    Window()->_button->OnClick().Invoke();
    ui.Frames(2);
    EXPECT_TRUE(flow.IsCompletedSuccessfully());
    EXPECT_EQ(Coins(), before);
    // Closing counts as seen for today even when there was no reward to grant.
    EXPECT_TRUE(Record().DontShowToday);
}

TEST_F(EventRemindPopUpControllerTests, TheWindowClosesItselfWhenThePeriodRunsOut) {
    auto controller = Make({&daily});
    controller->Tick();
    engine::CancellationTokenSource visit;
    engine::Task<void> flow = controller->ShowPopUp(ui.Manager(), visit.Token());
    ui.Frames(2);
    ASSERT_NE(Window(), nullptr);
    // Set exactly to the end date, not past it: the period is already over at that moment. No
    // button is clicked, so only the clock can end the flow.
    wallet.Scope().Clock().Now = Record().EndDate;
    ui.Frames(2);
    EXPECT_TRUE(flow.IsCompletedSuccessfully());
    EXPECT_EQ(Window(), nullptr);
}

TEST_F(EventRemindPopUpControllerTests, ASavedPeriodOfAVariantNoLongerConfiguredIsDroppedWithAWarning) {
    // Writes by hand a running period with a valid end date and a roll. The day reset is marked as
    // handled, which leaves the unknown id as the reason for dropping it.
    Record().CurrentDataId = "Remind_Removed";
    Record().EndDate = Now() + engine::TimeSpan::FromDays(1);
    Record().DayResetChecked = true;
    Record().RewardSetIndex = 0;
    Record().RewardsIndexList = {0};
    // The capture has to exist before the controller, because the warning is logged while the
    // controller is being created.
    test::LogCapture log;
    auto controller = Make({&daily});
    EXPECT_EQ(log.Count(engine::LogType::Warning), 1);
    EXPECT_TRUE(Record().CurrentDataId.empty());
    EXPECT_TRUE(Record().RewardsIndexList.empty());
    EXPECT_FALSE(controller->ShouldShow());
    // Creation only clears the record; it takes a tick to start a period of a variant that is
    // configured.
    controller->Tick();
    EXPECT_EQ(Record().CurrentDataId, "Remind_Daily");
    EXPECT_TRUE(controller->ShouldShow());
}

TEST_F(EventRemindPopUpControllerTests, ADayResetWhileTheHubWasClosedIsHandledAtTheNextCreation) {
    auto first = Make({&daily});
    first->Tick();
    // Puts the record into the state a closed reminder leaves behind: seen today and with its roll
    // used up.
    Record().DontShowToday = true;
    Record().RewardsIndexList.clear();
    // The controller goes first, so the module's reset finds none alive and can only leave the
    // flag DayResetChecked at false.
    first.reset();
    Module().Reset();
    EXPECT_FALSE(Record().DayResetChecked);
    auto next = Make({&daily});
    // Creation alone handles the pending reset: it sets the flag, clears the mark for today and
    // makes a new roll, all before any tick.
    EXPECT_TRUE(Record().DayResetChecked);
    EXPECT_FALSE(Record().DontShowToday);
    EXPECT_EQ(Record().RewardsIndexList, std::vector<std::int32_t>{0});
    EXPECT_TRUE(next->ShouldShow());
}

TEST_F(EventRemindPopUpControllerTests, AnEndedPeriodGivesWayToTheNextOnTheSameDay) {
    auto controller = Make({&dated, &daily});
    controller->Tick();
    ASSERT_EQ(Record().CurrentDataId, "Remind_Dated");
    // Marks the first period as seen, to show that this mark belongs to its period and does not
    // hold back the next one on the same day.
    Record().DontShowToday = true;
    wallet.Scope().Clock().Now = Record().EndDate;
    // At the end date the reminder is already not shown, even before a tick replaces the period.
    EXPECT_FALSE(controller->ShouldShow());
    // The dated lock would close now; the fake keeps every lock open, so the first variant starts again.
    controller->Tick();
    EXPECT_EQ(Record().CurrentDataId, "Remind_Dated");
    EXPECT_FALSE(Record().DontShowToday);
}

// The rolls of a variant, by hand-made sets drawn with a seeded generator.
TEST(EventRemindPopUpDataTests, ARewardDrawnTwiceIsGrantedOnceAndAnExcludingSetNeverRepeats) {
    CoinsResource coins;
    EventRemindPopUpData data;
    data.RewardsSets.resize(1);
    auto& set = data.RewardsSets[0];
    set.SetWeight(1);
    set.Rewards.emplace_back(coins, 1);
    // Both rewards use the same resource but have the counts 1 and 2, so the Count of a result
    // tells which index it came from.
    set.Rewards.emplace_back(coins, 2);
    for (auto& reward : set.Rewards) reward.SetWeight(1);
    // Six draws from two rewards must repeat at least one of them.
    set.DropsCount = 6;
    engine::RandomGenerator random(3);
    // Starts at a value that fits no set here, so the 0 checked below can only have been written
    // by Roll.
    std::int32_t setIndex = 5;
    std::vector<std::int32_t> picks;
    data.Roll(random, setIndex, picks);
    EXPECT_EQ(setIndex, 0);
    ASSERT_EQ(picks.size(), 6u);
    const auto rewards = data.GetRewardsByRewardsIndexList(0, picks);
    // The picks keep all six draws, but turning them into rewards takes each index once, so at
    // most two remain.
    EXPECT_LE(rewards.size(), 2u);
    EXPECT_EQ(data.GetRewardsByRewardsIndexList(0, {1, 1, 0}).size(), 2u);
    // Index 1 drawn twice gives the single reward with its own Count of 2, not two rewards or a
    // doubled count.
    EXPECT_EQ(data.GetRewardsByRewardsIndexList(0, {1, 1}).front().Count, 2);

    // Without repeats the two rewards cap the roll: six drops are asked for, two different picks
    // come out. The list still held the earlier six, so Roll replaces its content instead of
    // adding to it.
    set.ExcludeRepeat = true;
    data.Roll(random, setIndex, picks);
    ASSERT_EQ(picks.size(), 2u);
    EXPECT_NE(picks[0], picks[1]);

    // With no sets left the roll reports -1 and empties the list, and lookups with the now invalid
    // index 0 give empty results instead of failing.
    data.RewardsSets.clear();
    data.Roll(random, setIndex, picks);
    EXPECT_EQ(setIndex, -1);
    EXPECT_TRUE(picks.empty());
    EXPECT_TRUE(data.GetRewardsByRewardsIndexList(0, {0}).empty());
    EXPECT_EQ(data.GetRewardsSetName(0), "");
}

TEST(EventRemindPopUpDataTests, TheRollFollowsTheGeneratorItIsGiven) {
    CoinsResource coins;
    EventRemindPopUpData data;
    // Four sets of equal weight make the chosen set index depend on the generator, which a single
    // set would hide.
    data.RewardsSets.resize(4);
    for (auto& set : data.RewardsSets) {
        set.SetWeight(1);
        set.Rewards.emplace_back(coins, 1);
        set.Rewards[0].SetWeight(1);
        set.DropsCount = 1;
    }
    std::vector<std::int32_t> picks;
    std::vector<std::int32_t> first;
    std::vector<std::int32_t> again;
    // Two generators with the same seed, each used for its own series, so equal results show that
    // the roll draws from the one it is given and from nothing else.
    engine::RandomGenerator a(11);
    engine::RandomGenerator b(11);
    for (int i = 0; i < 16; ++i) {
        // Reset before each pair of rolls, so an index left from the previous round cannot pass
        // for a new one.
        std::int32_t index = -1;
        data.Roll(a, index, picks);
        first.push_back(index);
        data.Roll(b, index, picks);
        again.push_back(index);
    }
    EXPECT_EQ(first, again);
    // Not one set every time: the generator's state moves on between rolls.
    EXPECT_NE(std::count(first.begin(), first.end(), first[0]), 16);
}

TEST(EventRemindPopUpDataTests, AVariantWithoutAnEndDateNeedsAPositiveLifeTime) {
    EventRemindPopUpData data;
    data.SetAssetName("Remind_Broken");
    // Zero and a negative value are both refused, as a period with such a length could never run.
    for (std::int32_t seconds : {0, -5}) {
        data.LifeTime = SerializedTime(seconds);
        try {
            data.Validate();
            // Reached only if Validate did not throw; it records which value was accepted.
            ADD_FAILURE() << seconds;
        } catch (const engine::InvalidOperationException& e) {
            // The message has to name both the asset and the field, so that a wrong variant can be
            // found from the error alone.
            EXPECT_NE(std::string(e.what()).find("Remind_Broken"), std::string::npos);
            EXPECT_NE(std::string(e.what()).find("LifeTime"), std::string::npos);
        }
    }
    auto lock = std::make_shared<ByDateLock>();
    lock->DateTo = engine::DateTime(2030, 1, 1, 0, 0, 0, engine::DateTimeKind::Utc);
    // LifeTime is still -5 here, so the dated lock alone makes the variant valid.
    data.ShowIf = {lock};
    EXPECT_NO_THROW(data.Validate());
    data.ShowIf.clear();
    // With the lock removed the LifeTime counts again, and one second, the smallest positive whole
    // value, is enough.
    data.LifeTime = SerializedTime(1);
    EXPECT_NO_THROW(data.Validate());
}

}  // namespace
}  // namespace game
