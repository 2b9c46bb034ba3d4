/*
 * Loads HUD and battle window templates through the asset registry and checks that the references
 * stored in their components point at live objects. The tests instantiate none of them: they take
 * a template by name from the fixture, look up components on it and read the fields directly.
 * Where the configuration lists what the panel must hold, as the wave lock table does, the
 * expected content is taken from there. Two of the tests also require an empty error log at the
 * end, which catches trouble that no single field shows.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/scene/AssetRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/Core/App/Localization/Abstractions/ILocalizationManager.h"
#include "game/Data/Idle/WaveLocksHUDConfig.h"
#include "game/UI/AdBuffs/AdBuffWindow.h"
#include "game/UI/Battle/BossHealth/BossDefeatedWindow.h"
#include "game/UI/Battle/BossHealth/BossHealth.h"
#include "game/UI/Battle/BossHealth/PetTimerDisplay.h"
#include "game/UI/Battle/HUD/ActiveSkillButton.h"
#include "game/UI/Battle/HUD/CollapsingTab.h"
#include "game/UI/Battle/HUD/HudScreen.h"
#include "game/UI/Battle/HUD/PopUps/AdBuffPopUp.h"
#include "game/UI/Battle/HUD/PopUps/CorePopUpsController.h"
#include "game/UI/Battle/HUD/PopUps/InitialResourcesPopUp.h"
#include "game/UI/Battle/HUD/PopUps/PlayPausePopUp.h"
#include "game/UI/Battle/HUD/PopupTextMovingUp.h"
#include "game/UI/Battle/HUD/StatUpgradeButton.h"
#include "game/UI/Battle/HUD/UpgradeButtonsSorter.h"
#include "game/UI/Battle/HUD/WaveProgress.h"
#include "game/UI/Battle/HUD/WaveTimer.h"
#include "game/UI/Battle/HUD/WavesChecker.h"
#include "game/UI/Battle/InGamePause/PauseBeforeBattle.h"
#include "tests/game/Contexts/Support/MetaRootContext.h"

namespace {

using namespace game;

// The shipped HUD templates, read as the game reads them.
class ShippedHudContentTests : public ::testing::Test {
protected:
    // Returns a reference to what the registry hands out for the name, without copying it here, so
    // the tests only read from it.
    engine::SceneObject& Template(const std::string& name) {
        return context.World().Engine().Assets().LoadTemplate(name);
    }
    root_test_support::MetaRootContext context;
};

TEST_F(ShippedHudContentTests, EveryModesHudHasItsWidgetsWired) {
    for (const char* name : {"HudScreen", "HudScreen_Hard", "HudScreen_WorldBoss"}) {
        SCOPED_TRACE(name);
        engine::SceneObject& root = Template(name);
        EXPECT_EQ(root.Name(), name);
        HudScreen* hud = root.GetComponent<HudScreen>();
        // A missing component ends the whole test here, because the lines below dereference it;
        // later modes are then not checked.
        ASSERT_NE(hud, nullptr);
        // A failure in this list names the template through the trace but not the field, since the
        // loop sees plain bools.
        for (bool wired :
             {hud->resourcesCount.IsAlive(), hud->expCount.IsAlive(), hud->totalDamage.IsAlive(),
              hud->viewersCount.IsAlive(), hud->damageVignette.IsAlive(), hud->resImage.IsAlive(),
              hud->expImage.IsAlive(), hud->_healthBar.IsAlive(), hud->_healthText.IsAlive(),
              hud->healthIcon.IsAlive(), hud->_activeSkillButton.IsAlive(), hud->_popupTextTemplate.IsAlive(),
              hud->_resourceCoinsPopupRoot.IsAlive(), hud->_resourceExpPopupRoot.IsAlive(),
              hud->pauseWindowContainer.IsAlive(), hud->_splashScreen.IsAlive()})
            EXPECT_TRUE(wired);
        // Only the two ends are compared: a flat or falling curve fails, while the shape in
        // between is free to change.
        EXPECT_GT(hud->vignetteCurve.Evaluate(1.0f), hud->vignetteCurve.Evaluate(0.0f));
        EXPECT_FALSE(hud->_popupTextTemplate->GetObject().ActiveSelf());
        EXPECT_NE(root.GetComponentInChildren<WavesChecker>(true), nullptr);
        EXPECT_NE(root.GetComponentInChildren<WaveTimer>(true), nullptr);
        WaveProgress* strip = root.GetComponentInChildren<WaveProgress>(true);
        ASSERT_NE(strip, nullptr);
        EXPECT_TRUE(strip->_fill.IsAlive() && strip->_currentWaveLabel.IsAlive() &&
                    strip->_nextBoss.IsAlive());
        EXPECT_NE(root.GetComponentInChildren<CollapsingTab>(true), nullptr);
        EXPECT_NE(root.GetComponentInChildren<CorePopUpsController>(true), nullptr);
    }
    EXPECT_NE(Template("HudScreen_Hard").GetTransform().Find("ModeTitle"), nullptr);
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(context.ErrorLines().empty()) << context.ErrorLines().front();
}

TEST_F(ShippedHudContentTests, ThePanelHoldsAButtonForEveryStatOfTheWaveLocks) {
    const auto& locks = context.Root().Resolve<WaveLocksHUDConfig>();
    std::set<std::string> expected;
    // Ids are gathered in sets on both sides, so neither the order of the locks nor a repeated id
    // affects the comparison.
    for (const LockPair& pair : locks.LocksAndBoostersData) expected.insert(pair.BoosterData.Id());
    // Hard mode is a campaign mode with the same stats: its HUD builds on the default one.
    for (const char* name : {"HudScreen", "HudScreen_Hard"}) {
        SCOPED_TRACE(name);
        std::set<std::string> found;
        for (StatUpgradeButton* button : Template(name).GetComponentsInChildren<StatUpgradeButton>(true)) {
            found.insert(button->_booster.Id());
            // Read from the template, the booster's id finds the installation's record.
            EXPECT_NE(button->Booster(), nullptr) << button->_booster.Id();
            EXPECT_TRUE(button->_upgradeButton.IsAlive());
            EXPECT_TRUE(button->_cost.IsAlive());
        }
        // Equality works in both directions: a lock without a button fails, and so does a button
        // whose stat has no lock.
        EXPECT_EQ(found, expected);
    }
    // The sorter's order places the buttons: they stand in a column.
    UpgradeButtonsSorter* sorter = Template("HudScreen").GetComponentInChildren<UpgradeButtonsSorter>(true);
    ASSERT_NE(sorter, nullptr);
    EXPECT_NE(sorter->GetObject().GetComponent<engine::VerticalLayoutGroup>(), nullptr);
}

// An extra lock's button shows the lock's name through the localisation table, so every extra lock
// needs a name the English table holds (a missing one shows as "#").
TEST_F(ShippedHudContentTests, EveryExtraLockOfThePanelHasAnEnglishName) {
    const auto& locks = context.Root().Resolve<WaveLocksHUDConfig>();
    auto& localization = context.Root().Resolve<ILocalizationManager>();
    int extraLocks = 0;
    for (const LockPair& pair : locks.LocksAndBoostersData) {
        // An extra lock is optional; pairs without one have no name to look up.
        if (!pair.ExtraLock) continue;
        ++extraLocks;
        SCOPED_TRACE(pair.BoosterData.Id());
        ASSERT_FALSE(pair.ExtraLock->name().empty());
        // Searching backwards from position 0 can match only the first character. The text "#"
        // gives 0 and fails, while a text with '#' further on gives npos and passes.
        EXPECT_NE(localization.Localize(pair.ExtraLock->name()).rfind('#', 0), 0u) << pair.ExtraLock->name();
    }
    // Without this count the test would pass having checked nothing if the table lost its extra
    // locks.
    EXPECT_GT(extraLocks, 0);
}

TEST_F(ShippedHudContentTests, TheStartQueueThePetTimerAndTheBossWindowsAreWired) {
    engine::SceneObject& hud = Template("HudScreen");
    CorePopUpsController* queue = hud.GetComponentInChildren<CorePopUpsController>(true);
    ASSERT_NE(queue, nullptr);
    std::set<std::string> kinds;
    for (const engine::Ref<PlaymodePopUp>& popUp : queue->_popUps) {
        ASSERT_TRUE(popUp.IsAlive());
        kinds.insert(popUp->TypeName());
    }
    // The set requires these four kinds to be present and no others, but not their position in the
    // list.
    EXPECT_EQ(kinds, (std::set<std::string>{"AdBuffPopUp", "InitialResourcesPopUp", "PlayPausePopUp",
                                            "AdSpeedUpPlaymodePopup"}));
    InitialResourcesPopUp* resources = hud.GetComponentInChildren<InitialResourcesPopUp>(true);
    ASSERT_NE(resources, nullptr);
    EXPECT_TRUE(resources->_upgradesTab.IsAlive());
    ASSERT_TRUE(resources->_initialResWindow.IsAlive());
    // The field accepts a more general window type, so being alive is not enough; the cast
    // requires the concrete window.
    EXPECT_NE(dynamic_cast<PauseBeforeBattle*>(resources->_initialResWindow.Get()), nullptr);
    EXPECT_FALSE(resources->_initialResWindow->GetObject().ActiveSelf())
        << "shown only with starting resources";

    PetTimerDisplay* pet = hud.GetComponentInChildren<PetTimerDisplay>(true);
    ASSERT_NE(pet, nullptr);
    EXPECT_TRUE(pet->_petGrayIcon.IsAlive() && pet->_petFill.IsAlive() && pet->_frameFill.IsAlive());
    // Any live transform would pass IsAlive, so the address is compared to make sure the display
    // refers to its own object.
    EXPECT_EQ(pet->_selfRT.Get(), &pet->GetTransform());

    BossHealth* bar = Template("BossHealth").GetComponent<BossHealth>();
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->nameText.IsAlive() && bar->image.IsAlive());
    BossDefeatedWindow* banner = Template("BossDefeatedWindow").GetComponent<BossDefeatedWindow>();
    ASSERT_NE(banner, nullptr);
    EXPECT_TRUE(banner->_coinsText.IsAlive() && banner->_epxText.IsAlive() &&
                banner->_resourceIcon.IsAlive());
    AdBuffWindow* adBuff = Template("AdBuffWindow").GetComponent<AdBuffWindow>();
    ASSERT_NE(adBuff, nullptr);
    EXPECT_TRUE(adBuff->_description.IsAlive() && adBuff->_closeButton.IsAlive());
    EXPECT_TRUE(context.ErrorLines().empty()) << context.ErrorLines().front();
}

}  // namespace
