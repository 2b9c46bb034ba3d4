/*
 * Checks how PetController hands out, levels, equips and sorts pets, and which messages and
 * analytics events go with each change. The fixture registers its records, builds the test world
 * and then subscribes handlers that append to one shared log. Tests that need copies put them into
 * the wallet or a slot before they create the controller, because its construction already gives
 * free locked copies to pets without a main one. The controller publishes into the same brokers
 * the log listens to, so a test clears the log, makes one call and compares the whole sequence.
 */
#include "game/Progress/Pets/PetController.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/Guid.h"
#include "engine/messaging/MessageBroker.h"
#include "game/Core/App/Definitions/IDefinitionsProvider.h"
#include "game/Data/Booster/Abstractions/BoosterEffectData.h"
#include "game/Data/GameResources/UnStackableGameResourceItem.h"
#include "game/Data/Idle/Pets/PetConfig.h"
#include "game/Data/Idle/Pets/PetInventoryData.h"
#include "game/Progress/Equipment/EquipmentSystem/EquipmentModule.h"
#include "game/Progress/GameResources/GameResourcesModule.h"
#include "game/Progress/GameResources/UnSeenResourcesModule.h"
#include "tests/game/Progress/Equipment/Support/EquipmentWorld.h"

namespace game {
namespace {

// A booster of the player (or of the enemies) that the pets hand out.
class PetTestBooster final : public BoosterEffectData {
public:
    static constexpr std::string_view TypeName = "Tests.PetTestBooster";
    // Set before the record is added. It decides whether the effect turns up in the player's query
    // or in the enemies' one.
    bool forEnemies = false;
    bool IsForEnemies() const override { return forEnemies; }
    template <class V>
    void Visit(V&) {}
};

// Messages of a pet change in the order they were published.
enum class Message { Before, Apply, Remove, Feature, After };

// Three pets over the equipment's test world: a bear of five levels whose passive stats are boosts of
// 1 to 5 stacks and whose all-pets bonus is an enemy boost, a cat of three levels with a player all-pets
// bonus, a doge of three levels without effects.
struct PetControllerTests : testing::Test {
    PetControllerTests() {
        // Add returns a reference to the record and the fixture keeps its address, so a test can
        // name the very booster it expects in an effect.
        boost = &world.Records().Add(PetTestBooster{}, "Boost");
        PetTestBooster enemy;
        enemy.forEnemies = true;
        enemyBoost = &world.Records().Add(enemy, "EnemyBoost");
        PetConfig bearConfig;
        for (int i = 1; i <= 5; ++i) {
            PetLevelData level;
            // Index 0 of the progression is level 1, so level i carries i stacks. A bear at level
            // 3 therefore yields three separate effects of 1, 2 and 3 stacks, and the differing
            // counts show which levels contributed.
            level.PassiveStat = EffectToApply(boost, i);
            bearConfig.characteristics.LevelProgression.push_back(level);
        }
        // The 7 here and the cat's 9 lie outside the 1 to 5 stacks of the passive stats, so a
        // bonus cannot be mistaken for a level's stat.
        bearConfig.characteristics.AllPetsEquippedBonus = EffectToApply(enemyBoost, 7);
        bear = &world.Records().Add(bearConfig, "Pet_Bear");
        PetConfig catConfig;
        // Only the number of levels matters here; no passive stat is set on them.
        catConfig.characteristics.LevelProgression.resize(3);
        catConfig.characteristics.AllPetsEquippedBonus = EffectToApply(boost, 9);
        cat = &world.Records().Add(catConfig, "Pet_Cat");
        PetConfig dogeConfig;
        dogeConfig.characteristics.LevelProgression.resize(3);
        doge = &world.Records().Add(dogeConfig, "Pet_Doge");
        world.Build();
        subscriptions.push_back(
            Subscribe<BeforeStatChanged>([this](const auto&) { log.push_back(Message::Before); }));
        subscriptions.push_back(
            Subscribe<ApplyBoosterEffectEvent>([this](const auto&) { log.push_back(Message::Apply); }));
        subscriptions.push_back(
            Subscribe<RemoveBoosterEffectEvent>([this](const auto&) { log.push_back(Message::Remove); }));
        // A feature change is logged only when it concerns the pets, so changes of other features
        // cannot disturb the expected sequences.
        subscriptions.push_back(Subscribe<FeatureChangeEvent>([this](const FeatureChangeEvent& e) {
            if (e.Feature == GameFeature::Pets) log.push_back(Message::Feature);
        }));
        subscriptions.push_back(
            Subscribe<AfterStatChanged>([this](const auto&) { log.push_back(Message::After); }));
    }
    template <class T, class F>
    engine::Subscription Subscribe(F handler) {
        return Broker<T>().Subscribe(handler);
    }
    // Picks the fixture's broker for a message type at compile time. The branches have to be
    // constexpr: each returns a different broker type, and only the matching one converts to the
    // return type. Because a reference to the member is returned, Subscribe and Publisher meet at
    // the same broker. A further message type needs both a member and a branch here.
    template <class T>
    engine::MessageBroker<T>& Broker() {
        if constexpr (std::is_same_v<T, ApplyBoosterEffectEvent>) return apply;
        if constexpr (std::is_same_v<T, RemoveBoosterEffectEvent>) return remove;
        if constexpr (std::is_same_v<T, BeforeStatChanged>) return before;
        if constexpr (std::is_same_v<T, AfterStatChanged>) return after;
        if constexpr (std::is_same_v<T, FeatureChangeEvent>) return feature;
    }
    template <class T>
    engine::IPublisher<T>* Publisher() {
        return &Broker<T>();
    }
    // Builds a controller over the current state of the world. A test may call it again after
    // dropping the first controller, which acts as a second start, since the wallet and the
    // equipment live in the world and outlast it.
    std::unique_ptr<PetController> Controller() {
        auto& root = world.Scope().Root();
        PetControllerServices services;
        services.Equipment = &world.Equipment();
        services.Definitions = &root.Resolve<IDefinitionsProvider>();
        services.Wallet = &world.Wallet();
        services.UnSeen = &root.Resolve<UnSeenResourcesModule>();
        services.Analytics = &world.Analytics();
        services.ApplyEffect = Publisher<ApplyBoosterEffectEvent>();
        services.RemoveEffect = Publisher<RemoveBoosterEffectEvent>();
        services.BeforeStat = Publisher<BeforeStatChanged>();
        services.AfterStat = Publisher<AfterStatChanged>();
        services.FeatureChanged = Publisher<FeatureChangeEvent>();
        // Unlike the five publishers above, this one comes from the world's own container and not
        // from a broker of the fixture.
        services.ItemsChanged = &root.Resolve<engine::ISubscriber<UnStackableResourceCountChanged>>();
        return std::make_unique<PetController>(services);
    }
    // Puts a copy of the pet into the wallet. With spare set, the copy is upgrade material;
    // without it, the copy is the pet's main one and its level is the pet's level.
    std::shared_ptr<UnStackableGameResourceItem> Copy(const PetConfig& pet, std::int32_t level, bool spare) {
        return world.Wallet().Add(
            std::make_shared<PetInventoryData>(pet.Id(), level, engine::DateTime(), spare), "test");
    }
    std::size_t CopiesOf(const PetConfig& pet) {
        std::size_t count = 0;
        // Items without data are skipped before their id is read. Main and spare copies both
        // count, but a pet that sits only in an equipment slot does not.
        for (const auto& item : world.Wallet().GetAllUnStackableResources())
            count += item->ItemData && item->ItemData->DefId() == pet.Id() ? 1 : 0;
        return count;
    }
    std::vector<std::string> Ids(const std::vector<PetInfoWrapper>& pets) {
        std::vector<std::string> ids;
        for (const PetInfoWrapper& pet : pets) ids.push_back(pet.Config->Id());
        return ids;
    }
    int EventCount(const std::string& name) {
        int count = 0;
        // Names are compared exactly, so PetUpgraded and pet_upgraded are two different events.
        // The count runs from the start of the test; clearing the message log does not reset it.
        for (const auto& event : world.Analytics().Events) count += event.name == name ? 1 : 0;
        return count;
    }
    // Finds a pet's entry by id in the sorted list, wherever the sorting has put it. An unknown id
    // throws, which fails the test at once instead of returning an entry of some other pet.
    PetInfoWrapper& Entry(PetController& pets, std::string_view id) {
        for (const PetInfoWrapper& pet : pets.SortedPets()) {
            if (pet.Config->Id() == id) return const_cast<PetInfoWrapper&>(pet);
        }
        throw std::runtime_error("no pet " + std::string(id));
    }

    equipment_test::EquipmentWorld world;
    engine::MessageBroker<ApplyBoosterEffectEvent> apply;
    engine::MessageBroker<RemoveBoosterEffectEvent> remove;
    engine::MessageBroker<BeforeStatChanged> before;
    engine::MessageBroker<AfterStatChanged> after;
    engine::MessageBroker<FeatureChangeEvent> feature;
    const PetTestBooster* boost = nullptr;
    const PetTestBooster* enemyBoost = nullptr;
    const PetConfig* bear = nullptr;
    const PetConfig* cat = nullptr;
    const PetConfig* doge = nullptr;
    std::vector<Message> log;
    // Declared last, so it is destroyed first, while the log and the brokers that the handlers
    // work with still exist.
    std::vector<engine::Subscription> subscriptions;
};

TEST_F(PetControllerTests, AFirstStartGivesEachPetOneLockedMainCopyAndASecondStartNone) {
    auto pets = Controller();
    EXPECT_EQ(EventCount("ResourceReceived"), 3);
    for (const PetConfig* pet : {bear, cat, doge}) {
        SCOPED_TRACE(pet->Id());
        EXPECT_EQ(CopiesOf(*pet), 1u);
        const std::optional<PetInfoWrapper> entry = pets->GetPetData(pet->Id());
        ASSERT_TRUE(entry.has_value());
        // Level 0 means locked: the copy exists, yet HasPet denies it and the unlocked count stays
        // at zero.
        EXPECT_EQ(entry->Lvl(), 0);
        EXPECT_FALSE(entry->ItemData->UsedAsResourceToUpgrade());
        EXPECT_FALSE(pets->HasPet(pet->Id()));
    }
    EXPECT_EQ(pets->GetUnlockedPetsCount(), (std::pair<int, int>{0, 0}));
    // The first controller is gone before the second one starts, so the copies it finds are those
    // left in the wallet.
    pets.reset();
    auto again = Controller();
    EXPECT_EQ(CopiesOf(*bear), 1u);
    EXPECT_EQ(EventCount("ResourceReceived"), 3) << "no free copy on a second start";
}

TEST_F(PetControllerTests, TheMainCopyIsTheNonSpareCopyEvenBehindASpareOne) {
    // The spare copy goes in first on purpose: taking simply the first bear in the wallet would
    // give level 0 instead of 2.
    Copy(*bear, 0, true);
    Copy(*bear, 2, false);
    auto pets = Controller();
    const PetInfoWrapper& entry = Entry(*pets, bear->Id());
    EXPECT_EQ(entry.Lvl(), 2);
    EXPECT_EQ(entry.UpgradeCopiesCount(), 1);
    // The total fits the level plus the spare copies, 2 + 1 = 3, while the wallet holds just two
    // items.
    EXPECT_EQ(entry.TotalCopiesCount(), 3);
    EXPECT_TRUE(entry.CanUpgrade());
    EXPECT_EQ(CopiesOf(*bear), 2u) << "a pet with a main copy gets no free one";
}

TEST_F(PetControllerTests, APetEquippedAtStartGetsNoFreeCopy) {
    // The item goes straight into the slot and never into the wallet, so the later count of 0
    // shows that the start looked at the equipment too before giving copies away.
    world.Equipment().PutInSlot(
        EquipType::Pet2,
        UnStackableGameResourceItem(engine::Guid::NewGuid(), std::make_shared<PetInventoryData>(
                                                                 cat->Id(), 1, engine::DateTime(), false)));
    auto pets = Controller();
    EXPECT_EQ(CopiesOf(*cat), 0u);
    const PetInfoWrapper& entry = Entry(*pets, cat->Id());
    EXPECT_TRUE(entry.Equipped());
    EXPECT_EQ(entry.Slot(), EquipType::Pet2);
    EXPECT_EQ(entry.Lvl(), 1);
}

TEST_F(PetControllerTests, UpgradingSpendsOneSpareCopyAndPublishesOneFrameOfMessages) {
    Copy(*bear, 2, false);
    Copy(*bear, 0, true);
    auto pets = Controller();
    // Copied out by value; the upgraded level and the spare count are read from this same object
    // after the call.
    PetInfoWrapper entry = Entry(*pets, bear->Id());
    log.clear();
    ASSERT_TRUE(pets->TryUpgradePet(entry));
    EXPECT_EQ(entry.Lvl(), 3) << "the wrapper reads the copy's record";
    EXPECT_EQ(entry.UpgradeCopiesCount(), 0);
    EXPECT_FALSE(entry.CanUpgrade());
    EXPECT_EQ(CopiesOf(*bear), 1u) << "exactly the spare copy went";
    // Going from level 2 to 3 applies just the passive stat of level 3. Nothing is removed,
    // because the stats of the lower levels stay in force.
    EXPECT_EQ(log, (std::vector<Message>{Message::Before, Message::Apply, Message::Feature, Message::After}));
    EXPECT_EQ(EventCount("PetUpgraded"), 1);
    EXPECT_EQ(EventCount("PetUnlocked"), 0);
    EXPECT_EQ(EventCount("pet_upgraded"), 1);

    log.clear();
    // The bear is at level 3 of 5, so the refusal comes from the missing spare copy and not from
    // the last level.
    EXPECT_FALSE(pets->TryUpgradePet(entry)) << "no spare copy left";
    EXPECT_TRUE(log.empty());
}

TEST_F(PetControllerTests, UnlockingALockedPetCountsItAsUnlockedAndMarksItNew) {
    Copy(*cat, 0, true);
    auto pets = Controller();
    PetInfoWrapper entry = Entry(*pets, cat->Id());
    ASSERT_TRUE(entry.CanUpgrade());
    // By id alone Pet_Bear would stand in front, so the cat's place comes from its spare copy.
    EXPECT_EQ(pets->SortedPets().front().Config, cat) << "an upgradable pet comes first even locked";
    ASSERT_TRUE(pets->TryUpgradePet(entry));
    EXPECT_EQ(EventCount("PetUnlocked"), 1);
    EXPECT_EQ(EventCount("PetUpgraded"), 0);
    EXPECT_TRUE(pets->HasPet(cat->Id()));
    // The pair holds the number of unlocked pets and the sum of their levels, here one cat at
    // level 1.
    EXPECT_EQ(pets->GetUnlockedPetsCount(), (std::pair<int, int>{1, 1}));
    EXPECT_TRUE(entry.HasNeverBeenEquipped());
    EXPECT_TRUE(entry.AnyInfoNotSeen());
}

TEST_F(PetControllerTests, EquipFillsTheFirstFreeSlotAndRefusesLockedPetsAndAFullSet) {
    // Level 1 is the lowest level at which a pet can be equipped.
    for (const PetConfig* pet : {bear, cat, doge}) Copy(*pet, 1, false);
    auto pets = Controller();
    log.clear();
    ASSERT_TRUE(pets->EquipPet(Entry(*pets, bear->Id())));
    EXPECT_EQ(Entry(*pets, bear->Id()).Slot(), EquipType::Pet);
    EXPECT_FALSE(Entry(*pets, bear->Id()).HasNeverBeenEquipped());
    // No Apply appears: the passive stat already counted before equipping, and one pet does not
    // complete the set.
    EXPECT_EQ(log, (std::vector<Message>{Message::Before, Message::Feature, Message::After}));
    EXPECT_EQ(EventCount("PetSelected"), 1);
    EXPECT_EQ(EventCount("pet_equipped"), 1);
    EXPECT_FALSE(pets->EquipPet(Entry(*pets, bear->Id()))) << "already equipped";

    // With Pet and Pet3 held, the next pet goes into Pet2.
    ASSERT_TRUE(pets->EquipPet(Entry(*pets, cat->Id())));
    // This frees the slot Pet while the cat stays in Pet2. The doge then takes Pet, the first free
    // slot, and not the untouched Pet3.
    pets->UnEquipPet(Entry(*pets, bear->Id()));
    EXPECT_FALSE(Entry(*pets, bear->Id()).Equipped());
    ASSERT_TRUE(pets->EquipPet(Entry(*pets, doge->Id())));
    EXPECT_EQ(Entry(*pets, doge->Id()).Slot(), EquipType::Pet);
    EXPECT_EQ(Entry(*pets, cat->Id()).Slot(), EquipType::Pet2);
}

TEST_F(PetControllerTests, ALockedPetIsNotEquippedAndNothingIsPublishedOrSent) {
    // No copies were added, so the doge has just its free copy at level 0. The refusal must come
    // before the first message, or the log would hold an opened frame.
    auto pets = Controller();
    log.clear();
    EXPECT_FALSE(pets->EquipPet(Entry(*pets, doge->Id())));
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(EventCount("PetSelected"), 0);
    EXPECT_FALSE(Entry(*pets, doge->Id()).Equipped());
}

TEST_F(PetControllerTests, TheThirdPetBringsTheAllPetsBonusesAndUnequippingOneTakesThemAll) {
    for (const PetConfig* pet : {bear, cat, doge}) Copy(*pet, 1, false);
    auto pets = Controller();
    ASSERT_TRUE(pets->EquipPet(Entry(*pets, bear->Id())));
    ASSERT_TRUE(pets->EquipPet(Entry(*pets, cat->Id())));
    EXPECT_FALSE(pets->AllPetsSlotsTaken());
    log.clear();
    ASSERT_TRUE(pets->EquipPet(Entry(*pets, doge->Id())));
    EXPECT_TRUE(pets->AllPetsSlotsTaken());
    // The cat's bonus is the player's; the bear's is the enemies' and goes through the enemy provider.
    EXPECT_EQ(log, (std::vector<Message>{Message::Before, Message::Apply, Message::Feature, Message::After}));
    EXPECT_EQ(pets->TryGetSuperEquipmentEffects().size(), 2u);

    std::vector<BoosterEffectInfo> enemies;
    pets->AddEffectsForEnemyByTag(enemies, EnemyTag{});
    EXPECT_EQ(enemies, (std::vector<BoosterEffectInfo>{{enemyBoost, 7}}));

    log.clear();
    // The doge brings no bonus of its own, yet the cat's is withdrawn: the bonuses hang on the
    // full set and not on the pet that leaves.
    pets->UnEquipPet(Entry(*pets, doge->Id()));
    EXPECT_EQ(log,
              (std::vector<Message>{Message::Before, Message::Remove, Message::Feature, Message::After}));
    EXPECT_TRUE(pets->TryGetSuperEquipmentEffects().empty());
}

TEST_F(PetControllerTests, EveryReachedLevelsPassiveStatCountsForThePlayerEquippedOrNot) {
    Copy(*bear, 3, false);
    auto pets = Controller();
    std::vector<BoosterEffectInfo> effects;
    pets->AddEffectsForPlayer(effects);
    // The cat and the doge are locked at level 0 and add nothing.
    EXPECT_EQ(effects, (std::vector<BoosterEffectInfo>{{boost, 1}, {boost, 2}, {boost, 3}}));
    ASSERT_TRUE(pets->EquipPet(Entry(*pets, bear->Id())));
    std::vector<BoosterEffectInfo> equipped;
    pets->AddEffectsForPlayer(equipped);
    EXPECT_EQ(equipped, effects);
    // The bear's enemy bonus of 7 stays out, since one equipped pet does not fill the slots.
    std::vector<BoosterEffectInfo> enemies;
    pets->AddEffectsForEnemyByTag(enemies, EnemyTag{});
    EXPECT_TRUE(enemies.empty());
}

TEST_F(PetControllerTests, UnlockedCountsAndSortingFollowLevelsThenIds) {
    Copy(*cat, 1, false);
    Copy(*doge, 3, false);
    auto pets = Controller();
    // Two pets are unlocked, with levels 1 + 3 = 4.
    EXPECT_EQ(pets->GetUnlockedPetsCount(), (std::pair<int, int>{2, 4}));
    EXPECT_EQ(Ids(pets->SortedPets()), (std::vector<std::string>{"Pet_Doge", "Pet_Cat", "Pet_Bear"}));
    ASSERT_TRUE(pets->EquipPet(Entry(*pets, cat->Id())));
    // Being equipped outranks the level: the cat at level 1 now stands before the doge at level 3.
    EXPECT_EQ(Ids(pets->SortedPets()), (std::vector<std::string>{"Pet_Cat", "Pet_Doge", "Pet_Bear"}));
    EXPECT_EQ(pets->GetTotalPetCopiesCount(), 4);
}

TEST_F(PetControllerTests, ATemporarySetsHigherLevelCopyCountsOnceAtItsLevel) {
    Copy(*bear, 1, false);
    auto pets = Controller();
    // The wallet's bear is at level 1 and the temporary one at level 5. The set is filled before
    // the equipment switches to it.
    EquipmentModule::EquipmentData temporary;
    temporary[EquipType::Pet] = UnStackableGameResourceItem(
        engine::Guid::NewGuid(), std::make_shared<PetInventoryData>(bear->Id(), 5, engine::DateTime(), false),
        true);
    world.Equipment().UpdateTempEquipment(temporary);
    world.Equipment().ChangeEquipment(EquipmentModule::EquipSetUpType::PetShowcaseTemp, false);
    const std::vector<PetInfoWrapper> contributing = pets->GetPets();
    // A single entry for the bear means that the level 5 copy replaces the level 1 copy instead of
    // adding to it, so no level's stat counts twice.
    ASSERT_EQ(contributing.size(), 1u);
    EXPECT_EQ(contributing[0].Lvl(), 5);
    const std::vector<PetInfoWrapper> shown = pets->GetPetsInEquipment(false);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].Slot(), EquipType::Pet);
    EXPECT_EQ(shown[0].UpgradeCopiesCount(), 0);
    EXPECT_TRUE(pets->GetPetsInEquipment(true).empty()) << "the player's own set holds no pet";
}

}  // namespace
}  // namespace game
