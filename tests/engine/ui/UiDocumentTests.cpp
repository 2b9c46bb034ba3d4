/*
 * Builds windows, a scene and sprite sheets from the documents in the test content folder and
 * checks the widgets, layout and taps that come out. The fixture starts the engine on that folder,
 * and opening the window also runs a frame, so that tests can read positions straight away.
 * Objects are then found by path and tapped at the centre that inspection reports. The last tests
 * cover sprite lookup and the reading of a sheet from its text alone.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Exceptions.h"
#include "engine/scene/AssetRegistry.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiQuery.h"
#include "tests/engine/ui/UiTestSupport.h"

using namespace engine;

namespace ui_document_tests {

inline EngineOptions WithUiTestContent() {
    EngineOptions options;
    options.contentFolder = testing_support::SourceRoot() / "tests" / "data" / "ui";
    return options;
}

}  // namespace ui_document_tests

// Windows authored as template documents of the test content (tests/data/ui).
class UiDocumentTests : public ui_tests::UiFixture {
protected:
    // The options go to the base constructor because the content folder has to be known when the
    // engine is created.
    UiDocumentTests() : UiFixture(ui_document_tests::WithUiTestContent()) {}

    // Puts the window under a new canvas, which it needs in order to be laid out and found, and
    // runs one frame before handing it over. The object returned is the copy, not the template.
    SceneObject& OpenWindow() {
        SceneObject& canvas = MakeCanvas();
        SceneObject& window =
            Instantiate(world.Engine().Assets().LoadTemplate("ConfirmWindow"), &canvas.GetTransform());
        world.Frames(1);
        return window;
    }
};

TEST_F(UiDocumentTests, WindowTemplateBuildsEveryWidgetWithItsFieldsAndStableNames) {
    SceneObject& window = OpenWindow();
    // The streamed message is evaluated only when the check fails, so front() is never called on
    // an empty list.
    EXPECT_TRUE(errors.empty()) << errors.front();
    EXPECT_EQ(window.Name(), "ConfirmWindow(Clone)");
    SceneObject* ok = UiQuery::Find("ConfirmWindow(Clone)/Panel/Buttons/Ok");
    ASSERT_NE(ok, nullptr);
    // The end of a path is enough to find an object, as long as it leads to the same one as the
    // full path.
    EXPECT_EQ(UiQuery::Find("Buttons/Ok"), ok);

    auto* title = UiQuery::Find("Title")->GetComponent<Text>();
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->FontSize(), 48);
    EXPECT_EQ(title->Document().text, U"Sell the item?");
    EXPECT_EQ(title->Document().runs[0].color, Color::FromBytes(0xFF, 0xD8, 0x00));  // the sheet's Accent

    auto* frame = ok->GetComponent<Image>();
    EXPECT_EQ(frame->GetImageType(), ImageType::Sliced);
    ASSERT_NE(frame->GetSprite(), nullptr);
    EXPECT_EQ(frame->GetSprite()->name, "Frame");
    EXPECT_EQ(frame->GetSprite()->border, Vector4(24));
    EXPECT_EQ(ok->GetComponent<Button>()->TargetGraphic(), frame);

    auto* toggle = UiQuery::Find("Remember")->GetComponent<Toggle>();
    EXPECT_TRUE(toggle->IsOn());
    EXPECT_EQ(toggle->GetGraphic(), UiQuery::Find("Remember/Check")->GetComponent<Image>());
    auto* slider = UiQuery::Find("Amount")->GetComponent<Slider>();
    EXPECT_EQ(slider->Value(), 3);
    // The fill's right anchor is the value's share of the range: 2/9 fits a value of 3 between 1
    // and 10, as (3 - 1) / (10 - 1).
    EXPECT_NEAR(RectOf(*UiQuery::Find("Amount/Fill")).AnchorMax().x, 2.0f / 9, 1e-5f);
}

TEST_F(UiDocumentTests, WindowIsLaidOutByItsGroupsAndFitter) {
    OpenWindow();
    // Panel: 800 wide with 40 of padding; rows of the vertical group from the top.
    SceneObject& title = *UiQuery::Find("Title");
    // The panel's 800 less 40 of padding on both sides.
    EXPECT_FLOAT_EQ(RectOf(title).GetRect().width, 720);
    EXPECT_FLOAT_EQ(RectOf(title).GetRect().height, 60);
    const Rect panel = *UiQuery::ScreenRect(*UiQuery::Find("Panel"));
    EXPECT_NEAR(UiQuery::ScreenRect(title)->YMax(), panel.YMax() - 40, 1e-3f);
    // The list's content holds four rows of 100 and three gaps of 10.
    EXPECT_FLOAT_EQ(RectOf(*UiQuery::Find("List/Viewport/Content")).GetRect().height, 430);
    // The two buttons share the row, 40 apart.
    EXPECT_FLOAT_EQ(RectOf(*UiQuery::Find("Buttons/Ok")).GetRect().width, 340);
    auto* scroll = UiQuery::Find("List")->GetComponent<ScrollRect>();
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1);
}

TEST_F(UiDocumentTests, TappingTheButtonFoundByItsPathRunsItsClickHandler) {
    OpenWindow();
    SceneObject& ok = *UiQuery::Find("Buttons/Ok");
    // Declared before the subscription, whose handler refers to it, so it is destroyed after it.
    int clicks = 0;
    const ListenerSubscription clicked = ok.GetComponent<Button>()->OnClick().AddListener([&] { ++clicks; });
    const UiTargetInfo info = UiQuery::Inspect(ok);
    // Asserted before the tap: a covered or disabled button would otherwise show up only as a
    // missing click.
    ASSERT_EQ(info.state, UiTargetInfo::State::Tappable);
    Events().Tap(info.center);
    world.Frames(1);
    EXPECT_EQ(clicks, 1);

    // Switched off on the window's root, not on the button: the state has to reach the widgets
    // below it.
    UiQuery::Find("ConfirmWindow(Clone)")->GetComponent<CanvasGroup>()->SetInteractable(false);
    EXPECT_EQ(UiQuery::Inspect(ok).state, UiTargetInfo::State::NotInteractable);
}

TEST_F(UiDocumentTests, SceneDocumentLoadsAMenuWhoseButtonsCanBeTapped) {
    world.Engine().Scenes().LoadScene("UiTestScene");
    world.Frames(2);
    SceneObject* play = UiQuery::Find("Menu/Play");
    ASSERT_NE(play, nullptr);
    EXPECT_TRUE(UiQuery::IsShown(*play));
    // A 1000-wide screen scales the 1080 reference down.
    EXPECT_NEAR(play->GetComponentInParent<Canvas>()->ScaleFactor(), 1000.0f / 1080, 1e-5f);
    EXPECT_NEAR(UiQuery::ScreenRect(*play)->width, 500 * 1000.0f / 1080, 1e-2f);
    int clicks = 0;
    const ListenerSubscription clicked =
        play->GetComponent<Button>()->OnClick().AddListener([&] { ++clicks; });
    Events().Tap(UiQuery::Inspect(*play).center);
    world.Frames(1);
    EXPECT_EQ(clicks, 1);
    // The document itself can leave a button disabled; it is still found, but not offered as
    // tappable.
    EXPECT_EQ(UiQuery::Inspect(*UiQuery::Find("Settings")).state, UiTargetInfo::State::NotInteractable);
}

TEST_F(UiDocumentTests, SpritesComeFromTheContentsSheetsAndMissingOnesAreReportedOnce) {
    SpriteLibrary& sprites = Ui().Sprites();
    const SpritePtr badge = sprites.Find("Badge");
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(badge->texture, "Sprites/Icons.png");
    EXPECT_EQ(badge->pixelsPerUnit, 200);
    // The rectangle is given as shares of the texture: 96 of 256 pixels is 0.375 of its width, 48
    // of 256 is 0.1875 of its height.
    EXPECT_EQ(badge->UvRect(), Rect(0.5f, 0, 96.0f / 256, 48.0f / 256));
    ASSERT_NE(sprites.FindSheet("Icons"), nullptr);
    EXPECT_EQ(sprites.FindSheet("Icons")->sprites[1]->name, "Gem");

    SceneObject& canvas = MakeCanvas();
    auto& image = Child(canvas, "Icon").AddComponent<Image>();
    image.SetSprite("Badge");
    image.SetNativeSize();
    // Twice the usual density halves the size: 96 by 48 pixels at 200 per unit become 48 by 24,
    // against a canvas reference of 100.
    EXPECT_EQ(RectOf(image.GetObject()).SizeDelta(), Vector2(48, 24));  // 200 pixels per unit
    image.SetSprite("NoSuchSprite");
    Child(canvas, "Other").AddComponent<Image>().SetSprite("NoSuchSprite");
    // Two images asked for the same absent sprite, yet only one error is kept.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("\"NoSuchSprite\""), std::string::npos);
    EXPECT_TRUE(image.GetSprite()->IsMissing());
    EXPECT_EQ(image.GetMesh(1).Segments()[0].texture, kWhiteTexture);
}

// A sheet read from its text alone (as a downloaded bundle hands it over) names its document in every
// error, the text of the name given and not a copy that is gone by then.
TEST(SpriteSheetDocumentTests, ABrokenSheetNamesItsDocument) {
    // No engine is needed here, as sheets are read by a static function. The first text is empty,
    // the second is valid JSON whose sprite name has the wrong type, so both kinds of failure must
    // carry the document's name.
    const struct {
        const char* text;
        const char* problem;
    } cases[] = {
        {"", "Sprites/Broken.json"},
        {R"({"texture": "Sprites/Broken.png", "sprites": [{"name": 7}]})", "Sprites/Broken.json"},
    };
    for (const auto& c : cases) {
        try {
            (void)SpriteLibrary::SheetFromDocument("Broken", c.text, std::string("Sprites/") + "Broken.json");
            // Reached only if the broken text was accepted. An exception of another type is not
            // caught here and fails the test as well.
            ADD_FAILURE() << "read: " << c.text;
        } catch (const FormatException& e) {
            EXPECT_NE(std::string(e.what()).find(c.problem), std::string::npos) << e.what();
        }
    }
    const SpriteSheet sheet = SpriteLibrary::SheetFromDocument(
        "Pair", R"({"texture": "Sprites/Pair.png", "width": 64, "height": 32, "sprites": [{"name": "Left",
        "x": 0, "y": 0, "width": 32, "height": 32}, {"name": "Right", "x": 32, "y": 0, "width": 32, "height": 32}]})",
        "Sprites/Pair.json");
    EXPECT_EQ(sheet.name, "Pair");
    ASSERT_EQ(sheet.sprites.size(), 2u);
    EXPECT_EQ(sheet.sprites[1]->name, "Right");
    EXPECT_EQ(sheet.sprites[1]->texture, "Sprites/Pair.png");
    // Texture and size are given once for the sheet, and each sprite carries them, so that it can
    // work out its uvs alone.
    EXPECT_EQ(sheet.sprites[1]->textureSize, Vector2(64, 32));
}
