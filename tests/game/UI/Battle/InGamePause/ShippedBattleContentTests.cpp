/*
 * Loads the shipped pause window templates and resolves the shipped ads and text tables through a
 * real meta root, then checks that what the battle screens rely on is present. The window test
 * goes through TemplateComponent, which turns a template name into a typed component; the other
 * two ask the root container directly. No hub is opened and no window is shown, so the checks see
 * templates and configuration as loaded.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/scene/AssetRegistry.h"
#include "engine/scene/SceneObject.h"
#include "game/Battle/QuickAds/QuickAdsService.h"
#include "game/Core/App/Localization/Abstractions/ILocalizationManager.h"
#include "game/Data/Idle/QuickAds/QuickAdsConfig.h"
#include "game/Progress/AdSpeedUp/AdSpeedUpModule.h"
#include "game/UI/Battle/InGamePause/IPauseSaves.h"
#include "game/UI/Battle/InGamePause/PauseBeforeBattle.h"
#include "game/UI/Battle/InGamePause/PauseWindow.h"
#include "game/UI/Framework/Idle/Settings/SettingsPanel.h"
#include "tests/game/Contexts/Support/MetaRootContext.h"

namespace {

using namespace game;

// The shipped battle windows and tables, read by the game's root as the game reads them.
class ShippedBattleContentTests : public ::testing::Test {
protected:
    template <class T>
    T& TemplateComponent(const std::string& name) {
        engine::SceneObject& root = context.World().Engine().Assets().LoadTemplate(name);
        T* component = root.GetComponent<T>();
        // Throwing ends the test with the template's name in the message, so callers get a
        // reference and need no null check.
        if (!component) throw std::runtime_error(name + " has no such component");
        return *component;
    }

    root_test_support::MetaRootContext context;
};

TEST_F(ShippedBattleContentTests, ThePauseWindowsAreWiredToTheirButtonsPanelsAndToast) {
    auto& pause = TemplateComponent<PauseWindow>("PauseWindow");
    ASSERT_EQ(pause.closeButtons.size(), 1u);
    EXPECT_NE(pause.closeButtons[0].Get(), nullptr);
    EXPECT_NE(pause._leaveBtn.Get(), nullptr);
    EXPECT_NE(pause._openSettingsBtn.Get(), nullptr);
    EXPECT_NE(pause._leaveLock, nullptr);
    // An assertion here, as the next line dereferences the panel; a null one has to end the test
    // first.
    ASSERT_NE(pause._settingsPanel.Get(), nullptr);
    EXPECT_FALSE(pause._settingsPanel->GetObject().ActiveSelf());

    auto& before = TemplateComponent<PauseBeforeBattle>("PauseBeforeBattle");
    ASSERT_EQ(before.closeButtons.size(), 2u);
    for (const auto& button : before.closeButtons) EXPECT_NE(button.Get(), nullptr);
    EXPECT_NE(before._popUp.Get(), nullptr);
    EXPECT_NE(before._tryEnterVisual.Get(), nullptr);
    // The message is built on failure alone, so front() is never called on an empty list.
    EXPECT_TRUE(context.ErrorLines().empty()) << context.ErrorLines().front();
}

TEST_F(ShippedBattleContentTests, TheQuickAdsAndTheSpeedUpAreConfiguredAndTheirModulesInstalled) {
    engine::Container& root = context.Root();
    const auto& quickAds = root.Resolve<QuickAdsConfig>();
    ASSERT_EQ(quickAds.QuickAds.size(), 3u);
    // Both flags gather over every variant of every entry: one doubling variant and one pet
    // variant anywhere in the three entries are enough.
    bool doubling = false;
    bool pet = false;
    for (const QuickAdEntry& entry : quickAds.QuickAds) {
        for (const auto& variant : entry.Variants) {
            doubling |= variant->CanBeDoubled;
            pet |= variant->QuickAdType == QuickAdType::Pet;
        }
    }
    EXPECT_TRUE(doubling);
    EXPECT_TRUE(pet);
    auto& service = root.Resolve<QuickAdsService>();
    EXPECT_EQ(service.GetAvailableVariantsByDailyLimit(quickAds.QuickAds[0]).size(), 2u);
    auto& speedUp = root.Resolve<AdSpeedUpModule>();
    EXPECT_EQ(speedUp.GetDuration(), engine::TimeSpan::FromSeconds(300));
    EXPECT_EQ(speedUp.GetUsages(), (std::pair<std::int32_t, std::int32_t>{0, 3}));
    EXPECT_NO_THROW(root.Resolve<IPauseSaves>());
}

TEST_F(ShippedBattleContentTests, TheEnglishTableHoldsTheBattleTexts) {
    auto& localization = context.Root().Resolve<ILocalizationManager>();
    for (const char* key : {"StatUpgradeLock", "AdBuffWindow_DescRegular", "AdBuffWindow_DescBuffEnded",
                            "PauseBeforeBattle_Insist"}) {
        // A result of '#' plus the key counts as a missing text: StatUpgradeLock must not come
        // back as #StatUpgradeLock.
        EXPECT_NE(localization.Localize(key), std::string("#") + key) << key;
    }
}

}  // namespace
