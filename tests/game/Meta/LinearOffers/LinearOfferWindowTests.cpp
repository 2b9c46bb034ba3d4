/*
 * Opens a linear offer's window in a running hub scene and checks claims from three sides: wallet
 * counts, the module's progress and what the tab shows. Control goes from a box's purchase call or
 * button to the module, then through a reward window that must be tapped away before the belt
 * moves. Progress lives in the module and outlasts the window, so a test can move the offer along
 * first and open the window at a later box. Frames, game seconds and the clock are advanced by
 * hand, so an expectation holds for the moment at which it stands.
 */
#include "game/Meta/LinearOffers/UI/LinearOfferWindow.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Exceptions.h"
#include "engine/core/TimeSpan.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneSystem.h"
#include "engine/ui/UiQuery.h"
#include "game/Contexts/IdleMetaContext.h"
#include "game/Core/App/Definitions/IDefinitionsProvider.h"
#include "game/Core/App/UI/UiWindowsManager.h"
#include "game/Data/Shop/ByInGameShopData.h"
#include "game/Meta/LinearOffers/LinearOfferConfig.h"
#include "game/Meta/LinearOffers/LinearOffersModule.h"
#include "game/Meta/LinearOffers/UI/ConveyorView.h"
#include "game/Meta/LinearOffers/UI/LinearOfferElement.h"
#include "game/Meta/LinearOffers/UI/LinearOfferTab.h"
#include "game/Progress/Economy/Shop/StoreService.h"
#include "game/Progress/GameResources/GameResourcesModule.h"
#include "game/UI/Framework/Idle/PopUps/InfoPopup.h"
#include "game/UI/Framework/Shop/ByRealShopElement.h"
#include "tests/game/Contexts/Support/MetaRootContext.h"

namespace {

using namespace game;

// The steps run in order: the tap waits until the button is visible and one more second has
// passed, and the half second after it gives the window time to react before the caller looks
// again.
constexpr std::string_view kCloseRewards =
    "wait-visible \"ResourceRewardWindow(Clone)/ScreenButton\" 5\n"
    "wait 1 second\n"
    "tap \"ResourceRewardWindow(Clone)/ScreenButton\"\n"
    "wait 0.5 seconds\n";

// The shipped welcome offer (free coins, two ads for crystals, bought crystals, free skip ticket, ...)
// in its window over the hub of a first launch.
class LinearOfferWindowTests : public ::testing::Test {
protected:
    LinearOfferWindowTests() {
        context.OpenHub();
        engine::SceneSystem& scenes = context.World().Engine().Scenes();
        // The meta container hangs on a scene object, so OpenHub has to run before this lookup.
        // The fixture keeps addresses, not copies, of what it resolves here.
        meta = &scenes.FindFirstObjectOfType<IdleMetaContext>()->GetContainer();
        module = &context.Root().Resolve<LinearOffersModule>();
        offer = &context.Root().Resolve<IDefinitionsProvider>().Get<LinearOfferConfig>("LinearOffer_Welcome");
    }
    LinearOfferWindow& Open() {
        // The last argument is true for an offer that runs on the schedule. The mini event test
        // passes false and gets a window without a countdown.
        LinearOfferWindow& window =
            LinearOfferWindow::ShowOffer(meta->Resolve<UiWindowsManager>(), *module, *offer, true);
        // The boxes may be read only after the tab reports Ready, so tests go through Open before
        // they use Box.
        context.World().FramesUntil([&] { return Tab(window).Ready(); }, 30);
        return window;
    }
    static LinearOfferTab& Tab(LinearOfferWindow& window) { return *window._linearOfferTab.Get(); }
    // The index follows the current order on the belt. After a finished claim, index 0 names the
    // box that was at index 1, so a test that follows one box keeps a Ref to it. An index past the
    // elements throws from at().
    static LinearOfferElement& Box(LinearOfferWindow& window, std::size_t index) {
        return *Tab(window).Elements().at(index).Get();
    }
    // The claim's reward window closed and the belt moved on.
    void FinishClaim(LinearOfferWindow& window) {
        // PlayScript returns an empty text when the script went through and a failure text
        // otherwise. ASSERT_EQ leaves just this helper, so the calling test carries on with its
        // own checks.
        ASSERT_EQ(context.PlayScript(kCloseRewards), "");
        context.World().FramesUntil([&] { return !Tab(window).Claiming(); }, 200);
    }
    // Taps of the watch button until one ad has been watched: the ad stand-in loads its next ad a while
    // after the last one, and the second ad of a session offers the no-ads pass first.
    void WatchAd(ByAdLinearOfferElement& ad) {
        const std::int32_t before = module->CurrentAdCount();
        // Up to 60 tries with half a game second each give the next ad about 30 seconds to load.
        // The loop ends on the first change of the count, so no further tap follows a watched ad.
        for (int i = 0; i < 60 && module->CurrentAdCount() == before; ++i) {
            ad.purchaseBtn.Get()->OnClick().Invoke();
            context.World().Seconds(0.5);
            engine::SceneObject* pass = engine::UiQuery::Find("NoAdsBuyPopUpWindow(Clone)/Close");
            // The pass window is closed only when it is really on screen; an object that exists
            // but is inactive is passed over, as a tap on it could not succeed.
            if (pass && pass->ActiveInHierarchy()) {
                ASSERT_EQ(context.PlayScript("tap \"NoAdsBuyPopUpWindow(Clone)/Close\"\n"), "");
            }
        }
        // The exact sum catches both failures: no ad within all the tries, and one tap that counts
        // twice.
        ASSERT_EQ(module->CurrentAdCount(), before + 1) << "one ad per tap";
        context.World().Frames(2);
    }
    std::int64_t Count(std::string_view resource) {
        return context.Root().Resolve<GameResourcesModule>().Count(resource);
    }
    // Null counts as hidden, and so does an object that is active itself but sits under an
    // inactive parent.
    static bool Shown(const engine::SceneObject* object) { return object && object->ActiveInHierarchy(); }

    // Owns the world that the pointers below borrow from. They stay null until the constructor
    // body has opened the hub.
    root_test_support::MetaRootContext context;
    engine::Container* meta = nullptr;
    LinearOffersModule* module = nullptr;
    const LinearOfferConfig* offer = nullptr;
};

// The claim is looked at twice: two frames after the press, when the coins and the progress have
// changed but the belt has not moved, and again after FinishClaim, when the boxes have changed
// places.
TEST_F(LinearOfferWindowTests, OnlyTheFirstBoxCanBeClaimedAndClaimingItMovesTheBeltOnByOne) {
    LinearOfferWindow& window = Open();
    ASSERT_EQ(Tab(window).Items().size(), 6u);
    EXPECT_EQ(Box(window, 0).Type(), LinearOfferElement::OfferElementType::Free);
    EXPECT_EQ(Box(window, 0).State(), LinearOfferElementState::Active);
    EXPECT_FALSE(Shown(Box(window, 0)._lock.Get()));
    for (std::size_t i = 1; i < 6; ++i) {
        EXPECT_EQ(Box(window, i).State(), LinearOfferElementState::Unclaimed) << i;
        EXPECT_TRUE(Shown(Box(window, i)._lock.Get())) << i;
    }
    EXPECT_EQ(Box(window, 1).Type(), LinearOfferElement::OfferElementType::Ad);
    EXPECT_EQ(Box(window, 2).Type(), LinearOfferElement::OfferElementType::Paid);

    // A locked box's own button grants nothing.
    const std::int64_t crystals = Count("Crystals_Res");
    // Box 2 is the paid one and still locked, so a purchase call that ignored the lock would show
    // up as added crystals.
    Box(window, 2)._byReal.Get()->PurchaseExternally();
    context.World().Frames(5);
    EXPECT_EQ(Count("Crystals_Res"), crystals);

    // Both boxes are held by Ref because the claim reorders the elements: Box(window, 0) means the
    // first box here and the second one after the belt has moved.
    const engine::Ref<LinearOfferElement> first(&Box(window, 0));
    const engine::Ref<LinearOfferElement> second(&Box(window, 1));
    const engine::Vector3 secondStart = second.Get()->GetTransform().Position();
    const engine::Vector3 firstStart = first.Get()->GetTransform().Position();
    const std::int64_t coins = Count("Coins_Res");
    Box(window, 0)._byFree.Get()->PurchaseExternally();
    context.World().Frames(2);
    EXPECT_EQ(Count("Coins_Res"), coins + 500);
    EXPECT_EQ(module->GetProgress(offer->Id()), 1) << "the offer moves on with the claim";
    EXPECT_TRUE(Tab(window).Claiming());
    EXPECT_FALSE(Shown(Tab(window)._blocker.Get())) << "the belt waits for the reward window";
    FinishClaim(window);

    // Items and elements part ways here: the items drop from 6 to 5, while the claimed box stays
    // among the elements, hidden and at the back.
    ASSERT_EQ(Tab(window).Items().size(), 5u);
    EXPECT_EQ(Tab(window).Elements().front().Get(), second.Get()) << "the next box leads";
    EXPECT_EQ(Tab(window).Elements().back().Get(), first.Get()) << "the claimed box is kept for reuse";
    EXPECT_FALSE(Shown(&first.Get()->GetObject()));
    const engine::Vector3 moved = second.Get()->GetTransform().Position();
    EXPECT_NEAR(moved.y, Tab(window)._conveyorView.Get()->GetBoxPosition(0).y, 0.5f)
        << "the second box took the first one's place";
    // A larger y is further up the belt, so the second box has to rise by more than 200 and end
    // within 5 of where the first one started.
    EXPECT_GT(moved.y, secondStart.y + 200);
    EXPECT_NEAR(moved.y, firstStart.y, 5.0f);
    EXPECT_EQ(second.Get()->State(), LinearOfferElementState::Active);
    EXPECT_FALSE(Shown(Tab(window)._blocker.Get()));
    // The alpha is read as soon as the claim ends, while the fade is still under way. Half a
    // second later it must be 1, which shows that the colour changes over time and not in one
    // step.
    EXPECT_LT(second.Get()->_unlockedBg.Get()->GetColor().a, 0.5f) << "the new first box fades in";
    for (const auto& segment : Tab(window)._conveyorView.Get()->Segments())
        for (const auto& belt : segment.Get()->_conveyorBelts) {
            EXPECT_FALSE(belt.Get()->Running()) << "the belts stop with the move";
            EXPECT_FLOAT_EQ(belt.Get()->Offset(), 160.0f) << "two tiles and their spacing";
        }
    context.World().Seconds(0.5);
    EXPECT_NEAR(second.Get()->_unlockedBg.Get()->GetColor().a, 1.0f, 1e-3f) << "faded in";
}

TEST_F(LinearOfferWindowTests, AnAdBoxShowsOneAdPerTapAndClaimsOnceTheAdsAreWatched) {
    LinearOfferWindow& window = Open();
    // The ad box is held by reference from before the first claim. The address comparison further
    // down shows that the same element moves from index 1 to index 0 and is not replaced by
    // another one.
    ByAdLinearOfferElement& locked = *Box(window, 1)._byAd.Get();
    EXPECT_EQ(locked._buttonText.Get()->GetText(), "0/2");
    EXPECT_FALSE(locked._claimButton.Get()->GetObject().ActiveSelf());

    Box(window, 0)._byFree.Get()->PurchaseExternally();
    context.World().Frames(2);
    FinishClaim(window);
    ByAdLinearOfferElement& ad = *Box(window, 0)._byAd.Get();
    ASSERT_EQ(&ad, &locked);
    EXPECT_EQ(ad._buttonText.Get()->GetText(), "0/2");

    // With two ads required, the text runs from 0/2 over 1/2 to 2/2. The claim button stays off
    // until the second ad is counted, and a third press of the watch button then claims.
    WatchAd(ad);
    EXPECT_EQ(module->CurrentAdCount(), 1) << "one ad per tap";
    EXPECT_EQ(ad._buttonText.Get()->GetText(), "1/2");
    EXPECT_FALSE(ad._claimButton.Get()->GetObject().ActiveSelf());
    WatchAd(ad);
    EXPECT_EQ(ad._buttonText.Get()->GetText(), "2/2");
    EXPECT_TRUE(ad._claimButton.Get()->GetObject().ActiveSelf());
    EXPECT_EQ(module->GetProgress(offer->Id()), 1) << "the watched ads alone do not claim";

    const std::int64_t crystals = Count("Crystals_Res");
    ad.purchaseBtn.Get()->OnClick().Invoke();  // the watch button claims once the ads are complete
    context.World().Seconds(0.5);
    EXPECT_EQ(Count("Crystals_Res"), crystals + 20);
    // The claim uses up the watched ads, so the count goes from 2 back to 0 while the progress
    // goes from 1 to 2.
    EXPECT_EQ(module->CurrentAdCount(), 0);
    EXPECT_EQ(module->GetProgress(offer->Id()), 2);
    // Both buttons are pressed again while the reward window of the first claim is still open. The
    // crystals must stay at plus 20, so a claim under way has to swallow further presses.
    ad.purchaseBtn.Get()->OnClick().Invoke();
    ad._claimButton.Get()->OnClick().Invoke();
    context.World().Seconds(2);
    EXPECT_EQ(Count("Crystals_Res"), crystals + 20) << "one grant";
    FinishClaim(window);
    EXPECT_EQ(Box(window, 0).Type(), LinearOfferElement::OfferElementType::Paid);
}

TEST_F(LinearOfferWindowTests, AFailedStorePurchaseLeavesTheBoxActiveAndTheOfferWhereItWas) {
    // Asking for the progress creates the offer's record, and MoveToNextItem throws for an id
    // without one. Two moves then lead from the free box at 0 past the ad box at 1 to the paid box
    // at 2.
    module->GetProgress(offer->Id());
    module->MoveToNextItem(offer->Id());
    module->MoveToNextItem(offer->Id());
    LinearOfferWindow& window = Open();
    ASSERT_EQ(Box(window, 0).Type(), LinearOfferElement::OfferElementType::Paid);
    EXPECT_EQ(Box(window, 0)._byReal.Get()->priceText.Get()->GetText(), "$2.99");
    // The setting covers a single purchase: the second attempt below succeeds without its being
    // switched back.
    context.Root().Resolve<StoreService>().SetNextPurchaseFails(true);
    const std::int64_t crystals = Count("Crystals_Res");
    Box(window, 0)._byReal.Get()->PurchaseExternally();
    // InProcess is shared by the real-money elements and falls when the store has answered,
    // whether it succeeded or not. The frames after it let the result reach the wallet and the
    // box.
    context.World().FramesUntil([] { return !ByRealShopElement::InProcess; }, 10);
    context.World().Frames(3);
    EXPECT_EQ(Count("Crystals_Res"), crystals);
    EXPECT_EQ(module->GetProgress(offer->Id()), 2);
    EXPECT_EQ(Box(window, 0).State(), LinearOfferElementState::Active);
    EXPECT_FALSE(Tab(window).Claiming());

    Box(window, 0)._byReal.Get()->PurchaseExternally();
    context.World().FramesUntil([] { return !ByRealShopElement::InProcess; }, 10);
    context.World().Frames(2);
    EXPECT_EQ(Count("Crystals_Res"), crystals + 300) << "the next attempt buys it";
    EXPECT_EQ(module->GetProgress(offer->Id()), 3);
}

TEST_F(LinearOfferWindowTests, TheLastClaimLeavesNoActiveBoxAndAFinishedOfferShowsNone) {
    module->GetProgress(offer->Id());
    // Five moves through six items leave the last one, index 5, as the only box in the window.
    for (int i = 0; i < 5; ++i) module->MoveToNextItem(offer->Id());
    LinearOfferWindow& window = Open();
    ASSERT_EQ(Tab(window).Items().size(), 1u);
    const std::int64_t prisms = Count("Prism_Res");
    Box(window, 0)._byReal.Get()->PurchaseExternally();
    context.World().FramesUntil([] { return !ByRealShopElement::InProcess; }, 10);
    context.World().Frames(2);
    EXPECT_EQ(Count("Prism_Res"), prisms + 400);
    FinishClaim(window);
    EXPECT_TRUE(Tab(window).Items().empty());
    // The elements outlive their items, so an empty item list is not enough: each kept box must be
    // hidden as well.
    for (const auto& box : Tab(window).Elements()) EXPECT_FALSE(Shown(&box.Get()->GetObject()));

    // The first window is closed and given frames to go before the offer is opened again. The
    // second window finds no items because the finished state comes from the module.
    window.Close();
    context.World().Frames(30);
    LinearOfferWindow& again = Open();
    EXPECT_TRUE(Tab(again).Items().empty()) << "a finished offer has no box";
}

TEST_F(LinearOfferWindowTests, TheBeltHasSegmentsForEveryBoxAndAtLeastForItsVisibleArea) {
    LinearOfferWindow& window = Open();
    ConveyorView& conveyor = *Tab(window)._conveyorView.Get();
    ASSERT_EQ(conveyor._conveyorSegment.Get()->PathPointCount(), 2);
    // The shipped belt shows three segments' height.
    struct Case {
        std::int32_t boxes;
        std::int32_t segments;
    };
    // A segment carries two boxes and the count never falls below 3: 6 boxes need 3 segments, 7
    // round up to 4, 9 to 5. The cases share one conveyor, so going from 9 down to 2 leaves five
    // segments in existence with three of them active.
    for (const Case& c :
         {Case{0, 3}, Case{1, 3}, Case{5, 3}, Case{6, 3}, Case{7, 4}, Case{9, 5}, Case{2, 3}}) {
        conveyor.Setup(c.boxes);
        EXPECT_EQ(conveyor.SegmentCount(), c.segments) << c.boxes << " boxes";
        std::int32_t shown = 0;
        for (const auto& segment : conveyor.Segments())
            shown += segment.Get()->GetObject().ActiveSelf() ? 1 : 0;
        EXPECT_EQ(shown, c.segments) << "segments past the count are hidden, " << c.boxes << " boxes";
    }
    EXPECT_EQ(conveyor.Segments().size(), 5u) << "hidden segments are reused";
    // The last Setup was for 2 boxes, yet position 2 can be asked for too, because the three
    // visible segments offer more places than there are boxes.
    const float top = conveyor.GetBoxPosition(0).y;
    EXPECT_GT(top, conveyor.GetBoxPosition(1).y);
    EXPECT_GT(conveyor.GetBoxPosition(1).y, conveyor.GetBoxPosition(2).y)
        << "boxes go down the belt in order";
    EXPECT_GT(conveyor.ExitPoint().y, top);
}

TEST_F(LinearOfferWindowTests, ABoxOfAnotherKindIsRefusedNamingIt) {
    LinearOfferWindow& window = Open();
    // This shop data is neither free nor paid with ads or real money, so no kind of box can show
    // it, and Setup must throw instead of leaving the old content in place.
    ByInGameShopData other;
    try {
        Box(window, 0).Setup(other, LinearOfferElementState::Active);
        FAIL() << "no error";
    } catch (const engine::ArgumentException& error) {
        EXPECT_NE(std::string(error.what()).find("Unsupported shop data type: "), std::string::npos)
            << error.what();
        EXPECT_NE(std::string(error.what()).find("ByInGameShopData"), std::string::npos) << error.what();
    }
}

TEST_F(LinearOfferWindowTests, TheWindowClosesWhenTheScheduledOfferRunsOut) {
    LinearOfferWindow& window = Open();
    // The Ref turns empty once the window is destroyed, so the last check goes through it. The
    // plain reference must not be touched after the clock has moved.
    engine::Ref<LinearOfferWindow> live(&window);
    EXPECT_FALSE(window._timer.Get()->GetText().empty());
    // The clock jumps past the end of the offer in one step; the frames that follow let the window
    // notice this and close itself.
    context.Clock().Advance(engine::TimeSpan::FromDays(3) + engine::TimeSpan::FromSeconds(1));
    context.World().Frames(60);
    EXPECT_FALSE(live.Get());
}

TEST_F(LinearOfferWindowTests, AMiniEventsOfferOpensWithoutTheScheduleCountdownAndStaysOpen) {
    const auto& spring =
        context.Root().Resolve<IDefinitionsProvider>().Get<LinearOfferConfig>("LinearOffer_Spring");
    // Zero or less covers both cases outside the schedule: an offer never seen has zero left, and
    // one already seen has its elapsed time as a negative value.
    ASSERT_LE(module->GetTimeLeft(spring.Id()).Ticks(), 0) << "not in the schedule";
    // With false, the time left, which is already used up, is not taken as a reason to close. A
    // countdown on this offer would be over from the start.
    LinearOfferWindow& window =
        LinearOfferWindow::ShowOffer(meta->Resolve<UiWindowsManager>(), *module, spring, false);
    engine::Ref<LinearOfferWindow> live(&window);
    context.World().Frames(30);
    ASSERT_TRUE(live.Get()) << "an offer outside the schedule has no countdown to close it";
    EXPECT_FALSE(window._timer.Get()->GetObject().ActiveSelf());
    EXPECT_EQ(Tab(window).OfferId(), "LinearOffer_Spring");
    EXPECT_EQ(Tab(window).Items().size(), spring.Items.size());
    EXPECT_EQ(Tab(window)._title.Get()->GetText(), "Spring Path");
}

TEST_F(LinearOfferWindowTests, TheInfoButtonOpensItsTextOverTheTabAndLeavingTheTabHidesIt) {
    LinearOfferWindow& window = Open();
    Tab(window)._infoButton.Get()->OnClick().Invoke();
    context.World().Frames(5);
    auto* popup = meta->Resolve<UiWindowsManager>().Get<InfoPopup>();
    ASSERT_TRUE(popup);
    EXPECT_TRUE(popup->GetObject().ActiveInHierarchy());
    // The popup has to hang below the tab itself, so that it is drawn with the tab and goes away
    // with it.
    EXPECT_EQ(popup->GetTransform().Parent(), &Tab(window).GetTransform());
    Tab(window).GetObject().SetActive(false);
    // ActiveSelf is the stricter question here. As a child of an inactive tab the popup would be
    // inactive in the hierarchy anyway, but its own flag falls only when something hides it, so it
    // does not return with the tab.
    EXPECT_FALSE(popup->GetObject().ActiveSelf());
}

}  // namespace
