/*
 * Drives the promo-code window in a running meta scene and checks its field, button and
 * placeholder, its last response and the player's resources. Open comes first in each test, as it
 * sets the window pointer the checks go through. Input rules and message keys are tested by direct
 * calls, while the sending tests play a short script of taps and typing, then run the world until
 * the awaited answer or grant is there.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Exceptions.h"
#include "game/Core/App/UI/UiWindowsManager.h"
#include "game/Progress/GameResources/GameResourcesModule.h"
#include "game/UI/Framework/Idle/PopUps/PopUpWithParams.h"
#include "game/UI/Promocodes/PromocodesWindow.h"
#include "tests/game/Meta/Mail/MailWorld.h"

namespace {

using namespace game;

// The promo-code window of the shipped meta scene against the stand-in server's codes.
class PromocodesWindowTests : public ::testing::Test {
protected:
    PromocodesWindow& Open() {
        window = &world.Meta().Resolve<UiWindowsManager>().Show<PromocodesWindow>();
        world.Context().World().Frames(2);
        return *window;
    }
    // Types `code` into the field and sends it.
    void Send(const std::string& code) {
        // ASSERT_TRUE leaves only this helper: after a failed script the test is marked as failed,
        // but the caller's next lines still run.
        std::string failure;
        ASSERT_TRUE(
            world.Play("wait-visible \"PromocodesWindow(Clone)/Box/inputField\" 15\n"
                       "tap \"PromocodesWindow(Clone)/Box/inputField\"\ntype \"" +
                           code + "\"\nwait 2 frames\ntap activateBtn\nwait 2 frames",
                       &failure))
            << failure;
    }
    std::string Typed() { return window->inputField.Get()->GetText(); }

    mail_test_support::MailWorld world;
    PromocodesWindow* window = nullptr;
};

TEST_F(PromocodesWindowTests, TheInputKeepsAsciiLettersAndDigitsInTheirCaseUpToTheLimit) {
    Open();
    // The limit is 11 characters: of the 15 letters A to O, those after K are cut. The last case
    // is UTF-8, where the accented and the Cyrillic letter take two bytes each; both go, along
    // with the spaces, which leaves caf7.
    const struct {
        const char* typed;
        const char* kept;
    } cases[] = {
        {"a b-12 cd", "ab12cd"},      {"ABCDEFGHIJKLMNO", "ABCDEFGHIJK"}, {"  !@# -", ""},
        {"SpRing2026", "SpRing2026"}, {"caf\xc3\xa9 \xd0\xb4 7", "caf7"},
    };
    for (const auto& c : cases) EXPECT_EQ(window->CleanInput(c.typed), c.kept) << c.typed;
    // Nothing of this text survives the cleaning, so the window treats the field as empty: button
    // off, placeholder back.
    window->OnInputValueChanged("  -- ");
    EXPECT_FALSE(window->activateBtn.Get()->Interactable());
    EXPECT_TRUE(window->placeholderIcon.Get()->ActiveSelf());
    window->OnInputValueChanged("ab-1");
    EXPECT_EQ(Typed(), "ab1");
    EXPECT_TRUE(window->activateBtn.Get()->Interactable());
    EXPECT_FALSE(window->placeholderIcon.Get()->ActiveSelf());
}

TEST_F(PromocodesWindowTests, EachRejectionHasItsMessageAndACodeOutsideTheListIsAnError) {
    Open();
    EXPECT_EQ(window->GetErrorLocalizationKey(PromocodeResponseCode::Success), "");
    EXPECT_EQ(window->GetErrorLocalizationKey(PromocodeResponseCode::NotExist), window->errorNotExistKey);
    EXPECT_EQ(window->GetErrorLocalizationKey(PromocodeResponseCode::InvalidDate), window->errorExpiredKey);
    EXPECT_EQ(window->GetErrorLocalizationKey(PromocodeResponseCode::AlwaysActivated), window->errorUsedKey);
    EXPECT_EQ(window->GetErrorLocalizationKey(PromocodeResponseCode::Unknown), window->errorUnknownKey);
    // 9 is none of the codes above, and it throws instead of falling back to the unknown-error
    // message.
    EXPECT_THROW(window->GetErrorLocalizationKey(static_cast<PromocodeResponseCode>(9)),
                 engine::ArgumentOutOfRangeException);
}

TEST_F(PromocodesWindowTests, ARejectedCodeStaysTypedAndGrantsNothing) {
    Open();
    GameResourcesModule& wallet = world.Meta().Resolve<GameResourcesModule>();
    const std::int64_t crystals = wallet.Count("Crystals_Res");
    Send("winter2025");
    ASSERT_TRUE(world.Until([&] { return window->LastResponse().has_value(); }));
    EXPECT_EQ(window->LastResponse()->Code, PromocodeResponseCode::InvalidDate);
    ASSERT_TRUE(world.Until([&] {
        auto* popUp = world.Meta().Resolve<UiWindowsManager>().Get<PopUpWithParams>();
        return popUp && popUp->gameObject().ActiveSelf();
    })) << "the pop-up explains the rejection";
    EXPECT_EQ(Typed(), "winter2025");
    EXPECT_EQ(wallet.Count("Crystals_Res"), crystals);
}

TEST_F(PromocodesWindowTests, AValidCodeGrantsItsItemsUnderPromocodesAndEmptiesTheInput) {
    Open();
    GameResourcesModule& wallet = world.Meta().Resolve<GameResourcesModule>();
    const std::int64_t crystals = wallet.Count("Crystals_Res");
    const std::int64_t coins = wallet.Count("Coins_Res");
    // The hyphen is dropped on input, so the code that goes out is Spring2026.
    Send("Spring-2026");
    ASSERT_TRUE(world.Until([&] { return wallet.Count("Crystals_Res") == crystals + 50; }));
    EXPECT_EQ(wallet.Count("Coins_Res"), coins + 300);
    EXPECT_EQ(Typed(), "");
    EXPECT_FALSE(window->activateBtn.Get()->Interactable());
    EXPECT_TRUE(window->placeholderIcon.Get()->ActiveSelf());
    // The same code again is answered as used.
    std::string failure;
    ASSERT_TRUE(world.Play("wait-visible CollectButton 15\ntap CollectButton\nwait 3 frames", &failure))
        << failure;
    // All in lower case this time, and still answered as used: the codes match without regard to
    // case.
    Send("spring2026");
    // The response to the first send may still be there, so the wait is for this very code and not
    // for just any response.
    ASSERT_TRUE(world.Until([&] {
        return window->LastResponse() &&
               window->LastResponse()->Code == PromocodeResponseCode::AlwaysActivated;
    }));
    EXPECT_EQ(wallet.Count("Crystals_Res"), crystals + 50);
}

}  // namespace
