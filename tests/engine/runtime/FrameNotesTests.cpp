/*
 * Checks that the notes taken from an engine give the screen size, the clear colours and the
 * rectangles the UI covers, and that they survive being written to JSON and parsed again. The
 * first test builds a camera and a canvas, lays the UI out, takes the notes and compares them with
 * their parsed copy. The second feeds malformed texts to the parser and expects a format error
 * that names the file.
 */
#include "engine/runtime/FrameNotes.h"

#include <gtest/gtest.h>

#include "engine/core/Exceptions.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiTestSupport.h"

// A 1000 x 2000 screen with a canvas at scale 1.
class FrameNotesTests : public ui_tests::UiFixture {};

TEST_F(FrameNotesTests, TheNotesHoldTheScreensSizeTheMainCamerasClearColourAndWhereTheUiLies) {
    EXPECT_EQ(engine::FrameNotes::Of(world.Engine()).clears,
              std::vector<engine::Color>{engine::Color(0, 0, 0, 1)})
        << "no camera: the black every frame starts from";
    engine::SceneObject& cameraObject = engine::SceneObject::Create("Camera");
    cameraObject.SetTag("MainCamera");
    cameraObject.AddComponent<engine::Camera>().SetBackgroundColor({0.2f, 0.4f, 0.6f, 1});
    engine::SceneObject& canvas = MakeCanvas();
    // A panel 200 x 100 at the bottom-left corner, a faint shade over the whole screen, a label far up.
    Child(canvas, "Panel", {200, 100}, {0, 0}, {0, 0}, {0, 0}, {0, 0})
        .AddComponent<engine::Image>()
        .SetColor({0.1f, 0.1f, 0.1f, 1});
    Child(canvas, "Shade", {1000, 2000}).AddComponent<engine::Image>().SetColor({0, 0, 0, 0.2f});
    // The box is 100 tall around y = 1000 + 800, so it starts at 1750. The noted line must start
    // above that and be narrower than the box's 600.
    engine::Text& label = Child(canvas, "Title", {600, 100}, {0, 800}).AddComponent<engine::Text>();
    label.SetText("Paused");
    label.SetFontSize(60);
    // The notes are taken after the layout, so that the rectangles are the final ones.
    Layout();

    const engine::FrameNotes notes = engine::FrameNotes::Of(world.Engine());
    EXPECT_EQ(notes.width, 1000);
    EXPECT_EQ(notes.height, 2000);
    // The black stays first and the camera's colour follows it, so a camera adds an entry and does
    // not replace one.
    ASSERT_EQ(notes.clears.size(), 2u);
    EXPECT_NEAR(notes.clears[1].g, 0.4f, 1e-6f);
    ASSERT_EQ(notes.ui.size(), 2u) << "the faint shade covers nothing";
    // A panel in the bottom-left corner lies at 0, 0, so y counts upwards from the bottom.
    EXPECT_EQ(notes.ui[0].x, 0);
    EXPECT_EQ(notes.ui[0].y, 0);
    EXPECT_EQ(notes.ui[0].width, 200);
    EXPECT_EQ(notes.ui[0].height, 100);
    // The label is its line, not its box.
    EXPECT_GT(notes.ui[1].y, 1000 + 800 - 50);
    EXPECT_LT(notes.ui[1].width, 600);

    const engine::FrameNotes read = engine::FrameNotes::Parse(notes.ToJson(), "shot.json");
    EXPECT_EQ(read.width, notes.width);
    EXPECT_EQ(read.height, notes.height);
    ASSERT_EQ(read.clears.size(), 2u);
    EXPECT_EQ(read.clears[0], engine::Color(0, 0, 0, 1));
    EXPECT_NEAR(read.clears[1].b, 0.6f, 1e-6f);
    ASSERT_EQ(read.ui.size(), 2u);
    EXPECT_EQ(read.ui[1].x, notes.ui[1].x);
    EXPECT_EQ(read.ui[1].height, notes.ui[1].height);
}

TEST_F(FrameNotesTests, NotesThatCannotBeReadAreRefusedNamingTheirFile) {
    // In order: a root that is no object, a colour with two numbers, a missing "ui", a rectangle
    // with three numbers, a colour where a list of colours belongs, and JSON that breaks off.
    for (const char* text : {"[]", R"({"width": 5, "height": 5, "clear": [[0, 0]], "ui": []})",
                             R"({"width": 5, "height": 5, "clear": [[0, 0, 0]]})",
                             R"({"width": 5, "height": 5, "clear": [[0, 0, 0]], "ui": [[1, 2, 3]]})",
                             R"({"width": 5, "height": 5, "clear": [0, 0, 0], "ui": []})", "{"}) {
        SCOPED_TRACE(text);
        try {
            engine::FrameNotes::Parse(text, "shot.json");
            // Reached only when Parse returned. It records the failure without ending the loop, so
            // the remaining texts are still tried.
            ADD_FAILURE() << "read";
        } catch (const engine::FormatException& e) {
            EXPECT_NE(std::string(e.what()).find("shot.json"), std::string::npos) << e.what();
        }
    }
}
