/*
 * Runs the applied effects window inside a small UI world and reads back the texts of its rows.
 * Records given through ShowData are broken down with the registered lock resolver, and each
 * resulting record fills one row made from the window's template. The first tests use a hand-built
 * window with a single row layout. The last one loads the shipped templates from disk and checks
 * that they list a record and close.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/di_scene/SceneInjection.h"
#include "engine/scene/SceneDocument.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneSystem.h"
#include "engine/serialization/JsonValue.h"
#include "engine/ui/Text.h"
#include "game/Contexts/Installers/GameTypes.h"
#include "game/Core/App/Definitions/InvalidCastException.h"
#include "game/Meta/AppliedEffects/AppliedEffectViews.h"
#include "game/Meta/AppliedEffects/AppliedEffectsWindow.h"
#include "game/Progress/Economy/Locks/ILocksResolver.h"
#include "tests/game/UI/Framework/Support/UiWorld.h"
#include "tests/support/TempFolder.h"

using namespace game;

namespace {

// The tests here leave closed empty, so every lock, null included, counts as open and no record is
// held back.
class OpenLocks final : public ILocksResolver {
public:
    bool IsUnlocked(const Lock* lock) override { return !closed.contains(lock); }
    std::set<const Lock*> closed;
};

// The kind is fixed to Pct, so values are fractions: 0.05 is shown as "+5%".
ParamModificatorEffectInfo Record(ParamType type, float value, std::vector<WeaponType> weapons = {}) {
    ParamModificatorEffectInfo record;
    record.ParamType = type;
    record.ModificatorType = ModificatorType::Pct;
    record.Value = value;
    *record.WeaponTypes = std::move(weapons);
    return record;
}

// The window with a row template (description and value texts) under a scrolled holder.
struct AppliedEffectsWindowTests : testing::Test {
    AppliedEffectsWindowTests()
        : ui({{"ParamType_Damage", "Damage"},
              {"ParamType_MoveSpeed", "Move speed"},
              {"WeaponType_Minigun", "Minigun"},
              {"WeaponType_Bat", "Bat"},
              {"ParamModificatorFormat_NoValue", "{0}"},
              {"ParamModificatorFormat_NoValue_To_", "{0} to {1}"}},
             [this](engine::ContainerBuilder& builder) {
                 builder.RegisterInstance(locks).As<ILocksResolver>();
             }) {
        // Builds the window by hand and sets the references that a shipped template would bring
        // along: the holder, the row template and the row's two texts.
        ui.AddWindowTemplate<AppliedEffectsWindow>("AppliedEffectsWindow", [](AppliedEffectsWindow& window) {
            engine::SceneObject& holder = ui_test_support::UiWorld::Child(window.GetObject(), "Holder");
            window._holder = engine::Ref<engine::RectTransform>(holder.GetComponent<engine::RectTransform>());
            engine::SceneObject& row = ui_test_support::UiWorld::Child(holder, "Row");
            auto& view = row.AddComponent<ParamEffectView>();
            view._desc = engine::Ref<engine::Text>(
                &ui_test_support::UiWorld::Child(row, "Desc").AddComponent<engine::Text>());
            view._value = engine::Ref<engine::Text>(
                &ui_test_support::UiWorld::Child(row, "Value").AddComponent<engine::Text>());
            // The template is itself a child of the holder, so it would appear as an extra row if
            // the window did not keep it inactive.
            window._template = engine::Ref<AppliedEffectView>(&view);
        });
    }
    // The texts of the shown rows, in order.
    std::vector<std::string> Rows(AppliedEffectsWindow& window) {
        std::vector<std::string> rows;
        for (const auto& view : window.Views()) {
            // Spare rows stay in the list as inactive views. Without this check, a second show
            // with fewer records would also report the old texts.
            if (!view || !view->GetObject().ActiveSelf()) continue;
            // The cast succeeds because the rows come from the fixture's template, which is a
            // ParamEffectView. For another kind of row it would give null, and the next line would
            // dereference it.
            auto* row = dynamic_cast<ParamEffectView*>(view.Get());
            rows.push_back(row->_desc->GetText() + " " + row->_value->GetText());
        }
        return rows;
    }

    // Must stay declared before ui. Members are built in this order and destroyed in reverse, so
    // the resolver that ui's setup callback registers exists for as long as ui does.
    OpenLocks locks;
    ui_test_support::UiWorld ui;
};

}  // namespace

TEST_F(AppliedEffectsWindowTests, TheWindowShowsOneRowPerBrokenDownRecordAndReusesItsRows) {
    const auto damage = Record(ParamType::Damage, 0.05f);
    const auto moreDamage = Record(ParamType::Damage, 0.05f);
    const auto speed = Record(ParamType::MoveSpeed, -0.1f, {WeaponType::Minigun, WeaponType::Bat});
    // Three records go in and three rows come out, though not one for one: the two damage records
    // merge, 5% + 5% = 10%, and the speed record splits into a row per weapon.
    AppliedEffectsWindow& window = ui.Manager().Show<AppliedEffectsWindow>(
        AppliedEffectsWindow::ShowData({&damage, &speed, &moreDamage}), true);
    ui.Frames(1);
    EXPECT_EQ(Rows(window), (std::vector<std::string>{"Move speed to Minigun -10%", "Move speed to Bat -10%",
                                                      "Damage +10%"}));
    // The template itself never shows.
    EXPECT_FALSE(window._template->GetObject().ActiveSelf());

    ui.Manager().Show<AppliedEffectsWindow>(AppliedEffectsWindow::ShowData({&damage}), true);
    EXPECT_EQ(Rows(window), std::vector<std::string>{"Damage +5%"});
    // One row is shown, but all three views are still there: the other two were hidden for later
    // use and not destroyed.
    EXPECT_EQ(window.Views().size(), 3u);
}

TEST_F(AppliedEffectsWindowTests, ARowRefusesARecordOfAnotherKind) {
    AppliedEffectsWindow& window =
        ui.Manager().Show<AppliedEffectsWindow>(AppliedEffectsWindow::ShowData({}), true);
    ui.Frames(1);
    EXPECT_TRUE(Rows(window).empty());
    // This view takes tree records, while Record builds the plain type. SetUp must throw on it and
    // not show a half-filled row.
    TreeEffectView& view = window.GetObject().AddComponent<TreeEffectView>();
    const auto plain = Record(ParamType::Damage, 0.1f);
    EXPECT_THROW(view.SetUp(plain), InvalidCastException);
}

// Both shipped variants list the records in their own rows and close from their buttons.
TEST_F(AppliedEffectsWindowTests, TheShippedWindowsListTheBreakdown) {
    // The shipped templates name the game's component types.
    game::GameTypes::Register();
    // The same steps run for both windows, so the checks print the name to tell which one failed.
    for (const std::string name : {"AppliedEffectsWindow", "TreeAppliedEffectsWindow"}) {
        std::ifstream in(testing_support::SourceRoot() / "content/Templates" / (name + ".json"));
        std::stringstream text;
        text << in.rdbuf();
        const engine::JsonDocument document = engine::JsonDocument::Parse(text.str(), name + ".json");
        engine::SceneObject& prototype = engine::SceneDocument::BuildTemplate(
            document.Root(), engine::SceneSystem::Current().AssetStorage(), name, nullptr);
        // The copy is created through the fixture's scope, so what it needs injected, such as the
        // lock resolver, comes from the registrations made in the constructor.
        AppliedEffectsWindow& window =
            engine::Instantiate(ui.Scope(), *prototype.GetComponent<AppliedEffectsWindow>(),
                                &ui.Manager().Canvas()->GetTransform());
        ui.Frames(1);
        TreeParamModificatorEffectInfo tree;
        tree.ParamType = ParamType::Damage;
        tree.ModificatorType = ModificatorType::Pct;
        tree.Value = 0.2f;
        tree.Synergy = true;
        const auto plain = Record(ParamType::Damage, 0.2f);
        // The plain window is given the plain record and the tree window the tree record. The cast
        // gives both branches of the conditional one common pointer type.
        const IAppliedEffectInfo* record =
            name == "AppliedEffectsWindow" ? static_cast<const IAppliedEffectInfo*>(&plain) : &tree;
        ui.Manager().Show(window, AppliedEffectsWindow::ShowData({record}));
        int shown = 0;
        // The condition yields 0 or 1, so the sum counts the active rows, and an empty reference
        // adds nothing.
        for (const auto& view : window.Views()) shown += view && view->GetObject().ActiveSelf();
        EXPECT_EQ(shown, 1) << name;
        EXPECT_FALSE(window._template->GetObject().ActiveSelf()) << name;
        // back() needs at least one close button in the template. The click must hide the window
        // at once, as no frame runs before the check.
        window._closeButtons.back()->OnClick().Invoke();
        EXPECT_FALSE(window.GetObject().ActiveSelf()) << name;
    }
}
