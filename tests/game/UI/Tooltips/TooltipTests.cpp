/*
 * Checks tooltips at two levels: the path from a held finger to a visible panel, and the screen
 * arithmetic that places the panel. In the fixture a control carries a data holder and a touch
 * handler; the handler shows the holder's content in a view built from a registered template.
 * Tests either send pointer events or set the press position and call the handler themselves. Time
 * advances in whole frames, so an effect that comes a frame later needs an explicit step before it
 * can be checked.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "game/UI/Tooltips/ITooltipDataHolder.h"
#include "game/UI/Tooltips/TextTooltipTouchHandler.h"
#include "game/UI/Tooltips/TooltipDataList.h"
#include "game/UI/Tooltips/TooltipExtensions.h"
#include "game/UI/Tooltips/TooltipView.h"
#include "tests/game/UI/Framework/Support/UiWorld.h"

using ui_test_support::UiWorld;

namespace tooltip_tests {

// Gives out the address of its own list, so a test can replace the content before the tooltip
// opens without touching the handler.
class TestHolder : public engine::Component, public game::ITooltipDataHolder {
public:
    const game::ITooltipDataList* GetTooltipDataList() const override { return &list; }
    game::TooltipDataList list;
};

engine::SpritePtr Icon(const std::string& name) {
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->name = name;
    sprite->texture = "Sprites/Test.png";
    return sprite;
}

// One placement case: the touch point and scale go in, the side chosen and the panel's final
// position come out. Size, padding and offset are shared by the whole table.
struct Placement {
    engine::Vector2 position;
    float scale;
    game::TooltipExtensions::ShowVariant variant;
    engine::Vector2 expected;
};

}  // namespace tooltip_tests

using namespace tooltip_tests;

class TooltipTests : public ::testing::Test {
protected:
    // Registers a template that builds the view in code, with its references wired by hand, then
    // places a control for the tests to press.
    TooltipTests() {
        ui.AddTemplate("TooltipView", [](engine::SceneObject& root) {
            auto& view = root.AddComponent<game::TooltipView>();
            engine::SceneObject& shutter = UiWorld::Child(root, "Shutter");
            shutter.AddComponent<engine::Image>();
            view.shutter = &shutter.AddComponent<engine::Button>();
            engine::SceneObject& panel = UiWorld::Child(root, "Panel", {400, 200});
            view.rectTransform = panel.GetRectTransform();
            view.padding = {20, 20};
            view.offsetFromTouchPoint = {10, 30};
            engine::SceneObject& text = UiWorld::Child(panel, "Text", {400, 200});
            auto& block = text.AddComponent<game::TooltipTextBlock>();
            view.textBlock = &block;
            // The conditional in the loop yields one of two members as an assignable target, so a
            // single pass fills both the title and the description reference.
            for (const char* part : {"Title", "Description"}) {
                engine::SceneObject& line = UiWorld::Child(text, part, {400, 50});
                line.AddComponent<engine::Image>();
                auto& tooltipBlock = line.AddComponent<game::TooltipBlock>();
                tooltipBlock.tooltipText = &UiWorld::Child(line, "Label").AddComponent<engine::Text>();
                (std::string(part) == "Title" ? block.title : block.description) = &tooltipBlock;
            }
            engine::SceneObject& row = UiWorld::Child(panel, "Row", {400, 60});
            row.AddComponent<engine::Image>();
            auto& image = row.AddComponent<game::TooltipImageBlock>();
            image.textCount = &UiWorld::Child(row, "Count").AddComponent<engine::Text>();
            // This row is the prototype for image rows and is itself kept out of sight; the rows a
            // test counts are those made for its items.
            row.SetActive(false);
            view.prototype = &image;
        });
        engine::SceneObject& control = UiWorld::Child(ui.Manager().GetObject(), "Coins", {200, 100});
        // Measured from the centre of a 1080 by 1920 screen, 400 down is (540, 960 - 400) = (540,
        // 560), the point at which the tests press.
        control.GetRectTransform()->SetAnchoredPosition({0, -400});
        control.AddComponent<engine::Image>();
        holder = &control.AddComponent<TestHolder>();
        handler = &control.AddComponent<game::TextTooltipTouchHandler>();
        handler->Inject(ui.Screen());
        ui.Frames(1);
    }
    engine::EventSystem& Events() { return ui.World().Engine().Ui().Events(); }
    game::TooltipView* View() { return ui.Manager().Get<game::TooltipView>(); }
    // The view can be null while no tooltip has been opened, so that check comes before the one
    // for visibility.
    bool Shown() { return View() && View()->GetObject().ActiveInHierarchy(); }

    UiWorld ui;
    TestHolder* holder = nullptr;
    game::TextTooltipTouchHandler* handler = nullptr;
};

TEST_F(TooltipTests, AFingerHeldForThreeTenthsOfASecondOpensTheTooltipUntilItIsLifted) {
    holder->list = game::TooltipDataList(std::make_shared<game::TooltipTextData>("Coins", "Spend them"));
    const engine::Vector2 point(540, 560);
    Events().PointerDown(0, point);
    // At 60 frames a second 16 frames last 0.27 s, short of the 0.3 s hold, while the 20 frames of
    // the second press last 0.33 s and pass it. The two frames after the lift would reveal a hold
    // timer that kept running, since 16 + 2 frames make 0.3 s.
    ui.Frames(16);
    Events().PointerUp(0, point);
    ui.Frames(2);
    EXPECT_FALSE(Shown()) << "lifted after 0.27 s";

    Events().PointerDown(0, point);
    ui.Frames(20);
    ASSERT_TRUE(Shown());
    EXPECT_TRUE(View()->shutter->GetObject().ActiveSelf());
    EXPECT_EQ(View()->textBlock->title->tooltipText->GetText(), "Coins");
    Events().PointerUp(0, point);
    ui.Frames(1);
    EXPECT_FALSE(Shown());
    EXPECT_FALSE(View()->shutter->GetObject().ActiveSelf()) << "the shutter goes with the panel";
}

TEST_F(TooltipTests, TheContentWalkEndsAtTheFirstTextAndRowsWithoutAnIconStayHidden) {
    holder->list = game::TooltipDataList(
        game::TooltipDataItems{std::make_shared<game::TooltipImageData>(Icon("Coin"), 5),
                               std::make_shared<game::TooltipImageData>(nullptr, 3),
                               std::make_shared<game::TooltipTextData>("Chest", ""),
                               std::make_shared<game::TooltipImageData>(Icon("Gem"), 1)});
    // No pointer event happens in this test, so the press position is set by hand before the view
    // is shown.
    handler->positionDown = {540, 560};
    handler->ShowTooltipView();
    game::TooltipView& view = *View();
    const auto& rows = view.ImageBlocks();
    // The walk makes rows for the coin and for the item without an icon, takes the text and stops,
    // so the gem gets no row. The second row exists but stays inactive because its icon is null.
    ASSERT_EQ(rows.size(), 2u) << "rows are made for the items before the text only";
    EXPECT_TRUE(rows[0]->GetObject().ActiveSelf());
    EXPECT_EQ(rows[0]->textCount->GetText(), "x5");
    EXPECT_EQ(rows[0]->image->GetSprite()->name, "Coin");
    EXPECT_FALSE(rows[1]->GetObject().ActiveSelf());
    EXPECT_TRUE(view.textBlock->GetObject().ActiveSelf());
    EXPECT_TRUE(view.textBlock->title->GetObject().ActiveSelf());
    EXPECT_FALSE(view.textBlock->description->GetObject().ActiveSelf()) << "an empty text hides its block";

    // Until the next frame the panel waits at HiddenY, so code that reads its position has to let
    // a frame pass first.
    EXPECT_FLOAT_EQ(view.rectTransform->Position().y, game::TooltipView::HiddenY) << "placed a frame later";
    ui.Frames(1);
    EXPECT_FLOAT_EQ(view.rectTransform->Position().x, 540);
    EXPECT_GT(view.rectTransform->Position().y, 560);
}

TEST_F(TooltipTests, TheFullScreenShutterClosesTheTooltip) {
    handler->positionDown = {540, 560};
    handler->ShowTooltipView();
    ui.Frames(1);
    View()->shutter->Press();
    EXPECT_FALSE(Shown());
}

TEST(TooltipHandlerTests, AHandlerWithoutADataHolderSwitchesItselfOff) {
    UiWorld ui;
    engine::SceneObject& control = UiWorld::Child(ui.Manager().GetObject(), "Bare");
    auto& handler = control.AddComponent<game::TextTooltipTouchHandler>();
    ui.Frames(1);
    EXPECT_FALSE(handler.Enabled());
}

TEST(TooltipExtensionsTests, ThePanelGoesAboveWhenItFitsElseBelowTowardsTheMiddleAndStaysOnTheScreen) {
    using Variant = game::TooltipExtensions::ShowVariant;
    testing_support::HeadlessWorld world;
    const engine::Screen screen(1080, 1920, 320);
    const engine::Vector2 size(400, 200), padding(20, 20), offset(10, 30);
    // At (540, 900) the panel's centre sits at 900 + 30 offset + 100 half height = 1030. At (300,
    // 1850) it would pass the top edge, so it goes below, 1850 - 30 - 100 = 1720, and right, 300 +
    // 10 + 200 = 510; from 800 it goes left to 590. Near a side edge x is held at padding plus
    // half width, 20 + 200 = 220, or 1080 - 220 = 860. Scale 2 doubles offset and height: 900 + 60
    // + 200 = 1160.
    const std::vector<Placement> cases = {
        {{540, 900}, 1, Variant::Top, {540, 1030}},       {{300, 1850}, 1, Variant::DownRight, {510, 1720}},
        {{800, 1850}, 1, Variant::DownLeft, {590, 1720}}, {{50, 500}, 1, Variant::Top, {220, 630}},
        {{1070, 500}, 1, Variant::Top, {860, 630}},       {{540, 900}, 2, Variant::Top, {540, 1160}},
    };
    for (const Placement& c : cases) {
        // GetShowVariant takes lengths that are already scaled, whereas SetupScreenPositionBySize
        // below takes them unscaled with the scale beside them.
        EXPECT_EQ(game::TooltipExtensions::GetShowVariant(c.position, size * c.scale, padding * c.scale,
                                                          offset.y * c.scale, screen),
                  c.variant);
        engine::SceneObject& panel = engine::SceneObject::Create("Panel");
        engine::RectTransform& rect = panel.AddRectTransform();
        game::TooltipExtensions::SetupScreenPositionBySize(rect, c.position, size, c.scale, padding, offset,
                                                           screen);
        EXPECT_FLOAT_EQ(rect.Position().x, c.expected.x) << c.position.x << "," << c.position.y;
        EXPECT_FLOAT_EQ(rect.Position().y, c.expected.y) << c.position.x << "," << c.position.y;
    }
}

// The axes are clamped separately: x of -5 rises to the margin 10, y of 2000 falls to 1920 - 15 =
// 1905, and x of 1200 falls to 1080 - 10 = 1070. A point already inside the margins comes back
// unchanged.
TEST(TooltipExtensionsTests, APointOffTheScreenIsBroughtToTheMarginFromTheEdgeItPassed) {
    const engine::Screen screen(1080, 1920, 320);
    EXPECT_EQ(game::TooltipExtensions::GetClampedScreenPosition({-5, 2000}, {10, 15}, screen),
              engine::Vector2(10, 1905));
    EXPECT_EQ(game::TooltipExtensions::GetClampedScreenPosition({1200, 500}, {10, 15}, screen),
              engine::Vector2(1070, 500));
    EXPECT_EQ(game::TooltipExtensions::GetClampedScreenPosition({300, 400}, {10, 15}, screen),
              engine::Vector2(300, 400));
}
