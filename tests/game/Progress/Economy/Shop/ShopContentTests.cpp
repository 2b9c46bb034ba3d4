/*
 * Checks the content the game ships, reached through a full root context instead of records made
 * up by a test. Each test builds its own `MetaRootContext` and resolves the definitions provider
 * or a module from its root, so purchases made in one test do not carry over to the next. Some
 * checks only read the definitions, while others pass them to the shop, the might service or the
 * localization, where a missing entry shows up as a refusal, an exception or a failed lookup.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/serialization/EnumNames.h"
#include "game/Core/App/Definitions/IDefinitionsProvider.h"
#include "game/Core/App/Localization/Abstractions/ILocalizationManager.h"
#include "game/Data/GameResources/ResourceDefinitions.h"
#include "game/Data/Idle/Inventory/InventoryTabsLockConfig.h"
#include "game/Data/Shop/ByAdShopData.h"
#include "game/Data/Shop/ByInGameShopData.h"
#include "game/Data/Shop/ByRealShopData.h"
#include "game/Data/Shop/FreeAdShopData.h"
#include "game/Data/Shop/FreeShopData.h"
#include "game/Data/Shop/FreeThenPayShopData.h"
#include "game/Data/Shop/LimitedInGameStepsShopData.h"
#include "game/Data/Shop/ShopConfig.h"
#include "game/Meta/EnhancementHelper/EnhancementHelperConfig.h"
#include "game/Meta/Might/ArtifactsMightConfig.h"
#include "game/Meta/Might/EquipmentMightConfig.h"
#include "game/Meta/Might/MightConfig.h"
#include "game/Meta/Might/MightService.h"
#include "game/Progress/Economy/Shop/ShopModule.h"
#include "game/Progress/GameResources/GameResourcesModule.h"
#include "tests/game/Contexts/Support/MetaRootContext.h"

using namespace root_test_support;

namespace game {

TEST(ShopContentTests, TheShippedShopHasAnItemOfEveryKindWithValidPrices) {
    MetaRootContext context;
    auto& definitions = context.Root().Resolve<IDefinitionsProvider>();
    EXPECT_FALSE(definitions.GetAllOf<FreeShopData>().empty());
    EXPECT_FALSE(definitions.GetAllOf<ByAdShopData>().empty());
    EXPECT_FALSE(definitions.GetAllOf<FreeAdShopData>().empty());
    EXPECT_FALSE(definitions.GetAllOf<FreeThenPayShopData>().empty());
    for (const ByInGameShopData* item : definitions.GetAllOf<ByInGameShopData>())
        EXPECT_TRUE(PriceData({item->price}).IsValid()) << item->Id();
    for (const LimitedInGameStepsShopData* item : definitions.GetAllOf<LimitedInGameStepsShopData>())
        EXPECT_TRUE(PriceData(item->steps).IsValid()) << item->Id();
    // The price loops above pass without checking anything when a list is empty, so the lists are
    // also required to hold items.
    ASSERT_FALSE(definitions.GetAllOf<ByInGameShopData>().empty());
    ASSERT_FALSE(definitions.GetAllOf<LimitedInGameStepsShopData>().empty());
    for (const ByRealShopData* item : definitions.GetAllOf<ByRealShopData>()) {
        // The definition is const and `Validate()` changes its object, so a copy is validated. An
        // id equal before and after had no surrounding blanks to lose.
        ByRealShopData validated = *item;
        validated.Validate();
        EXPECT_EQ(validated.InAppId(), item->InAppId()) << "product ids ship without blanks";
    }
    ASSERT_FALSE(definitions.GetAllOf<ByRealShopData>().empty());
    const auto& config = definitions.Get<ShopConfig>();
    ASSERT_FALSE(config.Gifts.empty());
    EXPECT_NE(config.Gifts.front().Get(), nullptr);
    // The streamed `front()` is evaluated only when the expectation fails, which is when there is
    // a line to show.
    EXPECT_TRUE(context.ErrorLines().empty()) << context.ErrorLines().front();
}

TEST(ShopContentTests, TheDailyGiftIsClaimedOnceADayAcrossSimulatedDays) {
    MetaRootContext context;
    auto& root = context.Root();
    auto& shop = root.Resolve<ShopModule>();
    auto& wallet = root.Resolve<GameResourcesModule>();
    const auto& gift = root.Resolve<IDefinitionsProvider>().Get<FreeShopData>("Shop_DailyGift");
    // The starting balance is remembered so that the final check does not depend on what a new
    // player owns.
    const std::int64_t before = wallet.Count("Coins_Res");
    std::optional<std::vector<AppliedRewardData>> rewards;
    // Each round claims once, is refused once and then resets. The six calls therefore give three
    // purchases and three times the gift's coins.
    for (int day = 0; day < 3; ++day) {
        SCOPED_TRACE(day);
        EXPECT_TRUE(shop.IsFreeAvailable(gift));
        EXPECT_TRUE(shop.Process(gift, rewards));
        EXPECT_FALSE(shop.Process(gift, rewards));
        // The reset alone stands for the change of day here, as the clock is not moved. It makes
        // the gift claimable again but leaves the total purchase count, which reaches 3.
        shop.Reset();
    }
    EXPECT_EQ(shop.PurchaseCount(gift), 3);
    EXPECT_EQ(wallet.Count("Coins_Res"), before + 3 * gift.reward.resCount);
}

TEST(ShopContentTests, TheMightCoefficientsCoverEveryTierAndRarity) {
    MetaRootContext context;
    auto& definitions = context.Root().Resolve<IDefinitionsProvider>();
    const auto& equipment = definitions.Get<EquipmentMightConfig>("EquipmentMightConfig");
    // Going through the enum's own values brings a newly added tier into the check without an edit
    // here. The same holds for the rarities below.
    for (PartTier tier : engine::EnumValues<PartTier>()) EXPECT_NO_THROW(equipment.GetTierModifier(tier));
    const auto& artifacts = definitions.Get<ArtifactsMightConfig>("ArtifactsMightConfig");
    for (RarityType rarity : engine::EnumValues<RarityType>()) {
        EXPECT_NO_THROW(equipment.GetRarityModifier(rarity));
        EXPECT_NO_THROW(artifacts.GetRarityModifier(rarity));
    }
    EXPECT_NE(definitions.Get<MightConfig>().Lock, nullptr);
    auto& might = context.Root().Resolve<MightService>();
    EXPECT_GT(might.GetMight(), 0.0f)
        << "a new player's default equipment has might, every group of it rated";
}

TEST(ShopContentTests, TheAdvisorsConfigurationAndTheFeatureAndRankTextsShip) {
    MetaRootContext context;
    auto& root = context.Root();
    const auto& advisor =
        root.Resolve<IDefinitionsProvider>().Get<EnhancementHelperConfig>("EnhancementHelperConfig");
    EXPECT_EQ(advisor.RankValues.size(), engine::EnumValues<EnhancementRank>().size());
    // The window lists the features the game can rate so far, each once.
    std::vector<GameFeature> listed;
    for (const FeatureSetting& setting : advisor.FeatureSettings) listed.push_back(setting.Feature);
    // The whole vector is compared, so a changed order or a repeated feature fails as well as a
    // missing one.
    EXPECT_EQ(listed, (std::vector<GameFeature>{GameFeature::Parts, GameFeature::Rarity}));
    for (const auto* bands :
         {&advisor.TargetValuesParts, &advisor.TargetValuesTree, &advisor.TargetValuesRarity,
          &advisor.TargetValuesAdBuffs, &advisor.TargetValuesCollectables, &advisor.TargetValuesPets,
          &advisor.TargetValuesGoldenUpgrade, &advisor.TargetValuesArtifacts,
          &advisor.TargetValuesCombatMastery})
        EXPECT_FALSE(bands->empty());
    const auto& tabs =
        root.Resolve<IDefinitionsProvider>().Get<InventoryTabsLockConfig>("InventoryTabsLockConfig");
    EXPECT_NE(tabs.HasConstrain(InventoryTabType::CraftRarityView), nullptr);

    auto& localization = root.Resolve<ILocalizationManager>();
    // The language is chosen before the lookups, so these checks cover the English texts only.
    localization.ChangeLanguage(LanguageType::en);
    std::vector<std::string> keys;
    // The keys are built from the enumerators' names: renaming a feature or a rank changes the key
    // looked up, and the text has to be renamed with it.
    for (GameFeature feature : engine::EnumValues<GameFeature>())
        keys.push_back("GameFeature_" + std::string(engine::EnumName(feature)));
    for (EnhancementRank rank : engine::EnumValues<EnhancementRank>())
        keys.push_back("EnhancementRank_" + std::string(engine::EnumName(rank)));
    for (const std::string& key : keys) {
        std::string text;
        EXPECT_TRUE(localization.TryLocalize(key, text)) << key;
    }
}

}  // namespace game
