/*
 * Opens the shipped offer windows in the running hub and follows what buying, claiming, closing
 * and removing do to buttons, wallet and offer state. Each test resolves an offer by id, lets Open
 * show it through the display manager and then presses buttons or moves the context's clock.
 * Windows come from the meta scene's container while offers and resources come from the root, so
 * the hub has to be open first. Work spreads over frames, so the helpers run a few before the
 * state is read.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/core/TimeSpan.h"
#include "engine/platform/File.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneSystem.h"
#include "game/Contexts/IdleMetaContext.h"
#include "game/Core/App/Definitions/IDefinitionsProvider.h"
#include "game/Progress/GameResources/GameResourcesModule.h"
#include "game/Progress/IdleMonetization/BundleOffers/BundleOffersModule.h"
#include "game/Progress/IdleMonetization/BundleOffers/SegmentedBundleOffer.h"
#include "game/Progress/IdleMonetization/BundleOffers/TwoStepBundleOffer.h"
#include "game/UI/BundleOffers/BundleOffersDisplayManager.h"
#include "game/UI/BundleOffers/DefaultBundleWindow.h"
#include "game/UI/BundleOffers/SegmentedBundleWindow.h"
#include "game/UI/BundleOffers/TwoStepBundleOfferWindow.h"
#include "game/UI/Framework/Shop/ByRealShopElement.h"
#include "tests/game/Contexts/Support/MetaRootContext.h"

namespace {

using namespace game;

// The shipped offer windows in the meta scene after a first launch, opened by the display manager as the
// home tab's buttons open them, bought through the store stand-in.
class BundleOfferWindowsTests : public ::testing::Test {
protected:
    // The hub is opened first: the meta context is looked up in the scene that this brings up.
    // Both pointers are borrowed from the context and not owned.
    BundleOfferWindowsTests() {
        context.OpenHub();
        engine::SceneSystem& scenes = context.World().Engine().Scenes();
        meta = &scenes.FindFirstObjectOfType<IdleMetaContext>()->GetContainer();
        offers = &context.Root().Resolve<BundleOffersModule>();
    }
    template <class T>
    const T& Offer(std::string_view id) {
        return context.Root().Resolve<IDefinitionsProvider>().Get<T>(id);
    }
    template <class T>
    T& Open(const BundleOfferBase& offer) {
        IAwaitableWindow* window = meta->Resolve<BundleOffersDisplayManager>().ShowBundle(offer, "test");
        // A window of another type gives null here, and the throw then ends the test before a
        // wrong reference is used.
        T* typed = dynamic_cast<T*>(window);
        if (!typed) throw std::runtime_error("the offer opened another window");
        context.World().Frames(3);
        return *typed;
    }
    // A press of the window's buy button, until the store stand-in answered.
    template <class T>
    void Buy(T& window) {
        window.PurchaseExternally();
        // The purchase is over once the shared flag and the window's own flag are both clear; two
        // more frames pass before the buttons are read.
        context.World().FramesUntil([&] { return !ByRealShopElement::InProcess && !window.IsPurchasing(); },
                                    5);
        context.World().Frames(2);
    }
    static bool Active(const engine::Ref<engine::Button>& button) {
        // A reference without a target counts as inactive.
        return button.Get() && button.Get()->GetObject().ActiveSelf();
    }
    std::int64_t Crystals() { return context.Root().Resolve<GameResourcesModule>().Count("Crystals_Res"); }

    root_test_support::MetaRootContext context;
    engine::Container* meta = nullptr;
    BundleOffersModule* offers = nullptr;
};

TEST_F(BundleOfferWindowsTests, ABoughtSegmentedOfferHidesItsBuyButtonAndHandsOutOneSegmentPerDay) {
    const auto& offer = Offer<SegmentedBundleOffer>("Bundle_Segmented");
    auto& window = Open<SegmentedBundleWindow>(offer);
    ASSERT_TRUE(Active(window.purchaseBtn));
    EXPECT_FALSE(Active(window._collectBtn));
    const std::int64_t before = Crystals();
    Buy(window);
    EXPECT_EQ(Crystals(), before + 200) << "the purchase grants the first segment";
    EXPECT_FALSE(Active(window.purchaseBtn)) << "no second charge";
    EXPECT_FALSE(Active(window._collectBtn));
    EXPECT_TRUE(Active(window._countdownBtn));
    ASSERT_EQ(window.Segments().size(), 3u);
    EXPECT_EQ(window.Segments()[0].Get()->State(), BundleSegmentState::Collected);

    // Claiming early must neither pay nor begin a purchase, hence the check of InProcess as well
    // as the balance.
    window.ClaimSegment();
    EXPECT_EQ(Crystals(), before + 200) << "nothing is due before a day passed";
    EXPECT_FALSE(ByRealShopElement::InProcess);

    // One second past a full day, so the wait is over whichever way the boundary counts.
    context.Clock().Advance(engine::TimeSpan::FromDays(1) + engine::TimeSpan::FromSeconds(1));
    window._closeButtons.front().Get()->OnClick().Invoke();
    context.World().Frames(3);
    auto& reopened = Open<SegmentedBundleWindow>(offer);
    EXPECT_FALSE(Active(reopened.purchaseBtn));
    EXPECT_TRUE(Active(reopened._collectBtn)) << "a day later the next segment can be claimed";
    EXPECT_EQ(reopened.Segments()[1].Get()->State(), BundleSegmentState::Available);
    reopened.ClaimSegment();
    // 200 from the purchase and 300 from the second segment.
    EXPECT_EQ(Crystals(), before + 500);
    EXPECT_FALSE(ByRealShopElement::InProcess);
    EXPECT_FALSE(Active(reopened._collectBtn));
    EXPECT_EQ(reopened.Segments()[1].Get()->State(), BundleSegmentState::Collected);
    EXPECT_EQ(reopened.Segments().size(), 3u) << "the segment views are reused";
}

TEST_F(BundleOfferWindowsTests, ATwoStepOfferSellsItsPaidStepAndClosingHandsOutTheFreeOne) {
    const auto& offer = Offer<TwoStepBundleOffer>("Bundle_TwoStep");
    auto& window = Open<TwoStepBundleOfferWindow>(offer);
    ASSERT_TRUE(Active(window.purchaseBtn));
    // Counted after the window opened and before the purchase, so a rise belongs to the paid step.
    const std::int64_t coins = context.Root().Resolve<GameResourcesModule>().Count("Coins_Res");
    Buy(window);
    EXPECT_GT(context.Root().Resolve<GameResourcesModule>().Count("Coins_Res"), coins);
    EXPECT_FALSE(Active(window.purchaseBtn)) << "a bought offer shows no buy button";
    const std::int64_t crystals = Crystals();
    window._closeButtons.front().Get()->OnClick().Invoke();
    context.World().Frames(3);
    EXPECT_EQ(Crystals(), crystals + 100) << "closing claims the free step";
    EXPECT_TRUE(offers->IsRemoved(offer));
    // The free step was handed out by the close, so a second run finds nothing left to give.
    EXPECT_TRUE(offers->ProcessMultiStepBundleOffer(offer).empty()) << "once";
}

TEST_F(BundleOfferWindowsTests, AnOfferWindowReportsItsOpeningAndClosingAndClosesOnlyOnceAPurchaseEnded) {
    const auto& crystals = Offer<BundleOfferBase>("Bundle_Crystals");
    auto& window = Open<DefaultBundleWindow>(crystals);
    // The window must not be touched after it closes; this reference turns null instead, which
    // makes the closing testable.
    engine::Ref<DefaultBundleWindow> live(&window);
    EXPECT_TRUE(offers->IsShown("Bundle_Crystals")) << "its display time starts with the opening";
    // The flag is static and set by hand, so the window sees a purchase under way without the
    // store taking part. It is cleared below before the test ends, or it would carry over into
    // later tests.
    ByRealShopElement::InProcess = true;
    window._closeButtons.front().Get()->OnClick().Invoke();
    context.World().Frames(5);
    EXPECT_TRUE(live.Get()) << "a close waits for the purchase under way";
    ByRealShopElement::InProcess = false;
    context.Clock().Advance(engine::TimeSpan::FromMilliseconds(300));
    context.World().Frames(3);
    EXPECT_FALSE(live.Get());
    const std::string events = engine::File::ReadAllText(context.DataFolder() / "AnalyticsEvents.jsonl");
    EXPECT_NE(events.find("\"event\":\"OfferOpened\""), std::string::npos);
    EXPECT_NE(events.find("\"OfferName\":\"pelicanforge.bundle_crystals\",\"OpenTime\":1,\"FrameRate\":0"),
              std::string::npos)
        << "a part of a second rounds up, no whole second sampled:\n"
        << events;
}

TEST_F(BundleOfferWindowsTests, AnyOfferRemovedClosesTheOpenOfferWindow) {
    auto& window = Open<DefaultBundleWindow>(Offer<BundleOfferBase>("Bundle_Crystals"));
    engine::Ref<DefaultBundleWindow> live(&window);
    // The removed offer is Bundle_Starter while the open window shows Bundle_Crystals: the window
    // reacts to a removal that isn't its own.
    ASSERT_TRUE(offers->Handle(Offer<BundleOfferBase>("Bundle_Starter")).Success);
    context.World().Frames(3);
    EXPECT_FALSE(live.Get());
}

}  // namespace
