/*
 * Checks the search for labels that collide with other labels, icons or panels, and for images
 * that look like placeholder boxes. A test builds a hierarchy under one canvas and calls Found(),
 * which lays it out, runs the finder over the canvases and returns the overlaps as text. The
 * finder keeps the results of its latest run, so LabelCount(), ShownLabels() and
 * PlaceholderBoxes() are read after Found(). Sibling order matters throughout, because it decides
 * what is drawn over what.
 */
#include "engine/ui/UiOverlapFinder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiTestSupport.h"

// A canvas of labels and icons at scale 1 on a 1000 x 2000 screen; positions are from its centre.
class UiOverlapFinderTests : public ui_tests::UiFixture {
protected:
    UiOverlapFinderTests() : canvas(MakeCanvas()) {}

    // The box is often larger than the text in it. The text is centred unless a test sets another
    // alignment on the returned label.
    engine::Text& Label(engine::SceneObject& parent, const std::string& name, const std::string& text,
                        engine::Vector2 position, engine::Vector2 size = {300, 60}) {
        engine::Text& label = Child(parent, name, size, position).AddComponent<engine::Text>();
        label.SetText(text);
        label.SetFontSize(40);
        label.SetAlignment(engine::TextAnchor::MiddleCenter);
        return label;
    }
    // With a sprite the finder describes the image as an icon; without one it is a plain
    // rectangle, described as a panel. Both kinds are needed, because different rules apply to
    // them.
    engine::Image& Picture(engine::SceneObject& parent, const std::string& name, engine::Vector2 position,
                           engine::Vector2 size = {80, 80}, bool withSprite = true) {
        engine::Image& image = Child(parent, name, size, position).AddComponent<engine::Image>();
        if (withSprite) image.SetSprite(sprite);
        return image;
    }
    // Layout has to come first so that the finder sees the current rectangles. Calling this again
    // after a change gives the overlaps of the new state, not a sum of both runs.
    std::vector<std::string> Found() {
        Layout();
        finder.Collect(Ui().Canvases(), {1000, 2000});
        std::vector<std::string> found;
        for (const engine::UiOverlap& overlap : finder.Overlaps()) found.push_back(overlap.Describe());
        return found;
    }
    // Name, texture and size are all filled in, so an image with this sprite does not count as a
    // placeholder.
    static std::shared_ptr<engine::Sprite> MakeSprite() {
        auto made = std::make_shared<engine::Sprite>();
        made->name = "Coin";
        made->texture = "Sprites/Test.png";
        made->rect = {0, 0, 64, 64};
        made->textureSize = {64, 64};
        return made;
    }

    engine::SceneObject& canvas;
    engine::SpritePtr sprite = MakeSprite();
    engine::UiOverlapFinder finder;
};

TEST_F(UiOverlapFinderTests, LabelsOnEachOtherAreNamedWithTheirTextsAndApartOnesAreNot) {
    Label(canvas, "Level", "1", {0, 0});
    Label(canvas, "Lock", "Unlocks after wave 2", {20, 10}, {500, 60});
    Label(canvas, "Far", "Far away", {0, 400});
    const auto found = Found();
    // The pair is reported once, with the label that comes first in the hierarchy named first, and
    // not a second time the other way round.
    ASSERT_EQ(found.size(), 1u);
    EXPECT_NE(found[0].find("\"Canvas/Level\" (\"1\") overlaps \"Canvas/Lock\" (\"Unlocks after wave 2\")"),
              std::string::npos)
        << found[0];
    EXPECT_EQ(finder.LabelCount(), 3u);
}

TEST_F(UiOverlapFinderTests, ALabelsRectangleIsItsLinesNotItsBox) {
    // Two labels in one box, one at the top and one at the bottom: the lines are apart.
    Label(canvas, "Name", "Max health", {0, 0}, {600, 200}).SetAlignment(engine::TextAnchor::UpperLeft);
    Label(canvas, "Value", "120", {0, 0}, {600, 200}).SetAlignment(engine::TextAnchor::LowerRight);
    EXPECT_TRUE(Found().empty());
    // Each line of a label is its own: a short last line leaves room beside it.
    engine::Text& lines = Label(canvas, "Lines", "A long first line\nx", {0, 400}, {600, 120});
    lines.SetAlignment(engine::TextAnchor::UpperLeft);
    engine::Text& beside = Label(canvas, "Beside", "7", {0, 370}, {60, 60});
    // The message is evaluated only when the check fails, and then the list has an entry, so
    // front() is not called on an empty list.
    EXPECT_TRUE(Found().empty()) << Found().front();
    // The box of Lines spans y 340..460 with its text at the top. At y 370 the 7 stood level with
    // the short "x" at the far left; at 420 it is level with the long first line, which reaches
    // past the middle.
    beside.GetRectTransform().SetAnchoredPosition({0, 420});
    EXPECT_EQ(Found().size(), 1u) << "beside the long first line";
}

TEST_F(UiOverlapFinderTests, AnIconCoveringPartOfALabelOverlapsAndALabelOnItsIconDoesNot) {
    struct Case {
        const char* what;
        engine::Vector2 icon;
        engine::Vector2 iconSize;
        // Created first means drawn first, so the icon lies under the label; otherwise it lies
        // over it.
        bool iconFirst;
        bool overlaps;
    };
    // Two things excuse an icon that touches a label: it is drawn first, and it holds the label's
    // whole 400 × 60 box. The 500 × 120 icon does so, while the 200 × 70 one spans only x
    // -100..100 and counts as an overlap even though the glyphs fit in it.
    const Case cases[] = {
        {"an icon over the label's end", {90, 0}, {80, 80}, false, true},
        {"an icon under the label's start", {-90, 0}, {80, 80}, true, true},
        {"an icon beside the label", {400, 0}, {80, 80}, false, false},
        {"a large icon holding its caption", {0, 0}, {500, 120}, true, false},
        {"a small icon holding the glyphs of a wider label", {0, 0}, {200, 70}, true, true},
        {"a large icon drawn over the label it holds", {0, 0}, {500, 120}, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::SceneObject& group = Child(canvas, "Group", {1000, 2000});
        if (c.iconFirst) Picture(group, "Coin", c.icon, c.iconSize);
        Label(group, "Rewards", "Rewards", {0, 0}, {400, 60});
        if (!c.iconFirst) Picture(group, "Coin", c.icon, c.iconSize);
        const auto found = Found();
        EXPECT_EQ(found.size(), c.overlaps ? 1u : 0u) << (found.empty() ? "" : found[0]);
        if (!found.empty()) {
            EXPECT_NE(found[0].find("(icon)"), std::string::npos) << found[0];
        }
        // Removed at once, so that the next case does not collide with the label and icon of this
        // one.
        engine::DestroyImmediate(group);
    }
}

TEST_F(UiOverlapFinderTests, APanelOfTheLabelsWindowDrawnOverPartOfItCutsIt) {
    struct Case {
        const char* what;
        // Whether the panel and the label share a parent directly under the canvas. A panel under
        // another parent is taken for a window on top and is not reported.
        bool sameWindow;
        bool panelFirst;
        engine::Vector2 panel;
        engine::Vector2 panelSize;
        float alpha;
        bool cut;
    };
    // The panel at x 150 spans 50..250 and so covers the right end of the centred text. Between
    // alpha 0.3 and 0.6 it goes from a shade that leaves the text readable to something that cuts
    // it. A panel of 600 × 200 hides the label whole, and that is not a cut either.
    const Case cases[] = {
        {"a button drawn over the label's end", true, false, {150, 0}, {200, 80}, 1.0f, true},
        {"a half see-through panel over the label's end", true, false, {150, 0}, {200, 80}, 0.6f, true},
        {"a faint shade over the label's end", true, false, {150, 0}, {200, 80}, 0.3f, false},
        {"the label's background, drawn first", true, true, {0, 0}, {200, 80}, 1.0f, false},
        {"a panel beside the label", true, false, {400, 0}, {200, 80}, 1.0f, false},
        {"a panel that covers the label whole", true, false, {0, 0}, {600, 200}, 1.0f, false},
        {"another window's panel over the label's end", false, false, {150, 0}, {200, 80}, 1.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::SceneObject& hud = Child(canvas, "Hud", {1000, 2000});
        // For a case in one window this is a second name for hud, and no other object is made.
        engine::SceneObject& window = c.sameWindow ? hud : Child(canvas, "Window", {1000, 2000});
        auto panel = [&] {
            Picture(window, "Price", c.panel, c.panelSize, false).SetColor({0.9f, 0.7f, 0.1f, c.alpha});
        };
        if (c.panelFirst) panel();
        Label(hud, "Lock", "Unlocks after wave 2", {0, 0}, {400, 60});
        if (!c.panelFirst) panel();
        const auto found = Found();
        EXPECT_EQ(found.size(), c.cut ? 1u : 0u) << (found.empty() ? "" : found[0]);
        if (!found.empty()) {
            EXPECT_NE(
                found[0].find(
                    "\"Canvas/Hud/Lock\" (\"Unlocks after wave 2\") overlaps \"Canvas/Hud/Price\" (panel)"),
                std::string::npos)
                << found[0];
        }
        // When both names mean the same object, destroying it here as well would destroy it twice.
        if (&window != &hud) engine::DestroyImmediate(window);
        engine::DestroyImmediate(hud);
    }
}

// The labels in each hidden group would overlap one another or the title if they were seen, so an
// empty result proves that they were dropped before the comparison.
TEST_F(UiOverlapFinderTests, WhatIsNotSeenOverlapsNothing) {
    // Under an opaque window drawn later.
    Label(canvas, "Hud", "Score 100", {0, 0});
    engine::SceneObject& window = Child(canvas, "Window", {800, 800});
    Picture(window, "Panel", {0, 0}, {800, 800}, false).SetColor({0.1f, 0.1f, 0.2f, 1});
    Label(window, "Title", "Paused", {0, 0});
    // Faded out by a canvas group.
    engine::SceneObject& faded = Child(canvas, "Faded", {1000, 200}, {0, 600});
    faded.AddComponent<engine::CanvasGroup>().SetAlpha(0);
    Label(faded, "A", "Hidden one", {0, 0});
    Label(faded, "B", "Hidden two", {10, 0});
    // Scrolled out of its mask.
    engine::SceneObject& viewport = Child(canvas, "Viewport", {300, 100}, {0, -600});
    viewport.AddComponent<engine::Mask>();
    Label(viewport, "Out1", "Below", {0, -300});
    Label(viewport, "Out2", "Below too", {10, -300});
    // Off the screen.
    Label(canvas, "Off1", "Off", {2000, 0});
    Label(canvas, "Off2", "Off too", {2010, 0});
    EXPECT_TRUE(Found().empty()) << Found().front();
    // Read from the run just above. Title is drawn after the opaque panel, so it is the one label
    // still seen.
    const std::vector<engine::UiOverlap::Item> shown = finder.ShownLabels();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].path, "Canvas/Window/Title");
    EXPECT_EQ(shown[0].text, "Paused");

    // A see-through window shows what is under it.
    window.GetComponentInChildren<engine::Image>()->SetColor({0.1f, 0.1f, 0.2f, 0.5f});
    // Score 100 now shows through the panel and collides with Paused.
    EXPECT_EQ(Found().size(), 1u);
}

TEST_F(UiOverlapFinderTests, PlainWhiteImagesOfIconSizeArePlaceholderBoxes) {
    Picture(canvas, "NoSprite", {0, 0}, {80, 80}, false);
    Picture(canvas, "Tinted", {200, 0}, {80, 80}, false).SetColor({0.2f, 0.6f, 0.3f, 1});
    Picture(canvas, "WithSprite", {400, 0});
    // Plain like NoSprite, but 2 high: a divider and not a box.
    Picture(canvas, "Hairline", {0, 300}, {400, 2}, false);
    engine::Image& missing = Picture(canvas, "Missing", {0, -300}, {80, 80}, false);
    // This sprite has a name but no texture, so the image counts as a box just as if it had no
    // sprite.
    auto stand = std::make_shared<engine::Sprite>();
    stand->name = "Nowhere";
    missing.SetSprite(engine::SpritePtr(stand));
    // Called for the run of the finder; the overlaps themselves are not needed here.
    Found();
    EXPECT_EQ(finder.PlaceholderBoxes(), (std::vector<std::string>{"Canvas/NoSprite", "Canvas/Missing"}));
}
