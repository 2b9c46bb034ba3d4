/*
 * Tests the stage that shows the player in the meta scene: which cameras are on for each view, how
 * they are framed, and how dragging turns the chair. The fixture loads a player from a small
 * document, wires a stage to three cameras and a fake source of framings, and runs one frame so
 * that the stage starts. Tests then call SwitchView or Rotate, or publish an equipment change, and
 * look at the active flags, the fields of view and the chair's rotation.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>

#include "engine/core/Time.h"
#include "engine/math/Quaternions.h"
#include "engine/render/Camera.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "game/Battle/Player/PlayerMeta.h"
#include "game/Meta/MetaScene/Inventory/PlayerInventory.h"
#include "game/Meta/MetaScene/MetaCamera/MetaCameraController.h"
#include "game/Progress/Equipment/EquipmentSystem/EquipmentEvents.h"
#include "game/Utils/PinchCamera.h"
#include "tests/game/Battle/Player/Support/DocumentTemplates.h"
#include "tests/game/Battle/Units/Support/UnitsTestContext.h"

namespace {

// The chair starts at 30 degrees rather than 0, so turning it back to its own rotation can be told
// from resetting it to zero.
constexpr const char* kInventoryPlayer = R"({
  "name": "InventoryPlayer",
  "components": [{"type": "PlayerMeta", "fields": {"_chairRoot": {"ref": "ChairRoot"}}}],
  "children": [{"name": "ChairRoot", "transform": {"rotation": {"y": 30}}}]
})";

// Framings told apart by their field of view.
class InventoryTestCameras final : public game::MetaCameraController {
public:
    // A view without an entry in the map gives no framing, which lets a test cover the case where
    // the camera is left alone.
    std::optional<game::CameraViewSettings> GetConfig(game::PlayerInventoryView view) override {
        auto found = fov.find(view);
        if (found == fov.end()) return std::nullopt;
        game::CameraViewSettings settings;
        settings.CameraFOV = found->second;
        return settings;
    }
    std::map<game::PlayerInventoryView, float> fov;
};

// The meta scene's player, its two pinch cameras, a render-texture camera and the stage over them.
struct PlayerInventoryTests : ::testing::Test {
    units_test::DocumentTemplates templates;
    units_test::UnitsTestContext context;
    InventoryTestCameras cameras;
    game::PlayerMeta* player = nullptr;
    game::PlayerInventory* stage = nullptr;

    // The root stays inactive until the references are set and Inject has run, so the stage does
    // not start half wired. CollabMode is left out of the framings on purpose; the first test adds
    // it later.
    PlayerInventoryTests() {
        templates.Add("InventoryPlayer", kInventoryPlayer);
        const std::shared_ptr<engine::SceneObject> original =
            templates.Load<engine::SceneObject>("InventoryPlayer");
        player = engine::Instantiate(*original).GetComponent<game::PlayerMeta>();
        cameras.fov = {{game::PlayerInventoryView::Main, 45}, {game::PlayerInventoryView::Inventory, 35}};
        engine::SceneObject& root = engine::SceneObject::Create("PlayerInventory");
        root.SetActive(false);
        stage = &root.AddComponent<game::PlayerInventory>();
        stage->_player = *player;
        stage->_mainCamera = Pinch("MainCamera");
        stage->_inventoryCamera = Pinch("InventoryCamera");
        stage->_toRenderTextureCamera =
            engine::SceneObject::Create("RenderCamera").AddComponent<engine::Camera>();
        stage->Inject(&context.Subscriber<game::EquipmentChanged>(), &cameras);
        root.SetActive(true);
        context.World().Frames(1);
    }
    game::PinchCamera& Pinch(const char* name) {
        engine::SceneObject& object = engine::SceneObject::Create(name);
        // 60 matches none of the framings, so a camera that was never framed stands out.
        object.AddComponent<engine::Camera>().SetFieldOfView(60);
        return object.AddComponent<game::PinchCamera>();
    }
    static bool Shown(engine::Component* c) { return c->GetObject().ActiveSelf(); }
    static float Fov(game::PinchCamera* c) {
        return c->GetObject().GetComponent<engine::Camera>()->FieldOfView();
    }
};

}  // namespace

TEST_F(PlayerInventoryTests, EachViewHasItsCamerasAndItsFraming) {
    EXPECT_EQ(cameras.CollabWindowCamera(), stage->_toRenderTextureCamera.Get())
        << "given when the stage starts";
    using View = game::PlayerInventoryView;
    struct Case {
        bool enabled;
        View view;
        bool player, main, inventory, render;
    };
    // The first flag decides only whether the player shows: the last row hides the player but
    // keeps the inventory camera on. CollabMode shares that camera and adds the render camera, and
    // the row after it proves that the render camera goes off again.
    const Case cases[] = {{true, View::Main, true, true, false, false},
                          {true, View::Inventory, true, false, true, false},
                          {true, View::CollabMode, true, false, true, true},
                          {false, View::Inventory, false, false, true, false}};
    for (const Case& c : cases) {
        stage->SwitchView(c.enabled, c.view);
        EXPECT_EQ(Shown(player), c.player) << static_cast<int>(c.view);
        EXPECT_EQ(Shown(stage->_mainCamera.Get()), c.main) << static_cast<int>(c.view);
        EXPECT_EQ(Shown(stage->_inventoryCamera.Get()), c.inventory) << static_cast<int>(c.view);
        EXPECT_EQ(Shown(stage->_toRenderTextureCamera.Get()), c.render) << static_cast<int>(c.view);
    }
    stage->SwitchView(true, View::Main);
    EXPECT_FLOAT_EQ(Fov(stage->_mainCamera.Get()), 45);
    // The rows above left this camera at the inventory framing of 35. Moving it to 50 shows
    // whether CollabMode, which has no framing yet, keeps the current value or brings back an
    // older one.
    stage->_inventoryCamera.Get()->GetObject().GetComponent<engine::Camera>()->SetFieldOfView(50);
    stage->SwitchView(true, View::CollabMode);
    EXPECT_FLOAT_EQ(Fov(stage->_inventoryCamera.Get()), 50)
        << "no framing for the view: the camera keeps its own";
    // The new framing takes effect only through the event, as SwitchView is not called again.
    cameras.fov[View::CollabMode] = 30;
    context.Publisher<game::EquipmentChanged>().Publish(
        game::EquipmentChanged{game::EquipType::PartBody, false});
    EXPECT_FLOAT_EQ(Fov(stage->_inventoryCamera.Get()), 30)
        << "an equipment change reframes the current view";
    EXPECT_FLOAT_EQ(Fov(stage->_mainCamera.Get()), 45);
}

TEST_F(PlayerInventoryTests, ADragTurnsTheChairAgainstItsDeltaAndShowingTheViewTurnsItBack) {
    engine::Transform& chair = *player->ChairTransform();
    const engine::Quaternion base = chair.LocalRotation();
    stage->Rotate(-12);  // a drag to the left turns the chair to the right
    // No frame runs between Rotate and this line, so both see the same delta time. At 0.02
    // seconds, for example, the turn would be 5 * 12 * 0.02 = 1.2 degrees.
    const float expected = 5 * 12 * static_cast<float>(engine::Time::DeltaTime());
    EXPECT_NEAR(engine::Angle(chair.LocalRotation(), base), expected, 1e-2f);
    // The angle above has no sign, so this line checks the direction: a negative delta must raise
    // y above 30.
    EXPECT_NEAR(chair.LocalEulerAngles().y, 30 + expected, 1e-2f);
    stage->SwitchView(true, game::PlayerInventoryView::Inventory);
    EXPECT_LT(engine::Angle(chair.LocalRotation(), base), 1e-3f);
}
