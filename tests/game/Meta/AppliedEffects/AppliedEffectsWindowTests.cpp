#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "game/Core/Definitions/InvalidCastException.h"
#include "game/Meta/AppliedEffects/AppliedEffectViews.h"
#include "game/Meta/AppliedEffects/AppliedEffectsWindow.h"
#include "game/Meta/Locks/ILocksResolver.h"
#include "tests/game/UI/Support/UiWorld.h"

using namespace game;

namespace {

class OpenLocks final : public ILocksResolver {
public:
    bool IsUnlocked(const Lock* lock) override { return !closed.contains(lock); }
    std::set<const Lock*> closed;
};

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
        ui.AddWindowTemplate<AppliedEffectsWindow>("AppliedEffectsWindow", [](AppliedEffectsWindow& window) {
            engine::SceneObject& holder = ui_test_support::UiWorld::Child(window.GetObject(), "Holder");
            window._holder = engine::Ref<engine::RectTransform>(holder.GetComponent<engine::RectTransform>());
            engine::SceneObject& row = ui_test_support::UiWorld::Child(holder, "Row");
            auto& view = row.AddComponent<ParamEffectView>();
            view._desc = engine::Ref<engine::Text>(
                &ui_test_support::UiWorld::Child(row, "Desc").AddComponent<engine::Text>());
            view._value = engine::Ref<engine::Text>(
                &ui_test_support::UiWorld::Child(row, "Value").AddComponent<engine::Text>());
            window._template = engine::Ref<AppliedEffectView>(&view);
        });
    }
    // The texts of the shown rows, in order.
    std::vector<std::string> Rows(AppliedEffectsWindow& window) {
        std::vector<std::string> rows;
        for (const auto& view : window.Views()) {
            if (!view || !view->GetObject().ActiveSelf()) continue;
            auto* row = dynamic_cast<ParamEffectView*>(view.Get());
            rows.push_back(row->_desc->GetText() + " " + row->_value->GetText());
        }
        return rows;
    }

    OpenLocks locks;
    ui_test_support::UiWorld ui;
};

}  // namespace

TEST_F(AppliedEffectsWindowTests, TheWindowShowsOneRowPerBrokenDownRecordAndReusesItsRows) {
    const auto damage = Record(ParamType::Damage, 0.05f);
    const auto moreDamage = Record(ParamType::Damage, 0.05f);
    const auto speed = Record(ParamType::MoveSpeed, -0.1f, {WeaponType::Minigun, WeaponType::Bat});
    AppliedEffectsWindow& window = ui.Manager().Show<AppliedEffectsWindow>(
        AppliedEffectsWindow::ShowData({&damage, &speed, &moreDamage}), true);
    ui.Frames(1);
    EXPECT_EQ(Rows(window), (std::vector<std::string>{"Move speed to Minigun -10%", "Move speed to Bat -10%",
                                                      "Damage +10%"}));
    // The template itself never shows.
    EXPECT_FALSE(window._template->GetObject().ActiveSelf());

    ui.Manager().Show<AppliedEffectsWindow>(AppliedEffectsWindow::ShowData({&damage}), true);
    EXPECT_EQ(Rows(window), std::vector<std::string>{"Damage +5%"});
    EXPECT_EQ(window.Views().size(), 3u);
}

TEST_F(AppliedEffectsWindowTests, ARowRefusesARecordOfAnotherKind) {
    AppliedEffectsWindow& window =
        ui.Manager().Show<AppliedEffectsWindow>(AppliedEffectsWindow::ShowData({}), true);
    ui.Frames(1);
    EXPECT_TRUE(Rows(window).empty());
    TreeEffectView& view = window.GetObject().AddComponent<TreeEffectView>();
    const auto plain = Record(ParamType::Damage, 0.1f);
    EXPECT_THROW(view.SetUp(plain), InvalidCastException);
}
