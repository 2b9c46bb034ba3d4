/*
 * Tests the overlay that shows how a player's stats moved, from the pair of before and after
 * messages down to the texts of its rows. The controller compares the stats between the two
 * messages, opens the window when it finds a whole-number change and passes the change to the row
 * for that stat. Rows fade independently, and the window closes after the last one. The fixture
 * builds a small overlay in code, while the final test loads the shipped template and calls the
 * window directly.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "engine/di_scene/SceneInjection.h"
#include "engine/messaging/MessageBroker.h"
#include "engine/scene/SceneDocument.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneSystem.h"
#include "engine/serialization/JsonValue.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/Battle/Player/IdleStatUtil.h"
#include "game/Contexts/Installers/GameTypes.h"
#include "game/Meta/StatChange/StatChangeControllers.h"
#include "game/Meta/StatChange/StatChangeWindow.h"
#include "tests/game/UI/Framework/Support/UiWorld.h"
#include "tests/support/TempFolder.h"

using namespace game;

namespace {

class FakeStats final : public IdleStatUtil {
public:
    // A stat that was never set reads as 0, so a test sets just the stats it cares about and the
    // others show no change.
    float GetStatValue(ParamType type) const override {
        const auto found = values.find(type);
        return found == values.end() ? 0.0f : found->second;
    }
    std::map<ParamType, float> values;
};

// The overlay with rows Damage, MaxHealth, PositiveEnergy and "Might" (a named row), each with its value
// and change texts, fading in 0.2 s, waiting 1 s, fading out 0.2 s.
struct StatChangeDisplayTests : testing::Test {
    StatChangeDisplayTests() {
        ui.AddWindowTemplate<StatChangeWindow>("StatChangeWindow", [](StatChangeWindow& window) {
            engine::SceneObject& root = window.GetObject();
            root.AddComponent<engine::CanvasGroup>();
            int index = 0;
            for (const char* name : {"Damage", "MaxHealth", "PositiveEnergy", "Might"}) {
                engine::SceneObject& row = ui_test_support::UiWorld::Child(root, name);
                auto& view = row.AddComponent<StatChangeView>();
                view._canvasGroup =
                    engine::Ref<engine::CanvasGroup>(&row.AddComponent<engine::CanvasGroup>());
                view._valueText = engine::Ref<engine::Text>(
                    &ui_test_support::UiWorld::Child(row, "Value").AddComponent<engine::Text>());
                view._deltaText = engine::Ref<engine::Text>(
                    &ui_test_support::UiWorld::Child(row, "Delta").AddComponent<engine::Text>());
                // Rows 0 to 2 take their ParamType from TrackedStats at the same index, so the
                // name list above must keep that order; row 3 is found by the text in _statName
                // instead.
                if (index == 3) {
                    view._type = StatChangeViewType::String;
                    view._statName = "Might";
                } else {
                    view._stat = StatChangeController::TrackedStats[static_cast<std::size_t>(index)];
                }
                view._fadeTime = 0.2f;
                view._waitTime = 1;
                view._scaleTime = 0.1f;
                window._stats.emplace_back(&view);
                ++index;
            }
        });
        controller.Start();
    }
    ~StatChangeDisplayTests() override { controller.Dispose(); }

    // The controller reads the stats as each message arrives, so the old value has to be in place
    // before the first Publish and the new one before the second.
    void Change(ParamType type, float from, float to) {
        stats.values[type] = from;
        before.Publish({});
        stats.values[type] = to;
        after.Publish({});
    }
    // Null until the window has been opened, so Row and Shown need a change to have been displayed
    // first.
    StatChangeWindow* Window() { return ui.Manager().Get<StatChangeWindow>(); }
    StatChangeView& Row(int index) { return *Window()->_stats[static_cast<std::size_t>(index)]; }
    bool Shown(int index) { return Row(index).GetObject().ActiveSelf(); }

    ui_test_support::UiWorld ui;
    FakeStats stats;
    engine::MessageBroker<BeforeStatChanged> before;
    engine::MessageBroker<AfterStatChanged> after;
    // Declared last because it takes the manager, both brokers and the stats; it is therefore
    // destroyed before them.
    StatChangeController controller{&ui.Manager(), before, after, &stats};
};

}  // namespace

TEST_F(StatChangeDisplayTests, OnlyTheStatsThatMovedByAWholeNumberShowTheirNewValueAndSignedChange) {
    // The move of 0.5 stays inside the whole number 100, so it counts as no change and no window
    // is opened.
    stats.values[ParamType::MaxHealth] = 100.4f;
    before.Publish({});
    stats.values[ParamType::MaxHealth] = 100.9f;
    after.Publish({});
    EXPECT_EQ(Window(), nullptr);

    stats.values[ParamType::Damage] = 40;
    stats.values[ParamType::PositiveEnergy] = 7;
    before.Publish({});
    stats.values[ParamType::Damage] = 52.7f;
    stats.values[ParamType::PositiveEnergy] = 5;
    after.Publish({});
    ASSERT_NE(Window(), nullptr);
    EXPECT_TRUE(Window()->GetObject().ActiveSelf());
    EXPECT_TRUE(Shown(0));
    EXPECT_FALSE(Shown(1));
    EXPECT_TRUE(Shown(2));
    // The fraction of 52.7 is dropped, not rounded, giving 52 and +12 rather than 53 and +13.
    EXPECT_EQ(Row(0)._valueText->GetText(), "52");
    EXPECT_NE(Row(0)._deltaText->GetText().find("+12"), std::string::npos);
    EXPECT_NE(Row(2)._deltaText->GetText().find("-2"), std::string::npos);
    EXPECT_FALSE(Row(0).IsHidden().Value());
}

// The window stays while one row still shows; a second change restarts that row with the new numbers.
TEST_F(StatChangeDisplayTests, TheWindowClosesOnlyOnceEveryRowHasFadedOut) {
    Change(ParamType::Damage, 10, 20);
    ui.Seconds(0.8);
    Change(ParamType::MaxHealth, 50, 60);
    ui.Seconds(0.9);
    // The damage row runs 0.2 + 1 + 0.2 = 1.4 s and started 1.7 s ago; the health row started at
    // 0.8 s and is only 0.9 s into its run.
    EXPECT_FALSE(Shown(0));
    EXPECT_TRUE(Shown(1));
    EXPECT_TRUE(Window()->GetObject().ActiveSelf());
    Change(ParamType::MaxHealth, 60, 75);
    ui.Seconds(0.6);
    // It is now 2.3 s. The first health run would have ended at 2.2 s, so a visible row proves the
    // restart at 1.7 s, which lasts until 3.1 s.
    EXPECT_TRUE(Shown(1));
    EXPECT_EQ(Row(1)._valueText->GetText(), "75");
    ui.Seconds(1.5);
    EXPECT_FALSE(Shown(1));
    EXPECT_FALSE(Window()->GetObject().ActiveSelf());
}

TEST_F(StatChangeDisplayTests, AStatWithoutARowIsIgnored) {
    Change(ParamType::Damage, 0, 3);
    ASSERT_NE(Window(), nullptr);
    EXPECT_TRUE(Shown(0));
    // Armor matches no row by type or name; the call has no effect on the other rows rather than
    // borrowing one of them.
    Window()->DisplayStatChange("Armor", 5, 5);
    for (int i = 1; i < 4; ++i) EXPECT_FALSE(Shown(i)) << i;
}

// The shipped overlay: each tracked stat and the might have their row, found by the names the
// controllers give.
TEST(ShippedStatChangeWindowTests, TheShippedOverlayHasARowForEveryTrackedStatAndTheMight) {
    // The shipped templates name the game's component types.
    game::GameTypes::Register();
    ui_test_support::UiWorld ui;
    std::ifstream in(testing_support::SourceRoot() / "content/Templates/StatChangeWindow.json");
    std::stringstream text;
    text << in.rdbuf();
    const engine::JsonDocument document = engine::JsonDocument::Parse(text.str(), "StatChangeWindow.json");
    engine::SceneObject& prototype = engine::SceneDocument::BuildTemplate(
        document.Root(), engine::SceneSystem::Current().AssetStorage(), "StatChangeWindow", nullptr);
    StatChangeWindow& window = engine::Instantiate(ui.Scope(), *prototype.GetComponent<StatChangeWindow>(),
                                                   &ui.Manager().Canvas()->GetTransform());
    ui.Manager().Show(window);
    ui.Frames(1);
    ASSERT_EQ(window._stats.size(), 4u);
    int row = 0;
    for (const ParamType stat : StatChangeController::TrackedStats) {
        // Rows are looked up by enum name but checked by position, so the shipped list has to keep
        // the order of TrackedStats, with the might in fourth place.
        window.DisplayStatChange(std::string(engine::EnumName(stat)), 100, 5);
        EXPECT_TRUE(window._stats[static_cast<std::size_t>(row)]->GetObject().ActiveSelf()) << row;
        EXPECT_EQ(window._stats[static_cast<std::size_t>(row)]->_valueText->GetText(), "100") << row;
        ++row;
    }
    window.DisplayStatChange("Might", 2500, -40);
    EXPECT_TRUE(window._stats[3]->GetObject().ActiveSelf());
    ui.Seconds(3);
    EXPECT_FALSE(window.GetObject().ActiveSelf());
}
