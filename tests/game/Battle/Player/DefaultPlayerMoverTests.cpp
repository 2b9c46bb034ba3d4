/*
 * Steps the player's mover by hand and checks the yaw, the roll and the turn event against values
 * that can be worked out on paper. The fixture puts one player on a rigid body, and its helper
 * places a look target at a known angle; the body is then read back after a chosen number of fixed
 * steps. The endless-level test swaps the fixture's mover for one made by the factory, which
 * depends on the level having its level mover set. The last test stands apart and checks which
 * swipe listeners receive which values.
 */
#include "game/Battle/Player/DefaultPlayerMover.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/physics/RigidBody.h"
#include "engine/render/Spline.h"
#include "engine/render/SplineContainer.h"
#include "engine/scene/SceneObject.h"
#include "game/Battle/LevelSpace/Endless/EndlessScrollingLevel.h"
#include "game/Battle/LevelSpace/Endless/PlayerMoverFactory.h"
#include "game/Battle/LevelSpace/Endless/PlayerMoverForEndlessLevel.h"
#include "game/Battle/LevelSpace/Procedural/LevelMover.h"
#include "game/Battle/Player/InputProvider.h"
#include "game/Battle/Player/PlayerCore.h"
#include "game/Battle/Player/TiltCompensator.h"
#include "game/Battle/Units/Health.h"
#include "tests/game/Battle/Units/Support/UnitsTestContext.h"

namespace {

using engine::Vector3;

// A player whose rotation speed gives half a turn's interpolation per fixed step of 0.02 s (25 per second,
// no speed multiplier) and a tilt of 10 degrees following at a quarter per step.
struct MoverFixture : ::testing::Test {
    units_test::UnitsTestContext context;
    game::PlayerCore* player = nullptr;
    engine::RigidBody* body = nullptr;
    std::unique_ptr<game::DefaultPlayerMover> mover;
    std::vector<Vector3> turns;
    // Declared after the mover and the list, so it is destroyed before both, while the event and
    // the vector its callback writes to still exist.
    game::Event<Vector3>::Subscription subscription;

    MoverFixture() {
        context.Globals().moveActionSpeedMultiplier = 1;
        context.Equip(game::EquipType::PartBody, game::PartType::Body, {{game::ParamType::MaxHealth, 100}},
                      "Body");
        engine::SceneObject& object = engine::SceneObject::Create("Player");
        body = &object.AddComponent<engine::RigidBody>();
        player = &object.AddComponent<game::PlayerCore>();
        player->characteristics.rotationSpeed = 25;
        context.Root().Inject(*player);
        // Built after Inject, because setting up the player is what gives it the parameters passed
        // here.
        mover = std::make_unique<game::DefaultPlayerMover>(*body, nullptr, player->Parameters(),
                                                           context.Globals(), *player, 10.0f, 2.0f);
        // Each entry is the change made by one step, not the angle reached.
        subscription = mover->OnRotate.Subscribe([this](const Vector3& turn) { turns.push_back(turn); });
    }
    game::Enemy& Target(Vector3 position) {
        game::Enemy& enemy = context.SpawnEnemy("target");
        enemy.GetTransform().SetPosition(position);
        mover->SetLookTarget(&enemy);
        return enemy;
    }
    float Yaw() const { return body->GetTransform().EulerAngles().y; }
    // Angles read back between 0 and 360, so a roll of -2.5 shows as 357.5.
    float Roll() const { return body->GetTransform().EulerAngles().z; }
};

TEST_F(MoverFixture, EachFixedStepTurnsPartWayAndRollsAgainstTheTurn) {
    ASSERT_FLOAT_EQ(mover->RotationSpeed(), 25);
    // Seen from the origin, a target on +x lies at yaw 90.
    Target({10, 0, 0});
    mover->OnFixedUpdate();
    // Half of the way from yaw 0 to 90 by normalised interpolation: 45; the roll a quarter of -10.
    EXPECT_NEAR(Yaw(), 45, 1e-3);
    EXPECT_NEAR(Roll(), 357.5f, 1e-3);
    // Half of the remaining 45 degrees brings the yaw to 67.5. The roll goes a quarter of the way
    // from -2.5 to -10, a change of -1.875, and ends at -4.375, which reads as 355.625.
    mover->OnFixedUpdate();
    EXPECT_NEAR(Yaw(), 67.5f, 1e-3);
    EXPECT_NEAR(Roll(), 355.625f, 1e-3);
    ASSERT_EQ(turns.size(), 2u);
    EXPECT_NEAR(turns[0].y, 45, 1e-3);
    EXPECT_NEAR(turns[0].z, -2.5f, 1e-3);
    EXPECT_NEAR(turns[1].y, 22.5f, 1e-3);
    EXPECT_NEAR(turns[1].z, -1.875f, 1e-3);
    EXPECT_TRUE(body->IsKinematic());
}

TEST_F(MoverFixture, ATurnOfOneDegreeOrLessLetsTheTiltReturnToLevel) {
    Target({10, 0, 0});
    // The turn halves with each step: about 1.41 degrees at the sixth and 0.70 at the seventh.
    // From then on the tilt aims at 0, so the recorded roll change becomes positive.
    for (int i = 0; i < 12; ++i) mover->OnFixedUpdate();
    // The last steps turn less than a degree: the roll heads back to 0.
    ASSERT_LT(turns.back().y, 1);
    EXPECT_GT(turns.back().z, 0);
    // Each step keeps three quarters of the roll, so 40 steps leave about a hundred-thousandth of
    // it. What is left may read as just under 360, hence the two-sided check.
    for (int i = 0; i < 40; ++i) mover->OnFixedUpdate();
    EXPECT_NEAR(Yaw(), 90, 1e-2);
    const float roll = Roll();
    EXPECT_TRUE(roll < 0.05f || roll > 359.95f) << roll;
}

TEST_F(MoverFixture, WithoutATargetTheBodyKeepsItsRotation) {
    body->GetTransform().SetEulerAngles({0, 30, 0});
    mover->OnFixedUpdate();
    EXPECT_NEAR(Yaw(), 30, 1e-3);
    // The event is raised for a step without a turn as well, with a zero change.
    ASSERT_EQ(turns.size(), 1u);
    EXPECT_NEAR(turns[0].y, 0, 1e-3);
}

TEST_F(MoverFixture, ABlockedMoverOrADeadPlayerDoesNotTurn) {
    Target({10, 0, 0});
    mover->ResetForces(true);
    EXPECT_FALSE(body->IsKinematic());
    mover->OnFixedUpdate();
    EXPECT_TRUE(turns.empty());
    // Unblocked again, so that only the player's death can explain why the next step does not
    // turn.
    mover->ResetForces(false);
    player->Health()->SetDead();
    mover->OnFixedUpdate();
    EXPECT_TRUE(turns.empty());
    EXPECT_NEAR(Yaw(), 0, 1e-3);
}

TEST_F(MoverFixture, ATiltCompensatorTakesBackTheBodysRoll) {
    engine::SceneObject& part = engine::SceneObject::Create("Part", &body->GetTransform());
    auto& compensator = part.AddComponent<game::TiltCompensator>();
    compensator.Init(player);
    // Takes the place of the recording subscription: turns now go to the player that the
    // compensator was given in Init, and the list stays empty.
    subscription = mover->OnRotate.Subscribe([this](const Vector3& turn) { player->OnRotateInvoke(turn); });
    Target({10, 0, 0});
    // Three steps bring the body's roll to -10 * (1 - 0.75^3), about -5.8, which reads as 354.2.
    // The part must cancel exactly that much to stay level in the world.
    for (int i = 0; i < 3; ++i) mover->OnFixedUpdate();
    const float worldRoll = part.GetTransform().EulerAngles().z;
    EXPECT_TRUE(worldRoll < 1e-3f || worldRoll > 360 - 1e-3f) << worldRoll;
    EXPECT_GT(Roll(), 350);
}

}  // namespace

// On an endless level scrolling along +x the player without a target turns to face -x; a level without
// its mover, or any other level, leaves the default mover that keeps the body's rotation.
TEST_F(MoverFixture, OnAnEndlessLevelThePlayerWithoutATargetFacesAgainstTheScrolling) {
    engine::SceneObject& path = engine::SceneObject::Create("EndlessPath");
    auto& spline = path.AddComponent<engine::SplineContainer>();
    spline.SetSpline(engine::Spline::Smooth({{0, 0, 0}, {30, 0, 0}}, false));
    engine::SceneObject& levelObject = engine::SceneObject::Create("EndlessLevel");
    // Kept inactive until the spline and the speed are set, so that the components do not start
    // half configured.
    levelObject.SetActive(false);
    auto& level = levelObject.AddComponent<game::EndlessScrollingLevel>();
    auto& levelMover = levelObject.AddComponent<game::LevelMover>();
    levelMover._spline = spline;
    levelMover._scrollingSpeed = 6;
    levelObject.SetActive(true);
    context.World().Frames(2);
    ASSERT_GT(levelMover.LevelMoveDirection().x, 0);

    std::unique_ptr<game::DefaultPlayerMover> plain = game::PlayerMoverFactory::Create(
        *player, *body, nullptr, context.Globals(), player->Parameters(), 10.0f, 2.0f, &level);
    EXPECT_EQ(dynamic_cast<game::PlayerMoverForEndlessLevel*>(plain.get()), nullptr) << "no level mover yet";

    // The same call now gets a level that knows its mover, which is what makes the factory choose
    // the endless variant.
    level._levelMover = levelMover;
    mover = game::PlayerMoverFactory::Create(*player, *body, nullptr, context.Globals(), player->Parameters(),
                                             10.0f, 2.0f, &level);
    ASSERT_NE(dynamic_cast<game::PlayerMoverForEndlessLevel*>(mover.get()), nullptr);
    for (int i = 0; i < 40; ++i) mover->OnFixedUpdate();
    EXPECT_NEAR(Yaw(), 270, 0.05f);

    // Straight behind on -z is yaw 180, clearly apart from the 270 that the scrolling asks for.
    Target({0, 0, -10});
    for (int i = 0; i < 40; ++i) mover->OnFixedUpdate();
    EXPECT_NEAR(Yaw(), 180, 0.05f) << "a target still wins";
}

TEST(InputProviderTests, SwipesReachTheListenersWhileTheirSubscriptionsLive) {
    game::InputProvider input;
    input.SetSwipe({1, 1});  // nobody listens yet: nothing happens
    std::vector<float> camera, preview;
    auto cameraSubscription =
        input.SwipeInput.Subscribe([&camera](engine::Vector2 s) { camera.push_back(s.x); });
    input.SubscribeSwipe([&preview](engine::Vector2 s) { preview.push_back(s.y); });
    input.SetSwipe({4, -2});
    // Ends the camera's listener only; the preview still receives the next swipe, so its list gets
    // both y values.
    cameraSubscription.Dispose();
    input.SetSwipe({7, 5});
    EXPECT_EQ(camera, (std::vector<float>{4}));
    EXPECT_EQ(preview, (std::vector<float>{-2, 5}));
}
