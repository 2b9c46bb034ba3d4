/*
 * Locks and unlocks an inventory part by scripted taps and checks the button's icon, the published
 * events and the two lock windows. The fixture takes the game's root container, adds a child
 * container for the UI and puts a copy of the button template on the manager's canvas. A tap goes
 * through the engine's input to the button, which changes the lock in LockedPartsModule; the tests
 * then read the module, the icon sprite and the windows.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/di/Container.h"
#include "engine/di_scene/SceneInjection.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputScriptRunner.h"
#include "engine/messaging/ISubscriber.h"
#include "engine/platform/Platform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "game/Core/App/ResourceSystem/ResourceProviders/IResourceProvider.h"
#include "game/Core/App/UI/UiWindowsManager.h"
#include "game/Data/GameResources/UnStackableGameResourceItem.h"
#include "game/Data/Idle/Parts/PartInventoryData.h"
#include "game/Progress/Equipment/LockedPartsModule/LockedPartsModule.h"
#include "game/UI/Framework/Inventory/LockedParts/LockedPartButton.h"
#include "game/UI/Framework/Inventory/LockedParts/LockedPartInfoPopUpWindow.h"
#include "game/UI/Framework/Inventory/LockedParts/LockedPartWarningPopUpWindow.h"
#include "tests/game/Contexts/Support/MetaRootContext.h"

namespace {

using namespace game;

// The lock button and the two lock windows on their shipped templates, over the game's root, tapped
// by input scripts as a player would.
class LockedPartsWindowsTests : public ::testing::Test {
protected:
    LockedPartsWindowsTests() {
        context.World().Frames(1);
        // A fixed size keeps taps given by position, such as "tap 40 40", on the same spot of the
        // layout.
        context.World().Engine().GetPlatform().GetScreen().SetResolution(1080, 1920, true);
        engine::Container& root = context.Root();
        locks = &root.Resolve<LockedPartsModule>();
        // The subscription is stored in the fixture, so counting goes on for the whole test.
        published = root.Resolve<engine::ISubscriber<LockedPartEvent>>().Subscribe(
            [this](const LockedPartEvent&) { ++events; });
        scene = root.CreateChild([](engine::ContainerBuilder&) {});
        manager = &scene->Resolve<UiWindowsManager>();
        const std::shared_ptr<engine::SceneObject> original =
            root.Resolve<IResourceProvider>().Load<engine::SceneObject>("LockedPartButton");
        // The fatal gtest assertions cannot be used in a constructor, so a missing template is
        // reported by throwing.
        if (!original) throw std::runtime_error("no LockedPartButton template");
        // Placed under the manager's canvas, where scripted taps can reach it. The scripts address
        // the copy as "LockedPartButton(Clone)".
        engine::SceneObject& copy =
            engine::Instantiate(*scene, *original, &manager->Canvas()->GetTransform());
        button = copy.GetComponent<LockedPartButton>();
        auto part = std::make_shared<PartInventoryData>(
            "Chair_T1", PartType::Body, PartTier::Tier1, 0, "", RarityType::Common,
            std::map<RarityType, std::string>{}, engine::DateTime());
        // The Guid is made once and kept for the whole test. Locks belong to this item and not to
        // its part definition.
        item = UnStackableGameResourceItem(engine::Guid::NewGuid(), part);
        button->Setup(item);
        context.World().Frames(1);
    }
    ~LockedPartsWindowsTests() override {
        // The button and the manager's object go first, while the container they came from still
        // exists; after that the container is disposed.
        if (button) engine::DestroyImmediate(button->GetObject());
        if (manager) engine::DestroyImmediate(manager->GetObject());
        if (scene) scene->Dispose();
    }

    // Runs a script frame by frame, for at most 600 frames. A fatal assertion in here ends Play
    // but not the test that called it, so later checks still run.
    void Play(std::string_view lines) {
        engine::Engine& engine = context.World().Engine();
        engine::InputScriptRunner runner(engine.Loop(), engine.Input(), engine.GetPlatform().GetScreen(),
                                         engine::InputScript::Parse(lines, "locked-parts"),
                                         engine::InputScriptRunner::Options{.quitWhenDone = false});
        for (int frame = 0; frame < 600 && !runner.Finished(); ++frame) context.World().Frames(1);
        ASSERT_TRUE(runner.Finished()) << lines;
        ASSERT_FALSE(runner.Failed()) << runner.Failure();
    }
    std::string IconSprite() const {
        const engine::SpritePtr& sprite = button->_icon->GetSprite();
        return sprite ? sprite->name : std::string("none");
    }
    // A window that was never created and one that exists but is inactive both count as not shown.
    template <class TW>
    bool Shown() const {
        TW* window = manager->Get<TW>();
        return window && window->GetObject().ActiveInHierarchy();
    }

    // Declared first and therefore destroyed last, after the subscription and the child container
    // that depend on its root.
    root_test_support::MetaRootContext context;
    LockedPartsModule* locks = nullptr;
    int events = 0;
    engine::Subscription published;
    std::unique_ptr<engine::Container> scene;
    UiWindowsManager* manager = nullptr;
    LockedPartButton* button = nullptr;
    UnStackableGameResourceItem item;
};

// Every tap on the button toggles the lock and publishes one event, so the counter follows the
// taps: lock 1, unlock 2, lock 3, then unlock 4 and lock 5.
TEST_F(LockedPartsWindowsTests, LockingShowsTheLockAndTheInformationUntilThePlayerSwitchesItOff) {
    EXPECT_EQ(IconSprite(), "Icon_Part") << "an unlocked part";

    Play("tap LockedPartButton(Clone)\nwait 2 frames");
    EXPECT_TRUE(locks->IsItemLocked(item));
    EXPECT_EQ(IconSprite(), "Icon_Chest");
    EXPECT_EQ(events, 1);
    ASSERT_TRUE(Shown<LockedPartInfoPopUpWindow>()) << "the first lock explains itself";

    // Closed with the toggle off, the next lock shows the information again.
    Play("tap LockedPartInfoPopUpWindow(Clone)/Panel/OkButton\nwait 2 frames");
    EXPECT_FALSE(Shown<LockedPartInfoPopUpWindow>());
    // Closing with the toggle off leaves the permission on, which is why the lock after next opens
    // the window again.
    EXPECT_TRUE(locks->CanShowInfoPopUp());

    Play("tap LockedPartButton(Clone)\nwait 2 frames");
    EXPECT_FALSE(locks->IsItemLocked(item));
    EXPECT_EQ(IconSprite(), "Icon_Part");
    EXPECT_EQ(events, 2);
    EXPECT_FALSE(Shown<LockedPartInfoPopUpWindow>()) << "unlocking opens no window";

    Play("tap LockedPartButton(Clone)\nwait 2 frames");
    ASSERT_TRUE(Shown<LockedPartInfoPopUpWindow>());
    // The toggle has to be tapped before OK, since the choice applies to a window closed with it
    // on.
    Play(
        "tap LockedPartInfoPopUpWindow(Clone)/Panel/DontShowToggle\nwait 2 frames\n"
        "tap LockedPartInfoPopUpWindow(Clone)/Panel/OkButton\nwait 2 frames");
    EXPECT_FALSE(Shown<LockedPartInfoPopUpWindow>());
    EXPECT_FALSE(locks->CanShowInfoPopUp()) << "closed with the toggle on";

    // The part is still locked here, so the first tap unlocks it and the second locks it again.
    // That second tap would open the window if it were not switched off.
    Play("tap LockedPartButton(Clone)\nwait 2 frames\ntap LockedPartButton(Clone)\nwait 2 frames");
    EXPECT_TRUE(locks->IsItemLocked(item));
    EXPECT_EQ(events, 5);
    EXPECT_FALSE(Shown<LockedPartInfoPopUpWindow>()) << "switched off, locking opens no window";
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(context.ErrorLines().empty()) << context.ErrorLines().front();
}

TEST_F(LockedPartsWindowsTests, TheButtonShowsTheLockOfThePartItIsSetUpWithAndTheWarningClosesByItsBackdrop) {
    bool locked = false;
    // The second argument returns the new state: the item was unlocked, so it comes back true.
    locks->ToggleLockedItem(item, locked);
    ASSERT_TRUE(locked);
    // The lock was changed through the module and not by a tap; setting the button up again has to
    // show the current state.
    button->Setup(item);
    EXPECT_EQ(IconSprite(), "Icon_Chest");
    // Same part data under a new Guid, which proves that the lock is looked up by item.
    button->Setup(UnStackableGameResourceItem(engine::Guid::NewGuid(), item.ItemData));
    EXPECT_EQ(IconSprite(), "Icon_Part") << "another item of the same part is not locked";

    manager->Show<LockedPartWarningPopUpWindow>();
    // The script first makes sure that the warning is visible, as otherwise the later check for a
    // closed window would prove nothing. The point 40 40 lies near a corner of the screen, outside
    // the panel, so the tap lands on the backdrop.
    Play(
        "assert-shown LockedPartWarningPopUpWindow(Clone)/Panel/Text\n"
        "tap 40 40\nwait 2 frames");
    EXPECT_FALSE(Shown<LockedPartWarningPopUpWindow>());
    EXPECT_TRUE(locks->CanShowInfoPopUp()) << "the warning changes nothing";
    EXPECT_TRUE(context.ErrorLines().empty()) << context.ErrorLines().front();
}

}  // namespace
