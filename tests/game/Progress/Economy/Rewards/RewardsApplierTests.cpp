/*
 * Runs RewardsApplier against a wallet built in a test scope and checks three things for each kind
 * of reward: the records it returns, what the wallet or owning module then holds, and the
 * analytics source or log entry left behind. The fixture registers the definitions first, builds
 * the wallet and then resolves an applier without the optional modules; a test that needs pets,
 * skins, chests, parts or cosmetics makes its own applier over the same wallet, lock resolver and
 * generator. Duplicates are a recurring theme: what still fits is granted, and the rest turns into
 * a compensation or is dropped. Draws depend on the shared RewardsRandom, so tests either seed it
 * or check properties that hold for any draw.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Exceptions.h"
#include "engine/di/ContainerBuilder.h"
#include "game/Core/App/Definitions/IDefinitionsProvider.h"
#include "game/Data/GameResources/ResourceDefinitions.h"
#include "game/Data/Idle/Chapters/IdleChapterData.h"
#include "game/Data/Idle/Chests/ChestResourceData.h"
#include "game/Data/Idle/Parts/PartDataConfig.h"
#include "game/Data/Idle/Parts/PartInventoryData.h"
#include "game/Data/Idle/Pets/PetConfig.h"
#include "game/Data/Idle/Pets/PetSkinResource.h"
#include "game/Data/LevelData/IdleLevelData.h"
#include "game/Data/Locks/ByCompletedWavesLock.h"
#include "game/Data/LootBox/FixedLootBoxConfig.h"
#include "game/Data/Rewards/ResourceRewardList.h"
#include "game/Data/Rewards/RewardSetting.h"
#include "game/Progress/Customization/CustomizationConfig.h"
#include "game/Progress/Customization/CustomizationModule.h"
#include "game/Progress/Economy/Locks/LocksResolver.h"
#include "game/Progress/Economy/Rewards/RewardsApplier.h"
#include "game/Progress/Economy/Rewards/RewardsRandom.h"
#include "game/Progress/Equipment/LootBox/LootBoxModule.h"
#include "game/Progress/Equipment/Parts/PartsModule.h"
#include "game/Progress/Equipment/Parts/PartsUpgradeModule.h"
#include "game/Progress/GameResources/GameResourcesModule.h"
#include "game/Progress/IdleMetaChests/ChestEvents.h"
#include "game/Progress/IdleMetaChests/IdleChestsModule.h"
#include "game/Progress/Pets/Data/PetRandomSkinResourceChest.h"
#include "game/Progress/Pets/PetController.h"
#include "game/Progress/Pets/PetSkinsModule.h"
#include "tests/game/Battle/LevelSpace/LevelsTestDoubles.h"
#include "tests/game/Data/Support/PartGroupInCode.h"
#include "tests/game/Progress/Economy/Rewards/Support/RewardsWallet.h"
#include "tests/game/Progress/Pets/Support/PetWrappers.h"
#include "tests/game/Progress/Support/EconomyScope.h"
#include "tests/game/Utils/Support/LogCapture.h"

namespace game {

namespace rewards_tests {

// A part definition whose copies are part records of its id.
class RewardsTestPart final : public PartDataConfig {
public:
    static constexpr std::string_view TypeName = "Tests.Rewards.Part";
    engine::SpritePtr Icon() const override { return nullptr; }
    PartType GetPartType() const override { return PartType::Weapon; }
    std::string PrefabName() const override { return {}; }
    // Both arguments are ignored: whatever grade is asked for, the record has rarity Common and
    // carries this definition's id. Each call makes a new object, so tests can tell two copies
    // apart by pointer.
    std::shared_ptr<IInventoryData> ToUnStackableInventoryData(game::Grade,
                                                               engine::Container&) const override {
        return std::make_shared<PartInventoryData>(Id(), PartType::Weapon, PartTier::Tier1, 1, "Default",
                                                   RarityType::Common, std::map<RarityType, std::string>{},
                                                   engine::DateTime());
    }
    template <class V>
    void Visit(V&) {}
};

// By default a set has no lock and a weight of 1, so sets made without further arguments are open
// and equally likely to be drawn.
RewardsSet MakeSet(std::vector<ResourceRewardData> list, std::shared_ptr<Lock> lock = nullptr,
                   std::int32_t weight = 1) {
    RewardsSet set;
    set.list = std::move(list);
    set.lock = std::move(lock);
    set.weight = weight;
    return set;
}

// The weight is set afterwards because the constructor used here takes only the resource, the
// count and the grade.
ResourceRewardData MakeEntry(const GameResourceBase& resource, std::int32_t count, std::int32_t weight = 1,
                             Grade grade = Grade::Common) {
    ResourceRewardData entry(resource, count, grade);
    entry.weight = weight;
    return entry;
}

}  // namespace rewards_tests

using namespace rewards_tests;

// Shared setup for the reward tests. The raw pointers refer to definitions held by the scope's
// records; pet, compensatedPet and lookConfig are non-const because tests change their level
// progression or compensation before use.
class RewardsApplierTests : public ::testing::Test {
protected:
    RewardsApplierTests() {
        auto& records = scope.Records();
        coins = &records.Add(CoinsResource{});
        crystals = &records.Add(CrystalsResource{});
        part = &records.Add(RewardsTestPart{}, "Saw_T1");
        pet = &records.Add(PetConfig{}, "Dog");
        PetConfig cat;
        // The coins must be registered before this line, since the compensation refers to their
        // definition. Cat pays 10 coins for each copy that no longer fits, while Dog is left
        // without a compensation so that both outcomes can be tested.
        cat.DupeCompensation = RewardWrapper(*coins, 10);
        compensatedPet = &records.Add(std::move(cat), "Cat");
        chest = &records.Add(ChestResourceData{}, "Chest_Instant");
        skinResource = &records.Add(PetSkinResource{}, "PetSkinResource");
        avatarResource = &records.Add(CustomizationResourceData{}, "AvatarResource");
        CustomizationConfig look;
        look.DupeCompensation = RewardWrapper(*crystals, 25);
        lookConfig = &records.Add(std::move(look));
        // Makes the ids "Chest_Timed3600" and "Chest_Timed-5". The negative time covers a chest
        // that is ready immediately but still counts as one with an opening time.
        for (const std::int32_t seconds : {3600, -5}) {
            ChestResourceData timed;
            timed.OpenTime = SerializedTime(seconds);
            timedChests.push_back(&records.Add(std::move(timed), "Chest_Timed" + std::to_string(seconds)));
        }
        IdleLevelData level;
        level.Waves.resize(10);
        MainChapterData chapter;
        chapter.LevelData = &records.Add(std::move(level), "L1");
        // The chapters have to be in place before Build, which the next line calls to make the
        // wallet.
        economy.Main().Chapters = {chapter};
        wallet = &economy.Build();
        // A fixed seed keeps the draws of each test the same from run to run. Tests that compare
        // draws or try several seeds set it again themselves.
        scope.Resolve<RewardsRandom>().Generator.Seed(7);
        applier = &scope.Resolve<RewardsApplier>();
        locked = std::make_shared<ByCompletedWavesLock>();
        // The only level has 10 waves, so a lock that asks for wave 50 stays closed in these
        // tests.
        locked->Wave = 50;
    }

    RewardSetting Setting(std::int32_t count, std::vector<RewardsSet> sets) {
        RewardSetting setting;
        setting.count = count;
        setting.sets = std::move(sets);
        return setting;
    }

    rewards_test_support::RewardsWallet economy;
    // Declared after economy because it is bound to a part of it; members are initialised in the
    // order they are declared.
    economy_test::EconomyScope& scope = economy.Scope();
    const CoinsResource* coins = nullptr;
    const CrystalsResource* crystals = nullptr;
    const RewardsTestPart* part = nullptr;
    PetConfig* pet = nullptr;
    PetConfig* compensatedPet = nullptr;
    const ChestResourceData* chest = nullptr;
    const PetSkinResource* skinResource = nullptr;
    const CustomizationResourceData* avatarResource = nullptr;
    CustomizationConfig* lookConfig = nullptr;
    // The customisation's saved record, for the modules the cosmetic tests make.
    std::unique_ptr<engine::Container> lookScope = [] {
        engine::ContainerBuilder builder;
        builder.RegisterInstance(std::make_unique<CustomizationState>());
        return builder.Build();
    }();
    LazyState<CustomizationState> lookState{*lookScope};
    // Opening in an hour, and ready the moment it is queued.
    std::vector<const ChestResourceData*> timedChests;
    std::shared_ptr<ByCompletedWavesLock> locked;
    RewardsApplier* applier = nullptr;
    GameResourcesModule* wallet = nullptr;
};

TEST_F(RewardsApplierTests, RandomPicksHandOutOneUnitPerDrawOverTheUnlockedSets) {
    struct Case {
        const char* name;
        std::int32_t count;
        std::vector<RewardsSet> sets;
        // The expected entries in order, so a case also fixes how units are grouped: {"Coins_Res",
        // 5} means five units in one entry, while three {"Saw_T1", 1} mean three separate entries.
        std::vector<std::pair<std::string, std::int32_t>> picked;  // id, count
    };
    // The setting's count replaces the entry's own: with a count of 5, an entry of 100 coins comes
    // out as 5. A count of 0 keeps the 100 when there is a single set with a single entry, but
    // over two sets it means no draws and so an empty result. In the third case the crystals sit
    // behind the closed lock, so all five draws can only land on coins.
    const std::vector<Case> cases = {
        {"one set of one stackable entry: once, with the count",
         5,
         {MakeSet({MakeEntry(*coins, 100)})},
         {{"Coins_Res", 5}}},
        {"a count of 0 keeps the entry's own", 0, {MakeSet({MakeEntry(*coins, 100)})}, {{"Coins_Res", 100}}},
        {"draws that all land on one entry",
         5,
         {MakeSet({MakeEntry(*coins, 100)}), MakeSet({MakeEntry(*coins, 100)}),
          MakeSet({MakeEntry(*crystals, 9)}, locked)},
         {{"Coins_Res", 5}}},
        {"a count of 0 over several sets",
         0,
         {MakeSet({MakeEntry(*coins, 100)}), MakeSet({MakeEntry(*coins, 100)})},
         {}},
        {"a unique item: one entry per unit",
         3,
         {MakeSet({MakeEntry(*part, 1)})},
         {{"Saw_T1", 1}, {"Saw_T1", 1}, {"Saw_T1", 1}}},
        {"every set locked", 4, {MakeSet({MakeEntry(*coins, 100)}, locked)}, {}},
        {"an empty set hands out nothing", 3, {MakeSet({}), MakeSet({}, nullptr, 0)}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const RewardSetting setting = Setting(c.count, c.sets);
        std::vector<std::pair<std::string, std::int32_t>> picked;
        // The applier is asked only to pick here, not to apply. The check after the loop relies on
        // that: coins were picked in several cases and the balance must still be 0.
        for (const ResourceRewardData& entry : applier->PickRandomRewards(setting))
            picked.emplace_back(entry.Id(), entry.resCount);
        EXPECT_EQ(picked, c.picked);
    }
    EXPECT_EQ(wallet->Count(*coins), 0) << "picking grants nothing";
}

TEST_F(RewardsApplierTests, DrawnUnitsAreTalliedInTheOrderEachResourceWasFirstDrawn) {
    // Each of the 40 draws adds one unit to the drawn resource, so the entries' own counts of 100
    // and 5 play no part. The two tallies must add up to 40, however the draws are divided.
    const RewardSetting setting = Setting(40, {MakeSet({MakeEntry(*coins, 100), MakeEntry(*crystals, 5)})});
    const auto picks = applier->PickRandomRewards(setting);
    ASSERT_EQ(picks.size(), 2u);
    EXPECT_EQ(picks[0].resCount + picks[1].resCount, 40);
    EXPECT_NE(picks[0].Id(), picks[1].Id());
    EXPECT_EQ(picks[0].grade, Grade::Common);
    // A tallied entry does not carry over the weight of 1 that its source entry had.
    EXPECT_EQ(picks[0].weight, 0);

    // The injected generator decides: the same seed gives the same draws.
    scope.Resolve<RewardsRandom>().Generator.Seed(99);
    const auto first = applier->PickRandomRewards(setting);
    scope.Resolve<RewardsApplier>();
    // The first run advanced the generator, so it must be seeded again right before the second run
    // for the two sequences to match.
    scope.Resolve<RewardsRandom>().Generator.Seed(99);
    const auto again = applier->PickRandomRewards(setting);
    ASSERT_EQ(first.size(), again.size());
    for (std::size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(first[i].Id(), again[i].Id());
        EXPECT_EQ(first[i].resCount, again[i].resCount);
    }
}

TEST_F(RewardsApplierTests, ResourceRewardsGoToTheWalletUnscaledAndComeBackInGrantOrder) {
    InfoReward info;
    RewardWrapper infoOnly;
    // An info reward carries no resource. It produces no record, which is why three rewards give
    // two records and the crystals are at index 1.
    infoOnly.Type = RewardContentsType::Info;
    infoOnly.Info = info;
    const std::vector<RewardWrapper> rewards = {RewardWrapper(*coins, 120), infoOnly,
                                                RewardWrapper(*crystals, 7)};
    const auto applied = applier->ApplyRewards(rewards, "MetaShop");
    ASSERT_EQ(applied.size(), 2u);
    EXPECT_EQ(applied[0].SingleReward.resource, coins);
    EXPECT_EQ(applied[0].SingleReward.count, 120);
    EXPECT_FALSE(applied[0].SingleReward.isScaled);
    EXPECT_EQ(applied[1].SingleReward.resource, crystals);
    EXPECT_EQ(wallet->Count(*coins), 120);
    EXPECT_EQ(wallet->Count(*crystals), 7);
    const auto& events = scope.Analytics().Events;
    // Checked with ASSERT because back() on an empty list is undefined behaviour.
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back().parameters.at("Source"), "MetaShop");

    // A unique item by resource is a new copy of grade Common, whatever the entry's grade.
    applier->ApplyReward(MakeEntry(*part, 2, 1, Grade::Epic), "test");
    ASSERT_EQ(wallet->GetAllUnStackableResources().size(), 2u);
    EXPECT_EQ(wallet->GetAllUnStackableResources()[0]->ItemData->Grade(), Grade::Common);
}

TEST_F(RewardsApplierTests, ReadyGrantsAddExactlyTheirCountsAndItems) {
    // The item is made outside the wallet so that its ItemData pointer can be compared later. A
    // match shows that the grant used the data it was given instead of making a new copy from the
    // definition.
    auto item = std::make_shared<UnStackableGameResourceItem>(
        engine::Guid::NewGuid(), part->ToUnStackableInventoryData(Grade::Rare, scope.Root()));
    // 5'000'000'000 does not fit in 32 bits, so the count must stay 64-bit all the way into the
    // wallet. The crystals differ from the coins in their last flag, which comes back as isScaled
    // in the record.
    const std::vector<ResourceData> mail = {ResourceData(coins, 5'000'000'000, false, nullptr, false, false),
                                            ResourceData(crystals, 3, false, nullptr, false, true),
                                            ResourceData(part, 1, false, item)};
    const auto applied = applier->ApplyRewards(mail, "Mail");
    ASSERT_EQ(applied.size(), 3u);
    EXPECT_EQ(wallet->Count(*coins), 5'000'000'000);
    EXPECT_EQ(wallet->Count(*crystals), 3);
    ASSERT_EQ(wallet->GetAllUnStackableResources().size(), 1u);
    EXPECT_EQ(wallet->GetAllUnStackableResources()[0]->ItemData, item->ItemData);
    EXPECT_EQ(applied[1].SingleReward.isScaled, true);

    // The entry is marked as scaled, but the amount added is still exactly 10, taking the balance
    // from 5'000'000'000 to 5'000'000'010.
    const auto scaled = applier->ApplyRewardsAsScaled({MakeEntry(*coins, 10)}, "BundleOffers");
    ASSERT_EQ(scaled.size(), 1u);
    EXPECT_TRUE(scaled[0].SingleReward.isScaled);
    EXPECT_EQ(wallet->Count(*coins), 5'000'000'010);
}

TEST_F(RewardsApplierTests, ListDrawsTakeTheGuaranteedFirstAndNeverRepeatWithExcludeRepeat) {
    ResourceRewardList list;
    // Two guaranteed drops and three ordinary ones make five draws, and the two sets hold 2 + 3 =
    // 5 entries. With repeats excluded, each entry is therefore drawn exactly once, whatever the
    // seed.
    list.dropsCount = 3;
    list.guaranteedDropsCount = 2;
    list.excludeRepeat = true;
    RewardData guaranteed;
    guaranteed.weight = 1;
    guaranteed.guaranteed = true;
    guaranteed.rewardsSet = MakeSet({MakeEntry(*coins, 10), MakeEntry(*crystals, 1)});
    RewardData common;
    common.weight = 1;
    common.rewardsSet =
        MakeSet({MakeEntry(*coins, 20), MakeEntry(*coins, 30), MakeEntry(*crystals, 2, 1, Grade::Rare)});
    list.rewards = {guaranteed, common};
    // The seed may change the order of the draws, so the loop checks only what must hold for each
    // order: five distinct indices, matching counts, and guaranteed entries in the first two
    // places.
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        scope.Resolve<RewardsRandom>().Generator.Seed(seed);
        const auto rolled = applier->RollRewards(list);
        ASSERT_EQ(rolled.size(), 5u);
        std::set<std::int32_t> indices;
        for (const auto& [entry, index] : rolled) {
            indices.insert(index);
            // The index returned with an entry is its position in the list's combined Rewards(),
            // so the two must agree on the count.
            EXPECT_EQ(entry.resCount, list.Rewards()[static_cast<std::size_t>(index)].resCount);
        }
        EXPECT_EQ(indices.size(), 5u) << "seed " << seed;
        EXPECT_TRUE(rolled[0].first.IsGuaranteed);
        EXPECT_TRUE(rolled[1].first.IsGuaranteed);
    }
    EXPECT_EQ(wallet->Count(*coins), 0) << "rolling grants nothing";

    // This call makes its own draws, unrelated to the rolls above. The totals are still exact
    // because all five entries are used up: the coins give 10 + 20 + 30 = 60.
    const auto granted = applier->ApplyRewards(static_cast<const IResourceRewardList&>(list));
    ASSERT_EQ(granted.size(), 5u);
    std::int64_t coinsGranted = 0;
    for (const auto& [resource, count, grade] : granted) {
        if (resource == coins) coinsGranted += count;
        // A count of 2 picks out the ordinary crystals entry; the guaranteed one has a count of 1
        // and the default grade. This shows that an entry's grade survives the draw.
        if (resource == crystals && count == 2) {
            EXPECT_EQ(grade, Grade::Rare);
        }
    }
    EXPECT_EQ(coinsGranted, 60);
    EXPECT_EQ(wallet->Count(*coins), 60);
    // No source was passed to ApplyRewards, so the event carries the applier's default one.
    EXPECT_EQ(scope.Analytics().Events.back().parameters.at("Source"), "rewardsApplier");
}

TEST_F(RewardsApplierTests, KindsOfModulesNotInstalledAreRefusedBeforeAnythingOfThemIsGranted) {
    // The fixture's applier has no module for any of these kinds. The calls are wrapped in lambdas
    // so that each one throws inside its own check in the loop and the following kinds are still
    // tried.
    const std::vector<std::pair<const char*, std::function<void()>>> grants = {
        {"part", [&] { applier->ApplyReward(RewardWrapper(FixedPartDrop{}), "test"); }},
        {"chest that opens at once", [&] { applier->ApplyReward(*chest, 1, "test"); }},
        {"pet", [&] { applier->ApplyReward(*pet, 2, "test"); }},
        {"pet skin", [&] { applier->ApplyReward(RewardWrapper(*skinResource, "DogSkin", 1), "test"); }},
        {"cosmetic", [&] { applier->ApplyReward(RewardWrapper(*avatarResource, "Avatar_Knight"), "test"); }},
    };
    for (const auto& [name, grant] : grants) {
        SCOPED_TRACE(name);
        EXPECT_THROW(grant(), engine::InvalidOperationException);
    }
    EXPECT_TRUE(wallet->GetAllUnStackableResources().empty());
    // A list stops at the refused reward; what came before stays granted.
    EXPECT_THROW(applier->ApplyRewards(
                     std::vector<RewardWrapper>{RewardWrapper(*coins, 5), RewardWrapper(*pet, 1)}, "test"),
                 engine::InvalidOperationException);
    EXPECT_EQ(wallet->Count(*coins), 5);
}

}  // namespace game

namespace game {

// A pet takes copies up to its last level (the copies it holds are its level and its spare ones); each
// copy past that grants the pet's duplicate compensation, or is dropped without one.
// The controller reports a pet outside the slots at level 0 with no spare copies, whatever the wallet holds:
// the copies in the wallet still count toward the pet's last level.
TEST_F(RewardsApplierTests, PetCopiesInTheWalletCountTowardThePetsLastLevel) {
    PetController pets;
    // The progression's size is the pet's last level, so the pet takes at most 3 copies. It enters
    // the roster at level 0, and only the wallet shows how many it already has.
    pet->characteristics.LevelProgression.resize(3);
    pets.AddToRoster(pets_test::Pet(pet, 0));
    RewardsApplier withPets(*wallet, scope.Resolve<LocksResolver>(), scope.Resolve<RewardsRandom>(), &pets,
                            nullptr);
    ASSERT_EQ(withPets.ApplyReward(*pet, 3, "quest").size(), 1u);
    EXPECT_EQ(wallet->Count(*pet), 3);
    // The three copies granted above leave 3 - 3 = 0 places. Dog has no compensation, so both new
    // copies are dropped and no record is returned.
    EXPECT_TRUE(withPets.ApplyReward(*pet, 2, "quest").empty()) << "the pet is at its last level";
    EXPECT_EQ(wallet->Count(*pet), 3);
}

TEST_F(RewardsApplierTests, PetCopiesRaiseThePetUpToItsLastLevelAndTheRestAreCompensated) {
    PetController pets;
    PetSkinsModule skins;
    PetController dogOnly;
    // Sets a pet's last level and puts it in the roster with a given level and number of spare
    // copies. Dog also goes into dogOnly, a second controller that lacks Cat and serves the last
    // check of the test.
    const auto pet_ = [&](PetConfig& config, int maxLevel, int level, int spares) {
        config.characteristics.LevelProgression.resize(static_cast<std::size_t>(maxLevel));
        pets.AddToRoster(pets_test::Pet(&config, level, EquipType::None, spares));
        if (&config == pet) dogOnly.AddToRoster(pets_test::Pet(&config, level, EquipType::None, spares));
    };
    pet_(*pet, 4, 1, 1);
    // Cat already stands at level 2 of 2, so there is no room for even one more copy.
    pet_(*compensatedPet, 2, 2, 0);
    auto token = std::make_shared<engine::Sprite>();
    // The token sprite is registered under the pet's id so that the pet's record can be checked
    // for it as its icon.
    skins.DefaultSkins["Dog"].Token = token;
    RewardsApplier withPets(*wallet, scope.Resolve<LocksResolver>(), scope.Resolve<RewardsRandom>(), &pets,
                            &skins);
    // Counts the wallet's items with the given definition id. The begin and end iterators come
    // from two separate calls, which works only while GetAllUnStackableResources returns a
    // reference to one and the same list.
    const auto copiesOf = [&](const std::string& id) {
        return std::count_if(wallet->GetAllUnStackableResources().begin(),
                             wallet->GetAllUnStackableResources().end(),
                             [&](const auto& item) { return item->ItemData->DefId() == id; });
    };

    // Two copies held of four levels: two of the five fit, the other three are dropped.
    std::vector<AppliedRewardData> applied = withPets.ApplyReward(*pet, 5, "quest");
    ASSERT_EQ(applied.size(), 1u);
    EXPECT_EQ(applied[0].SingleReward.resource, pet);
    EXPECT_EQ(applied[0].SingleReward.count, 2) << "the record shows the copies granted";
    EXPECT_EQ(applied[0].SingleReward.iconOverride, token) << "the default skin's token";
    EXPECT_EQ(copiesOf("Dog"), 2);

    // A pet at its last level: every copy is compensated, through the reward's own dispatch.
    const std::int64_t coinsBefore = wallet->Count(*coins);
    applied = withPets.ApplyRewards(std::vector<RewardWrapper>{RewardWrapper(*compensatedPet, 2)}, "quest");
    // Compensation is paid copy by copy: two copies of Cat give two records of 10 coins each, not
    // one record of 20.
    ASSERT_EQ(applied.size(), 2u);
    for (const AppliedRewardData& record : applied) {
        EXPECT_EQ(record.SingleReward.resource, coins);
        EXPECT_EQ(record.SingleReward.count, 10);
    }
    EXPECT_EQ(wallet->Count(*coins), coinsBefore + 20);
    // The compensation is booked under its own source, not under the "quest" of the reward that
    // caused it.
    EXPECT_EQ(scope.Analytics().Events.back().parameters.at("Source"), "pet_dupe_compensation");
    EXPECT_EQ(copiesOf("Cat"), 0);

    // This applier does have a pet controller, so the refusal below comes from Cat missing in its
    // roster and not from an absent module.
    RewardsApplier withDogOnly(*wallet, scope.Resolve<LocksResolver>(), scope.Resolve<RewardsRandom>(),
                               &dogOnly, &skins);
    EXPECT_THROW(withDogOnly.ApplyReward(*compensatedPet, 1, "quest"), engine::InvalidOperationException)
        << "a pet the controller does not know";
}

}  // namespace game

namespace game {

// Chests that open at once, opened through the chest queue's module and their loot box.
class RewardsApplierChestTests : public RewardsApplierTests {
protected:
    // The body runs after the member initialisers, when the modules and the applier already exist.
    // They work on box and instant as those stand at the time of a call, so tests can still change
    // the price or the drops later.
    RewardsApplierChestTests() {
        box._pullResource = crystals;
        // The first drop gives 4 coins and the second gives 0 crystals. An opening therefore has a
        // single content record, and its amount is known in advance.
        box.ResourceDrops = {ResourceDrop{coins, 4, 4}, ResourceDrop{crystals, 0, 0}};
        instant.SetAssetName("Chest_Box");
        instant.Type = ChestType::Super;
        instant.ContentsConfig = &box;
    }

    // One container owns the saved states of both modules. It is declared before the two LazyState
    // members made from it, and the modules that use those come later still.
    std::unique_ptr<engine::Container> chestsScope = [] {
        engine::ContainerBuilder builder;
        builder.RegisterInstance(std::make_unique<IdleMetaChestsState>());
        builder.RegisterInstance(std::make_unique<LootBoxModuleState>());
        return builder.Build();
    }();
    LazyState<IdleMetaChestsState> chestsState{*chestsScope};
    LazyState<LootBoxModuleState> lootBoxesState{*chestsScope};
    FixedLootBoxConfig box;
    ChestResourceData instant;
    LootBoxModule lootBoxes{lootBoxesState, *wallet};
    levels_test::RecordingPublisher<ChestOpenedEvent> opened;
    levels_test::RecordingPublisher<MetaChestClaimedEvent> claimed;
    // Takes the addresses of the loot box module and both publishers, so these have to be declared
    // above it.
    IdleChestsModule chests{chestsState, &lootBoxes, &opened, &claimed};
    // The wallet pointer can be dereferenced here because the base fixture's constructor has
    // already finished. The two null arguments leave out pets and skins, which the chest tests do
    // not need.
    RewardsApplier withChests{
        *wallet, scope.Resolve<LocksResolver>(),        scope.Resolve<RewardsRandom>(), nullptr, nullptr,
        &chests, &scope.Resolve<IDefinitionsProvider>()};
};

TEST_F(RewardsApplierChestTests, AChestThatOpensAtOnceIsOpenedOncePerUnitWithItsContents) {
    // The four ways to hand out the same chest must behave alike. Each asks for 2 units and is
    // checked against the same expectations.
    const std::vector<std::pair<const char*, std::function<std::vector<AppliedRewardData>()>>> grants = {
        {"a reward", [&] { return withChests.ApplyReward(RewardWrapper(instant, 2), "quest"); }},
        {"an entry", [&] { return withChests.ApplyReward(ResourceRewardData(instant, 2), "quest"); }},
        {"the chest itself", [&] { return withChests.ApplyChestReward(instant, 2, "quest"); }},
        {"a scaled entry",
         [&] { return withChests.ApplyRewardsAsScaled({ResourceRewardData(instant, 2)}, "quest"); }},
    };
    // Runs on across the cases because the module's counter and the recorded messages are not
    // reset between them: 2 after the first grant, 8 after the fourth.
    std::int32_t openings = 0;
    for (const auto& [name, grant] : grants) {
        SCOPED_TRACE(name);
        const std::int64_t coinsBefore = wallet->Count(*coins);
        const std::vector<AppliedRewardData> applied = grant();
        openings += 2;
        ASSERT_EQ(applied.size(), 2u);
        for (const AppliedRewardData& record : applied) {
            EXPECT_TRUE(record.IsChest);
            EXPECT_EQ(record.Chest, &instant);
            ASSERT_EQ(record.ChestContents.size(), 1u) << "a drop of amount 0 gives nothing";
            EXPECT_EQ(record.ChestContents[0].resource, coins);
            EXPECT_EQ(record.ChestContents[0].count, 4);
        }
        // Two openings with 4 coins each make 8. The coins arrive through the opening itself,
        // which is why the last event's source is "openChest" and not "quest".
        EXPECT_EQ(wallet->Count(*coins), coinsBefore + 8) << "the box granted its contents";
        EXPECT_EQ(scope.Analytics().Events.back().parameters.at("Source"), "openChest");
        EXPECT_TRUE(wallet->GetAllUnStackableResources().empty()) << "the chest never enters the queue";
        EXPECT_EQ(chests.TotalOpenedChestCount(), openings);
        ASSERT_EQ(opened.messages.size(), static_cast<std::size_t>(openings));
        EXPECT_EQ(opened.messages.back().ChestType, ChestType::Super);
        // Two units send two messages with a count of 1 each, not one message with a count of 2.
        EXPECT_EQ(opened.messages.back().Count, 1);
        ASSERT_EQ(claimed.messages.size(), static_cast<std::size_t>(openings));
        EXPECT_EQ(claimed.messages.back().Source, "quest");
        EXPECT_EQ(claimed.messages.back().ChestData, &instant);
        EXPECT_FALSE(claimed.messages.back().Replaced);
    }
}

TEST_F(RewardsApplierChestTests, ChestsWithAnOpeningTimeGoToTheWalletAsItems) {
    for (const ChestResourceData* timed : timedChests) {
        SCOPED_TRACE(timed->Id());
        const std::size_t itemsBefore = wallet->GetAllUnStackableResources().size();
        // Having an opening time, even the negative one, sends the chest to the wallet as an
        // ordinary item. It is not opened, so the counter stays at 0 and no message is sent.
        const std::vector<AppliedRewardData> applied = withChests.ApplyReward(*timed, 1, "quest");
        ASSERT_EQ(applied.size(), 1u);
        EXPECT_FALSE(applied[0].IsChest);
        EXPECT_EQ(applied[0].SingleReward.resource, timed);
        EXPECT_EQ(wallet->GetAllUnStackableResources().size(), itemsBefore + 1);
    }
    EXPECT_EQ(chests.TotalOpenedChestCount(), 0);
    EXPECT_TRUE(opened.messages.empty());
}

TEST_F(RewardsApplierChestTests, AnOpeningWhoseBoxPriceIsNotPaidGivesAnEmptyChestAndCountsNothing) {
    // The wallet holds no crystals at this point, so a price of 5 cannot be paid. The caller still
    // gets one chest record, but with nothing in it.
    box._pullCost = 5;
    std::vector<AppliedRewardData> applied = withChests.ApplyChestReward(instant, 1, "quest");
    ASSERT_EQ(applied.size(), 1u);
    EXPECT_TRUE(applied[0].IsChest);
    EXPECT_TRUE(applied[0].ChestContents.empty());
    EXPECT_EQ(wallet->Count(*coins), 0);
    EXPECT_EQ(chests.TotalOpenedChestCount(), 0);
    EXPECT_TRUE(opened.messages.empty());

    // Exactly the price is added, so a balance of 0 afterwards shows that the full 5 were taken
    // once.
    wallet->Add(*crystals, 5, Grade::Common, "test", false, true);
    // Turns off the claimed message only. The opening still counts and still publishes to opened,
    // as the checks below show.
    instant.SendOpenEvent = false;
    applied = withChests.ApplyChestReward(instant, 1, "quest");
    ASSERT_EQ(applied[0].ChestContents.size(), 1u);
    EXPECT_EQ(wallet->Count(*crystals), 0) << "the box's price was paid";
    EXPECT_EQ(chests.TotalOpenedChestCount(), 1);
    EXPECT_EQ(opened.messages.size(), 1u);
    EXPECT_TRUE(claimed.messages.empty()) << "the chest sends no open event";
}

TEST_F(RewardsApplierChestTests, ABoxWhoseContentsCannotBeMadeKeepsThePlayersPrice) {
    box._pullCost = 5;
    // A drop without a resource cannot be turned into contents. The valid coins drop comes before
    // it, so the unchanged balances show that neither the price is taken nor the earlier drop
    // granted before all contents have been made.
    box.ResourceDrops.push_back(ResourceDrop{});
    wallet->Add(*crystals, 5, Grade::Common, "test", false, true);
    EXPECT_THROW(withChests.ApplyChestReward(instant, 1, "quest"), engine::InvalidOperationException);
    EXPECT_EQ(wallet->Count(*crystals), 5);
    EXPECT_EQ(wallet->Count(*coins), 0);
    EXPECT_EQ(chests.TotalOpenedChestCount(), 0);
}

TEST_F(RewardsApplierChestTests, ChestContentsListThePartsFirstThenTheResources) {
    auto record = std::make_shared<PartInventoryData>(
        part->Id(), PartType::Weapon, PartTier::Tier1, 1, "Default", RarityType::Common,
        std::map<RarityType, std::string>{}, engine::DateTime());
    // The part is given as a bare inventory record that knows only its id. ToResourceData has to
    // find the matching definition through the provider, which is why the first entry's resource
    // must be the registered part.
    const IdleChestRewardsData contents({record}, {ResourceRewardData(*crystals, 3)});
    const std::vector<ResourceData> listed = contents.ToResourceData(scope.Resolve<IDefinitionsProvider>());
    ASSERT_EQ(listed.size(), 2u);
    EXPECT_EQ(listed[0].resource, part);
    EXPECT_EQ(listed[0].count, 1);
    ASSERT_TRUE(listed[0].inventoryData);
    // The listed item wraps the given record itself and does not copy it.
    EXPECT_EQ(listed[0].inventoryData->ItemData, record);
    EXPECT_TRUE(listed[0].inventoryData->Guid == engine::Guid()) << "not an owned copy";
    EXPECT_EQ(listed[1].resource, crystals);
    EXPECT_EQ(listed[1].count, 3);
    EXPECT_TRUE(contents.HasRewards());
    EXPECT_FALSE(IdleChestRewardsData().HasRewards());
    EXPECT_TRUE(IdleChestRewardsData().ToResourceData(scope.Resolve<IDefinitionsProvider>()).empty());
}

// A skin's copies become tokens below its last level; at it they turn into the skins' duplicate
// compensation, granted under its own source.
TEST_F(RewardsApplierTests, PetSkinCopiesBecomeTokensOrTheirCompensation) {
    PetSkinsModule skins;
    PetSkinConfig epic;
    epic.PetId = "Dog";
    epic.Rarity = PetSkinRarity::Epic;
    epic.InventorySmallIcon = std::make_shared<engine::Sprite>();
    PetSkinConfig base;
    base.PetId = "Dog";
    // The wrappers keep pointers to the local configs, so epic and base have to live as long as
    // the skins module is used.
    skins.Skins["DogEpic"] = PetSkinWrapper{{}, {}, 0, 0, &epic};
    skins.Skins["DogBase"] = PetSkinWrapper{{}, {}, 0, 0, &base};
    // The first number is the skin's level and the second its tokens. DogEpic at level 4 still has
    // a level ahead of it, while DogBase is already at its last one with level 1, so the two skins
    // cover both branches.
    skins.State().PetSkinCollection["Dog"].SkinsState["DogEpic"] = PetSkinState{4, 1};
    skins.State().PetSkinCollection["Dog"].SkinsState["DogBase"] = PetSkinState{1, 0};
    RewardsApplier withSkins(*wallet, scope.Resolve<LocksResolver>(), scope.Resolve<RewardsRandom>(), nullptr,
                             &skins);

    struct Case {
        const char* name;
        std::string skinId;
        bool withCompensation;
        std::int32_t records;
        std::int64_t coinsAdded;
    };
    const std::vector<Case> cases = {
        {"below the last level: tokens", "DogEpic", true, 1, 0},
        {"at the last level: the compensation times the copies", "DogBase", true, 1, 30},
        {"at the last level without a compensation: nothing", "DogBase", false, 0, 0},
        {"an unknown skin: nothing", "CatSkin", true, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The compensation is set anew for each case, so one left over from an earlier case cannot
        // pay out in the case that expects none.
        skins.DupeCompensation.reset();
        if (c.withCompensation) skins.DupeCompensation = RewardWrapper(*coins, 10);
        const std::int64_t coinsBefore = wallet->Count(*coins);
        // Each case grants 3 copies. At the last level they give a single record of 3 x 10 = 30
        // coins, unlike pets, where each extra copy has a record of its own.
        const std::vector<AppliedRewardData> applied =
            withSkins.ApplyReward(RewardWrapper(*skinResource, c.skinId, 3), "event");
        ASSERT_EQ(applied.size(), static_cast<std::size_t>(c.records));
        EXPECT_EQ(wallet->Count(*coins), coinsBefore + c.coinsAdded);
        // Guarded because the cases without a compensation return an empty list, where applied[0]
        // would be out of range.
        if (c.coinsAdded > 0) {
            EXPECT_EQ(applied[0].SingleReward.resource, coins);
            EXPECT_EQ(scope.Analytics().Events.back().parameters.at("Source"), "petsSkinCompensation");
        }
    }
    EXPECT_EQ(skins.GetSkinWrapper("DogEpic")->TokenCount, 4) << "three tokens added to the one held";
    EXPECT_EQ(skins.GetSkinWrapper("DogBase")->TokenCount, 0);

    // Adds 2 tokens to the 4 already held, which is where the 6 checked further down comes from.
    const std::vector<AppliedRewardData> applied =
        withSkins.ApplyReward(RewardWrapper(*skinResource, "DogEpic", 2), "event");
    ASSERT_EQ(applied.size(), 1u);
    EXPECT_EQ(applied[0].SingleReward.resource, skinResource);
    EXPECT_EQ(applied[0].SingleReward.count, 2);
    EXPECT_EQ(applied[0].SingleReward.iconOverride, epic.InventorySmallIcon);
    EXPECT_EQ(applied[0].SingleReward.Id, std::optional<std::string>("DogEpic"));

    // Started only now, after the table's own unknown-skin case has already run, so that the count
    // covers just the call below.
    test::LogCapture logged;
    EXPECT_TRUE(withSkins.ApplyReward(RewardWrapper(*skinResource, "CatSkin", 1), "event").empty());
    ASSERT_EQ(logged.Count(engine::LogType::Error), 1);
    EXPECT_EQ(logged.Entries().back().message, "No skin config for id: CatSkin");
    // No copy at all takes no token and earns no compensation.
    skins.DupeCompensation = RewardWrapper(*coins, 10);
    const std::int64_t coinsAtNone = wallet->Count(*coins);
    for (const char* id : {"DogEpic", "DogBase"}) {
        EXPECT_TRUE(withSkins.ApplyReward(RewardWrapper(*skinResource, id, 0), "event").empty()) << id;
    }
    EXPECT_EQ(skins.GetSkinWrapper("DogEpic")->TokenCount, 6);
    EXPECT_EQ(wallet->Count(*coins), coinsAtNone);
    // A pet-skin reward whose resource is not the skins' grants nothing.
    RewardWrapper notASkin(*skinResource, "DogEpic", 1);
    notASkin.Resource = coins;
    const std::int64_t coinsBefore = wallet->Count(*coins);
    EXPECT_TRUE(withSkins.ApplyReward(notASkin, "event").empty());
    EXPECT_EQ(wallet->Count(*coins), coinsBefore);
}

}  // namespace game

namespace game {

// A part reward makes a new part item of the drop's group and tier, each grant its own copy.
TEST_F(RewardsApplierTests, APartRewardAddsANewPartItemOfItsGroupAndTier) {
    // The group can make one thing only: a Tier1 part with the id "Saw_T1" from a preset with 2
    // stars. The reward below asks for exactly that combination.
    economy_test::PartGroupInCode group;
    group.tiers = {{PartTier::Tier1, "Saw_T1"}};
    auto preset = std::make_shared<PartCharacteristics>();
    preset->PresetName = "Saw_A";
    preset->Tier = PartTier::Tier1;
    preset->Stars = 2;
    group.presets = {preset};
    group.SetAssetName("Saw");
    PartsModule parts(&scope.Resolve<IDefinitionsProvider>());
    PartsUpgradeModule upgrades;
    // The constructor's optional modules are positional. The four nulls skip pets, skins, chests
    // and definitions to reach the parts modules.
    RewardsApplier withParts(*wallet, scope.Resolve<LocksResolver>(), scope.Resolve<RewardsRandom>(), nullptr,
                             nullptr, nullptr, nullptr, &parts, &upgrades);
    const RewardWrapper reward(FixedPartDrop(&group, PartTier::Tier1, 2, 1, RarityType::Rare));
    // The same reward object is applied twice, to show that the part is made at the time of each
    // grant and not once for the reward.
    std::vector<AppliedRewardData> applied = withParts.ApplyReward(reward, "mail");
    const std::vector<AppliedRewardData> again = withParts.ApplyReward(reward, "mail");
    // The records of both grants are joined in grant order, so that index i below pairs a record
    // with the wallet item at the same position.
    applied.insert(applied.end(), again.begin(), again.end());
    ASSERT_EQ(applied.size(), 2u);
    const auto& items = wallet->GetAllUnStackableResources();
    ASSERT_EQ(items.size(), 2u);
    for (std::size_t i = 0; i < applied.size(); ++i) {
        const ResourceData& record = applied[i].SingleReward;
        EXPECT_EQ(record.resource, part);
        EXPECT_EQ(record.count, 1);
        ASSERT_TRUE(record.inventoryData);
        const auto* made = dynamic_cast<const PartInventoryData*>(record.inventoryData->ItemData.get());
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->DefId(), "Saw_T1");
        EXPECT_EQ(items[i]->ItemData, record.inventoryData->ItemData) << "the wallet holds the part made";
    }
    // The two items come from equal rewards but must have guids of their own, since each is a
    // separate possession.
    EXPECT_NE(items[0]->Guid, items[1]->Guid);
}

// A part reward its group cannot make (no preset of its tier and stars) grants nothing and says so.
TEST_F(RewardsApplierTests, APartRewardThatMakesNoPartGrantsNothingAndIsLogged) {
    economy_test::PartGroupInCode group;
    group.tiers = {{PartTier::Tier1, "Saw_T1"}};
    auto preset = std::make_shared<PartCharacteristics>();
    preset->PresetName = "Saw_A";
    preset->Tier = PartTier::Tier1;
    preset->Stars = 2;
    group.presets = {preset};
    group.SetAssetName("Saw");
    PartsModule parts(&scope.Resolve<IDefinitionsProvider>());
    PartsUpgradeModule upgrades;
    // The group and modules match those of the successful part test. The only difference lies in
    // the reward below, which asks for 3 stars where the sole preset has 2.
    RewardsApplier withParts(*wallet, scope.Resolve<LocksResolver>(), scope.Resolve<RewardsRandom>(), nullptr,
                             nullptr, nullptr, nullptr, &parts, &upgrades);
    test::LogCapture logged;
    EXPECT_TRUE(withParts
                    .ApplyReward(
                        RewardWrapper(FixedPartDrop(&group, PartTier::Tier1, 3, 1, RarityType::Rare)), "mail")
                    .empty());
    // The failed part leaves no item behind, and the caller sees an empty result instead of an
    // exception; the log entry is the only trace.
    EXPECT_TRUE(wallet->GetAllUnStackableResources().empty());
    ASSERT_EQ(logged.Count(engine::LogType::Error), 1);
    EXPECT_EQ(logged.Entries().back().message, "A part reward of Saw made no part; it is not granted");
}

}  // namespace game

namespace game {

// Each unit of a random-skin chest draws its variants on its own and shows what those draws granted.
TEST_F(RewardsApplierTests, ARandomSkinChestOpensOncePerUnitIntoWhatItsDrawsGranted) {
    PetSkinsModule skins;
    PetSkinConfig epic;
    epic.PetId = "Dog";
    epic.Rarity = PetSkinRarity::Epic;
    skins.Skins["DogEpic"] = PetSkinWrapper{{}, {}, 0, 0, &epic};
    RewardsApplier withSkins(*wallet, scope.Resolve<LocksResolver>(), scope.Resolve<RewardsRandom>(), nullptr,
                             &skins);
    PetRandomSkinResourceChest skinChest;
    // Turns a plain reward into a weighted variant by assigning it to the base-class part of the
    // object. The weight is set afterwards and is 1 for each variant, so they are equally likely.
    const auto variant = [](RewardWrapper reward) {
        RewardWrapperWeighted weighted;
        static_cast<RewardWrapper&>(weighted) = std::move(reward);
        weighted.SetWeight(1);
        return weighted;
    };
    skinChest.Variants.Rewards = {variant(RewardWrapper(*coins, 5)),
                                  variant(RewardWrapper(*skinResource, "DogEpic", 1.0))};
    // Asks for more draws than there are variants: with repeats excluded, the first two draws use
    // up both and the third gives nothing.
    skinChest.Variants.DropsCount = 3;
    skinChest.Variants.ExcludeRepeat = true;

    // Two chests are opened one after the other, and the exclusion of repeats starts afresh for
    // each. Both therefore yield 5 coins and one skin copy, 10 coins and 2 tokens in total.
    const std::vector<AppliedRewardData> applied =
        withSkins.ApplyRewards(std::vector<RewardWrapper>{RewardWrapper(skinChest, 2)}, "summon");
    ASSERT_EQ(applied.size(), 2u);
    for (const AppliedRewardData& opening : applied) {
        EXPECT_TRUE(opening.IsChest);
        EXPECT_EQ(opening.Chest, &skinChest);
        ASSERT_EQ(opening.ChestContents.size(), 2u) << "each variant once; the third draw finds none left";
        std::set<const GameResourceBase*> given;
        for (const ResourceData& content : opening.ChestContents) given.insert(content.resource);
        // Compared as a set because the order of the two variants depends on the draw.
        EXPECT_EQ(given, (std::set<const GameResourceBase*>{coins, skinResource}));
    }
    EXPECT_EQ(wallet->Count(*coins), 10);
    EXPECT_EQ(skins.GetSkinWrapper("DogEpic")->TokenCount, 2);
    EXPECT_EQ(wallet->Count(skinChest), 0) << "the chest itself is not kept";
}

}  // namespace game

namespace game {

// A cosmetic is unlocked once; a copy the player owns already grants the customisation's compensation
// through the reward dispatch instead.
TEST_F(RewardsApplierTests, ACosmeticIsUnlockedOnceAndItsDuplicatesPayTheCompensation) {
    // Gets the definitions provider, through which it finds the config registered in the fixture
    // with its compensation of 25 crystals.
    CustomizationModule look(lookState, &scope.Resolve<IDefinitionsProvider>());
    RewardsApplier withLook(*wallet, scope.Resolve<LocksResolver>(), scope.Resolve<RewardsRandom>(), nullptr,
                            nullptr, nullptr, nullptr, nullptr, nullptr, &look);
    const RewardWrapper knight(*avatarResource, "Avatar_Knight");

    // The player owns no avatar yet, so the first grant unlocks it. The record names the avatar by
    // its Id, since the resource is the same for each cosmetic of this kind.
    std::vector<AppliedRewardData> applied = withLook.ApplyReward(knight, "pass");
    ASSERT_EQ(applied.size(), 1u);
    EXPECT_EQ(applied[0].SingleReward.resource, avatarResource);
    EXPECT_EQ(applied[0].SingleReward.count, 1);
    EXPECT_EQ(applied[0].SingleReward.Id, std::optional<std::string>("Avatar_Knight"));
    EXPECT_TRUE(look.IsUnlocked("Avatar_Knight", CosmeticsType::Avatar));
    EXPECT_EQ(wallet->Count(*avatarResource), 0) << "a cosmetic is not a wallet resource";
    EXPECT_EQ(wallet->Count(*crystals), 0);

    // Both copies are duplicates by now. Each pays 25 crystals and has its own record, so the
    // balance rises from 0 to 50.
    applied = withLook.ApplyRewards(std::vector<RewardWrapper>{knight, knight}, "pass");
    ASSERT_EQ(applied.size(), 2u);
    for (const AppliedRewardData& record : applied) {
        EXPECT_EQ(record.SingleReward.resource, crystals) << "the compensation's record takes its place";
        EXPECT_EQ(record.SingleReward.count, 25);
    }
    EXPECT_EQ(wallet->Count(*crystals), 50);
    EXPECT_EQ(scope.Analytics().Events.back().parameters.at("Source"), "cosmeticsDupeCompensation");

    // Without a compensation a duplicate grants nothing.
    CustomizationModule bare;
    bare.State().UnlockedAvatars = {"Avatar_Knight"};
    RewardsApplier withBare(*wallet, scope.Resolve<LocksResolver>(), scope.Resolve<RewardsRandom>(), nullptr,
                            nullptr, nullptr, nullptr, nullptr, nullptr, &bare);
    EXPECT_TRUE(withBare.ApplyReward(knight, "pass").empty());
    EXPECT_EQ(wallet->Count(*crystals), 50);

    // A cosmetic reward over a resource that is no cosmetic is logged and grants nothing.
    RewardWrapper notACosmetic = knight;
    notACosmetic.Resource = coins;
    test::LogCapture logged;
    EXPECT_TRUE(withLook.ApplyReward(notACosmetic, "pass").empty());
    ASSERT_EQ(logged.Count(engine::LogType::Error), 1);
    EXPECT_EQ(logged.Entries().back().message, "Reward type is cosmetics but def is simple resource");
    EXPECT_EQ(wallet->Count(*coins), 0);
}

// A duplicate paid with a cosmetic would be paid again with that cosmetic once it is owned, without
// end: such a compensation is refused naming the field, and nothing is granted.
TEST_F(RewardsApplierTests, ADuplicateCosmeticIsNotPaidWithACosmetic) {
    // Replaces the fixture's crystal compensation before the module is made, so the module never
    // sees the old one.
    lookConfig->DupeCompensation = RewardWrapper(*avatarResource, "Avatar_Default");
    CustomizationModule look(lookState, &scope.Resolve<IDefinitionsProvider>());
    // Both avatars are owned from the start: the granted one has to be a duplicate, and the one
    // offered as compensation would be a duplicate as well.
    look.State().UnlockedAvatars = {"Avatar_Knight", "Avatar_Default"};
    RewardsApplier withLook(*wallet, scope.Resolve<LocksResolver>(), scope.Resolve<RewardsRandom>(), nullptr,
                            nullptr, nullptr, nullptr, nullptr, nullptr, &look);
    try {
        withLook.ApplyReward(RewardWrapper(*avatarResource, "Avatar_Knight"), "pass");
        // Reached only when nothing was thrown. FAIL records the failure and returns from the
        // test, so the checks after the try block run only after a refusal.
        FAIL() << "a cosmetic compensation was granted";
    } catch (const engine::InvalidOperationException& error) {
        EXPECT_NE(std::string(error.what()).find("CustomizationConfig.DupeCompensation"), std::string::npos)
            << error.what();
    }
    EXPECT_EQ(wallet->Count(*crystals), 0);
}

// Copies of a pet drawn from a list take the same rule as a pet reward: up to its last level, the rest
// compensated.
TEST_F(RewardsApplierTests, PetsOfListDrawsStopAtTheLastLevelAndTheRestAreCompensated) {
    PetController pets;
    for (PetConfig* config : {pet, compensatedPet}) {
        // Both pets get a last level of 2 and enter the roster at level 0, so each has room for
        // two copies.
        config->characteristics.LevelProgression.resize(2);
        pets.AddToRoster(pets_test::Pet(config, 0));
    }
    RewardsApplier withPets(*wallet, scope.Resolve<LocksResolver>(), scope.Resolve<RewardsRandom>(), &pets);

    ResourceRewardList list;
    list.dropsCount = 1;
    RewardData only;
    only.weight = 1;
    // The single entry makes the draw certain: 3 copies of Cat, of which 2 fit and 1 turns into 10
    // coins.
    only.rewardsSet = MakeSet({MakeEntry(*compensatedPet, 3, 1, Grade::Rare)});
    list.rewards = {only};
    const std::vector<RewardsApplier::GrantedReward> drawn = withPets.ApplyRewards(list);
    ASSERT_EQ(drawn.size(), 2u) << "the copies that fit, then one compensation";
    EXPECT_EQ(std::get<0>(drawn[0]), compensatedPet);
    EXPECT_EQ(std::get<1>(drawn[0]), 2) << "the copies granted, not those drawn";
    // The drawn entry's grade is kept in the record even though its count was cut from 3 to 2.
    EXPECT_EQ(std::get<2>(drawn[0]), Grade::Rare);
    EXPECT_EQ(std::get<0>(drawn[1]), coins);
    EXPECT_EQ(std::get<1>(drawn[1]), 10);
    EXPECT_EQ(wallet->Count(*compensatedPet), 2);
    EXPECT_EQ(wallet->Count(*coins), 10);

    // A plain vector of entries follows the same rule. Of the 5 copies of Dog, 2 fit and 3 vanish
    // without a record, so the coins follow at index 1 and raise the balance from 10 to 14.
    const std::vector<RewardsApplier::GrantedReward> listed =
        withPets.ApplyRewards(std::vector<ResourceRewardData>{MakeEntry(*pet, 5), MakeEntry(*coins, 4)});
    ASSERT_EQ(listed.size(), 2u) << "a pet without a compensation drops its extra copies";
    EXPECT_EQ(std::get<1>(listed[0]), 2);
    EXPECT_EQ(wallet->Count(*pet), 2);
    EXPECT_EQ(std::get<0>(listed[1]), coins);
    EXPECT_EQ(wallet->Count(*coins), 14);
}

// A pet whose compensation leads back to a pet of its chain is refused before anything is granted,
// instead of compensating without end.
TEST_F(RewardsApplierTests, APetWhoseCompensationLeadsBackToItIsRefused) {
    // Built outside the definitions: the pets name each other directly.
    PetConfig self;
    self.SetAssetName("Loop_Self");
    // Two shapes of cycle are set up: self pays with itself, and a pays with b, which pays with a
    // again. All pets of a cycle must exist before their compensations can refer to each other.
    self.DupeCompensation = RewardWrapper(self, 1);
    PetConfig a;
    a.SetAssetName("Loop_A");
    PetConfig b;
    b.SetAssetName("Loop_B");
    a.DupeCompensation = RewardWrapper(b, 1);
    b.DupeCompensation = RewardWrapper(a, 1);
    PetController pets;
    for (PetConfig* config : {&self, &a, &b}) {
        // Each pet has room for one copy. Of the 3 asked for, one would fit, so a count of 0
        // afterwards shows that the chain is checked before even the fitting copy is granted.
        config->characteristics.LevelProgression.resize(1);
        pets.AddToRoster(pets_test::Pet(config, 0));
    }
    RewardsApplier withPets(*wallet, scope.Resolve<LocksResolver>(), scope.Resolve<RewardsRandom>(), &pets);
    // b needs no turn of its own here, because starting from a already passes through it and back.
    for (const PetConfig* config : {&self, &a}) {
        SCOPED_TRACE(config->Id());
        try {
            withPets.ApplyReward(*config, 3, "quest");
            FAIL() << "the compensation would not end";
        } catch (const engine::InvalidOperationException& e) {
            // The message has to name the config field, so that whoever reads the error knows
            // which setting forms the loop.
            EXPECT_NE(std::string(e.what()).find("DupeCompensation"), std::string::npos) << e.what();
        }
        EXPECT_EQ(wallet->Count(*config), 0) << "nothing of the reward is granted";
    }
}

}  // namespace game
