/*
 * Opens the game's windows, reward sequence and top bars on a real root context and checks them by
 * what is on screen, in the analytics file and in the error log. The fixture makes a child
 * container of the root, resolves the window manager through it and tears both down before the
 * context goes. Input comes from text scripts that advance only while frames are run, so a test
 * either plays a script to its end or runs the frames itself and looks at the scene in between.
 * Each test ends by asking that no error was logged.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Guid.h"
#include "engine/di/Container.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/di_scene/ComponentRegistration.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputScriptRunner.h"
#include "engine/platform/Platform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiQuery.h"
#include "game/Core/App/Definitions/IDefinitionsProvider.h"
#include "game/Core/App/ResourceSystem/ResourceProviders/IResourceProvider.h"
#include "game/Core/App/UI/UiWindowsManager.h"
#include "game/Data/GameResources/ResourceDefinitions.h"
#include "game/Data/GameResources/UnStackableGameResourceItem.h"
#include "game/Data/Idle/Chests/ChestResourceData.h"
#include "game/Data/Idle/Parts/GlobalPartsConfig.h"
#include "game/Data/Idle/Parts/PartDataConfig.h"
#include "game/Data/Idle/Parts/PartInventoryData.h"
#include "game/Progress/Equipment/Collectables/CollectablesModule.h"
#include "game/Progress/GameResources/GameResourcesModule.h"
#include "game/Progress/IdleMetaChests/IdleChestHelper.h"
#include "game/Services/Analytics/AnalyticsProviders/AnalyticsSdk.h"
#include "game/UI/Framework/Idle/Meta/MetaScreen.h"
#include "game/UI/Framework/Idle/MetaChests/AllRewardsWindow.h"
#include "game/UI/Framework/Idle/MetaChests/TapToOpenChestWindow.h"
#include "game/UI/Framework/Idle/PopUps/InfoPopup.h"
#include "game/UI/Framework/Idle/PopUps/PopUpWithParams.h"
#include "game/UI/Framework/Idle/RewardWindowHelper.h"
#include "game/UI/Framework/Idle/TopBar/RestoreResourceInShop.h"
#include "game/UI/Framework/Inventory/SingleGameResourceView.h"
#include "game/UI/Framework/ResourceBarHelper.h"
#include "game/UI/Framework/ResourceFlyConfig.h"
#include "game/UI/Framework/Rewards/PartRewardWindow.h"
#include "game/UI/Framework/Rewards/ResourceRewardWindow.h"
#include "game/UI/Tooltips/TooltipView.h"
#include "game/Utils/Extensions/FormatExtensions.h"
#include "game/Utils/Pool/ObjectPool.h"
#include "tests/game/Contexts/Support/MetaRootContext.h"

// The meta scene's UI on the shipped templates and tables: the game's root with a scene scope of the
// window manager, the reward presentation and the top bars, played by input scripts as a player would.
class UiFrameworkSceneTests : public ::testing::Test {
protected:
    // The steps depend on each other: a frame first, then the definitions, then the child
    // container, whose registrations use `flyConfig` and `chests`, and the manager last. A
    // definition that is not found throws from here, so no test body runs with a null pointer.
    UiFrameworkSceneTests() {
        // The root's empty scene is loaded at the next frame; the scene's objects go into it.
        context.World().Frames(1);
        // The phone screen the templates are laid out for, whatever an earlier run left.
        context.World().Engine().GetPlatform().GetScreen().SetResolution(1080, 1920, true);
        engine::Container& root = context.Root();
        auto& definitions = root.Resolve<game::IDefinitionsProvider>();
        coins = &Definition<game::CoinsResource>(definitions, "Coins_Res");
        crystals = &Definition<game::CrystalsResource>(definitions, "Crystals_Res");
        chair = &Definition<game::BodyPartDataConfig>(definitions, "Chair_T1");
        chest = &Definition<game::ChestResourceData>(definitions, "CommonChest_Res");
        flyConfig = &Definition<game::ResourceFlyConfig>(definitions, "ResourceFlyConfig");
        // Owned by the fixture so that a test can set its counters directly, and registered in the
        // child container below.
        chests = std::make_unique<game::IdleChestHelper>(root.Resolve<game::IResourceProvider>());
        scene = root.CreateChild([this](engine::ContainerBuilder& builder) {
            engine::RegisterComponentOnNewObject<game::ObjectPool>(builder, engine::Lifespan::Scoped, "Pool");
            builder.RegisterInstance(*flyConfig);
            builder.RegisterInstance(*chests);
            builder.RegisterInstance(collectables);
            builder.Register<game::ResourceBarHelper>(engine::Lifespan::Scoped).AsSelf();
            builder.Register<game::RewardWindowHelper>(engine::Lifespan::Scoped).AsSelf();
        });
        manager = &scene->Resolve<game::UiWindowsManager>();
    }
    // DestroyImmediate is used because no frame follows in which a deferred destruction could be
    // carried out. Disposing in the body comes before any member is destroyed, so the registered
    // `chests` and `collectables` still exist at that point.
    ~UiFrameworkSceneTests() override {
        // The scene's objects go before the services they were injected with, as when a scene unloads.
        if (manager) engine::DestroyImmediate(manager->GetObject());
        if (scene) scene->Dispose();
    }

    // The type of the out pointer tells the provider which kind of definition is wanted. A failed
    // lookup and a null result both throw with the id in the message, so callers can take the
    // address of the result without a check.
    template <class T>
    static T& Definition(game::IDefinitionsProvider& definitions, std::string_view id) {
        T* found = nullptr;
        if (!definitions.TryGet(id, found) || !found)
            throw std::runtime_error("no definition " + std::string(id));
        return *found;
    }

    // Starts the script; `Frames` runs it.
    std::unique_ptr<engine::InputScriptRunner> Start(std::string_view lines) {
        // The caller owns the runner and asks it for Finished and Failed, which lets a test look
        // at the scene halfway through a script. `quitWhenDone` is off because the test goes on
        // using the engine after the last step.
        engine::Engine& engine = context.World().Engine();
        return std::make_unique<engine::InputScriptRunner>(
            engine.Loop(), engine.Input(), engine.GetPlatform().GetScreen(),
            engine::InputScript::Parse(lines, "ui-scene"),
            engine::InputScriptRunner::Options{.quitWhenDone = false});
    }
    // Plays the script's lines to their end; a step that fails fails the test with its message.
    void Play(std::string_view lines) {
        std::unique_ptr<engine::InputScriptRunner> runner = Start(lines);
        // The cap of 2000 frames keeps a script that never finishes from hanging the run; the
        // assert below then prints its lines. A fatal assert returns from Play only, so the test
        // body carries on with its next statement.
        for (int frame = 0; frame < 2000 && !runner->Finished(); ++frame) context.World().Frames(1);
        ASSERT_TRUE(runner->Finished()) << lines;
        ASSERT_FALSE(runner->Failed()) << runner->Failure();
    }

    // The window names of the "WindowOpened" events written to the analytics file, and whether any
    // went to a network other than the install attribution one.
    std::vector<std::string> OpenedWindows(bool& otherNetworks) const {
        std::vector<std::string> names;
        // Cleared here, so the result does not depend on what the caller passed in.
        otherNetworks = false;
        std::ifstream file(context.DataFolder() / game::AnalyticsSdk::FileName);
        std::string line;
        // The file holds one JSON object per line, and the names come back in the order they were
        // written. If the file cannot be opened, the loop does not run and the list is empty.
        while (std::getline(file, line)) {
            const nlohmann::json entry = nlohmann::json::parse(line);
            if (entry.value("event", "") != "WindowOpened") continue;
            if (entry.value("network", "") != "Tenjin") {
                otherNetworks = true;
                continue;
            }
            // `value` falls back to an empty name, but `parameters` itself has to be present:
            // operator[] on a const json object does not create an absent key.
            names.push_back(entry["parameters"].value("WindowName", ""));
        }
        return names;
    }

    // The reward window on screen now: its kind, the count of a grid, "i" when it fades in and "o"
    // when it will fade out; empty when none is shown.
    std::string ShownRewardWindow() const {
        // Each window that is up overwrites the text, so if two were up at once the later one in
        // this order would be reported. "All[2]:-o" reads as the all-rewards window with two
        // rewards, no fade in and a fade out.
        std::string shown;
        Describe<game::ResourceRewardWindow>("Resource", shown);
        Describe<game::PartRewardWindow>("Part", shown);
        Describe<game::TapToOpenChestWindow>("TapToOpen", shown);
        Describe<game::AllRewardsWindow>("All", shown);
        return shown;
    }

    // The counters of the top bar that are shown, in the screen's order.
    std::vector<std::string> ShownBars() const {
        std::vector<std::string> names;
        // Needs a MetaScreen that has already been shown, since the bars are searched below it. A
        // bar counts by its own active flag, whatever the state of its parents.
        for (const auto* bar :
             manager->Get<game::MetaScreen>()->GetComponentsInChildren<game::RestoreResourceInShop>(true))
            if (bar->GetObject().ActiveSelf()) names.push_back(bar->GetObject().Name());
        return names;
    }

    // Gives the point as "x y" in whole pixels, ready to be pasted into a script line. The cast
    // drops the fraction: a rect at x 100 with width 51 gives 125. A path that finds nothing gives
    // "0 0", so the script line still has two numbers.
    static std::string CenterOf(const std::string& path) {
        engine::SceneObject* object = engine::UiQuery::Find(path);
        if (!object) return "0 0";
        const engine::Rect rect = *engine::UiQuery::ScreenRect(*object);
        return std::to_string(static_cast<int>(rect.x + rect.width / 2)) + " " +
               std::to_string(static_cast<int>(rect.y + rect.height / 2));
    }

    // The inventory record and the resource both refer to `chair`, so the id in the record matches
    // the definition being rewarded. A new Guid on each call keeps two rewards from passing as the
    // same item.
    game::AppliedRewardData PartReward() {
        auto record = std::make_shared<game::PartInventoryData>(
            chair->Id(), game::PartType::Body, game::PartTier::Tier1, 2, "", game::RarityType::Rare,
            std::map<game::RarityType, std::string>{}, engine::DateTime());
        auto item = std::make_shared<game::UnStackableGameResourceItem>(engine::Guid::NewGuid(), record);
        return game::AppliedRewardData(game::ResourceData(chair, 1, true, item));
    }

    // Members are destroyed in reverse order of declaration, so the context, declared first,
    // outlives the container, the chest helper and the collectables.
    root_test_support::MetaRootContext context;
    const game::CoinsResource* coins = nullptr;
    const game::CrystalsResource* crystals = nullptr;
    const game::BodyPartDataConfig* chair = nullptr;
    const game::ChestResourceData* chest = nullptr;
    game::ResourceFlyConfig* flyConfig = nullptr;
    std::unique_ptr<game::IdleChestHelper> chests;
    game::CollectablesModule collectables;
    std::unique_ptr<engine::Container> scene;
    game::UiWindowsManager* manager = nullptr;

private:
    // Leaves `shown` untouched unless the window exists, is active in the hierarchy and reports
    // itself as shown; this is how ShownRewardWindow comes to return an empty string. Being active
    // is not enough, because a window may be active while its shown flag is off.
    template <class TW>
    void Describe(const char* kind, std::string& shown) const {
        TW* window = manager->Get<TW>();
        if (!window || !window->GetObject().ActiveInHierarchy() || !window->IsShown().Value()) return;
        shown = kind;
        // The branch is dropped at compile time for the other window types, so they need no
        // Rewards method.
        if constexpr (std::is_same_v<TW, game::AllRewardsWindow>)
            shown += "[" + std::to_string(window->Rewards().size()) + "]";
        shown +=
            std::string(":") + (window->FadeInOnShow() ? "i" : "-") + (window->FadeOutOnHide() ? "o" : "-");
    }
};

TEST_F(UiFrameworkSceneTests, WindowsOpenByTypeFromTheirTemplatesAndEachShowIsReported) {
    // The pop-up is given a text key, not a text: "ComingSoon" goes in and "Coming soon" is
    // expected on the label further down.
    game::InfoPopup& info = manager->Show<game::InfoPopup>(game::InfoPopupShowData("ComingSoon"), false);
    EXPECT_EQ(info.GetObject().Name(), "InfoPopup(Clone)");
    Play("assert-shown InfoPopup(Clone)/Panel/Text\ntap InfoPopup(Clone)/Panel/Close\nwait 2 frames");
    EXPECT_FALSE(info.GetObject().ActiveSelf()) << "the close button hides the pop-up";
    EXPECT_EQ(info._baseInfoText->GetText(), "Coming soon");

    // Shown again, the cached copy comes back; another window goes on top, then the pop-up again.
    EXPECT_EQ(&manager->Show<game::InfoPopup>(game::InfoPopupShowData("ComingSoon"), false), &info);
    game::PopUpWithParams& toast = manager->Show<game::PopUpWithParams>();
    // Stacking is read from the sibling index, the later sibling lying on top. Showing a cached
    // window again must therefore move it past windows opened since, which the next Show checks in
    // the other direction.
    EXPECT_GT(toast.GetTransform().GetSiblingIndex(), info.GetTransform().GetSiblingIndex());
    manager->Show<game::InfoPopup>(game::InfoPopupShowData("ComingSoon"), true);
    EXPECT_GT(info.GetTransform().GetSiblingIndex(), toast.GetTransform().GetSiblingIndex());

    // Another template for the same type replaces the cached copy.
    engine::Ref<game::InfoPopup> old(&info);
    // `info` refers to the copy that this call replaces and must not be used afterwards. `old` was
    // taken beforehand so that the test can still ask whether that copy is alive.
    game::InfoPopup& wide =
        manager->Show<game::InfoPopup>(game::InfoPopupShowData("ComingSoon", "InfoPopupWide"), true);
    Play("assert-shown InfoPopupWide(Clone)/Panel/Text\ntap 40 40\nwait 2 frames");
    // Asked only after the script has run some frames, so a destruction put off to the end of a
    // frame counts too.
    EXPECT_FALSE(old.IsAlive());
    EXPECT_EQ(manager->Get<game::InfoPopup>(), &wide);
    EXPECT_EQ(wide.GetObject().Name(), "InfoPopupWide(Clone)");

    // Starts as true so that the check below can pass only if OpenedWindows has really set it.
    bool otherNetworks = true;
    // Five Show calls give five entries, in call order, whether the copy was new or cached. The
    // wide template is reported as "InfoPopup" as well, so the name follows the window type and
    // not the template.
    EXPECT_EQ(
        OpenedWindows(otherNetworks),
        (std::vector<std::string>{"InfoPopup", "InfoPopup", "PopUpWithParams", "InfoPopup", "InfoPopup"}));
    EXPECT_FALSE(otherNetworks) << "the window event goes to the install attribution network alone";
    // The streamed message is evaluated only when the expectation fails, so `front()` is never
    // called on an empty list.
    EXPECT_TRUE(context.ErrorLines().empty()) << context.ErrorLines().front();
}

// Three rewards lead to four windows, because the chest brings two: one to tap open and one
// listing its contents. The fades belong to the whole sequence, so only the first window fades in,
// only the last fades out and those between have neither.
TEST_F(UiFrameworkSceneTests, AClaimOpensItsWindowsOneAfterAnotherFadingInFirstAndOutLast) {
    // Puts the number of opened chests exactly at the helper's limit; the steps below expect the
    // tap-to-open window at this count.
    chests->TotalOpenedChestCount = chests->ChestFullAnimationCount;
    auto& helper = scene->Resolve<game::RewardWindowHelper>();
    // The task is kept and not waited for here: it moves on while the scripts run frames, and the
    // sequence goes on to its next window after each tap.
    engine::Task<void> display = helper.DisplayRewards(
        {game::AppliedRewardData(game::ResourceData(coins, 250)), PartReward(),
         game::AppliedRewardData(*chest, {game::ResourceData(coins, 40), game::ResourceData(crystals, 3)})},
        {});
    struct Step {
        std::string script;
        std::string shown;
    };
    // Each step starts from the window the previous one left open, so the order is fixed. The
    // count in "All[2]" is the chest's two entries, 40 coins and 3 crystals, and the empty text at
    // the end means that collecting closed the last window.
    const std::vector<Step> steps = {
        {"wait 1.5 seconds", "Resource:i-"},
        {"tap ResourceRewardWindow(Clone)/ScreenButton\nwait 1.5 seconds", "Part:--"},
        {"tap PartRewardWindow(Clone)/ScreenButton\nwait 1.5 seconds", "TapToOpen:--"},
        {"tap TapToOpenChestWindow(Clone)/ScreenButton\nwait 2 seconds", "All[2]:-o"},
        {"tap AllRewardsWindow(Clone)/Content/CollectButton\nwait 1.5 seconds", ""},
    };
    for (const Step& step : steps) {
        // Adds the step's script to any failure message, which otherwise would not tell which step
        // it came from.
        SCOPED_TRACE(step.script);
        Play(step.script);
        EXPECT_EQ(ShownRewardWindow(), step.shown);
    }
    // Can hold only after the last window was collected, so it stands behind the loop.
    EXPECT_TRUE(display.IsCompletedSuccessfully());
    // The manager still returns the first window although it is hidden, and its label keeps the
    // 250 coins of the direct reward; the chest's 40 coins went to the other window.
    EXPECT_EQ(manager->Get<game::ResourceRewardWindow>()->_countText->GetText(), "x 250");
    EXPECT_TRUE(context.ErrorLines().empty()) << context.ErrorLines().front();
}

TEST_F(UiFrameworkSceneTests, TheTopBarsFollowTheTabsAHeldFingerOpensATooltipAndACoinFlightHoldsItsCounter) {
    // The screen has to be up before the bars are started and read, since ShownBars searches the
    // counters below it.
    manager->Show<game::MetaScreen>();
    auto& bars = scene->Resolve<game::ResourceBarHelper>();
    bars.Start();
    using Names = std::vector<std::string>;
    EXPECT_EQ(ShownBars(), (Names{"CoinsBar", "CrystalsBar", "SkipBar"}));
    Play("tap MetaScreen(Clone)/Tabs/Inventory");
    EXPECT_EQ(ShownBars(), (Names{"CoinsBar", "CrystalsBar", "PrismBar"}));
    Play("tap MetaScreen(Clone)/Tabs/Gym");
    EXPECT_EQ(ShownBars(), Names{});
    // Goes back to the main tab because the steps below need the coins counter, which the gym tab
    // hides.
    Play("tap MetaScreen(Clone)/Tabs/Main\nwait 2 frames");
    EXPECT_EQ(ShownBars(), (Names{"CoinsBar", "CrystalsBar", "SkipBar"}));

    // A finger held on the coins counter opens its tooltip, and lifting it closes the tooltip.
    const std::string point = CenterOf("MetaScreen(Clone)/TopBar/CoinsBar");
    // A drag from a point to the same point is a press that does not move, here held for 0.6 s.
    // Play would run past the release, so the script is only started: at 0.45 s the finger is
    // still down and the tooltip can be checked, and the loop below then runs on to the release.
    std::unique_ptr<engine::InputScriptRunner> hold = Start("drag " + point + " " + point + " 0.6");
    context.World().Seconds(0.45);
    game::TooltipView* tooltip = manager->Get<game::TooltipView>();
    // Fatal, because the lines below dereference the tooltip.
    ASSERT_NE(tooltip, nullptr) << "no tooltip after 0.45 s of holding";
    EXPECT_TRUE(tooltip->GetObject().ActiveInHierarchy());
    for (int frame = 0; frame < 120 && !hold->Finished(); ++frame) context.World().Frames(1);
    EXPECT_FALSE(hold->Failed()) << hold->Failure();
    EXPECT_FALSE(tooltip->GetObject().ActiveInHierarchy());

    // The claimed coins are in the wallet at once; their counter shows them when the particles arrive.
    auto& wallet = context.Root().Resolve<game::GameResourcesModule>();
    auto* counter = engine::UiQuery::Find("MetaScreen(Clone)/TopBar/CoinsBar")
                        ->GetComponent<game::SingleGameResourceView>();
    // Taken before the coins are added, so the checks hold for any starting balance. The added
    // amount does not fit in 32 bits (the signed maximum is 2,147,483,647), hence the 64-bit type.
    const std::int64_t before = wallet.Count(*coins);
    wallet.Add(*coins, 5'000'000'000, game::Grade(), "test", false);
    // Adding to the wallet alone updates the counter at once. It is the flight started next that
    // sets the counter back to the old amount, so the coins must be in the wallet before
    // FlyResource is called.
    EXPECT_EQ(counter->count->GetText(), game::FormatExtensions::Prettify(before + 5'000'000'000));
    bars.FlyResource(*coins, 5'000'000'000, manager->GetTransform(), {540, 960, 0});
    EXPECT_EQ(counter->count->GetText(), game::FormatExtensions::Prettify(before))
        << "held back while flying";
    // Checks 0.3 s into the flight that the counter is still held back; the 1.2 s further down
    // bring the total to 1.5 s, when it must have caught up.
    context.World().Seconds(0.3);
    EXPECT_EQ(counter->count->GetText(), game::FormatExtensions::Prettify(before));
    // Well before the flight's time limit (the particles' lifetime plus a second): the particles arrived.
    context.World().Seconds(1.2);
    EXPECT_EQ(counter->count->GetText(), game::FormatExtensions::Prettify(before + 5'000'000'000));

    bool otherNetworks = true;
    const Names opened = OpenedWindows(otherNetworks);
    // Counts one name and does not compare the whole list, so other windows reported during the
    // test do not matter. One hold must give one event.
    EXPECT_EQ(std::count(opened.begin(), opened.end(), "TooltipView"), 1);
    EXPECT_TRUE(context.ErrorLines().empty()) << context.ErrorLines().front();
}

TEST_F(UiFrameworkSceneTests, EveryUiTemplateReadsAndThePartsLooksCoverEveryKind) {
    auto& resources = context.Root().Resolve<game::IResourceProvider>();
    // This list is kept by hand, so a new template is covered only once its name is added here.
    // The expectations in the loop are not fatal, which means a single run reports every name that
    // does not load.
    const std::vector<std::string> templates = {"UiWindowsManager",
                                                "ResourceRewardWindow",
                                                "PartRewardWindow",
                                                "PetRewardWindow",
                                                "CustomizationRewardWindow",
                                                "CollectableRewardWindow",
                                                "PetSkinsChestRewardWindow",
                                                "AllRewardsWindow",
                                                "TapToOpenChestWindow",
                                                "PopUpWithParams",
                                                "NoAdPopUp",
                                                "InfoPopup",
                                                "InfoPopupWide",
                                                "LockedPartButton",
                                                "LockedPartInfoPopUpWindow",
                                                "LockedPartWarningPopUpWindow",
                                                "ModalBlockerWindow",
                                                "VFXContainer",
                                                "TooltipView",
                                                "MetaScreen",
                                                "Coins_Fly",
                                                "Coins_Attractor",
                                                "Crystals_Fly",
                                                "Crystals_Attractor",
                                                "Prism_Fly",
                                                "Prism_Attractor"};
    for (const std::string& name : templates) {
        SCOPED_TRACE(name);
        EXPECT_NE(resources.Load<engine::SceneObject>(name), nullptr);
    }
    // This loop and the ones below walk the whole enum, so a value added without its prefab,
    // config or visual fails here with its name.
    for (game::ChestType type : engine::EnumValues<game::ChestType>())
        EXPECT_NE(chests->GetSimpleChestPrefab(type), nullptr) << engine::EnumToString(type);

    const auto& parts = context.Root().Resolve<game::GlobalPartsConfig>();
    for (game::PartType type : engine::EnumValues<game::PartType>())
        EXPECT_NE(parts.GetPartTypeConfig(type), nullptr) << engine::EnumToString(type);
    for (game::RarityType rarity : engine::EnumValues<game::RarityType>())
        EXPECT_NE(parts.RarityVisualConfig.GetRarityVisual(rarity), nullptr) << engine::EnumToString(rarity);
    for (game::PartTier tier : engine::EnumValues<game::PartTier>())
        EXPECT_NE(parts.TiersVisualConfig.GetTierVisual(tier), nullptr) << engine::EnumToString(tier);
    // Catches a template that loads as non-null but logs an error on the way, which the checks
    // above would let through.
    EXPECT_TRUE(context.ErrorLines().empty()) << context.ErrorLines().front();
}
