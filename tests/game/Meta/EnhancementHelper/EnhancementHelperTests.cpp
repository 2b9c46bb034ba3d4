/*
 * Checks how EnhancementHelper turns the player's progress into a rating and tells which features
 * are open. For a rating, a feature's raw value is summed or multiplied from module data and
 * config weights, placed as a percentage within the band picked by the waves count, and mapped to
 * a rank. The fixtures keep the modules and the config as members that the helper goes on reading,
 * so a test changes them after construction and then asks again. A missing weight, band or module
 * is expected to throw with a telling message instead of rating as zero.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Exceptions.h"
#include "game/Data/Idle/Inventory/InventoryTabsLockConfig.h"
#include "game/Data/Idle/Parts/PartInventoryData.h"
#include "game/Data/Locks/ByCompletedWavesLock.h"
#include "game/Meta/EnhancementHelper/EnhancementHelper.h"
#include "game/Meta/LimitedEvents/Data/LimitedEventsConfig.h"
#include "game/Meta/LimitedEvents/LimitedEventModule.h"
#include "game/Meta/LimitedEvents/LimitedEventState.h"
#include "game/Meta/LimitedEvents/LimitedEventsInstaller.h"
#include "game/Progress/Economy/Locks/LocksResolver.h"
#include "game/Progress/Equipment/Collectables/CollectablesModule.h"
#include "game/Progress/Equipment/EquipmentSystem/EquipmentModule.h"
#include "game/Progress/Equipment/Parts/PartsUpgradeModule.h"
#include "game/Progress/LevelPassStatistic/LevelPassStatisticModule.h"
#include "game/Progress/Pets/PetController.h"
#include "tests/game/Progress/Pets/Support/PetWrappers.h"
#include "tests/game/Progress/Support/EconomyScope.h"
#include "tests/game/Progress/Support/EconomyWorld.h"
#include "tests/game/Progress/Support/FeatureModuleFakes.h"

namespace game {

// Holds the helper with no optional feature modules. The helper is declared last, so it is
// destroyed before the config, equipment and other members it reads.
class EnhancementHelperTests : public ::testing::Test {
protected:
    EnhancementHelperTests() {
        limitedEvents.UnlockCondition = std::make_shared<ByCompletedWavesLock>();
        // The cast is valid because the line above has just stored this very type behind the base
        // pointer. Wave 30 is the number the lock tests expect for pets and collectables.
        static_cast<ByCompletedWavesLock&>(*limitedEvents.UnlockCondition).Wave = 30;
        scope.Extra = [this](engine::ContainerBuilder& builder) {
            world.Register(builder);
            builder.RegisterInstance(limitedEvents);
        };
        auto installs = economy_test::EconomyWorld::WalletAndLocks();
        installs.emplace_back(&LimitedEventsInstaller::InstallLimitedEvents);
        scope.Build(installs);
        // Error messages begin with this name, and tests compare them word for word.
        config.SetAssetName("Advisor");
        // Each number is the lowest percentage of its rank, inclusive: 79.9 is still Good and 80
        // is Amazing. The entries stand in ascending order.
        for (auto [rank, min] :
             std::vector<std::pair<EnhancementRank, float>>{{EnhancementRank::Terrible, 0},
                                                            {EnhancementRank::Bad, 20},
                                                            {EnhancementRank::Ok, 40},
                                                            {EnhancementRank::Good, 60},
                                                            {EnhancementRank::Amazing, 80}})
            config.RankValues.push_back({rank, min, engine::Color::White()});
        // Progress has to be the scope's own module, because the locks resolved from that scope
        // must see the same waves that ReachWaveIndex reports.
        progress = &scope.Resolve<LevelPassStatisticModule>();
        helper = std::make_unique<EnhancementHelper>(config, equipment, *progress,
                                                     scope.Resolve<LocksResolver>(), tabs, levels,
                                                     scope.Resolve<LimitedEventModule>(), collectables);
    }

    // The index counts from zero, so the waves count becomes one higher: index 9 means 10 waves,
    // and index 29 is the first to satisfy a lock at 30.
    void ReachWaveIndex(std::int32_t wave) { progress->OnWaveStart(LevelMode::Main, wave); }

    void EquipPart(EquipType slot, RarityType rarity, PartType type = PartType::Weapon,
                   PartTier tier = PartTier::Tier1, std::int32_t stars = 1) {
        auto part =
            std::make_shared<PartInventoryData>("Part", type, tier, stars, "Default", rarity,
                                                std::map<RarityType, std::string>{}, engine::DateTime());
        // A fresh Guid makes each call a separate item, even though the parts share the name Part.
        equipment.PutInSlot(slot, UnStackableGameResourceItem(engine::Guid::NewGuid(), part));
    }

    // Each part's level is its star count plus one.
    struct LevelsByStars final : PartsUpgradeModule {
        int GetCurrentLevel(const IPartInventoryData& part) const override { return part.Stars() + 1; }
    };

    LimitedEventsConfig limitedEvents;
    economy_test::EconomyScope scope{{std::string(LimitedEventState::TypeName)}};
    economy_test::EconomyWorld world{scope, 4};
    LevelsByStars levels;
    EquipmentModule equipment;
    CollectablesModule collectables;
    InventoryTabsLockConfig tabs;
    EnhancementHelperConfig config;
    LevelPassStatisticModule* progress = nullptr;
    std::unique_ptr<EnhancementHelper> helper;
};

TEST_F(EnhancementHelperTests, ARawValueRatesItsShareOfTheBandClamped) {
    // A band is written as its max wave, then the values that rate 0 % and 100 %.
    const std::vector<TargetValuesPerChapter> band = {{100, 100, 300}};
    struct Case {
        float raw;
        float percentage;
        EnhancementRank rank;
    };
    // The percentage is (raw - 100) / (300 - 100) * 100. So 200 gives 50, while 50 would give -25
    // and 400 would give 150, which are clamped to 0 and 100. The last two cases sit on either
    // side of the threshold at 80.
    for (const Case& c : std::vector<Case>{{200, 50, EnhancementRank::Ok},
                                           {50, 0, EnhancementRank::Terrible},
                                           {400, 100, EnhancementRank::Amazing},
                                           {259.8f, 79.9f, EnhancementRank::Good},
                                           {260, 80, EnhancementRank::Amazing}}) {
        SCOPED_TRACE(c.raw);
        const EnhancementEvaluation rating = helper->GetFinalEvaluation(c.raw, band);
        EXPECT_NEAR(rating.Value, c.percentage, 1e-3f);
        EXPECT_EQ(rating.Rank, c.rank);
    }
    // A band of one value is all or nothing.
    const std::vector<TargetValuesPerChapter> point = {{100, 100, 100}};
    EXPECT_EQ(helper->GetFinalEvaluation(100, point).Value, 100);
    EXPECT_EQ(helper->GetFinalEvaluation(99, point).Value, 0);
}

TEST_F(EnhancementHelperTests, TheBandIsTheFirstWhoseMaxWaveIsAboveTheWavesCountOrElseTheLast) {
    const std::vector<TargetValuesPerChapter> bands = {{10, 1, 2}, {20, 3, 4}, {30, 5, 6}};
    // Nothing has been played, so the count is 0 and the first band, with max wave 10, applies.
    EXPECT_EQ(helper->GetValueBounds(bands), (std::pair<float, float>{1, 2}));
    // A count equal to a band's max wave already belongs to the next band, since 10 is not above
    // 10.
    ReachWaveIndex(9);  // waves count 10
    EXPECT_EQ(helper->GetValueBounds(bands), (std::pair<float, float>{3, 4}));
    // A count of 36 is past each max wave, and the last band goes on applying.
    ReachWaveIndex(35);
    EXPECT_EQ(helper->GetValueBounds(bands), (std::pair<float, float>{5, 6}));
    EXPECT_THROW(helper->GetValueBounds({}), engine::InvalidOperationException);
    // A label starts one after the previous band's max wave, so the third reads 20 + 1 = 21, and
    // the first starts at 0.
    EXPECT_EQ(TargetValuesPerChapter::GetChapterWavesLabel(bands, 0), "Waves [0,10]");
    EXPECT_EQ(TargetValuesPerChapter::GetChapterWavesLabel(bands, 2), "Waves [21,30]");
}

TEST_F(EnhancementHelperTests, BelowEveryThresholdTheFirstRankApplies) {
    // The lowest threshold here is 10, which leaves values under it without a matching rank; 5
    // then falls back to the first entry. The list is replaced after the helper was built, and the
    // helper still sees it.
    config.RankValues = {{EnhancementRank::Bad, 10, engine::Color::White()},
                         {EnhancementRank::Good, 50, engine::Color::White()}};
    EXPECT_EQ(helper->GetRank(5), EnhancementRank::Bad);
    EXPECT_EQ(helper->GetRank(50), EnhancementRank::Good);
}

TEST_F(EnhancementHelperTests, RarityAddsTheValueOfEachEquippedPartsRarity) {
    // Epic is listed twice to show which entry wins: with 99 the sum would be 101 and the rating
    // would clamp to 100.
    config.RarityValues = {{RarityType::Common, 1}, {RarityType::Epic, 10}, {RarityType::Epic, 99}};
    config.TargetValuesRarity = {{1000, 0, 40}};
    EquipPart(EquipType::MainWeapon, RarityType::Epic);
    EquipPart(EquipType::SecondWeapon, RarityType::Common);
    EquipPart(EquipType::SecondWeapon2, RarityType::Common);
    // The first matching entry counts: 10 + 1 + 1 of 40.
    EXPECT_FLOAT_EQ(helper->Evaluate(GameFeature::Rarity).Value, 30);

    // Legendary has no entry in RarityValues, and that throws instead of counting the part as 0.
    EquipPart(EquipType::Gadget1, RarityType::Legendary);
    EXPECT_THROW(helper->Evaluate(GameFeature::Rarity), engine::KeyNotFoundException);
}

TEST_F(EnhancementHelperTests, PartsMultiplyTheirTypeTierStarsAndLevelWeights) {
    config.PartTypes = {{PartType::Weapon, 2}, {PartType::Body, 3}};
    config.PartTiers = {{PartTier::Tier1, 1}, {PartTier::Tier2, 1.5f}};
    config.ValuePerStar = 0.5f;
    config.ValuePerLevel = 2;
    config.TargetValuesParts = {{1000, 10, 110}};
    EquipPart(EquipType::MainWeapon, RarityType::Common, PartType::Weapon, PartTier::Tier2, 2);  // level 3
    EquipPart(EquipType::PartBody, RarityType::Common, PartType::Body, PartTier::Tier1, 1);      // level 2
    // 2 * 1.5 * (0.5 * 2) * (2 * 4) = 24 and 3 * 1 * (0.5 * 1) * (2 * 3) = 9: 33 rates 23 % of 10..110.
    EXPECT_FLOAT_EQ(helper->Evaluate(GameFeature::Parts).Value, 23);

    EquipPart(EquipType::Gadget1, RarityType::Common, PartType::Weapon, PartTier::Tier3, 1);
    // FAIL returns from the test and does not throw, so the catch below cannot swallow it. An
    // exception of another type would pass the catch by and fail the test as well.
    try {
        helper->Evaluate(GameFeature::Parts);
        FAIL() << "a tier without a weight cannot be rated";
    } catch (const engine::KeyNotFoundException& e) {
        EXPECT_EQ(std::string(e.what()), "Advisor has no PartTiers entry for Tier3");
    }
}

TEST_F(EnhancementHelperTests, FeatureLocksGiveTheirWave) {
    // The impossible -1 shows that the call really writes the wave, also when the answer is 0.
    std::int32_t wave = -1;
    EXPECT_TRUE(helper->IsFeatureUnlocked(GameFeature::Parts, wave));
    EXPECT_EQ(wave, 0);
    EXPECT_TRUE(helper->IsFeatureUnlocked(GameFeature::Rarity, wave)) << "no constraint on the tab";
    EXPECT_EQ(wave, 0);
    InventoryTabConstrain craft;
    // The Rarity feature has no lock of its own here: it follows the constraint on the
    // CraftRarityView tab, and is open when no constraint names that tab.
    craft.TabType = InventoryTabType::CraftRarityView;
    craft.LockByWave = std::make_shared<ByCompletedWavesLock>();
    craft.LockByWave->Wave = 15;
    tabs.TabConstrains = {craft};
    EXPECT_FALSE(helper->IsFeatureUnlocked(GameFeature::Rarity, wave));
    EXPECT_EQ(wave, 15);
    // The pets and the collectables open with the limited events.
    for (GameFeature feature : {GameFeature::Pets, GameFeature::Collectables}) {
        EXPECT_FALSE(helper->IsFeatureUnlocked(feature, wave));
        EXPECT_EQ(wave, 30);
    }
    // The count is now 21, enough for the tab's 15 but not for the limited events' 30.
    ReachWaveIndex(20);
    EXPECT_TRUE(helper->IsRarityUnlocked(wave));
    EXPECT_FALSE(helper->IsFeatureUnlocked(GameFeature::Pets, wave));
    ReachWaveIndex(29);
    EXPECT_TRUE(helper->IsFeatureUnlocked(GameFeature::Pets, wave));
    EXPECT_TRUE(helper->IsFeatureUnlocked(GameFeature::Collectables, wave));
    // A value outside the enum is refused by both calls, so a feature added without its own case
    // would not pass silently as closed or as rated zero.
    EXPECT_THROW(helper->IsFeatureUnlocked(static_cast<GameFeature>(42), wave),
                 engine::ArgumentOutOfRangeException);
    EXPECT_THROW(helper->Evaluate(static_cast<GameFeature>(42)), engine::ArgumentOutOfRangeException);
}

TEST_F(EnhancementHelperTests, CollectablesRateTheirTotalCountTimesTheValuePerCollectable) {
    config.ValuePerCollectable = 2;
    config.TargetValuesCollectables = {{100, 0, 20}};
    EXPECT_FLOAT_EQ(helper->Evaluate(GameFeature::Collectables).Value, 0) << "nothing collected";
    // The levels of the two collectables add up to a total count of 5, which the weight of 2 turns
    // into 10.
    collectables.SetLevel("Halloween", 3);
    collectables.SetLevel("Pirates", 2);
    const EnhancementEvaluation rated = helper->Evaluate(GameFeature::Collectables);
    EXPECT_FLOAT_EQ(rated.Value, 50);  // 2 x 5 of 0..20
    EXPECT_EQ(rated.Rank, EnhancementRank::Ok);
}

// The base fixture's helper gets no PetController, and the message names both the feature and the
// module it lacks.
TEST_F(EnhancementHelperTests, AFeatureWhoseModuleIsMissingIsRefusedNamingIt) {
    try {
        helper->Evaluate(GameFeature::Pets);
        FAIL() << "pets cannot be rated without their module";
    } catch (const engine::InvalidOperationException& e) {
        EXPECT_EQ(std::string(e.what()), "Rating Pets needs PetController, which is not installed");
    }
}

// The features read from their own modules, each rated against its band of 0..40 (so 20 rates 50 %).
class EnhancementHelperModulesTests : public EnhancementHelperTests {
protected:
    // The base constructor has already built the plain helper; modular gets the same arguments
    // plus pointers to this class's modules. Tests can therefore compare a helper with the modules
    // to one without them. The bands are set afterwards, which works because the config is read at
    // rating time.
    EnhancementHelperModulesTests() {
        modular = std::make_unique<EnhancementHelper>(config, equipment, *progress,
                                                      scope.Resolve<LocksResolver>(), tabs, levels,
                                                      scope.Resolve<LimitedEventModule>(), collectables,
                                                      &pets, &tree, &artifacts, &adBuffs, &golden, &mastery);
        const std::vector<TargetValuesPerChapter> band = {{1000, 0, 40}};
        config.TargetValuesTree = config.TargetValuesAdBuffs = config.TargetValuesPets = band;
        config.TargetValuesGoldenUpgrade = config.TargetValuesArtifacts = band;
        config.TargetValuesCombatMastery = band;
    }

    // The id only labels the pet at the call and is not passed on. The slot counts only for an
    // equipped pet; otherwise the pet goes into the roster with None.
    void AddPet(const char* id, int level, bool equipped, EquipType slot) {
        (void)id;
        pets.AddToRoster(pets_test::Pet(nullptr, level, equipped ? slot : EquipType::None));
    }

    PetController pets;
    economy_test::FakeTree tree;
    economy_test::FakeArtifacts artifacts;
    economy_test::FakeAdBuffs adBuffs;
    economy_test::FakeGoldenUpgrade golden;
    economy_test::FakeMastery mastery;
    // Declared after the modules it points to, so it is destroyed before them.
    std::unique_ptr<EnhancementHelper> modular;
};

// Inputs and weights are chosen so that six different formulas come to 20, which lets one loop
// expect 50 % for them all.
TEST_F(EnhancementHelperModulesTests, EachFeatureRatesItsModulesValue) {
    tree.spent = 20;
    adBuffs.levels = 5;
    config.ValuePerAdBuffLevel = 4;  // 20
    config.ValuePerPet = 6;
    config.ValuePerCopy = 1;
    AddPet("Bear", 3, true, EquipType::Pet);
    AddPet("Doge", 5, true, EquipType::Pet2);
    // The third pet shows that the roster alone is not enough: were it counted, it would add 6 + 9
    // and bring the sum to 35.
    AddPet("Pepino", 9, false, EquipType::None);  // not equipped: 2 x 6 + 3 + 5 = 20
    golden.level = 4;
    config.ValuePerLevelUp = 5;  // 20
    // Effects map a rarity to a count that is multiplied by that rarity's value, giving 2 x 3 + 1
    // x 5 = 11. The attuned artifacts add their levels, 3 + 6 = 9. As with parts, the second Epic
    // value of 99 must be ignored.
    artifacts.effects = {{RarityType::Rare, 2}, {RarityType::Epic, 1}};
    artifacts.attuned = {{3, RarityType::Rare}, {6, RarityType::Epic}};
    config.ArtifactRarityValues = {{RarityType::Rare, 3}, {RarityType::Epic, 5}, {RarityType::Epic, 99}};
    config.ValuePerArtifactLevel = 1;  // 2 x 3 + 5 + 9 = 20
    // The journey and the selected buffs are multiplied together, not added: 2 x 5 = 10 for the
    // journey, times 2 x 1 for the buffs.
    mastery.journey = 5;
    mastery.selectedBuffs = 2;
    config.ValuePerGlobalJourney = 2;
    config.ValuePerPartMasteryBuffs = 1;  // 2 x 5 x 2 x 1 = 20
    for (GameFeature feature :
         {GameFeature::Tree, GameFeature::AdBuffs, GameFeature::Pets, GameFeature::GoldenUpgrade,
          GameFeature::Artifacts, GameFeature::CombatMastery}) {
        SCOPED_TRACE(engine::EnumName(feature));
        const EnhancementEvaluation rating = modular->Evaluate(feature);
        EXPECT_FLOAT_EQ(rating.Value, 50);
        EXPECT_EQ(rating.Rank, EnhancementRank::Ok);
    }

    // Indexing the map adds the new rarity, which has no value in the config, so the rating that
    // worked above now has to fail.
    artifacts.effects[RarityType::Legendary] = 1;
    try {
        modular->Evaluate(GameFeature::Artifacts);
        FAIL() << "an effect rarity without a value cannot be rated";
    } catch (const engine::KeyNotFoundException& e) {
        EXPECT_EQ(std::string(e.what()), "Advisor has no ArtifactRarityValues entry for Legendary");
    }
}

TEST_F(EnhancementHelperModulesTests, EachFeatureOpensWithItsModulesLockAndGivesItsWave) {
    // Each fake lock is a pair of open or not and its wave. The wave is passed through for open
    // features too, as the 3 of AdBuffs shows.
    tree.lock = {false, 12};
    adBuffs.lock = {true, 3};
    golden.lock = {false, 40};
    artifacts.lock = {true, 0};
    mastery.lock = {false, 55};
    struct Case {
        GameFeature feature;
        bool open;
        std::int32_t wave;
    };
    for (const Case& c : {Case{GameFeature::Tree, false, 12}, Case{GameFeature::AdBuffs, true, 3},
                          Case{GameFeature::GoldenUpgrade, false, 40}, Case{GameFeature::Artifacts, true, 0},
                          Case{GameFeature::CombatMastery, false, 55}}) {
        SCOPED_TRACE(engine::EnumName(c.feature));
        std::int32_t wave = -1;
        EXPECT_EQ(modular->IsFeatureUnlocked(c.feature, wave), c.open);
        EXPECT_EQ(wave, c.wave);
        // Without the module the feature is closed at wave 0, and rating it is refused.
        wave = -1;
        EXPECT_FALSE(helper->IsFeatureUnlocked(c.feature, wave));
        EXPECT_EQ(wave, 0);
        // Rating throws where the lock query merely answers closed, so callers may ask about a
        // feature without a module but must not rate it.
        EXPECT_THROW(helper->Evaluate(c.feature), engine::InvalidOperationException);
    }
}

TEST_F(EnhancementHelperTests, AvailabilityFollowsTheConfiguredLock) {
    // No lock is configured yet, and that counts as unlocked.
    EXPECT_TRUE(helper->IsUnlocked());
    auto lock = std::make_shared<ByCompletedWavesLock>();
    lock->Wave = 3;
    config.AvailabilityLock = lock;
    EXPECT_FALSE(helper->IsUnlocked());
    // Index 5 makes 6 waves, past the lock's 3. The same helper answers differently because the
    // lock is looked up on each call.
    ReachWaveIndex(5);
    EXPECT_TRUE(helper->IsUnlocked());
}

}  // namespace game

namespace game {

TEST(EnhancementHelperConfigTests, AnEmptyRankListOrAFeatureListedTwiceIsRefusedNamingRecordAndField) {
    EnhancementHelperConfig config;
    config.SetAssetName("Advisor");
    // The two features differ, so the empty rank list is the one thing Check can object to at
    // first.
    config.FeatureSettings = {{GameFeature::Parts, {}}, {GameFeature::Rarity, {}}};
    try {
        config.Check();
        FAIL() << "no ranks";
    } catch (const engine::InvalidOperationException& e) {
        EXPECT_EQ(std::string(e.what()), "Advisor: RankValues is empty");
    }
    // A single rank is enough for the config to pass.
    config.RankValues = {{EnhancementRank::Terrible, 0, engine::Color::White()}};
    EXPECT_NO_THROW(config.Check());
    // The repeat lands at index 2, and the message gives the place of the repeated entry, not of
    // the first one at index 0.
    config.FeatureSettings.push_back({GameFeature::Parts, {}});
    try {
        config.Check();
        FAIL() << "parts twice";
    } catch (const engine::InvalidOperationException& e) {
        EXPECT_EQ(std::string(e.what()), "Advisor: FeatureSettings[2] lists Parts again");
    }
}

}  // namespace game
