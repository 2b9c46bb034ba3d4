#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputScriptRunner.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Screen.h"
#include "engine/random/Random.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneSystem.h"
#include "engine/ui/UiOverlapFinder.h"
#include "engine/ui/UiSystem.h"
#include "game/Battle/Run/Loading/IdleLoadingModule.h"
#include "game/Cheats/CheatsInstaller.h"
#include "game/Cheats/CheatsScriptCommand.h"
#include "game/Cheats/CheatsVariables.h"
#include "game/Cheats/Console/DevConsole.h"
#include "game/Contexts/AppRoot.h"
#include "game/Contexts/Installers/GameTypes.h"
#include "game/Services/Saves/SavesManager.h"
#include "tests/game/Contexts/Support/FirstHubPopUps.h"
#include "tests/support/BuiltContentPack.h"
#include "tests/support/HeadlessWorld.h"

// The shipped game played from its first launch, as the program plays it: on the hub, the battle HUDs
// and the result screens no label lies on another label or an icon, and no image is a plain white box,
// on a small, a middle and a tall phone screen.
class ShippedScreensLayoutTests : public ::testing::Test {
protected:
    using Start = game::IdleLoadingModule::DevelopmentStart;

    struct Size {
        int width, height;
    };
    static constexpr Size kSizes[] = {{540, 960}, {720, 1280}, {1080, 2340}};

    ~ShippedScreensLayoutTests() override {
        _runner.reset();
        // The scenes go with the engine, the root's scope last, as when the program ends.
        _world.reset();
        game::IdleLoadingModule::DevelopmentBattle.reset();
        game::CheatsInstaller::UseWorkingService = false;
    }

    // A first launch, straight into a development battle when one is given.
    void Launch(std::optional<Start> battle, std::uint64_t seed) {
        game::GameTypes::Register();
        game::SavesManager::Init();
        engine::Random::InitState(seed);
        game::CheatsInstaller::UseWorkingService = true;
        game::IdleLoadingModule::DevelopmentBattle = battle;
        engine::EngineOptions options;
        options.contentFolder = testing_support::BuiltContentPack();
        options.screenWidth = kSizes[0].width;
        options.screenHeight = kSizes[0].height;
        _world = std::make_unique<testing_support::HeadlessWorld>(options);
        _world->Engine().Scenes().LoadScene("Preload");
    }

    // Plays the script's lines to their end; a failing step fails the test.
    void Play(const std::string& lines) {
        engine::Engine& engine = _world->Engine();
        engine::InputScriptRunner::Options options;
        options.quitWhenDone = false;
        options.console = [](const std::string& name, const std::string* value) {
            engine::Container& root = game::AppRoot::Current()->GetContainer();
            game::RunCheatsScriptCommand(root.Resolve<game::DevConsole>(),
                                         root.Resolve<game::CheatsVariables>(), name, value);
        };
        _runner = std::make_unique<engine::InputScriptRunner>(
            engine.Loop(), engine.Input(), engine.GetPlatform().GetScreen(),
            engine::InputScript::Parse(lines, "layout"), options);
        for (int frame = 0; frame < 60 * 120 && !_runner->Finished(); ++frame) Frame();
        ASSERT_TRUE(_runner->Finished()) << "the script did not end: " << lines;
        ASSERT_FALSE(_runner->Failed()) << _runner->Failure();
    }

    // At each size: what `screen` (an object's name) shows overlaps nothing and holds no plain box.
    void ExpectClearLayout(const std::string& what, const std::string& screen) {
        engine::Screen& display = _world->Engine().GetPlatform().GetScreen();
        for (const Size& size : kSizes) {
            SCOPED_TRACE(what + " at " + std::to_string(size.width) + "x" + std::to_string(size.height));
            display.SetResolution(size.width, size.height, true);
            // One frame fits the canvases to the screen, the next lays out what their sizes changed.
            Frame();
            Frame();
            _finder.Collect(_world->Engine().Ui().Canvases(),
                            {static_cast<float>(size.width), static_cast<float>(size.height)});
            bool seen = false;
            for (const engine::UiOverlap::Item& label : _finder.ShownLabels()) {
                seen = seen || label.path.find("/" + screen + "/") != std::string::npos;
                // A key without an English text shows as "#key" (red in a development build).
                if (label.text.rfind('#', 0) == 0 || label.text.find(">#") != std::string::npos)
                    ADD_FAILURE() << "no English text: \"" << label.path << "\" shows " << label.text;
            }
            EXPECT_TRUE(seen) << "no label of " << screen << " is seen";
            for (const engine::UiOverlap& overlap : _finder.Overlaps()) ADD_FAILURE() << overlap.Describe();
            for (const std::string& box : _finder.PlaceholderBoxes())
                ADD_FAILURE() << "a plain white box: " << box;
        }
        display.SetResolution(kSizes[0].width, kSizes[0].height, true);
        Frame();
    }

    // One frame as the program runs a script: it waits for the loads and writes it started, so that
    // scenes load in the same frames however long the files take.
    void Frame() { _world->Engine().Run(engine::RunLimit{1, std::nullopt, true}); }

    static constexpr const char* kConsent = "wait 2 seconds\ntap LicensePlayButton\n";

private:
    std::unique_ptr<testing_support::HeadlessWorld> _world;
    std::unique_ptr<engine::InputScriptRunner> _runner;
    engine::UiOverlapFinder _finder;
};

TEST_F(ShippedScreensLayoutTests, TheHub) {
    Launch(std::nullopt, 1);
    Play(std::string(kConsent) + "wait-shown \"MetaScreen(Clone)\" 30\n" +
         root_test_support::kFirstHubPopUps + "wait 2 seconds\n");
    ExpectClearLayout("the hub", "MetaScreen(Clone)");
}

// The Inventory tab's storage page with a few parts, under the hub's top bar.
TEST_F(ShippedScreensLayoutTests, TheHubsInventory) {
    Launch(std::nullopt, 1);
    Play(std::string(kConsent) + "wait-visible \"MetaScreen(Clone)/Tabs/Main\" 30\n" +
         root_test_support::kFirstHubPopUps +
         "wait-visible \"MetaScreen(Clone)/Tabs/Inventory\" 30\n"
         "console \"Part id\" Coke_Group\nconsole \"Add Part\"\nconsole \"Part id\" Laser_Group\n"
         "console \"Add Part\"\ntap Tabs/Inventory\n"
         "wait-visible \"InventoryWindow/Grid/Viewport/Content/PartCell1\" 10\nwait 1 second\n");
    ExpectClearLayout("the inventory", "InventoryWindow");
}

TEST_F(ShippedScreensLayoutTests, TheMainBattlesHudReviveAndLoseScreens) {
    Launch(Start{game::LevelMode::Main, 0}, 3);
    Play(std::string(kConsent) + "wait-shown SpeedUpButton 30\nwait 3 seconds\n");
    ExpectClearLayout("the main HUD", "HudScreen(Clone)");
    Play("tap \"PopUps/Settings/Button\"\nwait-visible \"PauseWindow(Clone)/Panel/Continue\" 5\n");
    ExpectClearLayout("the pause window", "PauseWindow(Clone)");
    Play("tap \"PauseWindow(Clone)/Panel/Continue\"\nwait 1 second\n");
    Play(
        "console \"Target Health %\" 0\nconsole \"Set health\"\nwait-shown \"ReviveWindow(Clone)\" 5\nwait 1 "
        "second\n");
    ExpectClearLayout("the revive window", "ReviveWindow(Clone)");
    Play("tap \"ReviveWindow(Clone)/Panel/Close\"\nwait-shown \"IdleLoseScreen(Clone)\" 10\nwait 1 second\n");
    ExpectClearLayout("the lose screen", "IdleLoseScreen(Clone)");
    // Its rewards fill their grid one after another once the animation is skipped.
    Play(
        "tap \"IdleLoseScreen(Clone)/SkipArea\"\nwait-shown \"IdleLoseScreen(Clone)/TapToContinue\" 5\nwait "
        "2 seconds\n");
    ExpectClearLayout("the lose screen's end", "IdleLoseScreen(Clone)");
}

TEST_F(ShippedScreensLayoutTests, TheHardBattlesCardsAndHud) {
    Launch(Start{game::LevelMode::Hard, 0}, 1);
    Play(std::string(kConsent) + "wait-shown Card1 30\nwait 1 second\n");
    ExpectClearLayout("the card choice", "UIDualEffectCardSelectionWindow(Clone)");
    Play("tap Card1\nwait 2 seconds\n");
    ExpectClearLayout("the hard HUD", "HudScreen_Hard(Clone)");
}

TEST_F(ShippedScreensLayoutTests, TheBossRushHudAndItsLoseScreen) {
    Launch(Start{game::LevelMode::BossRush, 0}, 1);
    Play(std::string(kConsent) + "wait-shown SpeedUpButton 30\nwait 2 seconds\n");
    ExpectClearLayout("the boss rush HUD", "HudScreen(Clone)");
    Play("wait-shown \"ChallengeModeLoseScreen(Clone)\" 30\nwait 1 second\n");
    ExpectClearLayout("the challenge lose screen", "ChallengeModeLoseScreen(Clone)");
}
