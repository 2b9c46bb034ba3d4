/*
 * Checks that windows shown by the game's window manager end up above the canvases of the scenes,
 * in two independent ways. The fixture makes a small GPU world, registers two window templates
 * built in code, creates the manager through a container and adds a green full-screen canvas; the
 * image test then shows both windows, renders, and compares single pixels and the answers of the
 * visibility query. The content test creates no world: it reads the JSON under the content folder
 * and compares the sorting order of each Canvas with that of the manager's template.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Exceptions.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/render/Bitmap.h"
#include "engine/scene/AssetRegistry.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiQuery.h"
#include "game/Contexts/Installers/GameTypes.h"
#include "game/Core/App/UI/UiWindowsManager.h"
#include "tests/game/Core/App/Meta/Support/MetaFakes.h"
#include "tests/game/Utils/Support/RegistryTemplates.h"
#include "tests/support/GpuWorld.h"
#include "tests/support/TempFolder.h"

namespace windows_above_scenes_tests {

// A window of one coloured square in the middle of the screen.
class SquareWindow : public engine::Component, public game::IUiWindow<SquareWindow> {
public:
    engine::Component& WindowComponent() override { return *this; }
};
// A pop-up over it: a smaller square.
class PopUpWindow : public engine::Component, public game::IUiWindow<PopUpWindow> {
public:
    engine::Component& WindowComponent() override { return *this; }
};

engine::SceneObject& Square(engine::SceneObject& parent, const engine::Color& color, engine::Vector2 size) {
    // The fixed name is part of the paths the image test looks up, such as
    // PopUpWindow(Clone)/Square, so renaming it here breaks those lookups.
    engine::SceneObject& square = engine::SceneObject::Create("Square", &parent.GetTransform());
    square.AddRectTransform().SetSizeDelta(size);
    square.AddComponent<engine::Image>().SetColor(color);
    return square;
}

// Anchors at opposite corners of the parent and a size delta of zero make the rect exactly as
// large as its parent, whatever that size is.
engine::RectTransform& Stretch(engine::SceneObject& object) {
    engine::RectTransform& rect = object.AddRectTransform();
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({1, 1});
    rect.SetSizeDelta({0, 0});
    return rect;
}

}  // namespace windows_above_scenes_tests

using namespace windows_above_scenes_tests;

// The shipped window manager over a scene whose own canvas, of the sorting order every scene canvas
// has, is opaque and made after it: the windows are drawn on top, the pop-up shown last above them.
class WindowsAboveScenesImageTests : public ::testing::Test {
protected:
    WindowsAboveScenesImageTests() {
        game::GameTypes::Register();
        engine::AssetRegistry& assets = world.Engine().Assets();
        assets.RegisterTemplateBuilder("SquareWindow", [](engine::SceneObject& root) {
            Stretch(root);
            root.AddComponent<SquareWindow>();
            // 60 pixels at the manager's scale (1080 units across 108 pixels).
            Square(root, {1, 0, 0, 1}, {600, 600});
        });
        assets.RegisterTemplateBuilder("PopUpWindow", [](engine::SceneObject& root) {
            Stretch(root);
            root.AddComponent<PopUpWindow>();
            Square(root, {0, 0, 1, 1}, {200, 200});
        });
        engine::ContainerBuilder builder;
        builder.RegisterInstance(templates).As<game::IResourceProvider>();
        builder.RegisterInstance(analytics).As<game::IAnalyticsProvider>();
        scope = builder.Build();
        manager = &game::UiWindowsManager::InstantiateFromTemplate(templates, "UiWindowsManager", *scope);
        // The scene's own screen, enabled after the manager's canvas.
        engine::SceneObject& screen = engine::SceneObject::Create("SceneCanvas");
        screen.AddRectTransform();
        screen.AddComponent<engine::Canvas>();
        engine::SceneObject& background = engine::SceneObject::Create("Background", &screen.GetTransform());
        // Opaque green over the whole canvas, so a window sorted below it would leave no red or
        // blue pixel to find.
        Stretch(background);
        background.AddComponent<engine::Image>().SetColor({0, 1, 0, 1});
    }
    // The scope is disposed while the world and the providers are still alive, since members are
    // destroyed only after this body has run.
    ~WindowsAboveScenesImageTests() override { scope->Dispose(); }

    // The pixel at (x, y) from the bottom-left corner.
    static std::vector<int> At(const engine::Bitmap& picture, int x, int y) {
        // The three colour bytes go into a vector so that a failed EXPECT_EQ prints their values.
        const std::uint8_t* p = picture.At(x, y);
        return {p[0], p[1], p[2]};
    }

    testing_support::GpuWorld world{108, 192};
    game::test::RegistryTemplates templates;
    meta_test_support::FakeAnalyticsProvider analytics;
    std::unique_ptr<engine::Container> scope;
    game::UiWindowsManager* manager = nullptr;
};

TEST_F(WindowsAboveScenesImageTests, TheWindowAndThePopUpShownAfterItAreDrawnOverTheScenesOpaqueScreen) {
    manager->Show<SquareWindow>();
    manager->Show<PopUpWindow>();
    world.Frames(2);
    const engine::Bitmap picture = world.Picture();
    const std::vector<int> red{255, 0, 0}, green{0, 255, 0}, blue{0, 0, 255};
    // At a tenth of a pixel per unit the pop-up spans x 44 to 64 and the window x 24 to 84, both
    // around the centre (54, 96). So x 54 lies in both, x 74 only in the window, and (5, 5) in
    // neither.
    EXPECT_EQ(At(picture, 54, 96), blue) << "the pop-up, shown last, on top";
    EXPECT_EQ(At(picture, 54 + 20, 96), red) << "the window around it";
    EXPECT_EQ(At(picture, 5, 5), green) << "the scene's screen around the window";
    // What a player sees, the scripts see too.
    const auto* square = engine::UiQuery::Find("SquareWindow(Clone)/Square");
    ASSERT_NE(square, nullptr);
    // Covered is expected even though 20 pixels of the window's square still show on each side of
    // the pop-up.
    EXPECT_EQ(engine::UiQuery::InspectVisibility(*square).state, engine::UiVisibilityInfo::State::Covered);
    const auto* popUp = engine::UiQuery::Find("PopUpWindow(Clone)/Square");
    ASSERT_NE(popUp, nullptr);
    EXPECT_EQ(engine::UiQuery::InspectVisibility(*popUp).state, engine::UiVisibilityInfo::State::Visible);
}

// Every canvas of the shipped scenes and templates lies under the windows' canvas.
TEST(WindowsAboveScenesContentTests, NoShippedCanvasSortsAtOrAboveTheWindowsCanvas) {
    namespace fs = std::filesystem;
    const fs::path content = testing_support::SourceRoot() / "content";
    const auto read = [](const fs::path& file) {
        std::ifstream in(file);
        return nlohmann::json::parse(in);
    };
    // A Canvas without fields, or whose fields omit sortingOrder, counts as order 0.
    const auto sortingOrderOf = [](const nlohmann::json& component) {
        return component.contains("fields") ? component["fields"].value("sortingOrder", 0) : 0;
    };
    // Stays 0 when the template's root object has no Canvas, and the EXPECT_GT after the loop then
    // reports it.
    int windows = 0;
    const nlohmann::json manager = read(content / "Templates/UiWindowsManager.json");
    for (const nlohmann::json& component : manager["components"]) {
        if (component.value("type", "") == "Canvas") windows = sortingOrderOf(component);
    }
    EXPECT_GT(windows, 0);
    // Counted so that the test cannot pass by finding nothing, for example after a folder or a
    // JSON key is renamed.
    int canvases = 0;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(content)) {
        const std::string path = entry.path().string();
        // The manager's own template is left out because its canvas would be compared with itself
        // and fail the strict less-than.
        if (entry.path().extension() != ".json" || entry.path().filename() == "UiWindowsManager.json" ||
            (path.find("/Scenes/") == std::string::npos && path.find("/Templates/") == std::string::npos))
            continue;
        // A std::function rather than a plain lambda, because walk calls itself for the children
        // and so reaches canvases at any depth.
        std::function<void(const nlohmann::json&)> walk = [&](const nlohmann::json& object) {
            if (!object.is_object()) return;
            for (const nlohmann::json& component : object.value("components", nlohmann::json::array())) {
                if (component.value("type", "") != "Canvas") continue;
                ++canvases;
                EXPECT_LT(sortingOrderOf(component), windows) << path;
            }
            for (const nlohmann::json& child : object.value("children", nlohmann::json::array())) walk(child);
        };
        const nlohmann::json document = read(entry.path());
        // A document with an objects array holds several roots, each walked in turn; anything else
        // is taken as one root, and walk ignores it if it is not a JSON object.
        if (document.is_object() && document.contains("objects")) {
            for (const nlohmann::json& object : document["objects"]) walk(object);
        } else {
            walk(document);
        }
    }
    EXPECT_GT(canvases, 0);
}
