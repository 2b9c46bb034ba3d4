/*
 * Tests how a LocationObject is picked up, waits out its delay and arms itself again. The fixture
 * joins a counting pickup, a collider that finds the player through a container scope, and a body
 * object. Tests set the activation count or the timer before Start, then move the pickup instead
 * of the player and advance time by hand. The collider is updated before the object steps, so a
 * pick-up and the start of its countdown fall in one frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/di/ContainerBuilder.h"
#include "engine/scene/SceneObject.h"
#include "game/Battle/LocationObjects/LocationObject.h"
#include "game/Battle/LocationObjects/LocationObjectCollider.h"
#include "game/Battle/Units/LazyPlayer.h"
#include "tests/game/Battle/Units/Support/UnitsTestContext.h"

using namespace game;

namespace {

// Counts its activations and does nothing else, so a test can tell exactly how often the pickup
// fired. It also opts out of pooling.
class CountingPickup final : public LocationObject {
public:
    bool UsePool() const override { return false; }
    void ActivateAction(PlayerCore&) override { ++actions; }
    int actions = 0;
};

// A pickup with a body and a collider, the player at the origin.
struct LocationObjectTests : testing::Test {
    LocationObjectTests() {
        // The child scope supplies the player under its interface, from which LazyPlayer is
        // resolved for the collider.
        scope = units.Root().CreateChild([this](engine::ContainerBuilder& builder) {
            builder.RegisterInstance<IPlayer>(player);
            builder.Register<LazyPlayer>(engine::Lifespan::Scoped).AsSelf();
        });
        engine::SceneObject& root = engine::SceneObject::Create("Pickup");
        pickup = &root.AddComponent<CountingPickup>();
        collider = &root.AddComponent<LocationObjectCollider>();
        collider->Inject(scope->Resolve<LazyPlayer>());
        engine::SceneObject& body = engine::SceneObject::Create("Body");
        body.GetTransform().SetParent(&root.GetTransform(), false);
        pickup->_body = body.GetTransform();
        pickup->_collider = *collider;
        pickup->_delay = 5;
    }
    // 3 units along the ground is well beyond the 0.8 reach of the default collider.
    void Away() { pickup->GetTransform().SetPosition({3, 0, 0}); }
    // On the ground this is sqrt(0.5² + 0.5²), about 0.71 from the player, within 0.8. The height
    // of 4 must make no difference.
    void Near() { pickup->GetTransform().SetPosition({0.5f, 4, 0.5f}); }
    // One frame of the collider and the object.
    void Frame(float dt = 0.25f) {
        collider->Update();
        pickup->Step(dt);
    }

    // Declared before the player, because the player's initializer calls it, and before the scope,
    // which refers to the player and so has to go first.
    units_test::UnitsTestContext units;
    PlayerCore& player = units.SpawnPlayer();
    std::unique_ptr<engine::Container> scope;
    CountingPickup* pickup = nullptr;
    LocationObjectCollider* collider = nullptr;
};

}  // namespace

TEST_F(LocationObjectTests, TheDefaultColliderFiresWithinPointEightOnTheGroundPlane) {
    pickup->Start();
    EXPECT_EQ(pickup->Count(), 1);
    EXPECT_TRUE(pickup->IsArmed());
    // The miss at 0.81 runs first, because a pick-up would disarm the object. The hit at exactly
    // 0.8 shows that the limit is inclusive, and the height of 9 that only ground distance counts.
    for (const auto& [x, fires] : std::vector<std::pair<float, bool>>{{0.81f, false}, {0.8f, true}}) {
        CountingPickup& fresh = *pickup;
        fresh.actions = 0;
        fresh.TryActivate();
        fresh.GetTransform().SetPosition({x, 9, 0});
        collider->Update();
        EXPECT_EQ(fresh.actions, fires ? 1 : 0) << x;
    }
}

TEST_F(LocationObjectTests, OneActivationMeansOnePickUpForGood) {
    pickup->_activationCount = 1;
    pickup->Start();
    Near();
    Frame();
    EXPECT_EQ(pickup->actions, 1);
    EXPECT_FALSE(pickup->IsArmed());
    // 100 frames of 0.25 s are 25 seconds, five times the delay, with the pickup still in reach,
    // so an object that armed itself again would fire.
    for (int i = 0; i < 100; ++i) Frame();
    EXPECT_EQ(pickup->actions, 1);
    EXPECT_FALSE(pickup->_body->GetObject().ActiveSelf());
}

TEST_F(LocationObjectTests, ThreeActivationsComeBackTwiceEachAfterTheDelay) {
    pickup->_activationCount = 3;
    pickup->Start();
    for (int round = 1; round <= 3; ++round) {
        Near();
        // The time of this frame does not count toward the delay: the full 20 steps of 0.25 s must
        // still follow.
        Frame();
        EXPECT_EQ(pickup->actions, round);
        Away();
        // 5 seconds in quarter steps: armed again on the 20th.
        for (int i = 0; i < 19; ++i) Frame();
        EXPECT_FALSE(pickup->IsArmed()) << round;
        Frame();
        // Rounds 1 and 2 end armed again. After the third the activations are used up, and the
        // same wait changes nothing.
        EXPECT_EQ(pickup->IsArmed(), round < 3) << round;
    }
    EXPECT_EQ(pickup->Count(), 3);
}

TEST_F(LocationObjectTests, TheCountdownReadsFiveDownToOneAndATimerWithoutAFontStillRearms) {
    engine::SceneObject& parent = engine::SceneObject::Create("TimerParent");
    pickup->timerSettings.spawnTimer = true;
    pickup->timerSettings.font = "DejaVuSans";
    pickup->timerSettings.fontSize = 12;
    pickup->timerSettings.spawnParent = parent.GetTransform();
    pickup->Start();
    Near();
    Frame(1.0f);
    Away();
    // The first reading is taken right after the pick-up frame. It is "5" although that frame
    // lasted a second, so the countdown starts with the next frame.
    std::vector<std::string> shown{pickup->TimerText()};
    while (pickup->IsRearming()) {
        Frame(1.0f);
        // The frame that ends the countdown is left out, so the list stops at "1" and holds no
        // text from the armed state.
        if (pickup->IsRearming()) shown.push_back(pickup->TimerText());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"5", "4", "3", "2", "1"}));
    EXPECT_TRUE(pickup->IsArmed());
    EXPECT_FALSE(parent.ActiveSelf());

    // Without a font the settings no longer validate and no text is shown, but the delay must run
    // as before: not armed after four one-second frames, armed after the fifth.
    pickup->timerSettings.font.clear();
    EXPECT_FALSE(pickup->timerSettings.Validate());
    Near();
    Frame(1.0f);
    Away();
    EXPECT_EQ(pickup->TimerText(), "");
    for (int i = 0; i < 4; ++i) Frame(1.0f);
    EXPECT_FALSE(pickup->IsArmed());
    Frame(1.0f);
    EXPECT_TRUE(pickup->IsArmed());
}
