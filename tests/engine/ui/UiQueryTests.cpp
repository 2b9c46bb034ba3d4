/*
 * Checks the lookups that let a caller name a UI object by text and ask whether a tap would reach
 * it. Find() resolves a path or name, IsShown() tells whether the object can be seen, and
 * Inspect() adds what lies on top at its centre. The tests change one condition at a time and
 * mostly undo it before the next, so that an answer has a single cause.
 */
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiQuery.h"
#include "tests/engine/ui/UiTestSupport.h"

using namespace engine;
using ui_tests::UiFixture;

class UiQueryTests : public UiFixture {};

TEST_F(UiQueryTests, FindsByRootPathTrailingPathOrNamePreferringActiveObjects) {
    SceneObject& canvas = MakeCanvas();
    SceneObject& shop = Child(canvas, "Shop");
    SceneObject& hiddenOk = Child(Child(shop, "Old"), "Ok");
    SceneObject& inventory = Child(canvas, "Inventory");
    SceneObject& ok = Child(inventory, "Ok");
    // Switches off Old, and with it the Ok that comes first in the hierarchy.
    shop.GetChild(0).SetActive(false);
    EXPECT_EQ(UiQuery::Find("Canvas/Inventory/Ok"), &ok);
    EXPECT_EQ(UiQuery::Find("Inventory/Ok"), &ok);
    EXPECT_EQ(UiQuery::Find("Ok"), &ok);  // the active one, though the inactive one comes first
    // Being inactive ranks a match lower but does not rule it out: this path fits no active
    // object.
    EXPECT_EQ(UiQuery::Find("Old/Ok"), &hiddenOk);
    EXPECT_EQ(UiQuery::Find("Shop/Ok"), nullptr);  // Ok is not a direct child of Shop
    EXPECT_EQ(UiQuery::Find("Nothing"), nullptr);
    EXPECT_EQ(UiQuery::Find(""), nullptr);
}

TEST_F(UiQueryTests, ShownMeansActiveUnderACanvasWithAreaAndNotFadedOut) {
    SceneObject& canvas = MakeCanvas();
    SceneObject& panel = Child(canvas, "Panel");
    SceneObject& icon = Child(panel, "Icon");
    Layout();
    EXPECT_TRUE(UiQuery::IsShown(icon));
    auto& group = panel.AddComponent<CanvasGroup>();
    group.SetAlpha(0);
    EXPECT_FALSE(UiQuery::IsShown(icon));
    // Restored so that the next false comes from the empty area and not from the fade.
    group.SetAlpha(1);
    // A width of 0 is enough to leave no area, whatever the height.
    RectOf(icon).SetSizeDelta({0, 100});
    EXPECT_FALSE(UiQuery::IsShown(icon));
    RectOf(icon).SetSizeDelta({10, 10});
    panel.SetActive(false);
    EXPECT_FALSE(UiQuery::IsShown(icon));
    // It has a rect transform but no canvas above it, so nothing would draw it.
    SceneObject& loose = SceneObject::Create("Loose");
    loose.AddRectTransform();
    EXPECT_FALSE(UiQuery::IsShown(loose));
}

TEST_F(UiQueryTests, InspectTellsWhetherATapWouldReachTheObject) {
    SceneObject& canvas = MakeCanvas();
    SceneObject& buy = Child(canvas, "Buy");
    buy.AddComponent<Image>();
    auto& button = buy.AddComponent<Button>();
    Child(buy, "Label").AddComponent<Image>();  // a child on top still counts as the button
    Layout();
    UiTargetInfo info = UiQuery::Inspect(buy);
    EXPECT_EQ(info.state, UiTargetInfo::State::Tappable);
    EXPECT_EQ(info.center, Vector2(500, 1000));
    // The hit is the label, yet the state is Tappable because the label is a child of the
    // inspected button.
    EXPECT_EQ(info.topObject.Get(), &buy.GetChild(0));

    button.SetInteractable(false);
    EXPECT_EQ(UiQuery::Inspect(buy).state, UiTargetInfo::State::NotInteractable);
    button.SetInteractable(true);

    // A later sibling as large as the screen, so it is on top at the button's centre.
    SceneObject& blocker = Child(canvas, "Blocker", {1000, 2000});
    blocker.AddComponent<Image>();
    info = UiQuery::Inspect(buy);
    EXPECT_EQ(info.state, UiTargetInfo::State::Covered);
    EXPECT_EQ(info.topObject.Get(), &blocker);

    // The blocker is still there, but not being shown is reported ahead of being covered.
    buy.SetActive(false);
    EXPECT_EQ(UiQuery::Inspect(buy).state, UiTargetInfo::State::NotShown);
}
