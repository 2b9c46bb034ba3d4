/*
 * Tests the card pools, the sets that hand them out and the hard mode configuration that names
 * them, all without a window. A shelf builds the card and pool assets, and fake locks decide which
 * cards count as open and count how often they are asked. The source tests look at filtering and
 * caching, the set tests at the order and frequency of Next, and the configuration tests at the
 * exact error text for each broken field.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Exceptions.h"
#include "game/Battle/EffectCards/DualEffectCardSource.h"
#include "game/Battle/EffectCards/EffectCardSequentialSourceSet.h"
#include "game/Battle/EffectCards/EffectCardWeightedSourceSet.h"
#include "game/Battle/EffectCards/ProgressionModes/HardMode/HardModeConfig.h"
#include "tests/game/Battle/EffectCards/EffectCardsTestSupport.h"
#include "tests/game/Utils/Support/LogCapture.h"

namespace {

using namespace game;
using effect_cards_test::CardShelf;
using effect_cards_test::FakeLocks;

// Turns cards into their names in the same order, so a failed comparison prints names, not
// addresses.
std::vector<std::string> Names(const std::vector<const EffectCardData*>& cards) {
    std::vector<std::string> names;
    for (const EffectCardData* card : cards) names.push_back(card->Id());
    return names;
}

TEST(EffectCardSourceTests, UnlockedCardsAreListedOncePerPoolObjectUntilARecheckIsAsked) {
    CardShelf shelf;
    FakeLocks locks;
    auto lock = shelf.Lock();
    EffectCardData& free = shelf.Card("Free");
    EffectCardData& gated = shelf.Card("Gated");
    // Free has no lock and is listed from the start, while Gated depends on this one, which is
    // closed until it is put into locks.open.
    gated._availabilityLock = lock;
    EffectCardSource pool(shelf.Pool("Pool", {&free, &gated}));

    EXPECT_EQ(Names(pool.GetUnlockedCards(locks)), (std::vector<std::string>{"Free"}));
    const int askedOnce = locks.asked;
    // The lock opens: the pool keeps what it listed first.
    locks.open.insert(lock.get());
    EXPECT_EQ(Names(pool.GetUnlockedCards(locks)), (std::vector<std::string>{"Free"}));
    // An unchanged count means that the second answer came from the stored list, without asking
    // the locks again.
    EXPECT_EQ(locks.asked, askedOnce);
    // Passing true drops the stored answer and asks the locks again, so Gated now appears.
    EXPECT_EQ(Names(pool.GetUnlockedCards(locks, true)), (std::vector<std::string>{"Free", "Gated"}));
    // A new pool object over the same asset asks again.
    EffectCardSource fresh(shelf.Pool("Pool2", {&free, &gated}));
    EXPECT_EQ(fresh.GetUnlockedCards(locks).size(), 2u);
}

TEST(EffectCardSourceTests, ADualPoolFiltersItsRelatedCardsTheSameWayAndGivesItsRarity) {
    CardShelf shelf;
    FakeLocks locks;
    auto lock = shelf.Lock();
    EffectCardData& good = shelf.Card("Good");
    EffectCardData& bad = shelf.Card("Bad", EffectCardType::ApplyEnemyEffect);
    EffectCardData& locked = shelf.Card("LockedBad", EffectCardType::SpawnEnemy);
    locked._availabilityLock = lock;
    auto& sides = shelf.Pool("Sides", {&bad, &locked});
    DualEffectCardSource pool(shelf.Dual("Rare", DualEffectSourceType::Rare, {&good}, &sides));
    // The filtered list leaves out the card with the closed lock, while RelatedCards below still
    // gives both.
    EXPECT_EQ(Names(pool.GetUnlockedRelatedCards(locks)), (std::vector<std::string>{"Bad"}));
    EXPECT_EQ(pool.RelatedCards().size(), 2u);

    const std::vector<std::pair<DualEffectSourceType, int>> rarities = {{DualEffectSourceType::Common, 1},
                                                                        {DualEffectSourceType::Uncommon, 2},
                                                                        {DualEffectSourceType::Rare, 3}};
    for (const auto& [type, rarity] : rarities) {
        EXPECT_EQ(DualEffectCardSourceExtensions::GetRarity(
                      DualEffectCardSource(shelf.Dual("P", type, {&good}, &sides))),
                  rarity);
    }
    // The capture starts after the loop, so the single expected error belongs to the Random pool.
    // That type has no fixed rarity and gives -1 with a log entry, not an exception.
    test::LogCapture log;
    EXPECT_EQ(DualEffectCardSourceExtensions::GetRarity(
                  DualEffectCardSource(shelf.Dual("R", DualEffectSourceType::Random, {&good}, &sides))),
              -1);
    ASSERT_EQ(log.Count(engine::LogType::Error), 1);
    EXPECT_EQ(log.Entries().back().message, "Can't get rarity for source type Random");
}

TEST(EffectCardSourceTests, ADualPoolWithoutARelatedPoolIsRefusedNamingIt) {
    CardShelf shelf;
    EffectCardData& good = shelf.Card("Good");
    // Written as try and catch because the message is checked too, and it has to name the pool.
    // Reaching FAIL means that the constructor accepted the missing pool.
    try {
        DualEffectCardSource pool(shelf.Dual("Lonely", DualEffectSourceType::Common, {&good}, nullptr));
        FAIL() << "no error";
    } catch (const engine::InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), "The dual card pool Lonely names no related pool (_relatedSource)");
    }
}

TEST(EffectCardSourceSetTests, ASequentialSetGoesRoundItsPoolsAndAnEmptyOneGivesNothing) {
    CardShelf shelf;
    std::vector<std::unique_ptr<IEffectCardSource>> pools;
    std::vector<IEffectCardSource*> order;
    for (const char* name : {"A", "B", "C"}) {
        pools.push_back(std::make_unique<EffectCardSource>(shelf.Pool(name, {})));
        // The raw pointers are taken before the vector is moved into the set. Moving a unique_ptr
        // does not move the object it owns, so these addresses still match what Next returns.
        order.push_back(pools.back().get());
    }
    EffectCardSequentialSourceSet set(std::move(pools), EffectCardSelectionType::HardModeWave);
    EXPECT_EQ(set.Count(), 3);
    EXPECT_EQ(set.SelectionType(), EffectCardSelectionType::HardModeWave);
    // Seven calls over three pools give the positions 0, 1, 2, 0, 1, 2, 0, so the wrap to the
    // start is passed twice.
    for (int i = 0; i < 7; ++i) EXPECT_EQ(set.Next(), order[static_cast<std::size_t>(i % 3)]) << i;
    EffectCardSequentialSourceSet empty({}, EffectCardSelectionType::None);
    EXPECT_EQ(empty.Next(), nullptr);
}

TEST(EffectCardSourceSetTests, AWeightedSetPicksByPoolWeightAndRepeatsWithItsSeed) {
    CardShelf shelf;
    // Builds a new set with the weights 3, 1 and 0 for a given seed, so two calls with one seed
    // can be compared draw by draw.
    auto make = [&](std::uint64_t seed) {
        std::vector<std::unique_ptr<IEffectCardSource>> pools;
        pools.push_back(std::make_unique<EffectCardSource>(shelf.Pool("Heavy", {}, 3)));
        pools.push_back(std::make_unique<EffectCardSource>(shelf.Pool("Light", {}, 1)));
        pools.push_back(std::make_unique<EffectCardSource>(shelf.Pool("Never", {}, 0)));
        return std::make_unique<EffectCardWeightedSourceSet>(
            std::move(pools), EffectCardSelectionType::HardModeBoss, engine::RandomGenerator(seed));
    };
    auto first = make(5);
    auto second = make(5);
    std::map<std::int32_t, int> byWeight;
    for (int i = 0; i < 400; ++i) {
        IEffectCardSource* pick = first->Next();
        ASSERT_NE(pick, nullptr);
        // The same seed, the same pools in the same order.
        EXPECT_EQ(pick->Weight(), second->Next()->Weight());
        ++byWeight[pick->Weight()];
    }
    // With weights 3, 1 and 0, about 300 of the 400 draws should be heavy and 100 light. The
    // limits below are wide enough not to depend on exact counts, but zero weight must give no
    // draw at all.
    EXPECT_EQ(byWeight[0], 0);
    EXPECT_GT(byWeight[3], byWeight[1] * 2);
    EXPECT_GT(byWeight[1], 40);

    IEffectCardSource* light = nullptr;
    auto set = make(1);
    // The pools are owned by the set, so the light one is found by drawing until its weight shows
    // up. At a chance of one in four, 50 draws are very unlikely to miss it.
    for (int i = 0; i < 50 && !light; ++i) {
        IEffectCardSource* pick = set->Next();
        if (pick->Weight() == 1) light = pick;
    }
    ASSERT_NE(light, nullptr);
    EXPECT_TRUE(set->Contains(light));
    EXPECT_TRUE(set->Remove(light));
    EXPECT_FALSE(set->Contains(light));
    // Three pools less the removed one leaves two. After Clear the set answers null, as an empty
    // sequential set does.
    EXPECT_EQ(set->Count(), 2);
    set->Clear();
    EXPECT_EQ(set->Next(), nullptr);
}

TEST(HardModeConfigTests, ABrokenConfigurationNamesTheFieldAtStart) {
    CardShelf shelf;
    EffectCardData& good = shelf.Card("Good");
    auto& sides = shelf.Pool("Sides", {&good});
    auto& wave = shelf.Dual("Wave", DualEffectSourceType::Common, {&good}, &sides);
    auto& lonely = shelf.Dual("Lonely", DualEffectSourceType::Rare, {&good}, nullptr);
    // Gives each case a new working configuration, so a change made by one case cannot leak into
    // the next. One wave pool fills both lists.
    auto valid = [&] {
        HardModeConfig config;
        config._dualEffectCardSources = {&wave};
        config._challengeDualEffectCardSources = {&wave};
        config._waveEffectCardSelectionPrefabName = "WaveWindow";
        config._bossEffectCardSelectionPrefabName = "BossWindow";
        return config;
    };
    // Plays the part of the window template lookup and knows just the two names used in the valid
    // configuration.
    auto known = [](std::string_view name) { return name == "WaveWindow" || name == "BossWindow"; };
    EXPECT_NO_THROW(valid().Validate(known));

    // One way to break a valid configuration: a label for the failure output, the change to make
    // and the full message expected.
    struct Case {
        const char* what;
        std::function<void(HardModeConfig&)> breakIt;
        std::string message;
    };
    // Each case spoils a single field, so the message can be tied to it. The text gives the
    // configuration's path, the field and then the problem.
    const std::vector<Case> cases = {
        {"no wave pool", [](HardModeConfig& c) { c._dualEffectCardSources.clear(); },
         "Meta.ProgressionModes.HardMode.HardModeConfig: _dualEffectCardSources: no pool"},
        {"a pool without its side",
         [&](HardModeConfig& c) { c._challengeDualEffectCardSources.push_back(&lonely); },
         "Meta.ProgressionModes.HardMode.HardModeConfig: _challengeDualEffectCardSources: the pool "
         "\"Lonely\" names no "
         "related pool (_relatedSource)"},
        {"an unknown window", [](HardModeConfig& c) { c._bossEffectCardSelectionPrefabName = "Nope"; },
         "Meta.ProgressionModes.HardMode.HardModeConfig: _bossEffectCardSelectionPrefabName: no window "
         "template named "
         "\"Nope\""},
    };
    for (const Case& c : cases) {
        HardModeConfig config = valid();
        c.breakIt(config);
        try {
            config.Validate(known);
            // Unlike FAIL, this records the failure and goes on, so the remaining cases still run.
            ADD_FAILURE() << c.what << ": no error";
        } catch (const engine::InvalidOperationException& e) {
            // The expected message is a std::string, so the texts are compared by content and not
            // by pointer.
            EXPECT_EQ(e.what(), c.message) << c.what;
        }
    }
}

TEST(HardModeConfigTests, EachChallengeNeedsTheBasePlusTheAdditionalKillsPerChallengeTaken) {
    HardModeConfig config;
    config._baseChallengeRequirementAmount = 20;
    config._additionalChallengeRequirementAmount = 10;
    // The requirement is the base plus the addition times the challenges already taken: 20 + 10 *
    // 0 = 20 for the first and 20 + 10 * 2 = 40 for the third.
    EXPECT_EQ(config.ChallengeRequirement(0), 20);
    EXPECT_EQ(config.ChallengeRequirement(1), 30);
    EXPECT_EQ(config.ChallengeRequirement(2), 40);
}

}  // namespace
