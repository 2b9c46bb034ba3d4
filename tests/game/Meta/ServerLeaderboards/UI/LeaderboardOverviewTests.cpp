/*
 * Checks the leaderboard overview: the window opened from the hub, its tabs, the panel with its
 * top places and list, and the rewards window. Most of the screens are real and taken from the
 * running scene, while the board behind the panel is a fake whose rows, times and season result
 * are plain fields. The fake counts the calls it gets, and a growing count of state reads is how
 * the tests notice that the panel refreshed. Setting a field does not notify the panel, so a test
 * refreshes it or raises the board's event afterwards.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Exceptions.h"
#include "engine/di/Container.h"
#include "engine/messaging/IPublisher.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/Core/App/Definitions/IDefinitionsProvider.h"
#include "game/Core/VantorServerShared/Leaderboards/Data/RewardWrapperShared.h"
#include "game/Data/GameResources/GameResourceBase.h"
#include "game/Data/Idle/Parts/PartTier.h"
#include "game/Meta/ServerLeaderboards/ByTierFollowersServerLeaderboardModule.h"
#include "game/Meta/ServerLeaderboards/GlobalFollowersServerLeaderboardModule.h"
#include "game/Meta/ServerLeaderboards/ILeaderboardModule.h"
#include "game/Meta/ServerLeaderboards/LeaderboardClientConfig.h"
#include "game/Meta/ServerLeaderboards/LeaderboardOverviewState.h"
#include "game/Meta/ServerLeaderboards/UI/LeaderboardOverviewButton.h"
#include "game/Meta/ServerLeaderboards/UI/LeaderboardOverviewTabSystem.h"
#include "game/Meta/ServerLeaderboards/UI/LeaderboardOverviewWindow.h"
#include "game/Meta/ServerLeaderboards/UI/LeaderboardPlaceView.h"
#include "game/Meta/ServerLeaderboards/UI/LeaderboardRewardsWindow.h"
#include "game/Meta/ServerLeaderboards/UI/LeaderboardScrollRect.h"
#include "game/Meta/ServerLeaderboards/UI/LeaderboardTopPlaceView.h"
#include "game/Meta/ServerLeaderboards/UI/LeaderboardView.h"
#include "game/Progress/GameResources/Events/GameResourceEvents.h"
#include "game/Progress/GameResources/GameResourcesModule.h"
#include "tests/game/Contexts/Support/MetaRootContext.h"

namespace game {
namespace {

// A board scored by one wallet resource.
class FakeBoardConfig final : public ILeaderboardConfig, public IResourceLeaderboardConfig {
public:
    engine::SpritePtr LeaderboardResourceIcon() const override { return nullptr; }
    // Stays null unless a test sets it, and then names the wallet resource whose changes should
    // refresh the panel.
    const GameResourceBase* ScoredResource() const override { return resource; }
    const GameResourceBase* resource = nullptr;
};

// A board whose rows, player, prizes and times a test sets; it counts what the screens ask of it.
class FakeBoard final : public ILeaderboardModule {
public:
    // Fills places 1 to count with falling scores, place 1 getting 999 and place 12 getting 988. A
    // playerPlace of 0 means that the player is not on the board. No event is raised, so the panel
    // shows the new rows after its next refresh.
    void SetRows(int count, int playerPlace) {
        rows.clear();
        for (int place = 1; place <= count; ++place)
            rows.emplace_back(place, "Member " + std::to_string(place), place == playerPlace,
                              static_cast<float>(1000 - place), nullptr, nullptr);
        // Clears the player of an earlier call, so that a later call with place 0 really leaves
        // none.
        player.reset();
        if (playerPlace > 0) player.emplace(playerPlace, "Me", true, 1.0f, nullptr, nullptr);
    }

    Event<std::int32_t>& OnPlayerPlaceUpdated() override { return placeUpdated; }
    const std::optional<LeaderboardMemberPlaceData>& PlayerPlaceAtPreviousLeaderboard() const override {
        return previous;
    }
    const ILeaderboardConfig& LeaderboardConfig() const override { return config; }
    void UpdateState() override { ++updates; }
    LeaderboardState GetState() override {
        // Each refresh of the panel asks for the state, which makes this count a sign of a refresh
        // without looking at any view.
        ++stateReads;
        return state;
    }
    const std::vector<LeaderboardMemberWrapper>& GetPlacesList() override { return rows; }
    std::optional<LeaderboardMemberWrapper> GetPlayerPlaceData() override { return player; }
    engine::TimeSpan GetTimeUntilEndOfLeaderboard() override { return engine::TimeSpan::FromHours(5); }
    engine::TimeSpan GetTimeUntilCompletedEndOfLeaderboard() override { return engine::TimeSpan::Zero; }
    engine::TimeSpan GetTimeUntilEndOfLeaderboardCooldown() override { return cooldown; }
    // Counts the claim but leaves finished as it is, so a panel that refreshes again still sees a
    // finished season.
    void MarkRewardsClaimed() override { ++claims; }
    bool IsLeaderboardAvailable() override { return available; }
    bool WasOpenedInThisPeriod() override { return opened; }
    void MarkAsOpenedInThisPeriod() override { opened = true; }
    void SendAnalytics() override {}
    bool IsSeasonFinished() override { return finished; }
    // No place has a prize here. A prize can reach the panel solely through the result in
    // previous, which the rewards test relies on.
    std::optional<LeaderboardPrizeWrapper> GetPrizeWinningPlace(std::int32_t) override {
        return std::nullopt;
    }
    bool HasRewards() override { return hasRewards; }

    FakeBoardConfig config;
    Event<std::int32_t> placeUpdated;
    std::optional<LeaderboardMemberPlaceData> previous;
    std::vector<LeaderboardMemberWrapper> rows;
    std::optional<LeaderboardMemberWrapper> player;
    LeaderboardState state = LeaderboardState::Active;
    engine::TimeSpan cooldown = engine::TimeSpan::Zero;
    bool available = true;
    bool opened = false;
    bool finished = false;
    bool hasRewards = false;
    int updates = 0;
    int stateReads = 0;
    int claims = 0;
};

class LeaderboardOverviewTests : public ::testing::Test {
protected:
    template <class T>
    T* Find() {
        // Gives null when the scene holds no such object, which some tests use as proof that a
        // window was not opened.
        return context.World().Engine().Scenes().FindFirstObjectOfType<T>();
    }
    // The overview opened from the hub's button of a first launch (offline: the boards have no group).
    LeaderboardOverviewWindow& OpenOverview() {
        context.OpenHub();
        // PlayScript returns the failure as text, so an empty string means that each step went
        // through.
        const std::string failure = context.PlayScript(
            "wait-visible LeaderboardOverviewButton 10\ntap LeaderboardOverviewButton\n"
            "wait-shown \"LeaderboardOverviewWindow(Clone)\" 5\nwait 2 frames");
        EXPECT_EQ(failure, "");
        LeaderboardOverviewWindow* window = Find<LeaderboardOverviewWindow>();
        // The function returns a reference, and gtest's ASSERT macros need a void function. The
        // throw ends the test in their place.
        if (!window) throw std::runtime_error("no overview");
        return *window;
    }
    // The overview's panel showing `board`.
    LeaderboardView& PanelOf(LeaderboardOverviewWindow& window, FakeBoard& board) {
        LeaderboardView& panel = *window._leaderboardView.Get();
        // The board is set first, then refreshed, then given two frames so that the views have
        // settled before a test reads them.
        panel.SetLeaderboardModule(board);
        panel.UpdateWindow(0);
        context.World().Frames(2);
        return panel;
    }
    static bool Shown(const engine::Ref<LeaderboardTopPlaceViewBase>& view) {
        // Asks for the view's own flag, not for the visibility of its parents.
        return view.Get()->GetObject().ActiveSelf();
    }

    root_test_support::MetaRootContext context;
};

TEST_F(LeaderboardOverviewTests, TheHubButtonOpensTheLeagueRowOnItsFirstBoardAndMarksTheOverviewOpened) {
    auto& state = context.Root().Resolve<LeaderboardOverviewState>();
    // The premise of the test: without it the two checks after opening would pass on a state that
    // was set all along.
    ASSERT_FALSE(state.WasOverviewOpened);
    LeaderboardOverviewWindow& window = OpenOverview();
    EXPECT_TRUE(state.WasOverviewOpened);
    auto* button = Find<LeaderboardOverviewButton>();
    ASSERT_NE(button, nullptr);
    // The badge is updated with the frames, not at the moment the overview opens.
    context.World().Frames(1);
    EXPECT_FALSE(button->_poi.Get()->ActiveSelf()) << "the badge goes once the overview was opened";

    EXPECT_FALSE(window.WorldTabActive());
    LeaderboardOverviewTabSystem* tabs = window.CurrentTabSystem();
    ASSERT_NE(tabs, nullptr);
    ASSERT_NE(tabs->CurrentTab(), nullptr);
    EXPECT_EQ(tabs->CurrentTab()->TabType, LeaderboardTabType::Followers);
    EXPECT_EQ(tabs->CurrentTab()->GroupingType, LeaderboardGroupingType::ByLeague);
    LeaderboardView& panel = *window._leaderboardView.Get();
    // Compares addresses: the panel must show the very instance the container hands out, not an
    // equal one.
    EXPECT_EQ(panel.Module(), &context.Root().Resolve<ByTierFollowersServerLeaderboardModule>());
    EXPECT_EQ(window._leaderboardName.Get()->GetText(), "Followers");
    // Offline the board has no group: the panel says so instead of showing empty places.
    EXPECT_TRUE(panel._noPlacesView.Get()->ActiveSelf());
    EXPECT_FALSE(Shown(panel._place1));
    EXPECT_EQ(tabs->GetCurrentTabLeaderboardInfoKey(), "FollowersLeaderboard_InfoText");

    // The world row refreshes its own first board.
    EXPECT_EQ(
        context.PlayScript("tap \"LeaderboardOverviewWindow(Clone)/Box/GeneralTabs/World\"\nwait 2 frames"),
        "");
    EXPECT_TRUE(window.WorldTabActive());
    EXPECT_EQ(panel.Module(), &context.Root().Resolve<GlobalFollowersServerLeaderboardModule>());
    // Choosing the world row must also mark the first of its own tabs as active, besides switching
    // the board.
    EXPECT_TRUE(window._leaderboardTabsGlobal[0]._activeState.Get()->ActiveSelf());
}

TEST_F(LeaderboardOverviewTests, TheTopViewsShowTheFirstPlacesAndTheListTheRestWithThePlayerPinned) {
    LeaderboardOverviewWindow& window = OpenOverview();
    FakeBoard board;
    // Two rows and no player: the third top view has nobody to show and is hidden, and the list
    // has no entries, yet the board does not count as empty.
    board.SetRows(2, 0);
    LeaderboardView& panel = PanelOf(window, board);
    EXPECT_TRUE(Shown(panel._place1));
    EXPECT_TRUE(Shown(panel._place2));
    EXPECT_FALSE(Shown(panel._place3));
    EXPECT_TRUE(panel.leaderboardScrollRect.Get()->Entries().empty());
    EXPECT_FALSE(panel._noPlacesView.Get()->ActiveSelf());
    EXPECT_TRUE(board.opened) << "a refresh marks the board opened in its period";
    // The field is typed as the base view, which does not offer the name texts. The cast holds as
    // long as the window uses this view class for second place.
    auto& second = static_cast<LeaderboardTopPlaceView&>(*panel._place2.Get());
    EXPECT_EQ(second._name[0].Get()->GetText(), "Member 2");

    board.SetRows(12, 8);
    panel.UpdateWindow(0);
    // The list makes its cells over the following frames, so the first cell is not asked for right
    // away.
    context.World().Frames(3);
    LeaderboardScrollRect& list = *panel.leaderboardScrollRect.Get();
    ASSERT_EQ(list.Entries().size(), 9u) << "places 4 to 12";
    EXPECT_EQ(list.Entries().front().Place(), 4);
    EXPECT_EQ(list.PlayerPlaceNumber(), 8);
    // The player's own row is shown apart from the scrolling cells, so place 8 is visible wherever
    // the list stands.
    LeaderboardPlaceView& pinned = *list.myLeaderboardPlaceView.Get();
    EXPECT_TRUE(pinned.GetObject().ActiveSelf());
    EXPECT_EQ(pinned._placeNumber.Get()->GetText(), "8");
    EXPECT_TRUE(pinned._myRankText.Get()->ActiveSelf());
    LeaderboardPlaceView* first = list.CellAt(0);
    ASSERT_NE(first, nullptr) << "the first list row is made";
    EXPECT_EQ(first->_placeNumber.Get()->GetText(), "4");
    // The rank label marks the player's row, so an ordinary member's cell must have it switched
    // off.
    EXPECT_FALSE(first->_myRankText.Get()->ActiveSelf());
    // The view with points is optional in the cell; where it is present it has to be shown.
    EXPECT_TRUE(first->_viewWithPoints.Get() == nullptr || first->_viewWithPoints.Get()->ActiveSelf());

    // A place update of the board refreshes the panel; after a move to another board it no longer does.
    const int reads = board.stateReads;
    board.placeUpdated.Invoke(8);
    EXPECT_GT(board.stateReads, reads);
    FakeBoard other;
    other.SetRows(1, 1);
    panel.SetLeaderboardModule(other);
    // Taken after the move, because the switch itself may still ask the old board. From here on an
    // event of the old board must have no effect, which fails if the panel keeps its old
    // subscription.
    const int afterMove = board.stateReads;
    board.placeUpdated.Invoke(7);
    EXPECT_EQ(board.stateReads, afterMove);
}

TEST_F(LeaderboardOverviewTests, AFinishedSeasonWithoutPrizesIsMarkedClaimedAndOneWithAPrizeIsGrantedOnce) {
    LeaderboardOverviewWindow& window = OpenOverview();
    FakeBoard board;
    board.SetRows(5, 2);
    // Finished with no stored result and no prizes: there is nothing to show, so the panel marks
    // the season claimed by itself.
    board.finished = true;
    PanelOf(window, board);
    // At least one, not exactly one: the fake stays finished after a claim, so each further
    // refresh may claim again.
    EXPECT_GE(board.claims, 1);
    EXPECT_EQ(Find<LeaderboardRewardsWindow>(), nullptr);

    // The result carries a prize while the new group's prizes are not known yet (HasRewards false): it
    // is shown, not given up unseen.
    auto& definitions = context.Root().Resolve<IDefinitionsProvider>();
    RewardWrapperShared crystals;
    crystals.Type = "Resource";
    crystals.ResourceId = "Crystals_Res";
    crystals.Count = 150;
    FakeBoard prized;
    prized.SetRows(5, 2);
    // hasRewards keeps its default of false here. The panel therefore has to look at the stored
    // result before it decides that there is nothing to grant.
    prized.finished = true;
    // The result pairs the player's final row, place 2, with the prize for that place. The count
    // of 150 is within the limit of 1000, so the reward is kept.
    prized.previous.emplace(LeaderboardMemberPlaceData{
        LeaderboardMemberWrapper(2, "Me", true, 50, nullptr, nullptr),
        LeaderboardPrizeWrapper("Followers", PartTier::Tier1, 2, std::vector<RewardWrapperShared>{crystals},
                                nullptr, definitions, 1000)});
    PanelOf(window, prized);
    EXPECT_EQ(prized.claims, 0) << "the prize is not given up before it was granted";
    LeaderboardRewardsWindow* rewards = Find<LeaderboardRewardsWindow>();
    ASSERT_NE(rewards, nullptr);
    ASSERT_TRUE(rewards->GetObject().ActiveInHierarchy());
    EXPECT_EQ(rewards->_rankText.Get()->GetText(), "2");
    EXPECT_FALSE(rewards->_noRewardsText.Get()->ActiveSelf());

    GameResourcesModule& wallet = context.Root().Resolve<GameResourcesModule>();
    // Read before the press, so the check does not depend on what a first launch puts into the
    // wallet.
    const std::int64_t before = wallet.Count("Crystals_Res");
    rewards->_claimRewardBtn.Get()->Press();
    EXPECT_EQ(wallet.Count("Crystals_Res"), before + 150);
    EXPECT_EQ(prized.claims, 1);
    EXPECT_FALSE(rewards->GetObject().ActiveInHierarchy());
    // Called directly, since the closed window can no longer be pressed. A second claim must
    // neither pay again nor mark the season again.
    rewards->Claim();
    EXPECT_EQ(wallet.Count("Crystals_Res"), before + 150) << "granted once";
    EXPECT_EQ(prized.claims, 1);
}

TEST_F(LeaderboardOverviewTests, OnlyAChangeOfTheScoredResourceRefreshesThePanel) {
    LeaderboardOverviewWindow& window = OpenOverview();
    auto& definitions = context.Root().Resolve<IDefinitionsProvider>();
    const GameResourceBase& coins = definitions.Get<GameResourceBase>("Coins_Res");
    const GameResourceBase& crystals = definitions.Get<GameResourceBase>("Crystals_Res");
    FakeBoard board;
    // Set before the panel takes the board, so the scored resource is known from the first refresh
    // on.
    board.config.resource = &coins;
    board.SetRows(3, 1);
    LeaderboardView& panel = PanelOf(window, board);
    const int reads = board.stateReads;
    // Handed straight to the panel, leaving the wallet out of it. The board is scored by coins, so
    // a change of crystals must not cost a refresh.
    panel.Handle(GameResourceCountChanged{&crystals, 5, 5});
    EXPECT_EQ(board.stateReads, reads);
    panel.Handle(GameResourceCountChanged{&coins, 5, 5});
    EXPECT_GT(board.stateReads, reads);
}

TEST(LeaderboardOverviewTabTables, ListIndexCentresThePlayersOwnRow) {
    struct Case {
        int place;
        int skipped;
        int index;
    };
    // The index is the place minus one minus the places skipped at the top: place 8 after 3 gives
    // 4, and place 4 gives 0. Place 2 would give -2 and is held at 0, because that player stands
    // in a top view and has no row in the list.
    for (const Case& c : {Case{8, 3, 4}, Case{4, 3, 0}, Case{2, 3, 0}, Case{1, 0, 0}, Case{5, 0, 4}})
        EXPECT_EQ(LeaderboardScrollRect::ListIndexOfPlace(c.place, c.skipped), c.index)
            << "place " << c.place << " after " << c.skipped;
}

TEST(LeaderboardOverviewTabTables, KeysFollowTheKindGroupingAndPrizes) {
    using S = LeaderboardOverviewTabSystem;
    using T = LeaderboardTabType;
    using G = LeaderboardGroupingType;
    // The world grouping uses the plain name column for followers, while the league grouping has a
    // title for each kind.
    EXPECT_EQ(S::NameColumnKey(T::Followers, G::World), "Name");
    EXPECT_EQ(S::NameColumnKey(T::Followers, G::ByLeague), "Leaderboard_NameFollowers");
    EXPECT_EQ(S::NameColumnKey(T::Might, G::ByLeague), "Leaderboard_NameMight");
    EXPECT_EQ(S::NameColumnKey(T::WorldBoss, G::World), "WorldBoss_LeaderboardColumn");
    EXPECT_EQ(S::RewardsColumnKey(T::Followers, true), "Leaderboard_Reward");
    // Without prizes the column changes its title for followers and might. The roulette keeps the
    // reward title even then.
    EXPECT_EQ(S::RewardsColumnKey(T::Followers, false), "Leaderboard_Followers_Short");
    EXPECT_EQ(S::RewardsColumnKey(T::Might, false), "Leaderboard_MightColumn");
    EXPECT_EQ(S::RewardsColumnKey(T::EventRoulette, false), "Leaderboard_Reward");
    EXPECT_EQ(S::InfoKey(T::Might), "Leaderboard_MightInfo");
    EXPECT_EQ(S::AnalyticsWindowName(T::Might, G::World), "Leaderboard_Might_World");
    EXPECT_EQ(S::AnalyticsWindowName(T::EventRoulette, G::World), "Leaderboard_EventRoulette_World");
    // A value outside the enum must throw and not fall back to another key, so a tab type added
    // later without its texts is noticed at once.
    EXPECT_THROW(S::DescriptionKey(static_cast<T>(9)), engine::NotImplementedException);
    EXPECT_THROW(S::NameColumnKey(T::Followers, static_cast<G>(4)), engine::NotImplementedException);
}

TEST_F(LeaderboardOverviewTests, ImpossiblePairingsAndClosedTabsAreRefusedWithTheirPopUps) {
    engine::Container& root = context.Root();
    // Three requests with no board behind them: the world boss by world, the roulette by league,
    // and a type outside the enum. Each must throw and not return some other board.
    EXPECT_THROW(LeaderboardOverviewTabSystem::ResolveFromContainer(root, LeaderboardTabType::WorldBoss,
                                                                    LeaderboardGroupingType::World),
                 engine::ArgumentOutOfRangeException);
    EXPECT_THROW(LeaderboardOverviewTabSystem::ResolveFromContainer(root, LeaderboardTabType::EventRoulette,
                                                                    LeaderboardGroupingType::ByLeague),
                 engine::ArgumentOutOfRangeException);
    EXPECT_THROW(LeaderboardOverviewTabSystem::ResolveFromContainer(root, static_cast<LeaderboardTabType>(7),
                                                                    LeaderboardGroupingType::World),
                 engine::ArgumentOutOfRangeException);

    context.World().Frames(1);
    engine::SceneObject& object = engine::SceneObject::Create("Panel");
    object.AddRectTransform();
    LeaderboardView& panel = object.AddComponent<LeaderboardView>();
    // Sized once and not grown afterwards, because the tab system is given pointers to these
    // elements.
    std::vector<LeaderboardOverviewTab> tabs(4);
    std::vector<engine::Button*> buttons;
    for (LeaderboardOverviewTab& tab : tabs) {
        engine::SceneObject& tabObject = engine::SceneObject::Create("Tab");
        tabObject.AddRectTransform();
        // Parented to the panel's object, so destroying that one at the end removes the tabs too.
        tabObject.GetTransform().SetParent(&object.GetTransform());
        tab._button = &tabObject.AddComponent<engine::Button>();
        buttons.push_back(tab._button.Get());
    }
    tabs[0].TabType = LeaderboardTabType::Followers;
    tabs[1].TabType = LeaderboardTabType::EventRoulette;
    tabs[2].TabType = LeaderboardTabType::WorldBoss;
    tabs[2].GroupingType = LeaderboardGroupingType::ByLeague;
    tabs[3].TabType = LeaderboardTabType::Might;
    FakeBoard followers;
    followers.SetRows(3, 1);
    FakeBoard roulette;
    roulette.cooldown = engine::TimeSpan::FromHours(30);
    FakeBoard worldBoss;
    FakeBoard might;
    might.available = false;
    std::vector<std::pair<std::string, std::string>> popUps;
    bool unlocked = false;
    LeaderboardOverviewTabSystem::EventLocks locks;
    // Reads the local variable by reference, so the test can unlock the events later without
    // building the system anew.
    locks.LimitedEventsUnlocked = [&] { return unlocked; };
    locks.IsFirstLimitedEvent = [] { return false; };
    std::vector<LeaderboardOverviewTab*> pointers;
    for (LeaderboardOverviewTab& tab : tabs) pointers.push_back(&tab);
    LeaderboardOverviewTabSystem system(
        pointers,
        [&](LeaderboardTabType type, LeaderboardGroupingType) -> ILeaderboardModule& {
            switch (type) {
                case LeaderboardTabType::EventRoulette:
                    return roulette;
                case LeaderboardTabType::WorldBoss:
                    return worldBoss;
                case LeaderboardTabType::Might:
                    return might;
                default:
                    return followers;
            }
        },
        [&](const std::string& key, const std::string& value) { popUps.emplace_back(key, value); }, nullptr,
        panel, nullptr, nullptr, locks);

    system.SelectTab(0);
    ASSERT_EQ(system.CurrentTab(), &tabs[0]);
    EXPECT_EQ(panel.Module(), &followers);
    // The events are still locked, so the tap produces a pop-up with a key and a value and does
    // not reach the cooldown check.
    system.SelectTab(1);
    ASSERT_EQ(popUps.size(), 1u);
    EXPECT_EQ(popUps.back(), std::make_pair(std::string("CompleteWave"), std::string("29")));
    unlocked = true;
    // Once the events are unlocked, the 30 hours left on the fake's cooldown become the reason for
    // the refusal, with a different pop-up.
    EXPECT_EQ(system.GetLeaderboardStatus(tabs[1]),
              LeaderboardOverviewTabSystem::LeaderboardLockType::ClosedByCooldown);
    system.SelectTab(1);
    ASSERT_EQ(popUps.size(), 2u);
    EXPECT_EQ(popUps.back().first, "LimitedEvents_LeaderboardsAreClosed");
    EXPECT_FALSE(popUps.back().second.empty()) << "the time until the next season";
    // Still refused although the events are unlocked by now, with a value of its own in the
    // pop-up: the world boss has a separate condition.
    system.SelectTab(2);
    ASSERT_EQ(popUps.size(), 3u);
    EXPECT_EQ(popUps.back(), std::make_pair(std::string("CompleteWave"), std::string("140")));
    system.SelectTab(3);
    EXPECT_EQ(popUps.size(), 3u) << "a closed might board is refused without a word";
    EXPECT_EQ(system.CurrentTab(), &tabs[0]) << "a refused tab keeps the previous board";
    EXPECT_EQ(panel.Module(), &followers);
    // The board is already selected and known to the system, so a rise of this count shows that
    // choosing the tab again still asks for new data.
    const int updates = followers.updates;
    system.SelectTab(0);
    EXPECT_GT(followers.updates, updates) << "a cached board is asked for fresh data";
    // Destroyed while the fakes, the tabs and the system still exist, so the panel is gone before
    // the objects it refers to leave scope.
    engine::DestroyImmediate(object);
}

}  // namespace
}  // namespace game
