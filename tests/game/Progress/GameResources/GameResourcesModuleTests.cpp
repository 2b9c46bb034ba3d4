#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/di/Container.h"
#include "game/Data/GameResources/DefaultInventoryData.h"
#include "game/Data/GameResources/ResourceDefinitions.h"
#include "game/Data/GameResources/ScaledGameResource.h"
#include "game/Data/Idle/Chests/ChestResourceData.h"
#include "game/Data/Idle/Parts/PartDataConfig.h"
#include "game/Data/Idle/Parts/PartInventoryData.h"
#include "game/Data/Idle/Pets/PetConfig.h"
#include "game/Data/Idle/Pets/PetInventoryData.h"
#include "game/Data/Prices/PriceData.h"
#include "game/Progress/GameResources/GameResourceRefundModule.h"
#include "game/Progress/GameResources/GameResourcesInstaller.h"
#include "game/Progress/GameResources/GameResourcesModule.h"
#include "game/Progress/GameResources/ResourceScaling/ResourceScalingModule.h"
#include "game/Progress/GameResources/UnSeenResourcesModule.h"
#include "tests/game/Progress/Support/EconomyScope.h"
#include "tests/game/Utils/Support/LogCapture.h"

namespace game {

namespace wallet_tests {

// A part definition whose copies are part records of its id.
class TestPart final : public PartDataConfig {
public:
    static constexpr std::string_view TypeName = "Tests.Wallet.Part";
    engine::SpritePtr Icon() const override { return nullptr; }
    PartType GetPartType() const override { return PartType::Weapon; }
    std::string PrefabName() const override { return {}; }
    std::shared_ptr<IInventoryData> ToUnStackableInventoryData(game::Grade,
                                                               engine::Container&) const override {
        return std::make_shared<PartInventoryData>(Id(), PartType::Weapon, PartTier::Tier2, 1, "Default",
                                                   RarityType::Rare, std::map<RarityType, std::string>{},
                                                   engine::DateTime());
    }
    template <class V>
    void Visit(V&) {}
};

// A coin scaler of the test: the amount times `factor`.
class CoinScaler final : public GenericResourceScalerBase<CoinsResource> {
public:
    explicit CoinScaler(double factor) : _factor(factor) {}
    void Scale(double& count) override { count *= _factor; }

private:
    double _factor;
};

std::string Param(const meta_test_support::FakeAnalyticsProvider::Event& event, const std::string& key) {
    auto found = event.parameters.find(key);
    return found == event.parameters.end() ? "<absent>" : found->second;
}

}  // namespace wallet_tests

using namespace wallet_tests;

class GameResourcesModuleTests : public ::testing::Test {
protected:
    GameResourcesModuleTests() {
        auto& records = scope.Records();
        coins = &records.Add(CoinsResource{});
        crystals = &records.Add(CrystalsResource{});
        cpu = &records.Add(TreeProgressionCoinsResource{});
        PetConfig petConfig;
        pet = &records.Add(std::move(petConfig), "Dog");
        part = &records.Add(TestPart{}, "Saw_T2");
        ChestResourceData instant;
        chest = &records.Add(std::move(instant), "Chest_Instant");
        CoinsScaledByRadarResource radarConfig;
        radarConfig.BaseResource = coins;
        radar = &records.Add(std::move(radarConfig), "CoinsScaledByRadar_Res");
        inventory.defaultInventoryResources = {{coins, Grade::Common, 500}, {pet, Grade::Common, 2}};
        scope.Extra = [this](engine::ContainerBuilder& builder) { builder.RegisterInstance(inventory); };
        scope.Build(
            {&GameResourcesInstaller::InstallGameResources, [](const FeatureRows& rows) {
                 GameResourcesInstaller::InstallGameResources(rows.At<GameResourcesInstaller::UnSeen>());
                 GameResourcesInstaller::InstallGameResources(rows.At<GameResourcesInstaller::Refund>());
             }});
        wallet = &scope.Resolve<GameResourcesModule>();
        // Balances of a new player are the starting inventory; the tests start from nothing.
        wallet->State().ResourcesData.clear();
        wallet->State().UnStackableResourcesData.clear();
    }

    // A scene scope whose scaling service becomes current, with a coin scaler of `factor`.
    void ScaleCoinsBy(double factor) {
        scaler = std::make_unique<CoinScaler>(factor);
        engine::ContainerBuilder builder(&scope.Root());
        builder.RegisterInstance(*scaler).As<GenericResourceScalerBase<CoinsResource>>();
        builder.Register<ResourceScalerFactory>(engine::Lifespan::Scoped).AsSelf();
        builder.Register<ResourceScalingService>(engine::Lifespan::Scoped).AsSelfAndInterfaces();
        sceneScope = builder.Build();
    }

    economy_test::EconomyScope scope;
    DefaultInventoryData inventory;
    const CoinsResource* coins = nullptr;
    const CrystalsResource* crystals = nullptr;
    const TreeProgressionCoinsResource* cpu = nullptr;
    const PetConfig* pet = nullptr;
    const TestPart* part = nullptr;
    const ChestResourceData* chest = nullptr;
    const CoinsScaledByRadarResource* radar = nullptr;
    GameResourcesModule* wallet = nullptr;
    std::unique_ptr<CoinScaler> scaler;
    std::unique_ptr<engine::Container> sceneScope;
};

TEST_F(GameResourcesModuleTests, AnAddCreatesTheEntryPublishesTheChangeAndReportsTheBalance) {
    auto& changes = scope.Published<GameResourceCountChanged>();
    wallet->Add("Coins_Res", 0, Grade::Common, "test");
    EXPECT_EQ(wallet->State().ResourcesData.at("Coins_Res"), 0);
    wallet->Add(*coins, 120, Grade::Common, "MetaShop");
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_EQ(changes[0].Diff, 0);
    EXPECT_EQ(changes[1].Resource, coins);
    EXPECT_EQ(changes[1].Diff, 120);
    EXPECT_EQ(changes[1].NewCount, 120);
    const auto& events = scope.Analytics().Events;
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[1].name, "ResourceReceived");
    EXPECT_EQ(Param(events[1], "Resource"), "Coins_Res");
    EXPECT_EQ(Param(events[1], "Source"), "MetaShop");
    EXPECT_EQ(events[1].networks, AnalyticsNetworkType::DefaultNetworks);
    // Amounts past 32 bits are kept whole.
    wallet->Add(*coins, 5'000'000'000, Grade::Common, "test", false);
    EXPECT_EQ(wallet->Count(*coins), 5'000'000'120);
    EXPECT_EQ(changes.back().Diff, 5'000'000'000);
}

TEST_F(GameResourcesModuleTests, ANegativeAddIsRefusedWithAnErrorAndChangesNothing) {
    test::LogCapture log;
    wallet->Add(*coins, -5, Grade::Common, "test");
    EXPECT_EQ(wallet->State().ResourcesData.count("Coins_Res"), 0u);
    EXPECT_TRUE(scope.Published<GameResourceCountChanged>().empty());
    ASSERT_EQ(log.Count(engine::LogType::Error), 1);
    EXPECT_EQ(log.Entries()[0].message, "Try add less then zero");
}

TEST_F(GameResourcesModuleTests, ASpendOfTheWholeBalanceLeavesZeroAndOneMoreFailsQuietly) {
    wallet->Add(*coins, 100, Grade::Common, "test", false);
    auto& changes = scope.Published<GameResourceCountChanged>();
    EXPECT_TRUE(wallet->TrySpend("Coins_Res", 100, "Upgrade"));
    EXPECT_EQ(wallet->Count(*coins), 0);
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].Diff, -100);
    EXPECT_EQ(changes[0].NewCount, 0);
    const std::size_t events = scope.Analytics().Events.size();
    EXPECT_FALSE(wallet->TrySpend("Coins_Res", 1, "Upgrade"));
    EXPECT_EQ(changes.size(), 1u);
    EXPECT_EQ(scope.Analytics().Events.size(), events);
    // A silent spend publishes nothing but is still reported.
    wallet->Add(*coins, 10, Grade::Common, "test", false);
    changes.clear();
    EXPECT_TRUE(wallet->TrySpend("Coins_Res", 4, "Silent", true));
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(scope.Analytics().Events.back().name, "ResourceSpent");
    EXPECT_EQ(Param(scope.Analytics().Events.back(), "Source"), "Silent");
    // Spends below 1 and of unique items are refused with their errors.
    test::LogCapture log;
    EXPECT_FALSE(wallet->TrySpend("Coins_Res", 0, "x"));
    wallet->Add(*pet, 1, Grade::Common, "test", false);
    EXPECT_FALSE(wallet->TrySpend("Dog", 1, "x"));
    ASSERT_EQ(log.Count(engine::LogType::Error), 2);
    EXPECT_EQ(log.Entries()[0].message, "Try spend less than zero");
    EXPECT_EQ(log.Entries()[1].message, "Try spend less unstackable item");
}

TEST_F(GameResourcesModuleTests, AResetTakesTheWholeBalanceAndAZeroBalanceIsLeftAlone) {
    wallet->Add(*coins, 250, Grade::Common, "test", false);
    auto& changes = scope.Published<GameResourceCountChanged>();
    wallet->Reset(*coins, "ResetSkinsDelivery");
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].Diff, -250);
    EXPECT_EQ(changes[0].NewCount, 0);
    EXPECT_EQ(scope.Analytics().Events.back().name, "ResourceSpent");
    wallet->Reset(*coins, "again");
    EXPECT_EQ(changes.size(), 1u);
}

TEST_F(GameResourcesModuleTests, UnscaledAddsPassThroughTheCurrentScalingService) {
    wallet->Add(*coins, 1234, Grade::Common, "before any scene", false);
    EXPECT_EQ(wallet->Count(*coins), 1234);
    ScaleCoinsBy(1.5);
    wallet->State().ResourcesData.clear();
    wallet->Add(*coins, 1000, Grade::Common, "scaled", false);
    EXPECT_EQ(wallet->Count(*coins), 1500);
    wallet->Add(*coins, 1000, Grade::Common, "already scaled", false, true);
    EXPECT_EQ(wallet->Count(*coins), 2500);
    ScaleCoinsBy(1.1);
    wallet->State().ResourcesData.clear();
    wallet->Add(*coins, 7, Grade::Common, "7.7 rounds to 8", false);
    EXPECT_EQ(wallet->Count(*coins), 8);
    // The scaled coins' message names the resource the amount went to.
    auto& changes = scope.Published<GameResourceCountChanged>();
    wallet->Add(*coins, 1000, Grade::Common, "step 10", false);
    EXPECT_EQ(changes.back().Diff, 1100);
    EXPECT_EQ(changes.back().NewCount, 1108);
}

TEST_F(GameResourcesModuleTests, PetCopiesAreDistinctItemsEachAnnouncedAndTheCountOnce) {
    auto& changes = scope.Published<GameResourceCountChanged>();
    auto& items = scope.Published<UnStackableResourceCountChanged>();
    auto& received = scope.Published<UniqueItemReceivedEvent>();
    wallet->Add("Dog", 3, Grade::Epic, "reward");
    const auto& owned = wallet->GetAllUnStackableResources();
    ASSERT_EQ(owned.size(), 3u);
    EXPECT_NE(owned[0]->Guid, owned[1]->Guid);
    EXPECT_NE(owned[1]->Guid, owned[2]->Guid);
    EXPECT_EQ(received.size(), 3u);
    EXPECT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].Diff, 1);
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].Diff, 3);
    EXPECT_EQ(changes[0].NewCount, 3);
    // Copies added this way are not new; each pet is reported to the second network, then as a resource.
    EXPECT_FALSE(scope.Resolve<UnSeenResourcesModule>().AnyNew());
    const auto& events = scope.Analytics().Events;
    ASSERT_EQ(events.size(), 6u);
    EXPECT_EQ(events[0].name, "pet_received");
    EXPECT_EQ(Param(events[0], "pet_name"), "Dog");
    EXPECT_EQ(events[0].networks, AnalyticsNetworkType::Firebase);
    EXPECT_EQ(events[1].name, "ResourceReceived");
    EXPECT_EQ(wallet->GetPets().size(), 3u);
}

TEST_F(GameResourcesModuleTests, AUniqueItemsCountIsTheNumberOfOwnedCopies) {
    wallet->Add(*part, 2, Grade::Common, "reward");
    EXPECT_EQ(wallet->Count(*part), 2);
    EXPECT_EQ(wallet->Count("Saw_T2"), 2);
    EXPECT_EQ(scope.Analytics().Events.back().name, "EquipmentReceived");
    EXPECT_EQ(Param(scope.Analytics().Events.back(), "Rarity"), "Rare");
    EXPECT_EQ(wallet->Count("Unknown_Res"), 0);
}

TEST_F(GameResourcesModuleTests, AnItemRecordAddedIsNewUnlessAPetAndItsRemovalMarksItSeen) {
    auto& order = scope.Published<GameResourceCountChanged>();
    auto& items = scope.Published<UnStackableResourceCountChanged>();
    auto added = wallet->Add(part->ToUnStackableInventoryData(Grade::Common, scope.Root()), "loot");
    auto& unseen = scope.Resolve<UnSeenResourcesModule>();
    EXPECT_TRUE(unseen.Contains(added->Guid));
    EXPECT_EQ(order.back().Diff, 1);
    EXPECT_EQ(order.back().NewCount, 1);
    auto petItem = wallet->Add(std::make_shared<PetInventoryData>("Dog", true, engine::DateTime()), "loot");
    EXPECT_FALSE(unseen.Contains(petItem->Guid));
    std::vector<std::string> listed;
    for (const ResourceData& data : wallet->GetAllResources()) listed.push_back(data.resource->Id());
    EXPECT_EQ(listed, (std::vector<std::string>{"Saw_T2", "Dog"}));
    EXPECT_TRUE(wallet->GetAllResources().front().isNew);

    items.clear();
    const std::size_t events = scope.Analytics().Events.size();
    wallet->RemoveUnStackable(added->Guid, "");
    EXPECT_FALSE(unseen.Contains(added->Guid));
    EXPECT_EQ(order.back().Diff, -1);
    EXPECT_EQ(order.back().NewCount, 0);
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].Diff, -1);
    // Without a source nothing is reported.
    EXPECT_EQ(scope.Analytics().Events.size(), events);
    // A virtual copy never enters the wallet.
    auto loaner =
        std::make_shared<UnStackableGameResourceItem>(engine::Guid::NewGuid(), added->ItemData, true);
    wallet->AddUnStackable(loaner, "collab");
    EXPECT_EQ(wallet->Count(*part), 0);
}

TEST_F(GameResourcesModuleTests, ListingsLeaveOutZeroBalancesAndWhatNoDefinitionKnowsWarnedOnce) {
    wallet->Add(*coins, 0, Grade::Common, "t", false);
    wallet->Add(*crystals, 5, Grade::Common, "t", false);
    wallet->State().ResourcesData["Removed_Res"] = 40;
    wallet->State().UnStackableResourcesData.push_back(std::make_shared<UnStackableGameResourceItem>(
        engine::Guid::NewGuid(), std::make_shared<PetInventoryData>("RemovedPet", true, engine::DateTime())));
    test::LogCapture log;
    std::vector<ResourceData> all = wallet->GetAllResources();
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0].resource, crystals);
    EXPECT_EQ(all[0].count, 5);
    EXPECT_TRUE(wallet->GetPets().empty());
    wallet->GetAllResources();
    EXPECT_EQ(log.Count(engine::LogType::Warning), 2);
    // The entries are kept, and count 0.
    EXPECT_EQ(wallet->State().ResourcesData.at("Removed_Res"), 40);
    EXPECT_EQ(wallet->Count("Removed_Res"), 0);
    const std::vector<std::string> exclude = {"Crystals_Res"};
    EXPECT_TRUE(wallet->GetAllResources(&exclude).empty());
}

TEST_F(GameResourcesModuleTests, APriceIsPaidWholeOrNotAtAllAndRefundableSpendsAreAnnouncedAfterTheChange) {
    wallet->Add(*coins, 100, Grade::Common, "t", false);
    wallet->Add(*cpu, 50, Grade::Common, "t", false);
    std::vector<std::string> order;
    auto first = scope.Resolve<engine::ISubscriber<GameResourceCountChanged>>().Subscribe(
        [&](const GameResourceCountChanged& m) { order.push_back("count " + m.Resource->Id()); });
    auto second = scope.Resolve<engine::ISubscriber<RefundableGameResourceCountChanged>>().Subscribe(
        [&](const RefundableGameResourceCountChanged& m) {
            order.push_back("refundable " + std::to_string(m.Diff));
        });
    const PriceData tooMuch({PriceElement(*coins, 60), PriceElement(*cpu, 70)});
    EXPECT_FALSE(wallet->TrySpend(tooMuch, "MetaShop"));
    EXPECT_EQ(wallet->Count(*coins), 100);
    const PriceData price({PriceElement(*coins, 60), PriceElement(*cpu, 20)});
    EXPECT_TRUE(wallet->TrySpend(price, "MetaShop"));
    EXPECT_EQ(wallet->Count(*coins), 40);
    EXPECT_EQ(wallet->Count(*cpu), 30);
    EXPECT_EQ(order, (std::vector<std::string>{"count Coins_Res", "count TreeProgressionCoins_Res",
                                               "refundable -20"}));
    test::LogCapture log;
    EXPECT_FALSE(wallet->TrySpend(PriceData({PriceElement(*coins, 0)}), "MetaShop"));
    EXPECT_EQ(log.Entries().at(0).message, "Try spend less then zero");
}

TEST_F(GameResourcesModuleTests, RefundsCoverLaterSpendsUntilUsedUp) {
    auto& refund = scope.Resolve<GameResourceRefundModule>();
    auto& publisher = scope.Resolve<engine::IPublisher<RefundableGameResourceCountChanged>>();
    wallet->Add(*cpu, 2000, Grade::Common, "t", false);
    EXPECT_FALSE(refund.ShouldCoverRefund(cpu));
    EXPECT_EQ(refund.State().Refund.at("TreeProgressionCoins_Res"), 0);
    // A spend with nothing refunded leaves the amount alone.
    wallet->Spend(PriceElement(*cpu, 100), "Tree");
    EXPECT_EQ(refund.State().Refund.at("TreeProgressionCoins_Res"), 0);
    publisher.Publish({cpu, 500, true});
    EXPECT_TRUE(refund.ShouldCoverRefund(cpu));
    wallet->Spend(PriceElement(*cpu, 200), "Tree");
    EXPECT_EQ(refund.State().Refund.at("TreeProgressionCoins_Res"), 300);
    wallet->Spend(PriceElement(*cpu, 400), "Tree");
    EXPECT_EQ(refund.State().Refund.at("TreeProgressionCoins_Res"), -100);
    EXPECT_FALSE(refund.ShouldCoverRefund(cpu));
    publisher.Publish({cpu, 500, true});
    EXPECT_EQ(refund.State().Refund.at("TreeProgressionCoins_Res"), 400);
    // Spends by id do not touch the refund; other resources are ignored.
    wallet->TrySpend("TreeProgressionCoins_Res", 100, "Tree");
    publisher.Publish({coins, -10, false});
    EXPECT_EQ(refund.State().Refund.at("TreeProgressionCoins_Res"), 400);
    EXPECT_FALSE(refund.ShouldCoverRefund(coins));
}

TEST_F(GameResourcesModuleTests, ANewPlayerStartsWithTheStartingInventoryAnnouncingNothing) {
    economy_test::EconomyScope fresh;
    auto& records = fresh.Records();
    const auto& freshCoins = records.Add(CoinsResource{});
    const auto& freshPet = records.Add(PetConfig{}, "Dog");
    DefaultInventoryData start;
    start.defaultInventoryResources = {
        {&freshCoins, Grade::Common, 500}, {&freshPet, Grade::Common, 2}, {&freshCoins, Grade::Common, 25}};
    fresh.Extra = [&start](engine::ContainerBuilder& builder) { builder.RegisterInstance(start); };
    fresh.Build({&GameResourcesInstaller::InstallGameResources, [](const FeatureRows& rows) {
                     GameResourcesInstaller::InstallGameResources(rows.At<GameResourcesInstaller::UnSeen>());
                 }});
    auto& changes = fresh.Published<GameResourceCountChanged>();
    auto& state = fresh.Resolve<GameResourcesModule>().State();
    EXPECT_EQ(state.ResourcesData.at("Coins_Res"), 525);
    ASSERT_EQ(state.UnStackableResourcesData.size(), 2u);
    EXPECT_EQ(state.UnStackableResourcesData[0]->ItemData->DefId(), "Dog");
    EXPECT_TRUE(changes.empty());
    EXPECT_TRUE(fresh.Analytics().Events.empty());
}

TEST_F(GameResourcesModuleTests, AChestThatOpensAtOnceIsLoggedAsAnErrorAndStillAdded) {
    test::LogCapture log;
    wallet->Add(*chest, 1, Grade::Common, "wrong path");
    EXPECT_EQ(wallet->Count(*chest), 1);
    ASSERT_GE(log.Count(engine::LogType::Error), 1);
    EXPECT_EQ(log.Entries()[0].message,
              "Trying to open a chest in GameResourcesModule, use RewardsApplier instead");
}

}  // namespace game
