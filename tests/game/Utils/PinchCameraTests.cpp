/*
 * Drives a PinchCamera component in a headless world. The fixture configures it on an inactive
 * object, activates the object and runs one frame, so its start logic is done before a test
 * begins. The tests call SetSettings, SetFieldOfView and ResetPositionRotation and read the result
 * from the main camera and from the connected one, which follows the field of view in the first
 * two but not in a reset. Touches are queued by the tests and passed on by a frame hook, to show
 * that they alone leave the camera still.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "engine/core/Exceptions.h"
#include "engine/core/Log.h"
#include "engine/input/InputSystem.h"
#include "engine/math/Quaternions.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/Utils/PinchCamera.h"
#include "tests/support/HeadlessWorld.h"

using engine::SceneObject;
using engine::Vector3;

// The meta scene's camera rig: a camera under a stand, with a second camera whose field of view
// follows it. Touches are fed to the input system at the start of the next frame.
class PinchCameraTests : public testing::Test {
protected:
    PinchCameraTests() {
        engine::Log::SetConsoleEnabled(false);
        _hook =
            world.Loop().AddHook(engine::FrameStage::PlatformEvents, engine::HookOrder::PlatformPump, [this] {
                for (const engine::PlatformInputEvent& e : _pending) world.Engine().Input().Feed(e);
                // Cleared after feeding, so that each event reaches the input system once.
                _pending.clear();
            });
        stand = &SceneObject::Create("Stand");
        // The stand is raised and turned, so local and world placement differ and a test can tell
        // which one was set.
        stand->GetTransform().SetPosition({0, 10, 0});
        stand->GetTransform().SetRotation(engine::Euler(0, 90, 0));
        SceneObject& object = SceneObject::Create("MainCamera", &stand->GetTransform());
        // Inactive while the components are added and the fields set, so the start logic sees the
        // finished setup.
        object.SetActive(false);
        object.GetTransform().SetLocalPosition({1, 2, 3});
        camera = &object.AddComponent<engine::Camera>();
        camera->SetFieldOfView(50);
        pinch = &object.AddComponent<game::PinchCamera>();
        pinch->_baseRotation = 35;
        pinch->_minFieldOfView = 20;
        connected = &SceneObject::Create("UiCamera").AddComponent<engine::Camera>();
        pinch->connectedCamera = connected;
        object.SetActive(true);
        world.Frames(1);
    }
    ~PinchCameraTests() override {
        // The hook captures this and reads _pending, which is destroyed before the world, so the
        // hook has to go first.
        world.Loop().RemoveHook(_hook);
        engine::Log::SetConsoleEnabled(true);
    }

    void Touch(engine::PlatformInputType type, std::int64_t finger, float x, float y) {
        engine::PlatformInputEvent e;
        e.type = type;
        e.fingerId = finger;
        e.x = x;
        e.y = y;
        e.pressure = 1;
        _pending.push_back(e);
    }
    static void ExpectNear(const Vector3& actual, const Vector3& expected) {
        EXPECT_NEAR(glm::length(actual - expected), 0.0f, 1e-4f)
            << actual.x << ", " << actual.y << ", " << actual.z;
    }
    static void ExpectSameRotation(const engine::Quaternion& actual, const engine::Quaternion& expected) {
        // A quaternion and its negative are the same rotation, so the sign of the dot product is
        // dropped.
        EXPECT_NEAR(std::abs(glm::dot(actual, expected)), 1.0f, 1e-5f);
    }

    testing_support::HeadlessWorld world;
    SceneObject* stand = nullptr;
    engine::Camera* camera = nullptr;
    engine::Camera* connected = nullptr;
    game::PinchCamera* pinch = nullptr;

private:
    std::vector<engine::PlatformInputEvent> _pending;
    engine::FrameLoop::HookId _hook = 0;
};

TEST_F(PinchCameraTests, StartGivesTheConnectedCameraTheFieldOfView) {
    EXPECT_FLOAT_EQ(connected->FieldOfView(), 50.0f);
}

TEST_F(PinchCameraTests, SetSettingsPlacesTheCameraLocallyAndCopiesTheFieldOfView) {
    game::CameraViewSettings settings;
    settings.CameraFOV = 42;
    // Under the stand, turned 90 degrees about y and raised by 10, the local point 0, 1, -6 lies
    // at -6, 11, 0 in the world.
    settings.TransformPosition = {0, 1, -6};
    settings.TransformRotation = engine::Euler(15, 0, 0);
    pinch->SetSettings(settings);
    ExpectNear(camera->GetTransform().LocalPosition(), {0, 1, -6});
    ExpectSameRotation(camera->GetTransform().LocalRotation(), engine::Euler(15, 0, 0));
    // Local to the stand, which is turned and raised.
    ExpectNear(camera->GetTransform().Position(), {-6, 11, 0});
    EXPECT_FLOAT_EQ(camera->FieldOfView(), 42.0f);
    EXPECT_FLOAT_EQ(connected->FieldOfView(), 42.0f);

    // With the connected camera destroyed, SetSettings must still reach the main camera.
    engine::DestroyImmediate(connected->GetObject());
    settings.CameraFOV = 30;
    pinch->SetSettings(settings);
    EXPECT_FLOAT_EQ(camera->FieldOfView(), 30.0f);
}

TEST_F(PinchCameraTests, SetFieldOfViewRefusesTheMinimumAndBelow) {
    struct Case {
        float requested;
        float expected;
    };
    // The cases run in order on one camera, so a refused request expects the value set before it:
    // 20 and 19 do not exceed the minimum of 20 and leave 35, and NaN leaves 20.5.
    const Case cases[] = {
        {35, 35}, {20, 35}, {19, 35}, {20.5f, 20.5f}, {std::numeric_limits<float>::quiet_NaN(), 20.5f},
        {70, 70},
    };
    for (const Case& c : cases) {
        pinch->SetFieldOfView(c.requested);
        EXPECT_FLOAT_EQ(camera->FieldOfView(), c.expected) << c.requested;
        EXPECT_FLOAT_EQ(connected->FieldOfView(), c.expected) << c.requested;
    }
}

TEST_F(PinchCameraTests, ResetPositionRotationRestoresTheStartButNotTheConnectedCamera) {
    const Vector3 start = camera->GetTransform().Position();
    game::CameraViewSettings settings;
    settings.CameraFOV = 42;
    settings.TransformPosition = {5, 5, 5};
    settings.TransformRotation = engine::Euler(0, 45, 0);
    pinch->SetSettings(settings);
    pinch->ResetPositionRotation();
    ExpectNear(camera->GetTransform().Position(), start);
    // This is not the world rotation the camera started with, which was 90 about y; the 35 about x
    // matches the fixture's _baseRotation.
    ExpectSameRotation(camera->GetTransform().Rotation(), engine::Euler(35, 180, 0));
    EXPECT_FLOAT_EQ(camera->FieldOfView(), 50.0f);
    // Only the main camera goes back to 50; the connected one keeps the 42 that SetSettings gave
    // it.
    EXPECT_FLOAT_EQ(connected->FieldOfView(), 42.0f);
}

TEST_F(PinchCameraTests, TouchesAloneDoNotMoveTheCamera) {
    const Vector3 position = camera->GetTransform().Position();
    const engine::Quaternion rotation = camera->GetTransform().Rotation();
    Touch(engine::PlatformInputType::TouchDown, 1, 400, 900);
    Touch(engine::PlatformInputType::TouchDown, 2, 600, 1000);
    world.Frames(1);
    // Makes sure that the touches arrived, as an unmoved camera would prove nothing without them.
    ASSERT_EQ(engine::InputSystem::Current().TouchCount(), 2);
    // The fingers spread over ten frames, in x from 400 and 600 to 200 and 800.
    for (int step = 1; step <= 10; ++step) {
        Touch(engine::PlatformInputType::TouchMove, 1, 400.0f - 20 * step, 900.0f - 20 * step);
        Touch(engine::PlatformInputType::TouchMove, 2, 600.0f + 20 * step, 1000.0f + 20 * step);
        world.Frames(1);
    }
    Touch(engine::PlatformInputType::TouchUp, 1, 200, 700);
    Touch(engine::PlatformInputType::TouchUp, 2, 800, 1200);
    world.Frames(2);
    // Compared exactly and not within a tolerance, since touches should not write to the transform
    // at all.
    EXPECT_EQ(camera->GetTransform().Position(), position);
    EXPECT_EQ(camera->GetTransform().Rotation(), rotation);
    EXPECT_FLOAT_EQ(camera->FieldOfView(), 50.0f);
}

TEST_F(PinchCameraTests, AnObjectWithoutACameraIsAConfigurationError) {
    // The component can be added without a camera; the error comes from the calls that need one.
    auto& lone = SceneObject::Create("NoCamera").AddComponent<game::PinchCamera>();
    EXPECT_THROW(lone.SetSettings({}), engine::InvalidOperationException);
    EXPECT_THROW(lone.SetFieldOfView(90), engine::InvalidOperationException);
}
