/*
 * Follows the ad speed-up offer from the HUD's button through the ad to the activation. Opening
 * the offer pauses the battle; a watched ad closes the window, resumes the battle and starts the
 * speed-up, while a missing ad brings up a message and leaves the offer open. The windows are
 * looked up again through Offer() after a step that may close them, as a pointer kept from before
 * might no longer be valid.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Time.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/scene/SceneObject.h"
#include "game/Core/App/Localization/Components/LocalizedLabelWithParameter.h"
#include "game/Core/App/UI/UiWindowsManager.h"
#include "game/Progress/AdSpeedUp/AdSpeedUpModule.h"
#include "game/Progress/Levels/Pause/PauseManager.h"
#include "game/UI/Battle/HUD/PopUps/AdSpeedUpPlaymodePopup.h"
#include "game/UI/Battle/HUD/PopUps/AdSpeedUpPopup.h"
#include "game/UI/Framework/Idle/PopUps/PopUpWithParams.h"
#include "tests/game/Contexts/Support/MetaRootContext.h"
#include "tests/game/UI/Framework/Support/WindowsManagerObject.h"

namespace {

using namespace game;

// The shipped ad speed-up offer (five minutes at 3X, three a day) opened by the HUD's pop-up button, in
// a battle scope under the game's root: the shipped ad stand-in plays each ad for two seconds.
class AdSpeedUpOfferTests : public ::testing::Test {
protected:
    AdSpeedUpOfferTests() {
        windows = &ui_test_support::MakeWindowsManager("Ui", true);
        scope = context.Root().CreateChild([this](engine::ContainerBuilder& b) {
            b.RegisterInstance(*windows);
            b.Register<PauseManager>(engine::Lifespan::Singleton).AsSelf();
        });
        // The manager is both registered in the scope and injected from it, so it is made first
        // and injected once the scope exists.
        scope->Inject(*windows);
        engine::SceneObject& hud = engine::SceneObject::Create("Hud");
        // Keeps the HUD alive if a scene is loaded during a test.
        engine::DontDestroyOnLoad(hud);
        hud.AddRectTransform();
        engine::SceneObject& button = engine::SceneObject::Create("Open", &hud.GetTransform());
        button.AddRectTransform();
        popUp = &hud.AddComponent<AdSpeedUpPlaymodePopup>();
        popUp->_openButton = &button.AddComponent<engine::Button>();
        popUp->InjectFrom(*scope);
        // Resolved from the root and not from the battle scope, so the activation and its count of
        // uses don't end with that scope.
        module = &context.Root().Resolve<AdSpeedUpModule>();
        context.World().Frames(1);
    }
    ~AdSpeedUpOfferTests() override {
        scope->Dispose();
        engine::Time::SetTimeScale(1);
    }
    // Null while no offer is open, which is how the tests see that it was closed.
    AdSpeedUpPopup* Offer() const { return windows->Get<AdSpeedUpPopup>(); }
    bool Paused() { return scope->Resolve<PauseManager>().IsPause(); }

    root_test_support::MetaRootContext context;
    UiWindowsManager* windows = nullptr;
    std::unique_ptr<engine::Container> scope;
    AdSpeedUpPlaymodePopup* popUp = nullptr;
    AdSpeedUpModule* module = nullptr;
};

TEST_F(AdSpeedUpOfferTests, TheOfferShowsItsDurationAndUsesAndAWatchedAdClosesItThenStartsTheSpeedUp) {
    context.World().Seconds(3);  // the ad stand-in initialises and loads its first ad
    popUp->_openButton->Press();
    context.World().Frames(1);
    AdSpeedUpPopup* offer = Offer();
    ASSERT_NE(offer, nullptr);
    EXPECT_TRUE(popUp->Visible());
    EXPECT_TRUE(Paused()) << "the offer pauses the battle";
    EXPECT_EQ(offer->_duration->GetText(), "05:00");
    EXPECT_EQ(offer->_buttonText->Parameter(), "0/3");
    // Starts false, so the check below also fails if OnClose never fires. The handler asks the
    // module at the very moment of closing, which is what proves the order.
    bool closedBeforeActivation = false;
    auto closed = offer->OnClose.Subscribe([&] { closedBeforeActivation = !module->IsActive(); });
    offer->_watchBtn->Press();
    // One second into the two-second ad; the two seconds waited next pass its end.
    context.World().Seconds(1);
    EXPECT_NE(Offer(), nullptr) << "the ad still plays";
    context.World().Seconds(2);
    EXPECT_EQ(Offer(), nullptr);
    EXPECT_TRUE(closedBeforeActivation) << "the window closes, then the speed-up starts";
    EXPECT_TRUE(module->IsActive());
    EXPECT_EQ(module->GetUsages().first, 1);
    EXPECT_FALSE(popUp->Visible());
    EXPECT_FALSE(Paused()) << "closing the offer resumes the battle";
}

TEST_F(AdSpeedUpOfferTests, AnAdNotWatchedSaysSoAndLeavesTheOfferOpen) {
    popUp->_openButton->Press();
    context.World().Frames(1);
    ASSERT_NE(Offer(), nullptr);
    Offer()->_watchBtn->Press();  // no ad is loaded yet
    context.World().Seconds(0.5);
    PopUpWithParams* message = windows->Get<PopUpWithParams>();
    ASSERT_NE(message, nullptr);
    EXPECT_TRUE(message->gameObject().ActiveSelf());
    EXPECT_NE(Offer(), nullptr);
    EXPECT_FALSE(module->IsActive());
    // An ad that didn't play costs none of the day's uses.
    EXPECT_EQ(module->GetUsages().first, 0);
}

TEST_F(AdSpeedUpOfferTests, ClosingTheOfferChangesNothingAndAReopeningSubscribesOnce) {
    popUp->_openButton->Press();
    context.World().Frames(1);
    ASSERT_NE(Offer(), nullptr);
    // This closing goes by the close button and the one at the end by the modal blocker, so both
    // ways out are covered.
    Offer()->_closeBtn->Press();
    context.World().Frames(1);
    EXPECT_EQ(Offer(), nullptr);
    EXPECT_FALSE(module->IsActive());
    EXPECT_FALSE(Paused());
    popUp->_openButton->Press();
    context.World().Frames(1);
    ASSERT_NE(Offer(), nullptr);
    EXPECT_TRUE(Paused());
    Offer()->_modalBlocker->Press();
    // Checked without a frame in between: the closing and the resuming take effect within the
    // press.
    EXPECT_FALSE(popUp->Visible());
    EXPECT_FALSE(Paused());
}

}  // namespace
