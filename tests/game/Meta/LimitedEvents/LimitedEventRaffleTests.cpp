/*
 * Opens cells of a raffle field and checks the three places where the outcome shows: the returned
 * reward lists, the wallet that both pays the tickets and receives the rewards, and the saved
 * state. Config and state belong to the fixture, so a test changes them first and then calls
 * Raffle(), which fixes the field size and builds the raffle. A test publisher records the
 * messages sent on opening.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "game/Data/GameResources/GameResource.h"
#include "game/Data/GameResources/ResourceDefinitions.h"
#include "game/Meta/LimitedEvents/LimitedEventRaffle.h"
#include "game/Progress/Economy/Rewards/RewardsApplier.h"
#include "game/Progress/GameResources/GameResourcesModule.h"
#include "tests/game/Data/Support/RecordsInCode.h"
#include "tests/game/Meta/Roulette/TestPublisher.h"
#include "tests/game/Progress/Economy/Rewards/Support/RewardsWallet.h"

namespace game {

namespace limited_event_raffle_tests {

// A raffle paid with tickets from a test wallet, granting coins (common) and crystals or prisms (super).
class LimitedEventRaffleTests : public ::testing::Test {
protected:
    LimitedEventRaffleTests() {
        wallet = &economy.Build();
        config.RollResource = DefinitionRef<GameResourceBase>(tickets);
        // At weight zero a super reward comes only with the last closed cell; the test of a super
        // reward by chance raises this before it calls Raffle().
        config.SuperRewardWeight = 0.0f;
        config.CommonRewardsPool = {ResourceRewardData(*coins, 10), ResourceRewardData(*coins, 20)};
        config.CommonRewardsPool[0].weight = 1;
        config.CommonRewardsPool[1].weight = 1;
        config.SuperRewards = {ResourceRewardData(*crystals, 100), ResourceRewardData(*prism, 5)};
    }

    // The state's count of closed cells has to match the size, so it is set before the raffle is
    // built. A second call destroys the earlier raffle, and references to it die with it.
    LimitedEventRaffle& Raffle(std::int32_t width, std::int32_t height) {
        config.FieldWidth = width;
        config.FieldHeight = height;
        state.FieldNotOpenedItemsCount = width * height;
        raffle.emplace(config, state, *wallet, opens, nullptr, nullptr,
                       economy.Scope().Resolve<RewardsApplier>(), random);
        return *raffle;
    }
    void GiveTickets(std::int64_t count) { wallet->Add(*tickets, count, Grade::Common, "test", false, true); }
    std::int64_t Count(const GameResourceBase& resource) { return wallet->Count(resource); }

    // Declared first because the resources below are added to its records during construction; the
    // raffle stands last, so it is destroyed before the things it was built from.
    rewards_test_support::RewardsWallet economy;
    const CoinsResource* coins = &economy.Scope().Records().Add(CoinsResource{});
    const CrystalsResource* crystals = &economy.Scope().Records().Add(CrystalsResource{});
    const PrismResource* prism = &economy.Scope().Records().Add(PrismResource{});
    const GameResource* tickets = &economy.Scope().Records().Add(economy_test::NamedResource("Raffle_Res"));
    GameResourcesModule* wallet = nullptr;
    RaffleConfig config;
    RaffleState state;
    roulette_test::TestPublisher<RaffleOpenEvent> opens;
    engine::RandomGenerator random{7};
    std::optional<LimitedEventRaffle> raffle;
};

TEST_F(LimitedEventRaffleTests, TheLastClosedCellGivesTheSuperRewardAndStartsANewField) {
    auto& field = Raffle(3, 3);
    GiveTickets(20);
    bool super = false;
    std::vector<AppliedRewardData> rest;
    for (std::int32_t y = 0; y < 3; ++y) {
        for (std::int32_t x = 0; x < 3; ++x) {
            field.Open({x, y}, super, rest);
            EXPECT_EQ(super, x == 2 && y == 2) << x << "," << y;
        }
    }
    EXPECT_TRUE(rest.empty()) << "nothing remained to open";
    EXPECT_EQ(Count(*crystals), 100);
    EXPECT_EQ(state.FieldCount, 1);
    // The displayed number counts from one: with one field finished, the player is on the second.
    EXPECT_EQ(field.DisplayFieldCount(), 2);
    EXPECT_EQ(state.FieldNotOpenedItemsCount, 9);
    EXPECT_EQ(field.GetClosedCellsInRandomOrder(false).size(), 9u);
    EXPECT_EQ(state.TotalTries, 9);
    // Nine cells at one ticket each leave 11 of the 20.
    EXPECT_EQ(Count(*tickets), 11);
}

TEST_F(LimitedEventRaffleTests, ASuperRewardByChanceOpensTheRestAtOnceInOneMessage) {
    config.SuperRewardWeight = 1.0e6f;
    auto& field = Raffle(5, 5);
    // Three tickets could not pay for 25 cells, so the rest of the field has to open without being
    // paid for.
    GiveTickets(3);
    bool super = false;
    std::vector<AppliedRewardData> rest;
    const auto applied = field.Open({2, 0}, super, rest);
    ASSERT_TRUE(super);
    EXPECT_EQ(applied.size(), 1u);
    EXPECT_EQ(rest.size(), 24u) << "every other cell of the field";
    ASSERT_EQ(opens.Messages.size(), 2u);
    EXPECT_EQ(opens.Messages[0].Count, 1);
    EXPECT_EQ(opens.Messages[1].Count, 24);
    EXPECT_EQ(state.FieldCount, 1);
    EXPECT_EQ(state.FieldNotOpenedItemsCount, 25);
    // The 24 cells opened along with the super reward do not count as tries.
    EXPECT_EQ(state.TotalTries, 1);
    // Each of the 24 remaining cells gives at least 10 coins, hence 240 or more.
    EXPECT_GE(Count(*coins), 240);
}

TEST_F(LimitedEventRaffleTests, AnOpenCellOrAnEmptyWalletChangesNothing) {
    auto& field = Raffle(2, 2);
    bool super = false;
    // Starts as true so that the first check proves Open wrote false itself.
    bool opened = true;
    std::vector<AppliedRewardData> rest;
    EXPECT_TRUE(field.Open({0, 0}, super, rest, &opened).empty());
    EXPECT_FALSE(opened) << "no ticket";
    GiveTickets(2);
    field.Open({0, 0}, super, rest, &opened);
    EXPECT_TRUE(opened);
    field.Open({0, 0}, super, rest, &opened);
    EXPECT_FALSE(opened) << "open already";
    field.Open({5, 5}, super, rest, &opened);
    EXPECT_FALSE(opened) << "outside the field";
    // Of the two tickets only the one successful opening took one; the refused calls paid nothing.
    EXPECT_EQ(Count(*tickets), 1);
    EXPECT_EQ(state.TotalTries, 1);
    EXPECT_EQ(opens.Messages.size(), 1u);
}

TEST_F(LimitedEventRaffleTests, SuperRewardsComeInOrderAndGoRound) {
    auto& field = Raffle(1, 1);
    GiveTickets(3);
    bool super = false;
    std::vector<AppliedRewardData> rest;
    std::vector<std::int32_t> indices;
    for (int i = 0; i < 3; ++i) {
        std::int32_t next = -1;
        // Read before opening, since the super reward given by Open moves the index on.
        field.GetNextSuperReward(next);
        indices.push_back(next);
        field.Open({0, 0}, super, rest);
        EXPECT_TRUE(super) << "a 1 x 1 field gives the super reward every time";
    }
    EXPECT_EQ(indices, (std::vector<std::int32_t>{0, 1, 0}));
    // With two super rewards the third field is back at the first: 100 + 100 crystals, and prisms
    // once.
    EXPECT_EQ(Count(*crystals), 200);
    EXPECT_EQ(Count(*prism), 5);
    EXPECT_EQ(state.FieldCount, 3);
}

TEST_F(LimitedEventRaffleTests, ClosedCellsLimitedByTheWalletAreTakenFromTheShuffledFront) {
    auto& field = Raffle(3, 1);
    GiveTickets(10);
    EXPECT_EQ(field.GetClosedCellsInRandomOrder(true).size(), 3u);
    // Leaves 2 of 10 tickets, so the wallet and no longer the 3 cells sets the limit.
    wallet->TrySpend(tickets->Id(), 8, "test");
    EXPECT_EQ(field.GetClosedCellsInRandomOrder(true).size(), 2u);
}

TEST_F(LimitedEventRaffleTests, AFieldOfAnotherSizeStartsOverInsteadOfBeingReadOutOfRange) {
    // A saved 2 x 2 grid, while the config asks for 3 x 3: building the raffle has to replace it.
    state.FieldState.emplace(2, 2);
    auto& field = Raffle(3, 3);
    EXPECT_EQ(field.GetClosedCellsInRandomOrder(false).size(), 9u);
    EXPECT_EQ(state.FieldNotOpenedItemsCount, 9);
}

}  // namespace limited_event_raffle_tests

}  // namespace game
