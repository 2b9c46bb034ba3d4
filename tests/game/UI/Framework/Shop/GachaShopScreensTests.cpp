/*
 * Plays the shop tab of the real hub through scripted taps and checks the wallet, the windows and
 * the reported payments. The fixture opens the hub and resolves the wallet and store from the root
 * container; OpenShop must run before a test uses window or Cell. A purchase is followed from the
 * tap to the reward window, then compared with the wallet counts and the lines of the analytics
 * file. The last two tests leave the screen aside and check how box contents and payment
 * currencies are decided.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Exceptions.h"
#include "engine/platform/File.h"
#include "engine/platform/Platform.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneSystem.h"
#include "game/Contexts/IdleMetaContext.h"
#include "game/Core/App/Definitions/IDefinitionsProvider.h"
#include "game/Core/App/UI/UiWindowsManager.h"
#include "game/Data/Idle/Chests/ChestResourceData.h"
#include "game/Data/LootBox/FixedLootBoxConfig.h"
#include "game/Data/Shop/BaseShopData.h"
#include "game/Progress/Economy/Shop/ShopModule.h"
#include "game/Progress/Economy/Shop/StoreService.h"
#include "game/Progress/GameResources/GameResourcesModule.h"
#include "game/UI/Framework/Idle/Meta/ForceOpenTabs.h"
#include "game/UI/Framework/Shop/ByInGameShopElement.h"
#include "game/UI/Framework/Shop/ByRealShopElement.h"
#include "game/UI/Framework/Shop/FreeAdShopElement.h"
#include "game/UI/Framework/Shop/GachaShopWindow.h"
#include "game/UI/Framework/Shop/PurchaseWaitWindow.h"
#include "game/UI/Framework/Shop/ReplenishWindow.h"
#include "game/UI/Framework/Shop/ShopElementCommon.h"
#include "game/UI/Framework/Shop/ShopGachaBoxView.h"
#include "tests/game/Contexts/Support/MetaRootContext.h"

namespace {

using namespace game;

// The shop tab of the shipped hub after a first launch, its cells tapped as a player would.
class GachaShopScreensTests : public ::testing::Test {
protected:
    GachaShopScreensTests() {
        context.OpenHub();
        engine::SceneSystem& scenes = context.World().Engine().Scenes();
        meta = &scenes.FindFirstObjectOfType<IdleMetaContext>()->GetContainer();
        wallet = &context.Root().Resolve<GameResourcesModule>();
        store = &context.Root().Resolve<StoreService>();
    }
    // The flag is static and outlives the fixture, so a test that stops in the middle of a
    // purchase would leave real-money buying blocked for the next one.
    ~GachaShopScreensTests() override { ByRealShopElement::InProcess = false; }

    // Runs the script lines and fails with the returned message when one of them does not succeed.
    // The assertion leaves only this helper, so the calling test goes on with its next line.
    void Play(std::string_view lines) {
        const std::string failure = context.PlayScript(lines, "shop", 900);
        ASSERT_TRUE(failure.empty()) << failure << "\n" << lines;
    }
    void OpenShop() {
        // The extra frames after the window appears give its cells time to fill in before they are
        // read.
        Play("tap Tabs/Shop\nwait-shown GachaShopWindow 5\nwait 3 frames");
        window = context.World().Engine().Scenes().FindFirstObjectOfType<GachaShopWindow>();
        ASSERT_NE(window, nullptr);
    }
    // Searches by name at any depth below the window. Gives null both when no object has the name
    // and when it lacks the wanted component, so callers assert the result first.
    template <class T>
    T* Cell(std::string_view name) {
        engine::Transform* found = window->GetObject().GetTransform().FindDeep(name);
        return found ? found->GetObject().GetComponent<T>() : nullptr;
    }
    // The "PaymentCompleted" lines of the analytics file.
    std::vector<std::string> Payments() const {
        std::vector<std::string> lines;
        const std::string text = engine::File::ReadAllText(context.DataFolder() / "AnalyticsEvents.jsonl");
        std::size_t start = 0;
        while (start < text.size()) {
            std::size_t end = text.find('\n', start);
            // The last line may lack a newline; it then ends with the text. The step past the end
            // below stops the loop.
            if (end == std::string::npos) end = text.size();
            std::string line = text.substr(start, end - start);
            if (line.find("\"PaymentCompleted\"") != std::string::npos) lines.push_back(line);
            start = end + 1;
        }
        return lines;
    }
    // Waits up to five seconds for the reward window and closes it by its full-screen button. It
    // also proves that a reward was shown, since the script fails without that window.
    void CloseRewards() {
        Play(
            "wait-shown \"ResourceRewardWindow(Clone)/ScreenButton\" 5\nwait 1 second\n"
            "tap \"ResourceRewardWindow(Clone)/ScreenButton\"\nwait 1 second");
    }

    root_test_support::MetaRootContext context;
    engine::Container* meta = nullptr;
    GameResourcesModule* wallet = nullptr;
    StoreService* store = nullptr;
    GachaShopWindow* window = nullptr;
};

TEST_F(GachaShopScreensTests, TheFreeRewardIsTakenFreeThenByAnAdAndReportedSo) {
    OpenShop();
    FreeAdShopElement* cell = Cell<FreeAdShopElement>("FreeAdCell");
    ASSERT_NE(cell, nullptr);
    EXPECT_TRUE(cell->IsPoiOn());
    EXPECT_TRUE(cell->_freeBg.Get()->ActiveSelf());
    // Wallet checks compare with a count taken beforehand, so they do not depend on what a first
    // launch grants.
    const std::int64_t coins = wallet->Count("Coins_Res");
    Play("tap \"FreeAdCell/Buy\"");
    CloseRewards();
    EXPECT_EQ(wallet->Count("Coins_Res"), coins + 200) << "the daily gift's reward";
    // Taking the free gift turns the same cell over to its ad offer, with the full number of ad
    // views left.
    EXPECT_FALSE(cell->_freeBg.Get()->ActiveSelf());
    EXPECT_TRUE(cell->_adBg.Get()->ActiveSelf());
    EXPECT_EQ(cell->_adRemainCounter.Get()->GetText(), "3/3");
    Play("tap \"FreeAdCell/Buy\"");
    CloseRewards();
    // Counted from the start: 200 from the gift and another 500 from the ad.
    EXPECT_EQ(wallet->Count("Coins_Res"), coins + 700) << "the ad item's reward";
    EXPECT_EQ(cell->_adRemainCounter.Get()->GetText(), "2/3");
    const auto payments = Payments();
    ASSERT_EQ(payments.size(), 2u);
    // The cell reports the item's own id in both stages; what changes is the currency, Free first
    // and then Ad, with a price of 0.
    EXPECT_NE(payments[0].find("\"ItemName\":\"Shop_GiftThenAd\",\"Currency\":\"Free\",\"Price\":0"),
              std::string::npos)
        << payments[0];
    EXPECT_NE(payments[1].find("\"Currency\":\"Ad\",\"Price\":0"), std::string::npos) << payments[1];
}

TEST_F(GachaShopScreensTests, AnInGameCellPaysItsPriceAndWhenShortOpensTheGemsReplenishWindow) {
    OpenShop();
    ByInGameShopElement* cell = Cell<ByInGameShopElement>("CoinsForGems");
    ASSERT_NE(cell, nullptr);
    // The cell must be scrolled into view first, as the script taps it where a player would.
    window->OpenAndScrollTo(ShopSection::Coins);
    Play("wait 1 second");
    const std::int64_t gems = wallet->Count("Crystals_Res");
    // The purchase below costs 50, so with less the test would end in the replenish window.
    ASSERT_GE(gems, 50);
    const std::int64_t coins = wallet->Count("Coins_Res");
    Play("tap \"CoinsForGems/Buy\"");
    CloseRewards();
    EXPECT_EQ(wallet->Count("Crystals_Res"), gems - 50);
    EXPECT_EQ(wallet->Count("Coins_Res"), coins + 2000);
    const auto payments = Payments();
    ASSERT_EQ(payments.size(), 1u);
    EXPECT_NE(
        payments[0].find("\"ItemName\":\"Shop_CoinsForCrystals\",\"Currency\":\"Crystals_Res\",\"Price\":50"),
        std::string::npos)
        << payments[0];

    // The large pack costs more gems than are left: the replenish window opens and nothing is paid.
    Play("tap \"CoinsPack/Buy\"\nwait 3 frames");
    EXPECT_NE(meta->Resolve<UiWindowsManager>().Get<ReplenishGemsWindow>(), nullptr);
    EXPECT_EQ(wallet->Count("Crystals_Res"), gems - 50);
    // Still the one payment from before: being sent to the replenish window is not a purchase.
    EXPECT_EQ(Payments().size(), 1u);

    // The replenish window sells the gems it lacks: the small pack bought there lands in the wallet.
    Play(
        "wait-shown \"ReplenishGemsWindow(Clone)/Panel/Offers/GemsSmall/Buy\" 3\n"
        "tap \"ReplenishGemsWindow(Clone)/Panel/Offers/GemsSmall/Buy\"");
    CloseRewards();
    // The first purchase took 50 and the small pack added 100, so the wallet ends 50 above its
    // start.
    EXPECT_EQ(wallet->Count("Crystals_Res"), gems - 50 + 100);
    EXPECT_EQ(Payments().size(), 2u);
}

TEST_F(GachaShopScreensTests, ARealMoneyCellWaitsForTheStoreWithEveryRealCellOff) {
    OpenShop();
    ByRealShopElement* small = Cell<ByRealShopElement>("GemsSmall");
    ByRealShopElement* medium = Cell<ByRealShopElement>("GemsMedium");
    ASSERT_NE(small, nullptr);
    ASSERT_NE(medium, nullptr);
    EXPECT_EQ(small->priceText.Get()->GetText(), "$1.99");
    EXPECT_EQ(small->CurrentPrice(), "$1.99");
    EXPECT_EQ(small->CurrentPriceDecimal(), Decimal::Parse("1.99"));
    // A decimal zero means there is no old price to show.
    EXPECT_EQ(small->GetOldPrice(), Decimal()) << "a pack with neither profit nor discount";
    const auto& errors = context.ErrorLines();
    // The cells log an error about missing data along the way, yet the price still comes out as
    // $1.99 above.
    EXPECT_TRUE(std::any_of(errors.begin(), errors.end(), [](const std::string& line) {
        return line.find("Could not find data") != std::string::npos;
    }));
    const std::int64_t gems = wallet->Count("Crystals_Res");
    // A single frame keeps the purchase in flight, so the waiting state can be seen before the
    // store answers.
    Play("tap \"GemsSmall/Buy\"\nwait 1 frames");
    EXPECT_TRUE(ByRealShopElement::InProcess);
    EXPECT_NE(meta->Resolve<UiWindowsManager>().Get<PurchaseWaitWindow>(), nullptr);
    // The medium pack was not touched. It is off because the flag is shared by the real-money
    // cells, so that two purchases cannot overlap.
    EXPECT_FALSE(medium->purchaseBtn.Get()->IsInteractable());
    CloseRewards();
    EXPECT_FALSE(ByRealShopElement::InProcess);
    EXPECT_EQ(wallet->Count("Crystals_Res"), gems + 100);
    EXPECT_TRUE(medium->purchaseBtn.Get()->IsInteractable());
    const auto payments = Payments();
    ASSERT_EQ(payments.size(), 1u);
    // A real purchase is reported with price 0; the $1.99 does not appear in that field.
    EXPECT_NE(payments[0].find("\"Currency\":\"Real\",\"Price\":0"), std::string::npos) << payments[0];
}

TEST_F(GachaShopScreensTests, AStoreErrorGrantsNothingAndTurnsTheButtonsOnAgain) {
    OpenShop();
    ByRealShopElement* medium = Cell<ByRealShopElement>("GemsMedium");
    ASSERT_NE(medium, nullptr);
    const std::int64_t gems = wallet->Count("Crystals_Res");
    // Affects the next purchase only, and has to be set before the tap.
    store->SetNextPurchaseFails(true);
    Play("tap \"GemsMedium/Buy\"\nwait 1 second");
    EXPECT_FALSE(ByRealShopElement::InProcess);
    // The failure must clear the flag, close the wait window and enable the buttons. If one of
    // these were left out, the player could not buy again or would be stuck behind the window.
    EXPECT_EQ(meta->Resolve<UiWindowsManager>().Get<PurchaseWaitWindow>(), nullptr);
    EXPECT_TRUE(medium->purchaseBtn.Get()->IsInteractable());
    EXPECT_EQ(wallet->Count("Crystals_Res"), gems);
    EXPECT_TRUE(Payments().empty());
}

TEST_F(GachaShopScreensTests, ASecondPressWhileThePurchaseIsAwaitedIsRefused) {
    OpenShop();
    ByRealShopElement* small = Cell<ByRealShopElement>("GemsSmall");
    ASSERT_NE(small, nullptr);
    const std::int64_t gems = wallet->Count("Crystals_Res");
    // The two calls follow each other with no frame between them, so the second meets a purchase
    // that has only just begun. It has to be refused by the flag, as the buttons are not involved
    // here.
    small->PurchaseExternally();
    small->PurchaseExternally();
    CloseRewards();
    // One pack's worth of gems and one report; a second accepted press would give 200 and two.
    EXPECT_EQ(wallet->Count("Crystals_Res"), gems + 100);
    EXPECT_EQ(Payments().size(), 1u);
}

TEST_F(GachaShopScreensTests, OpeningTheShopOnAMissingSectionOnlyLogsIt) {
    OpenShop();
    // A request without a section must not throw, and neither must the next one, whose section is
    // absent from this shop.
    window->Open(ForceOpenShopTab(ShopSection::None));
    window->Open(ForceOpenShopTab(ShopSection::Prisma));
    const auto& errors = context.ErrorLines();
    EXPECT_TRUE(std::any_of(errors.begin(), errors.end(), [](const std::string& line) {
        return line.find("Shop section with type Prisma not found") != std::string::npos;
    }));
    window->Open(ForceOpenShopTab(ShopSection::Coins));
    Play("wait 1 second");
    const float coins =
        window->_scroll.Get()->GetNormalizedScrollPosFor(*window->_sectionsList[2]._sectionRect.Get());
    // The vertical position runs from 1 at the top down to 0, so a value under 0.99 means that the
    // list really had to scroll.
    EXPECT_LT(coins, 0.99f) << "the coins lie below the first screen";
    EXPECT_NEAR(window->_scroll.Get()->ScrollRect()->NormalizedPosition().y, coins, 0.01f);

    // Leaving the shop while the list rests on the coins marks only them seen; on the free rewards, those.
    ShopModule& shop = context.Root().Resolve<ShopModule>();
    Play("tap Tabs/Main\nwait 3 frames");
    EXPECT_TRUE(shop.ShopSectionSeen(ShopSection::Coins));
    // The free rewards were on screen when the shop opened, but a section is marked by where the
    // list rests when the player leaves, not by having been passed.
    EXPECT_FALSE(shop.ShopSectionSeen(ShopSection::FreeRewards));
    FreeAdShopElement* free = Cell<FreeAdShopElement>("FreeAdCell");
    Play("tap Tabs/Shop\nwait 3 frames");
    window->OpenAndScrollTo(ShopSection::FreeRewards);
    Play("wait 1 second\ntap Tabs/Main\nwait 3 frames");
    EXPECT_TRUE(shop.ShopSectionSeen(ShopSection::FreeRewards));
    // Being seen and being claimable are separate: the mark on the cell stays until the reward is
    // taken.
    EXPECT_TRUE(free->IsPoiOn()) << "the free claim is still there";
}

TEST_F(GachaShopScreensTests, AGachaPullPaysItsPriceAndAPullThatCannotBePaidOpensItsReplenishWindow) {
    OpenShop();
    ShopGachaBoxView* box = Cell<ShopGachaBoxView>("GachaBox");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->_boxTitle.Get()->GetText(), "Super chest Lv. 1");
    EXPECT_EQ(box->_partCount.Get()->GetText(), "1-2");
    EXPECT_EQ(box->_pullButton5.Get()->pullCount.Get()->GetText(), "Open x5");
    EXPECT_TRUE(box->IsPoiOn()) << "one pull can be paid";
    // One pull costs 30 and five cost 135, so with 50 gems only the single pull carries its mark.
    EXPECT_FALSE(box->_pullButton5.Get()->poi.Get()->ActiveSelf()) << "five cannot";
    window->OpenAndScrollTo(ShopSection::Boxes);
    Play("wait 1 second");
    const std::int64_t gems = wallet->Count("Crystals_Res");
    // Fixes the starting amount, because the plain numbers below rest on it: 50 - 30 = 20 after
    // one pull.
    ASSERT_EQ(gems, 50);
    Play("tap \"GachaBox/PullOne\"\nwait 3 frames");
    EXPECT_EQ(wallet->Count("Crystals_Res"), 20);
    auto payments = Payments();
    ASSERT_EQ(payments.size(), 1u);
    EXPECT_NE(payments[0].find("\"ItemName\":\"LootBox_Wave\",\"Currency\":\"Crystals_Res\",\"Price\":30"),
              std::string::npos)
        << payments[0];
    EXPECT_FALSE(box->IsPoiOn()) << "20 gems pay no pull";

    // Called directly instead of tapped. With 20 gems against a price of 135 it must take nothing
    // and open the replenish window.
    box->PullMultiple();
    Play("wait 3 frames");
    EXPECT_NE(meta->Resolve<UiWindowsManager>().Get<ReplenishGemsWindow>(), nullptr);
    EXPECT_EQ(wallet->Count("Crystals_Res"), 20);
    EXPECT_EQ(Payments().size(), 1u) << "nothing paid, nothing reported";

    // Brings the wallet to 220, enough for the five pulls while the replenish window has not been
    // closed.
    wallet->Add("Crystals_Res", 200, Grade::Common, "test");
    box->PullMultiple();
    // Read with no frame in between, so the payment and its report are both finished when
    // PullMultiple returns.
    payments = Payments();
    ASSERT_EQ(payments.size(), 2u);
    // A pull of five is a separate item in the report, with the suffix _x5 and a single price of
    // 135, less than five times 30.
    EXPECT_NE(
        payments[1].find("\"ItemName\":\"LootBox_Wave_x5\",\"Currency\":\"Crystals_Res\",\"Price\":135"),
        std::string::npos)
        << payments[1];
    EXPECT_EQ(wallet->Count("Crystals_Res"), 220 - 135);
}

TEST_F(GachaShopScreensTests, ABoxWhoseChestHoldsNoLeveledLootBoxIsRefusedNamingTheChest) {
    IDefinitionsProvider& definitions = context.Root().Resolve<IDefinitionsProvider>();
    // A copy, so that swapping its contents leaves the shared definition as it was. The box refers
    // to this local copy and must not be used after the test returns.
    ChestResourceData chest = definitions.Get<ChestResourceData>("GachaBox_Res");
    chest.ContentsConfig =
        DefinitionRef<ILootBoxConfig>(&definitions.Get<FixedLootBoxConfig>("LootBox_CommonFirst"));
    // Made outside the shop window, with just the chest set, because Config needs none of the
    // cell's other fields to reach its check.
    engine::SceneObject& object = engine::SceneObject::Create("BadBox");
    ShopGachaBoxView& box = object.AddComponent<ShopGachaBoxView>();
    box._chest = DefinitionRef<ChestResourceData>(&chest);
    try {
        // The wrong kind of loot box is found when the config is asked for, not when the chest is
        // assigned. The message names the chest, so a bad definition can be traced.
        box.Config();
        ADD_FAILURE() << "a fixed loot box was taken";
    } catch (const engine::ArgumentException& e) {
        EXPECT_NE(std::string(e.what()).find("Chest GachaBox_Res must contain LeveledLootBoxConfig"),
                  std::string::npos)
            << e.what();
    }
    engine::Destroy(object);
}

TEST_F(GachaShopScreensTests, ThePaymentsCurrencyFollowsTheItemsKindAndRefusesOthers) {
    IDefinitionsProvider& definitions = context.Root().Resolve<IDefinitionsProvider>();
    struct Case {
        std::string_view id;
        std::string_view currency;
        int price;
    };
    // One row for each kind of payment. Only the item sold for a game resource has a price other
    // than 0, and its currency is that resource's id.
    const Case cases[] = {
        {"Shop_CoinsForCrystals", "Crystals_Res", 50},
        {"Shop_CoinsForAd", "Ad", 0},
        {"Shop_CrystalsPackSmall", "Real", 0},
        {"Shop_DailyGift", "Free", 0},
    };
    for (const Case& c : cases) {
        const IShopData& data = definitions.Get<BaseShopData>(c.id);
        EXPECT_EQ(ShopElementCommon::GetCurrency(&data), c.currency) << c.id;
        EXPECT_EQ(ShopElementCommon::GetPrice(&data), c.price) << c.id;
    }
    // An item that is first a gift and then an ad has no single currency. Passing it whole is
    // refused, just as null is, so a caller has to hand over a simple item.
    const IShopData& composite = definitions.Get<BaseShopData>("Shop_GiftThenAd");
    EXPECT_THROW(ShopElementCommon::GetCurrency(&composite), engine::ArgumentOutOfRangeException);
    EXPECT_THROW(ShopElementCommon::GetCurrency(nullptr), engine::ArgumentOutOfRangeException);
}

}  // namespace
