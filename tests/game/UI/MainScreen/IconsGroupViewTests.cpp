/*
 * Builds an icon column by hand, with its scroll view, its indicators and a chosen number of
 * icons, and checks the column's height and which indicator objects are active. The fixture's
 * pointers are null until Make has run, so a test calls it before anything else. Make wires the
 * column while its object is inactive, activates it last and runs one frame. The tests then
 * disable icons, switch badges or report a scroll position, and read the outcome straight after
 * the call without running another frame.
 */
#include "game/UI/MainScreen/IconsGroupView.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "tests/support/HeadlessWorld.h"

namespace {

// A side icon whose badge the test switches.
class BadgeIcon : public game::MainScreenIconView {
public:
    // The inherited SetPoiEnabled does the work, and no test tells the column about it, so the
    // column has to learn of the change from the icon itself.
    void SetBadge(bool value) { SetPoiEnabled(value); }
};

// Both anchors sit on the parent's top centre, so the size delta is the full size, and with the
// pivot on the top edge a change of height moves only the bottom edge.
engine::RectTransform& Rect(engine::SceneObject& object, engine::Vector2 size) {
    engine::RectTransform& rect = object.AddRectTransform();
    rect.SetAnchorMin({0.5f, 1});
    rect.SetAnchorMax({0.5f, 1});
    rect.SetPivot({0.5f, 1});
    rect.SetSizeDelta(size);
    return rect;
}

// A column 600 high over a background sprite 200 high; its container stacks icons 150 high.
struct IconsGroupViewTests : ::testing::Test {
    testing_support::HeadlessWorld world;
    engine::SceneObject* canvas = nullptr;
    game::IconsGroupView* column = nullptr;
    // In creation order, which is top to bottom in the column: icons[0] is the topmost. The scene
    // objects own the components.
    std::vector<BadgeIcon*> icons;

    void Make(int count) {
        canvas = &engine::SceneObject::Create("Canvas");
        canvas->AddRectTransform().SetSizeDelta({1080, 1920});
        canvas->AddComponent<engine::Canvas>();
        engine::SceneObject& object = engine::SceneObject::Create("Icons", &canvas->GetTransform());
        // Kept inactive while the references below are filled in, so that the view does not start
        // with empty ones.
        object.SetActive(false);
        engine::RectTransform& rect = Rect(object, {160, 600});
        column = &object.AddComponent<game::IconsGroupView>();
        column->_rectTransform = rect;
        auto sprite = std::make_shared<engine::Sprite>();
        sprite->texture = "test";
        // The height of 200 is more than one icon's 150, which lets a test tell the background's
        // lower limit from the icons' own height.
        sprite->rect = {0, 0, 160, 200};
        engine::Image& background = object.AddComponent<engine::Image>();
        background.SetSprite(sprite);
        column->_background = background;
        engine::SceneObject& viewport = engine::SceneObject::Create("Viewport", &object.GetTransform());
        engine::RectTransform& viewportRect = viewport.AddRectTransform();
        // Stretched anchors with a zero size delta keep the viewport exactly as large as the
        // column, whatever height the column takes.
        viewportRect.SetAnchorMin({0, 0});
        viewportRect.SetAnchorMax({1, 1});
        viewportRect.SetSizeDelta({0, 0});
        auto& scroller = object.AddComponent<engine::ScrollRect>();
        scroller.SetViewport(&viewportRect);
        engine::SceneObject& container = engine::SceneObject::Create("Container", &viewport.GetTransform());
        engine::RectTransform& containerRect = Rect(container, {160, 0});
        auto& layout = container.AddComponent<engine::VerticalLayoutGroup>();
        // The layout sets the icons' heights from their preferred height. Without forced expansion
        // they do not stretch to fill spare room.
        layout.SetChildControlHeight(true);
        layout.SetChildForceExpandHeight(false);
        // The container starts with height 0 and grows to the sum of its icons: five of them make
        // 5 * 150 = 750.
        container.AddComponent<engine::ContentSizeFitter>().SetVerticalFit(
            engine::ContentSizeFitter::FitMode::PreferredSize);
        scroller.SetContent(&containerRect);
        column->_scroller = scroller;
        column->_iconsContainer = containerRect;
        // These names are looked up again just below, so both places must match.
        for (const char* name : {"ScrollIndicators", "TopNotch", "TopArrow", "BottomNotch", "BottomArrow",
                                 "TopPoi", "BottomPoi"})
            engine::SceneObject::Create(name, &object.GetTransform());
        column->_scrollIndicators = object.GetTransform().Find("ScrollIndicators")->GetObject();
        column->_topNotch = object.GetTransform().Find("TopNotch")->GetObject();
        column->_topArrow = object.GetTransform().Find("TopArrow")->GetObject();
        column->_bottomNotch = object.GetTransform().Find("BottomNotch")->GetObject();
        column->_bottomArrow = object.GetTransform().Find("BottomArrow")->GetObject();
        column->_topPoi = object.GetTransform().Find("TopPoi")->GetObject();
        column->_bottomPoi = object.GetTransform().Find("BottomPoi")->GetObject();
        for (int i = 0; i < count; ++i) {
            engine::SceneObject& icon = engine::SceneObject::Create("Icon", &container.GetTransform());
            Rect(icon, {150, 150});
            // Since the layout controls child heights, this preferred height is what counts, not
            // the size given to Rect.
            icon.AddComponent<engine::LayoutElement>().SetPreferredHeight(150);
            icons.push_back(&icon.AddComponent<BadgeIcon>());
        }
        object.SetActive(true);
        world.Frames(1);
    }
    float Height() const { return column->_rectTransform->GetRect().height; }
    // Reads the object's own flag and ignores its parents, so an indicator is still judged
    // correctly while the column itself is inactive.
    bool Shown(const engine::Ref<engine::SceneObject>& object) const { return object->ActiveSelf(); }
};

TEST_F(IconsGroupViewTests, IconsThatFitSizeTheColumnWithoutIndicators) {
    Make(3);
    EXPECT_TRUE(column->GetObject().ActiveSelf());
    EXPECT_FALSE(column->IndicatorsOn());
    EXPECT_FALSE(Shown(column->_scrollIndicators));
    // 3 * 150 = 450 is less than the authored 600, so the column shrinks to its icons.
    EXPECT_FLOAT_EQ(Height(), 450);
    // One icon left: never below the background's height.
    icons[0]->Disable();
    icons[1]->Disable();
    EXPECT_FLOAT_EQ(Height(), 200);
}

TEST_F(IconsGroupViewTests, NoIconEnabledHidesTheColumnAndItsIndicators) {
    Make(5);
    // Checked first, so that the later false proves the indicators were switched off and not
    // simply never on.
    EXPECT_TRUE(column->IndicatorsOn());
    for (BadgeIcon* icon : icons) icon->Disable();
    EXPECT_FALSE(column->GetObject().ActiveSelf());
    EXPECT_FALSE(column->IndicatorsOn());
    EXPECT_FALSE(Shown(column->_scrollIndicators));
}

TEST_F(IconsGroupViewTests, IconsThatDoNotFitKeepTheAuthoredHeightAndStartAtTheTop) {
    Make(5);
    EXPECT_FLOAT_EQ(Height(), 600);
    EXPECT_TRUE(Shown(column->_scrollIndicators));
    // At the top there is nothing to scroll up to, so the notch takes the arrow's place there,
    // while the bottom end shows its arrow.
    EXPECT_TRUE(Shown(column->_topNotch));
    EXPECT_FALSE(Shown(column->_topArrow));
    EXPECT_TRUE(Shown(column->_bottomArrow));
    EXPECT_FALSE(Shown(column->_bottomNotch));
    // A vertical position of 0 is the bottom end of the scroll range and 1 the top, so the arrow
    // and the notch change places.
    column->OnScroll({0, 0});
    EXPECT_TRUE(Shown(column->_topArrow));
    EXPECT_TRUE(Shown(column->_bottomNotch));
}

// With icons 150 high, the fifth spans 600 to 750 from the top and so begins just where the
// viewport ends.
TEST_F(IconsGroupViewTests, ABadgeBelowTheViewportLightsTheBottomArrowsBadge) {
    Make(5);
    EXPECT_FALSE(Shown(column->_bottomPoi));
    // The last icon sits below the 600 high viewport.
    icons[4]->SetBadge(true);
    EXPECT_TRUE(Shown(column->_bottomPoi));
    EXPECT_FALSE(Shown(column->_topPoi));
    icons[4]->SetBadge(false);
    EXPECT_FALSE(Shown(column->_bottomPoi));
    // The first one is in view.
    icons[0]->SetBadge(true);
    EXPECT_FALSE(Shown(column->_bottomPoi));
    EXPECT_FALSE(Shown(column->_topPoi));
}

}  // namespace
