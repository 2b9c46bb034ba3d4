/*
 * Checks the daily claim counts that decide which variants of an offer may still be shown, and the
 * validation of the offer table. Claims raise a count in a shared state under a key made of offer
 * id and variant id; the availability query compares that count with the variant's daily limit,
 * and a reset empties the counts. The fixture resolves the service from a container over its own
 * state object, so tests can read the counts directly. Entries are passed to the query as
 * arguments, so these tests need no config. The validation tests stand apart and need no service.
 */
#include "game/Battle/QuickAds/QuickAdsService.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Exceptions.h"
#include "engine/di/ContainerBuilder.h"
#include "game/Core/App/Meta/States/LazyState.h"
#include "game/Data/Idle/QuickAds/QuickAdPetVariant.h"
#include "game/Data/Idle/QuickAds/QuickAdResourceVariant.h"
#include "game/Data/Idle/QuickAds/QuickAdsConfig.h"
#include "tests/support/AllocationCounter.h"

namespace {

using namespace game;

class QuickAdsServiceTests : public ::testing::Test {
protected:
    QuickAdsServiceTests() {
        engine::ContainerBuilder builder;
        builder.RegisterInstance(state);
        builder.Register<LazyState<QuickAdsState>>(engine::Lifespan::Singleton).AsSelf();
        builder.Register<QuickAdsService>(engine::Lifespan::Singleton).AsSelf();
        scope = builder.Build();
        service = &scope->Resolve<QuickAdsService>();
    }
    ~QuickAdsServiceTests() override { scope->Dispose(); }

    // The variants are held through pointers, so entries can keep their addresses while the list
    // grows.
    QuickAdResourceVariant& Variant(const std::string& id, int limitPerDay) {
        auto& variant = *variants.emplace_back(std::make_unique<QuickAdResourceVariant>());
        variant.SetAssetName(id);
        variant.LimitPerDay = limitPerDay;
        return variant;
    }
    static QuickAdEntry Entry(const std::string& id, std::vector<const QuickAdVariant*> of) {
        QuickAdEntry entry;
        entry.Id = id;
        for (const QuickAdVariant* variant : of) entry.Variants.emplace_back(variant);
        return entry;
    }
    // Returns ids in the order the service gives the variants, so the expected lists check order
    // too.
    std::vector<std::string> Available(const QuickAdEntry& entry) {
        std::vector<std::string> ids;
        for (const QuickAdVariant* variant : service->GetAvailableVariantsByDailyLimit(entry))
            ids.push_back(variant->Id());
        return ids;
    }

    // Declared before the container and so destroyed after it, since the container is handed this
    // object.
    QuickAdsState state;
    std::vector<std::unique_ptr<QuickAdResourceVariant>> variants;
    std::unique_ptr<engine::Container> scope;
    QuickAdsService* service = nullptr;
};

// A variant with no count yet is available without a look at its limit, so even 0 and -1 pass at
// first. After one claim each, 1 has reached both of those limits but not 2; the second claim
// closes that one as well.
TEST_F(QuickAdsServiceTests, AVariantStaysAvailableUntilItsClaimsTodayReachItsLimit) {
    auto& two = Variant("Two", 2);
    auto& zero = Variant("Zero", 0);
    auto& negative = Variant("Negative", -1);
    const QuickAdEntry entry = Entry("Coins", {&two, &zero, &negative});
    EXPECT_EQ(Available(entry), (std::vector<std::string>{"Two", "Zero", "Negative"}))
        << "never claimed today: available whatever the limit";
    for (const char* key : {"Coins_Two", "Coins_Zero", "Coins_Negative"}) service->IncreaseDayRuns(key);
    EXPECT_EQ(Available(entry), (std::vector<std::string>{"Two"}));
    service->IncreaseDayRuns("Coins_Two");
    EXPECT_TRUE(Available(entry).empty()) << "an entry with every variant used up offers nothing";
    EXPECT_EQ(state.WatchCount.at("Coins_Two"), 2);
}

TEST_F(QuickAdsServiceTests, TheSameVariantInTwoOffersCountsApart) {
    auto& shared = Variant("Shared", 1);
    const QuickAdEntry coins = Entry("Coins", {&shared});
    const QuickAdEntry gems = Entry("Gems", {&shared});
    // The key starts with the offer's id, so this raises Coins_Shared and leaves Gems_Shared
    // without a count.
    service->IncreaseDayRuns(QuickAdsService::Key(coins, shared));
    EXPECT_TRUE(Available(coins).empty());
    EXPECT_EQ(Available(gems), (std::vector<std::string>{"Shared"}));
}

TEST_F(QuickAdsServiceTests, TheDailyResetForgetsEveryCountEvenOfOffersNoLongerConfigured) {
    auto& once = Variant("Once", 1);
    const QuickAdEntry entry = Entry("Coins", {&once});
    service->IncreaseDayRuns("Coins_Once");
    // No entry stands behind this key, so a reset that walked the configured offers would leave it
    // in place.
    service->IncreaseDayRuns("Retired_Offer");
    service->Reset();
    EXPECT_TRUE(state.WatchCount.empty());
    EXPECT_EQ(Available(entry), (std::vector<std::string>{"Once"}));
}

// The list a caller keeps is emptied before it is filled, and once its keys have been looked up, a look
// at the same offer takes no memory however long their names.
TEST_F(QuickAdsServiceTests, AKeptListIsRefilledFromEmptyAndALookAgainTakesNoMemory) {
    auto& first = Variant("FirstVariantWithALongName", 1);
    auto& second = Variant("SecondVariantWithALongName", 1);
    const QuickAdEntry entry = Entry("AnOfferWithALongIdentifier", {&first, &second});
    service->IncreaseDayRuns(QuickAdsService::Key(entry, first));
    // The list starts with stale pointers, one of them twice. The call has to drop them all and
    // leave just the second variant, as the first has used up its limit of 1.
    std::vector<const QuickAdVariant*> kept{&first, &second, &first};
    service->GetAvailableVariantsByDailyLimit(entry, kept);
    ASSERT_EQ(kept, (std::vector<const QuickAdVariant*>{&second}));
    // Counting starts after the first call, which may take memory for the key. The names are too
    // long for the buffer that std::string commonly keeps inside itself, so building the key anew
    // would be counted.
    testing_support::AllocationCounter allocations;
    service->GetAvailableVariantsByDailyLimit(entry, kept);
    EXPECT_EQ(allocations.Count(), 0u);
    EXPECT_EQ(kept, (std::vector<const QuickAdVariant*>{&second}));
    // The key is written out by hand and not taken from Key, so the query's own spelling is
    // checked against a fixed text.
    service->IncreaseDayRuns("AnOfferWithALongIdentifier_SecondVariantWithALongName");
    service->GetAvailableVariantsByDailyLimit(entry, kept);
    EXPECT_TRUE(kept.empty()) << "the key looked up is the one Key spells";
}

TEST(QuickAdsConfigTests, ABrokenEntryFailsNamingTheTableTheEntryAndTheField) {
    QuickAdResourceVariant coins;
    coins.SetAssetName("Coins");
    QuickAdResourceVariant petTyped;
    petTyped.SetAssetName("PetTypedCoins");
    // The type field contradicts the class of the variant here, and the other way round for the
    // pet below. Variants that keep their default type pass in the first case.
    petTyped.QuickAdType = QuickAdType::Pet;
    QuickAdPetVariant pet;
    pet.SetAssetName("Pet");
    QuickAdPetVariant resourceTypedPet;
    resourceTypedPet.SetAssetName("ResourcePet");
    resourceTypedPet.QuickAdType = QuickAdType::LimitedResource;

    struct Case {
        const char* name;
        std::vector<DefinitionRef<QuickAdVariant>> variants;
        const char* message;  // empty: valid
    };
    const std::vector<Case> cases = {
        {"resource and pet", {&coins, &pet}, ""},
        {"no variants", {}, "Variants: no variant"},
        {"a pet type on a resource variant", {&coins, &petTyped}, "\"PetTypedCoins\" is of type Pet"},
        {"a resource type on a pet variant",
         {&resourceTypedPet},
         "\"ResourcePet\" is of type LimitedResource"},
        {"an unknown variant", {DefinitionRef<QuickAdVariant>("Missing", nullptr)}, "Missing"},
    };
    for (const Case& c : cases) {
        QuickAdsConfig config;
        QuickAdEntry entry;
        entry.Id = "Offer";
        entry.Variants = c.variants;
        config.QuickAds = {entry};
        if (std::string(c.message).empty()) {
            EXPECT_NO_THROW(config.Validate()) << c.name;
            continue;
        }
        // Another exception type is not caught here and fails the test. A config that is wrongly
        // accepted is recorded as a failure, and the loop goes on to the remaining cases.
        try {
            config.Validate();
            ADD_FAILURE() << c.name << ": accepted";
        } catch (const engine::InvalidOperationException& e) {
            const std::string what = e.what();
            EXPECT_NE(what.find("Data.Idle.QuickAds.QuickAdsConfig"), std::string::npos) << what;
            EXPECT_NE(what.find("\"Offer\""), std::string::npos) << what;
            EXPECT_NE(what.find("Variants"), std::string::npos) << what;
            EXPECT_NE(what.find(c.message), std::string::npos) << what;
        }
    }
}

}  // namespace
