/*
 * Checks the advisor window and the button that opens it, with config records and modules resolved
 * from the meta root. The fixture hangs a child container with the helper's feature on that root,
 * and the child's windows manager shows and finds the window. Waves reported to the root's
 * statistic module open or close the locks. Each test therefore sets the wave before it makes the
 * button or shows the window. A row press is followed through the root's messages into a list of
 * requested inventory tabs.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/async/TaskScheduler.h"
#include "engine/messaging/IPublisher.h"
#include "engine/messaging/ISubscriber.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/Battle/Units/PlayerEvents.h"
#include "game/Core/App/Definitions/IDefinitionsProvider.h"
#include "game/Core/App/Localization/Abstractions/ILocalizationManager.h"
#include "game/Core/App/Localization/LanguageType.h"
#include "game/Core/App/UI/UiWindowsManager.h"
#include "game/Data/Idle/Inventory/InventoryTabsLockConfig.h"
#include "game/Data/Locks/ByCompletedWavesLock.h"
#include "game/Meta/EnhancementHelper/EnhancementHelperConfig.h"
#include "game/Meta/EnhancementHelper/EnhancementHelperInstaller.h"
#include "game/Meta/EnhancementHelper/UI/EnhancementHelperButton.h"
#include "game/Meta/EnhancementHelper/UI/EnhancementHelperWindow.h"
#include "game/Meta/Might/MightEvents.h"
#include "game/Meta/Might/MightService.h"
#include "game/Progress/LevelPassStatistic/LevelPassStatisticModule.h"
#include "game/UI/Framework/Idle/Meta/ForceOpenTabs.h"
#include "game/Utils/Installation/FeatureRows.h"
#include "tests/game/Contexts/Support/MetaRootContext.h"

namespace game {
namespace {

class EnhancementHelperWindowTests : public ::testing::Test {
protected:
    EnhancementHelperWindowTests() {
        context.World().Frames(1);
        scene = context.Root().CreateChild([](engine::ContainerBuilder& builder) {
            EnhancementHelperInstaller::InstallEnhancementHelper(
                FeatureRows(FeatureRows::List::MetaScene, builder));
        });
        // Messages arrive as the IForceOpenTab interface, so the cast picks out the inventory
        // requests and lets other tabs pass unrecorded. The handler captures this fixture, so the
        // subscription must not outlive it.
        opened = context.Root().Resolve<engine::ISubscriber<IForceOpenTab>>().Subscribe(
            [this](const IForceOpenTab& message) {
                if (const auto* inventory = dynamic_cast<const ForceOpenInventoryTab*>(&message))
                    inventoryTabs.push_back(inventory->InventoryTab);
            });
    }
    // The subscription goes first because its handler writes into this fixture. The manager has to
    // be looked up before the container is disposed; when there is none, there is no window root
    // to destroy.
    ~EnhancementHelperWindowTests() override {
        opened.Dispose();
        if (auto* manager = scene->TryResolve<UiWindowsManager>())
            engine::DestroyImmediate(manager->GetObject());
        scene->Dispose();
    }

    // Returns a reference to the provider's record, not a copy, so a test that edits it changes
    // what the window reads when it is shown.
    template <class T>
    T& Record(std::string_view id) {
        return context.Root().Resolve<IDefinitionsProvider>().Get<T>(id);
    }
    // Takes a count and reports the start of the wave one below it: ReachWave(10) calls
    // OnWaveStart with 9. Passing a lock's own Wave value is just enough to open that lock, and
    // one less leaves it closed.
    void ReachWave(std::int32_t wavesCount) {
        context.Root().Resolve<LevelPassStatisticModule>().OnWaveStart(LevelMode::Main, wavesCount - 1);
    }
    // The cast is unchecked, so this holds only while the advisor's availability lock is a
    // ByCompletedWavesLock.
    std::int32_t AdvisorWave() {
        return static_cast<const ByCompletedWavesLock&>(
                   *Record<EnhancementHelperConfig>("EnhancementHelperConfig").AvailabilityLock)
            .Wave;
    }
    // The rarity row's wave comes from the inventory tab locks, not from the helper's config. That
    // table must have an entry with a wave lock for this tab, as both pointers are followed
    // directly.
    std::int32_t RarityWave() {
        return Record<InventoryTabsLockConfig>("InventoryTabsLockConfig")
            .HasConstrain(InventoryTabType::CraftRarityView)
            ->LockByWave->Wave;
    }

    // The meta screen's button, started.
    EnhancementHelperButton& MakeButton() {
        engine::SceneObject& object = engine::SceneObject::Create("EnhancementHelperButton");
        object.AddRectTransform();
        auto& button = object.AddComponent<engine::Button>();
        engine::SceneObject& poi = engine::SceneObject::Create("Poi");
        poi.GetTransform().SetParent(&object.GetTransform());
        engine::SceneObject& text = engine::SceneObject::Create("Might");
        text.GetTransform().SetParent(&object.GetTransform());
        auto& helper = object.AddComponent<EnhancementHelperButton>();
        // The component's references are filled in by hand before injection, and the frame after
        // that lets it start with everything in place.
        helper._button = &button;
        helper._poi = &poi;
        helper._mightText = &text.AddComponent<engine::Text>();
        scene->Inject(helper);
        context.World().Frames(1);
        return helper;
    }
    UiWindowsManager& Windows() { return scene->Resolve<UiWindowsManager>(); }
    static std::string TextOf(const engine::Ref<engine::Text>& text) { return text->GetText(); }

    // Declared before the child container, so reverse destruction drops the child while its root
    // still exists.
    root_test_support::MetaRootContext context;
    std::unique_ptr<engine::Container> scene;
    engine::Subscription opened;
    std::vector<InventoryTabType> inventoryTabs;
};

TEST_F(EnhancementHelperWindowTests, WhileTheAdvisorIsLockedItsButtonHidesAndOpensNothing) {
    // One wave short of the lock, the closest value that must still keep the advisor closed.
    ReachWave(AdvisorWave() - 1);
    EnhancementHelperButton& button = MakeButton();
    EXPECT_FALSE(button.GetObject().ActiveSelf());
    // The press goes straight to the button component although its object is inactive, so this
    // checks the handler's side of the lock as well as the hiding.
    button._button->Press();
    EXPECT_EQ(Windows().Get<EnhancementHelperWindow>(), nullptr);
}

TEST_F(EnhancementHelperWindowTests, MightChangesWithinAFrameRefreshTheButtonOnceAtTheFramesEnd) {
    ReachWave(AdvisorWave());
    EnhancementHelperButton& button = MakeButton();
    ASSERT_TRUE(button.GetObject().ActiveSelf());
    MightService& might = context.Root().Resolve<MightService>();
    const std::string defaultMight = might.GetMightAsString();
    // A might of "0" would make the text comparisons below pass for a button that computed
    // nothing.
    EXPECT_NE(defaultMight, "0") << "a new player has the default equipment";
    EXPECT_EQ(TextOf(button._mightText), defaultMight);
    EXPECT_TRUE(button._poi->ActiveSelf()) << "never pressed";

    auto& scheduler = engine::TaskScheduler::Current();
    // Other work may already wait for the end of the frame, so the count is compared with this
    // baseline instead of with 1.
    const std::size_t queued = scheduler.QueuedCount(engine::FrameStage::EndOfFrame);
    // A marker that no refresh would write: while it stands, the button has not updated its text
    // yet.
    button._mightText->SetText("stale");
    auto& changed = context.Root().Resolve<engine::IPublisher<FeatureChangeEvent>>();
    // Three changes in one frame must share a single queued refresh, so the queue grows by 1 and
    // not by 3.
    for (int i = 0; i < 3; ++i) changed.Publish(FeatureChangeEvent{GameFeature::Parts});
    EXPECT_EQ(scheduler.QueuedCount(engine::FrameStage::EndOfFrame), queued + 1) << "one refresh waits";
    EXPECT_EQ(TextOf(button._mightText), "stale") << "not before the frame's end";
    context.World().Frames(1);
    EXPECT_EQ(TextOf(button._mightText), defaultMight);

    // The first press both clears the badge and opens the window.
    button._button->Press();
    EXPECT_FALSE(button._poi->ActiveSelf());
    EnhancementHelperWindow* window = Windows().Get<EnhancementHelperWindow>();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->GetObject().ActiveInHierarchy());
}

TEST_F(EnhancementHelperWindowTests, ClosedFeaturesGoLastShowTheirWaveAndReopeningReRatesInPlace) {
    // Rarity listed first: it is closed, so its row goes after the equipment's.
    auto& config = Record<EnhancementHelperConfig>("EnhancementHelperConfig");
    // The edit is made in the shared record before the first showing, because the rows are built
    // from the list's order at that point.
    std::swap(config.FeatureSettings.at(0), config.FeatureSettings.at(1));
    ASSERT_EQ(config.FeatureSettings[0].Feature, GameFeature::Rarity);
    // Needed for the rest of the test: at the advisor's wave the window is available while rarity
    // is still closed.
    ASSERT_GT(RarityWave(), AdvisorWave());
    ReachWave(AdvisorWave());

    EnhancementHelperWindow& window = Windows().Show<EnhancementHelperWindow>();
    ASSERT_EQ(window.ProgressRows().size(), 2u);
    EnhancedFeatureView& parts = *window.ProgressRows()[0];
    EnhancedFeatureView& rarity = *window.ProgressRows()[1];
    EXPECT_EQ(parts.Feature, GameFeature::Parts);
    EXPECT_EQ(rarity.Feature, GameFeature::Rarity);
    // The row list and the scene hierarchy are separate orders, and the player sees the second, so
    // both are checked.
    EXPECT_LT(parts.GetObject().GetTransform().GetSiblingIndex(),
              rarity.GetObject().GetTransform().GetSiblingIndex());
    EXPECT_FALSE(window._enhancedFeatureView->GetObject().ActiveSelf()) << "the template hides";

    EXPECT_TRUE(rarity._locked->ActiveSelf());
    EXPECT_FALSE(rarity._unlocked->ActiveSelf());
    // The text names the wave to pass, one below the lock's value: a lock at wave 10 reads "Pass
    // wave 9 to open".
    EXPECT_EQ(TextOf(rarity._lockedText), "Pass wave " + std::to_string(RarityWave() - 1) + " to open");
    EXPECT_TRUE(parts._unlocked->ActiveSelf());
    EXPECT_EQ(TextOf(parts._title), "Equipment");
    // The average is the equipment's alone, in its sentence, sized and coloured.
    const std::string partsRank = TextOf(parts._ratingText);
    // Searching backwards from position 0 can match only at the very start, so this means "begins
    // with a colour tag".
    EXPECT_EQ(partsRank.rfind("<color=#", 0), 0u) << partsRank;
    // The closed rarity row adds nothing to the average, so the window's rank must equal the
    // equipment row's text, colour tag included.
    EXPECT_EQ(TextOf(window._ratingText), "Your development: <size=\"25\">" + partsRank + "</size>");
    // The might tab is the one shown first, with every feature's share in the rating's order and the
    // total.
    EXPECT_TRUE(window._tabs[1]._controlledHolder->ActiveSelf());
    EXPECT_FALSE(window._tabs[0]._controlledHolder->ActiveSelf());
    // The artifacts, the talent trees, the golden upgrade and combat mastery open from the start: they come
    // right after the equipment.
    const std::vector<GameFeature> mightOrder = {GameFeature::Parts,         GameFeature::Artifacts,
                                                 GameFeature::Tree,          GameFeature::GoldenUpgrade,
                                                 GameFeature::CombatMastery, GameFeature::Pets,
                                                 GameFeature::Collectables};
    // A fatal check, because the loop below indexes the rows by the expected order's length.
    ASSERT_EQ(window.MightRows().size(), mightOrder.size());
    for (std::size_t row = 0; row < mightOrder.size(); ++row)
        EXPECT_EQ(window.MightRows()[row]->Feature, mightOrder[row]) << row;
    EXPECT_EQ(TextOf(window.MightRows()[0]->_title), "Equipment");
    MightService& might = context.Root().Resolve<MightService>();
    EXPECT_EQ(TextOf(window.MightRows()[0]->_mightScore), might.GetMightAsString(GameFeature::Parts));
    // The pets and the collectables open with the limited events, later than the advisor, and the
    // features whose modules are not installed are closed: their rows show their lock.
    EXPECT_TRUE(window.MightRows()[1]->IsOpen());
    EXPECT_TRUE(window.MightRows()[2]->IsOpen());
    EXPECT_TRUE(window.MightRows()[3]->IsOpen());
    EXPECT_TRUE(window.MightRows()[4]->IsOpen());
    for (std::size_t row = 5; row < mightOrder.size(); ++row) {
        EXPECT_FALSE(window.MightRows()[row]->IsOpen()) << row;
        EXPECT_TRUE(window.MightRows()[row]->_locked->ActiveSelf()) << row;
    }
    EXPECT_EQ(TextOf(window._totalMight), might.GetMightAsString());

    window.Close();
    EXPECT_FALSE(window.GetObject().ActiveSelf());
    // Rarity opens while the window is hidden, so the change can only show up through the next
    // showing.
    ReachWave(RarityWave());
    EnhancementHelperWindow& again = Windows().Show<EnhancementHelperWindow>();
    EXPECT_EQ(&again, &window) << "the same window, its rows kept";
    ASSERT_EQ(window.ProgressRows().size(), 2u);
    // Both rows are open now and the config lists rarity first, yet the row stays second:
    // reopening updates existing rows without sorting them again.
    EXPECT_EQ(window.ProgressRows()[1], &rarity) << "in its place";
    EXPECT_TRUE(rarity._unlocked->ActiveSelf());
    EXPECT_FALSE(rarity._locked->ActiveSelf());
    EXPECT_EQ(TextOf(rarity._title), "Rarity");
    EXPECT_FALSE(TextOf(rarity._ratingText).empty());
}

// With every listed feature still closed the average is 0 (not a division by zero): the bar is empty and
// the first rank is named.
TEST_F(EnhancementHelperWindowTests, WithNoOpenFeatureTheAverageIsZero) {
    ReachWave(AdvisorWave());
    // Guarantees that the single feature left in the list below is closed at the advisor's wave.
    ASSERT_LT(AdvisorWave(), RarityWave());
    auto& config = Record<EnhancementHelperConfig>("EnhancementHelperConfig");
    config.FeatureSettings = {{GameFeature::Rarity, {}}};
    EnhancementHelperWindow& window = Windows().Show<EnhancementHelperWindow>();
    ASSERT_EQ(window.ProgressRows().size(), 1u);
    ASSERT_FALSE(window.ProgressRows()[0]->IsOpen());
    const auto* bar = window._rating->GetObject().GetRectTransform();
    ASSERT_NE(bar, nullptr);
    // The bar's parent must have a real width, otherwise a bar of width 0 would prove nothing
    // about the average.
    ASSERT_GT(bar->Parent()->GetObject().GetRectTransform()->GetRect().width, 0.0f);
    EXPECT_EQ(bar->GetRect().width, 0.0f);
    const EnhancementRank rank = config.RankValues.front().Rank;
    const std::string name = context.Root().Resolve<ILocalizationManager>().Localize(
        "EnhancementRank_" + std::string(engine::EnumName(rank)));
    // The name is matched together with the brackets of the tags around it, so a longer rank name
    // that merely contains it does not pass.
    EXPECT_NE(TextOf(window._ratingText).find(">" + name + "<"), std::string::npos)
        << TextOf(window._ratingText);
}

TEST_F(EnhancementHelperWindowTests, AnOpenRowLeadsToItsScreenOnceAndClosesTheAdvisor) {
    ReachWave(AdvisorWave());
    EnhancementHelperWindow& window = Windows().Show<EnhancementHelperWindow>();
    EnhancedFeatureView& parts = *window.ProgressRows().at(0);
    ASSERT_EQ(parts.Feature, GameFeature::Parts);
    // A reopening binds the row again; one press still leads there once.
    window.Close();
    Windows().Show<EnhancementHelperWindow>();

    // The might tab is in front after a showing, so the progress row is not active in the
    // hierarchy until its tab is pressed.
    window._tabs[0]._button->Press();  // the progress tab
    ASSERT_TRUE(parts.GetObject().ActiveInHierarchy());
    parts._button->Press();
    // Comparing the whole list checks the target and the count together: a handler bound twice by
    // the two showings would leave two entries.
    EXPECT_EQ(inventoryTabs, std::vector<InventoryTabType>{InventoryTabType::NotSpecified});
    EXPECT_FALSE(window.GetObject().ActiveSelf());

    // A feature value with no screen behind it is reported by an exception instead of being
    // ignored.
    EXPECT_THROW(window.Redirect(static_cast<GameFeature>(42)), engine::ArgumentOutOfRangeException);
}

TEST_F(EnhancementHelperWindowTests, ALanguageChangeDestroysTheWindowAndTheNextShowingBuildsItAgain) {
    ReachWave(AdvisorWave());
    EnhancementHelperWindow* first = &Windows().Show<EnhancementHelperWindow>();
    // The raw pointer cannot tell whether its window still exists; this reference can, and is
    // asked after the destruction.
    engine::Ref<EnhancementHelperWindow> alive(first);
    context.Root().Resolve<ILocalizationManager>().ChangeLanguage(LanguageType::en);
    // The window is checked only after a full frame has run since the language change.
    context.World().Frames(1);
    EXPECT_FALSE(alive.IsAlive());
    EXPECT_EQ(Windows().Get<EnhancementHelperWindow>(), nullptr);

    EnhancementHelperWindow& second = Windows().Show<EnhancementHelperWindow>();
    EXPECT_EQ(second.ProgressRows().size(), 2u);
    EXPECT_EQ(TextOf(second.ProgressRows()[0]->_title), "Equipment");
}

}  // namespace
}  // namespace game
