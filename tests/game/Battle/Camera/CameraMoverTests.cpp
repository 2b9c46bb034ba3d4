/*
 * Drives a CameraMover through simulated frames and direct calls, and checks where it stands, how
 * it turns and how wide it sees. The fixture builds an inactive rig, fills in its fields, injects
 * input, event subscribers and a logging window, and then activates it. Tests act through swipes,
 * published events or a moved player, then let enough frames pass for the follow to settle. A
 * separate test runs a CameraCutscene that hands its own mover one target and speed after another.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/math/Vectors.h"
#include "engine/random/Random.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "game/Battle/Camera/CameraCutscene.h"
#include "game/Battle/Camera/CameraMover.h"
#include "game/Battle/Camera/IBossCloseUpWindow.h"
#include "game/Battle/Enemies/Enemy.h"
#include "game/Battle/Player/InputProvider.h"
#include "game/Battle/Player/PlayerCore.h"
#include "game/Battle/Session/HudEvents.h"
#include "game/Battle/Units/IPlayer.h"
#include "game/Battle/Units/Parameters/UnitParameters.h"
#include "game/Data/Weapons/BaseWeaponCharacteristics.h"
#include "game/Progress/Levels/Events/LevelEvents.h"
#include "tests/game/Battle/Units/Support/UnitsTestContext.h"

using namespace game;

namespace {

// The player character as the camera sees it, with a longest-range weapon the test sets.
class CameraTestPlayer final : public IPlayer {
public:
    // Keeps only a reference, so the core must outlive this object. Transform and parameters are
    // the core's own, and what a test does to the spawned player reaches the camera through them.
    explicit CameraTestPlayer(PlayerCore& core) : _core(core) {}
    engine::Transform& Transform() override { return _core.GetTransform(); }
    UnitParameters& Parameters() override { return _core.Parameters(); }
    IParamsModifier& ParamsModifier() override { return _core.ParamsModifier(); }
    game::PlayerBoosterEffectsHolder& PlayerBoosterEffectsHolder() override {
        return _core.PlayerBoosterEffectsHolder();
    }
    Weapon* MainWeapon() override { return nullptr; }
    // Both weapon queries give the same answer, so a test steers the camera's range through one
    // field.
    std::optional<WeaponInfo> WeaponWithMaxDamage() override { return longest; }
    std::optional<WeaponInfo> WeaponWithMaxRange() override { return longest; }
    Weapon* GetEquippedWeapon(EquipType) override { return nullptr; }
    bool IsInitialized() const override { return true; }

    // Empty stands for a player without a weapon, which the camera treats as the shortest range.
    std::optional<WeaponInfo> longest;

private:
    PlayerCore& _core;
};

class CameraTestWindow final : public IBossCloseUpWindow {
public:
    // Calls are logged in order as text, so one comparison checks which calls came, how often and
    // in what sequence.
    void Show(Enemy& boss) override { log.push_back("show " + boss.Name()); }
    void Close() override { log.push_back("close"); }
    std::vector<std::string> log;
};

// A camera rig over a player at the origin: ranges 2..6 map to fields of view 40..60.
struct CameraMoverTests : testing::Test {
    CameraMoverTests() {
        player = &context.SpawnPlayer();
        seen = std::make_unique<CameraTestPlayer>(*player);
        engine::SceneObject& rig = engine::SceneObject::Create("CameraRig");
        // Kept inactive until every field is set and Inject has run, so that the mover does not
        // start up with an unset camera, speed or range.
        rig.SetActive(false);
        camera = &rig.AddComponent<engine::Camera>();
        mover = &rig.AddComponent<CameraMover>();
        mover->_baseCamera = camera;
        mover->_cameraOffset = {0, 10, -8};
        mover->_speed = 5;
        mover->_decelerationSpeed = 1;
        mover->_minRange = 2;
        mover->_maxRange = 6;
        mover->_minFov = 40;
        mover->_maxFov = 60;
        mover->_minFovDeathBoss = 30;
        mover->_rotationMultiplier = 10;
        mover->_yOffsetTabOpen = 10;
        mover->_yOffsetTabCollapsed = 14;
        mover->_autoRotationSpeed = 0;
        mover->_autoRotationDelay = 1;
        // The null at the end stands for the settings. Without them the camera does not turn by
        // itself during frames, which keeps the other tests free of unasked rotation.
        mover->Inject(&input, &context.Subscriber<BossWaveEndEvent>(), &window,
                      &context.Subscriber<UpgradesTabCollapsed>(), nullptr);
        rig.SetActive(true);
    }

    // Gives the player a gun of the wanted range. Each call adds a new definition under a fresh
    // name, CameraGun1, CameraGun2 and so on, so repeated calls in one test do not clash. The
    // cached parameters are cleared because a range worked out from the previous gun could
    // otherwise still be in use. The field of view is not updated here: tests call SetFov
    // afterwards.
    void Range(float distance) {
        auto& gun =
            context.Definitions().Add<RangeWeaponCharacteristic>("CameraGun" + std::to_string(++guns));
        gun._attackDistance = distance;
        seen->longest = WeaponInfo{&gun, EquipType::MainWeapon};
        player->Parameters().ClearCache();
    }

    units_test::UnitsTestContext context;
    PlayerCore* player = nullptr;
    std::unique_ptr<CameraTestPlayer> seen;
    InputProvider input;
    CameraTestWindow window;
    engine::Camera* camera = nullptr;
    CameraMover* mover = nullptr;
    int guns = 0;
};

}  // namespace

TEST_F(CameraMoverTests, TheCameraFindsThePlayerAndSitsAtItsOffsetIgnoringItsHeight) {
    player->GetTransform().SetPosition({3, 5, 1});
    // No SetPlayer here: the mover has to find the player by itself within these frames.
    context.World().Frames(2);
    EXPECT_EQ(mover->_target.Get(), &player->GetTransform());
    // Player (3, 5, 1) plus offset (0, 10, -8) would be 15 high; the player's height is left out,
    // so the camera stays at 10.
    EXPECT_EQ(mover->GetTransform().Position(), engine::Vector3(3, 10, -7));
    EXPECT_FLOAT_EQ(camera->FieldOfView(), 40) << "no weapon: the shortest range";
}

TEST_F(CameraMoverTests, TheFollowCoversSpeedTimesTheFixedStepOfTheWayEachStep) {
    context.World().Frames(2);
    mover->SetPlayer(seen.get());
    player->GetTransform().SetPosition({10, 0, 0});
    const engine::Vector3 before = mover->GetTransform().Position();
    // One frame of 1/60 s holds no whole fixed step of 0.02 s every time; step until one ran.
    int steps = 0;
    while (mover->GetTransform().Position() == before && steps++ < 5) context.World().Frames(1);
    // With a step of 0.02 s the share is 5 * 0.02 = 0.1, so the first step covers 1 of the 10
    // units.
    const float share = 5 * static_cast<float>(engine::Time::FixedDeltaTime());
    EXPECT_NEAR(mover->GetTransform().Position().x, before.x + (10 - before.x) * share, 1e-3f);
    // Every step leaves nine tenths of the remaining way, so the camera nears 10 without a jump;
    // about 150 steps bring the rest far below the tolerance.
    context.World().Seconds(3);
    EXPECT_NEAR(mover->GetTransform().Position().x, 10, 1e-2f);
}

TEST_F(CameraMoverTests, TheFieldOfViewFollowsTheLongestRangeWithTheWrittenDivisor) {
    context.World().Frames(2);
    mover->SetPlayer(seen.get());
    struct Case {
        float range;
        float fov;
    };
    // 1.4 above the shortest range is half of the 2.8 divisor: the middle of 40 and 60.
    const Case cases[] = {{2, 40}, {3.4f, 50}, {1, 40}, {4.8f, 60}, {6, 60}, {9, 60}};
    // The full 60 is reached at 2 + 2.8 = 4.8, before the configured maximum of 6. Ranges of 1 and
    // 9 show that the result is held between the two fields of view and not extended past them.
    for (const Case& c : cases) {
        Range(c.range);
        mover->SetFov();
        EXPECT_NEAR(camera->FieldOfView(), c.fov, 1e-3f) << c.range;
    }
}

TEST_F(CameraMoverTests, SwipesTurnTheCameraAndPauseTheAutoTurnWhichIsOffWithTheSettingOff) {
    context.World().Frames(2);
    // The fixture leaves this speed at zero. It is raised here so that the camera standing still
    // can only come from the absent settings.
    mover->_autoRotationSpeed = 90;
    const engine::Quaternion start = mover->GetTransform().Rotation();
    context.World().Seconds(1);
    EXPECT_EQ(mover->GetTransform().Rotation(), start) << "no settings: the camera never turns by itself";

    input.SetSwipe({3, 0});
    // 3 * 10 * 0.02 = 0.6 degrees. No frame runs between the swipe and the check, so SetSwipe
    // itself must reach the mover and turn it.
    const float expected = 3 * 10 * static_cast<float>(engine::Time::FixedDeltaTime());
    EXPECT_NEAR(engine::Angle(mover->GetTransform().Rotation(), start), expected, 1e-2f);
}

// The follow keeps the turned offset: the camera circles the player and still looks at it, as a swipe
// of a quarter turn leaves it once the follow has settled.
TEST_F(CameraMoverTests, ATurnedCameraCirclesThePlayerAndKeepsLookingAtIt) {
    context.World().Frames(2);
    // 3 * 1500 * 0.02 = 90 degrees, a quarter turn from a single swipe. It carries the offset (0,
    // 10, -8) over to (-8, 10, 0).
    mover->_rotationMultiplier = 1500;
    input.SetSwipe({3, 0});
    context.World().Seconds(3);
    const engine::Vector3 at = mover->GetTransform().Position();
    EXPECT_NEAR(at.x, -8, 1e-2f)
        << "a quarter turn about the up axis takes the camera from behind to the side";
    EXPECT_NEAR(at.y, 10, 1e-4f);
    EXPECT_NEAR(at.z, 0, 1e-2f);
    const engine::Vector3 forward = mover->GetTransform().Forward();
    const engine::Vector3 toPlayer = player->GetTransform().Position() - at;
    // Only the headings are compared, since atan2 takes x and z alone; the downward tilt of the
    // camera plays no part. At (-8, 10, 0) both headings are 90 degrees.
    EXPECT_NEAR(std::atan2(forward.x, forward.z), std::atan2(toPlayer.x, toPlayer.z), 1e-3f)
        << "the view turned with the camera faces the player";
}

TEST_F(CameraMoverTests, TheAutoTurnWaitsAfterASwipeAndKeepsItsRealTimePaceWhenSpedUp) {
    context.World().Frames(2);
    // AutoRotateCamera is called directly below and turns even without settings, so their check
    // lies outside it. No frames run in between, which makes one call stand for one fixed step.
    mover->_autoRotationSpeed = 100;
    const float step = static_cast<float>(engine::Time::FixedDeltaTime());
    input.SetSwipe({0, 0});  // no turn, but the pause starts
    const engine::Quaternion start = mover->GetTransform().Rotation();
    // A delay of 1 s at 0.02 s a step is 50 steps. Rounding guards against a quotient just under
    // 50, which a plain cast would cut to 49.
    const int pauseSteps = static_cast<int>(std::lround(1 / step));
    for (int i = 0; i < pauseSteps - 1; ++i) mover->AutoRotateCamera();
    EXPECT_LT(engine::Angle(mover->GetTransform().Rotation(), start), 1e-4f)
        << "paused for a second of steps";

    // The time scale is global, so the old value is put back before the check; otherwise later
    // tests would run at double speed.
    const double scale = engine::Time::TimeScale();
    engine::Time::SetTimeScale(2);
    // The last step of the pause (the countdown may leave a rounding's worth), then one turn.
    for (int i = 0; i < 5 && engine::Angle(mover->GetTransform().Rotation(), start) < 1e-4f; ++i) {
        mover->AutoRotateCamera();
    }
    engine::Time::SetTimeScale(scale);
    // At double speed twice as many steps pass in a real second, so each turns half as far: 100 *
    // 0.02 / 2 = 1 degree. The loop stops at the first turn it sees, so just one is measured.
    EXPECT_NEAR(engine::Angle(mover->GetTransform().Rotation(), start), 100 * step / 2, 1e-2f);
}

TEST_F(CameraMoverTests, CollapsingTheUpgradesTabChangesOnlyTheOffsetHeight) {
    // No frame runs before the checks: the handler changes the offset while the event is being
    // published. Only the height moves, between 14 and 10.
    context.Publisher<UpgradesTabCollapsed>().Publish(UpgradesTabCollapsed{true});
    EXPECT_EQ(mover->_cameraOffset, engine::Vector3(0, 14, -8));
    context.Publisher<UpgradesTabCollapsed>().Publish(UpgradesTabCollapsed{false});
    EXPECT_EQ(mover->_cameraOffset, engine::Vector3(0, 10, -8));
}

TEST_F(CameraMoverTests, ABossDeathClosesInOnTheBossShowsTheBannerAndComesBack) {
    context.World().Frames(2);
    mover->SetPlayer(seen.get());
    // The shortest range sets the field of view to 40, the value that the close-up must leave and
    // later return to.
    Range(2);
    mover->SetFov();
    Enemy& boss = context.SpawnEnemy("Boss");
    boss.GetTransform().SetPosition({6, 0, 6});
    context.Publisher<BossWaveEndEvent>().Publish(BossWaveEndEvent{&boss});
    EXPECT_EQ(mover->_target.Get(), &boss.GetTransform());
    EXPECT_FLOAT_EQ(mover->Speed(), 1) << "the deceleration speed";

    // The burn delay is 0.75 s: half of it closing in, half lingering, then the way back.
    context.World().Seconds(0.2);
    EXPECT_LT(camera->FieldOfView(), 40);
    EXPECT_GT(camera->FieldOfView(), 30);
    // Now 0.5 s in: the closing part is over and the lingering part runs until 0.75 s, so the view
    // holds at 30 and the window is still open.
    context.World().Seconds(0.3);
    EXPECT_EQ(window.log, std::vector<std::string>{"show Boss"});
    EXPECT_NEAR(camera->FieldOfView(), 30, 1e-3f);
    // At 0.9 s the burn delay is over and the target is the player again. The window, field of
    // view and speed are checked only after another second, which leaves time for the way back.
    context.World().Seconds(0.4);
    EXPECT_EQ(mover->_target.Get(), &player->GetTransform()) << "back on the player";
    context.World().Seconds(1);
    EXPECT_EQ(window.log, (std::vector<std::string>{"show Boss", "close"}));
    EXPECT_NEAR(camera->FieldOfView(), 40, 1e-3f);
    EXPECT_FLOAT_EQ(mover->Speed(), 5);
}

TEST(CameraCutsceneTests, EachStepWaitsItsDelayThenRetargetsTheCameraAndTheLastDisablesIt) {
    units_test::UnitsTestContext context;
    engine::SceneObject& rig = engine::SceneObject::Create("Rig");
    auto& mover = rig.AddComponent<CameraMover>();
    engine::SceneObject& first = engine::SceneObject::Create("First");
    engine::SceneObject& second = engine::SceneObject::Create("Second");
    engine::SceneObject& script = engine::SceneObject::Create("Cutscene");
    script.SetActive(false);
    auto& cutscene = script.AddComponent<CameraCutscene>();
    cutscene.Camera = mover;
    cutscene.CutscenePositions.resize(3);
    // Each entry holds a delay in seconds, a target and a follow speed. The middle one has no
    // delay and an empty target, so it changes only the speed.
    cutscene.CutscenePositions[0] = {1, first.GetTransform(), 2};
    cutscene.CutscenePositions[1] = {0, {}, 7};
    cutscene.CutscenePositions[2] = {1, second.GetTransform(), 3};
    script.SetActive(true);

    // Stops just short of the first delay of 1 s. The loop below then advances frame by frame, so
    // the test does not depend on the exact frame in which rounding lets the delay end, and it can
    // check the first step before the second replaces it.
    context.World().Seconds(0.95);
    EXPECT_EQ(cutscene.CurrentStep(), 0);
    for (int frame = 0; frame < 10 && cutscene.CurrentStep() == 0; ++frame) context.World().Frames(1);
    EXPECT_EQ(mover._target.Get(), &first.GetTransform());
    EXPECT_FLOAT_EQ(mover.Speed(), 2);
    context.World().Frames(1);
    EXPECT_EQ(mover._target.Get(), &first.GetTransform()) << "a step without a position keeps the target";
    EXPECT_FLOAT_EQ(mover.Speed(), 7);
    EXPECT_TRUE(cutscene.Enabled());
    // Covers the last delay of 1 s with some frames to spare. After its last step the cutscene
    // turns itself off, while the mover keeps the target it was given.
    context.World().Seconds(1.1);
    EXPECT_EQ(mover._target.Get(), &second.GetTransform());
    EXPECT_FALSE(cutscene.Enabled());
}
