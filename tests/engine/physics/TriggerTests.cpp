/*
 * Checks which recorders hear of colliders entering and leaving triggers, and at which step. The
 * fixture puts a trigger box at the origin with a recorder on it, and recorders on other objects
 * write to the same list, so its order is the order of the calls. A test moves or alters
 * colliders, runs fixed steps, then takes the list, which also empties it, so a comparison covers
 * just what happened since the last take. Lists are sorted where several pairs begin or end in one
 * step and their order is not at stake.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/physics/ITriggerHandler.h"
#include "tests/engine/physics/PhysicsTestSupport.h"
#include "tests/engine/scene/SceneTestSupport.h"

using namespace engine;

namespace physics_tests {

// Writes "<label> enter <other object>" and "... exit ..." into a shared list.
class TriggerRecorder : public Component, public ITriggerHandler {
public:
    std::string label;
    // Borrowed from the fixture and dereferenced unchecked in Record, so it has to be set before
    // the first step that can raise an event; Listen does this right after adding the component.
    std::vector<std::string>* events = nullptr;
    bool throws = false;

    void OnTriggerEnter(Collider& other) override { Record("enter", other); }
    void OnTriggerExit(Collider& other) override { Record("exit", other); }

private:
    void Record(const char* what, Collider& other) {
        // The line is written before the throw, so a failing handler still leaves proof that it
        // was called.
        events->push_back(label + " " + what + " " + other.Name());
        if (throws) throw std::runtime_error("handler failed");
    }
};

}  // namespace physics_tests

using physics_tests::TriggerRecorder;

class PhysicsTriggerTests : public physics_tests::PhysicsFixture {
protected:
    PhysicsTriggerTests() {
        // The box spans -2 to 2 on each axis, so a visitor of radius 0.5 on an axis overlaps it
        // until its centre is more than 2.5 away.
        BoxCollider& box = Box(Vector3(0.0f), {4, 4, 4}, kZone);
        box.SetTrigger(true);
        box.GetObject().SetName("Zone");
        zone = &box;
        Listen(box.GetObject(), "zone");
    }

    // One object may carry several recorders, told apart by label. The returned reference lets a
    // test make one throw or disable it.
    TriggerRecorder& Listen(SceneObject& object, std::string label) {
        auto& recorder = object.AddComponent<TriggerRecorder>();
        recorder.label = std::move(label);
        recorder.events = &events;
        return recorder;
    }
    SphereCollider& Visitor(const Vector3& position, int layer, std::string name) {
        SphereCollider& sphere = Sphere(position, 0.5f, layer);
        sphere.GetObject().SetName(std::move(name));
        return sphere;
    }
    // Runs one frame of exactly one fixed step.
    void Step() { world.Loop().RunFrame(world.Loop().Time().fixedDeltaTime); }
    std::vector<std::string> Take() {
        std::vector<std::string> taken;
        // Swapping empties the fixture's vector but leaves it at the same address, so the pointers
        // held by the recorders stay valid.
        taken.swap(events);
        return taken;
    }

    std::vector<std::string> events;
    BoxCollider* zone = nullptr;
};

TEST_F(PhysicsTriggerTests, EnterAndExitComeOncePerPairAtTheFixedStepToBothObjects) {
    SphereCollider& player = Visitor({10, 0, 0}, kPlayer, "Player");
    Listen(player.GetObject(), "player");
    Step();
    EXPECT_TRUE(Take().empty());

    player.GetTransform().SetPosition({1, 0, 0});
    EXPECT_TRUE(Take().empty()) << "nothing before the fixed step";
    // With a step of 0.02, a frame of 0.05 holds two steps and leaves 0.01 over. The pair is new
    // only in the first; an enter repeated in the second would show as extra lines.
    world.Loop().RunFrame(0.05);  // two fixed steps
    EXPECT_EQ(Take(), (std::vector<std::string>{"zone enter Player", "player enter Zone"}));
    for (int i = 0; i < 5; ++i) Step();
    player.GetTransform().SetPosition({-1.5f, 0, 1});  // still inside
    Step();
    EXPECT_TRUE(Take().empty());

    // The sphere now reaches down to x = 2.6 - 0.5 = 2.1, just clear of the zone's face at 2.
    player.GetTransform().SetPosition({2.6f, 0, 0});
    Step();
    EXPECT_EQ(Take(), (std::vector<std::string>{"zone exit Player", "player exit Zone"}));
    Step();
    EXPECT_TRUE(Take().empty());
}

TEST_F(PhysicsTriggerTests, NoEventsWhileTheTimeScaleIsZero) {
    Visitor({10, 0, 0}, kPlayer, "Player").GetTransform().SetPosition(Vector3(0.0f));
    world.Loop().SetTimeScale(0);
    // At scale zero no scaled time builds up, so these frames run no fixed step and the overlap
    // goes unnoticed.
    for (int i = 0; i < 10; ++i) Step();
    EXPECT_TRUE(Take().empty());
    world.Loop().SetTimeScale(1);
    // The overlap made before time stood still is found by the first step that does run.
    Step();
    EXPECT_EQ(Take(), std::vector<std::string>{"zone enter Player"});
}

TEST_F(PhysicsTriggerTests, OnlyLayersThatMeetInTheMatrixAndOnlySolidCollidersOfOtherObjectsEnter) {
    PhysicsSettings settings;
    settings.layers = {{kPlayer, "Player"}, {kEnemy, "Enemy"}, {kWalls, "Walls"}, {kZone, "Zone"}};
    // Pairs are given by layer name, so both names have to appear in the layers above.
    settings.ignoredCollisions = {{"Enemy", "Zone"}};
    Physics().ApplySettings(settings);
    // Asked in the opposite order to the setting: an ignored pair holds both ways round.
    EXPECT_FALSE(Physics().Layers().Collide(kZone, kEnemy));
    EXPECT_TRUE(Physics().Layers().Collide(kZone, kPlayer));

    // This sphere lies inside the zone, as do the other two visitors below, so position cannot
    // explain why one is left out; here the reason is the layer.
    Visitor({1, 0, 0}, kEnemy, "Enemy");
    Visitor({0, 1.5f, 0}, kZone, "OtherTrigger").SetTrigger(true);
    zone->GetObject().AddComponent<SphereCollider>();  // on the trigger's own object
    Visitor({-1, 0, 0}, kPlayer, "Player");
    Step();
    EXPECT_EQ(Take(), std::vector<std::string>{"zone enter Player"});
}

TEST_F(PhysicsTriggerTests, ADisabledColliderLeavesWithAnExitAndADestroyedOneQuietly) {
    SphereCollider& player = Visitor(Vector3(0.0f), kPlayer, "Player");
    Listen(player.GetObject(), "player");
    Step();
    ASSERT_EQ(Take().size(), 2u);

    // Only the collider is switched off. The object and its recorder stay active, so both sides
    // hear the exit.
    player.SetEnabled(false);
    Step();
    EXPECT_EQ(Take(), (std::vector<std::string>{"zone exit Player", "player exit Zone"}));
    player.SetEnabled(true);
    Step();
    EXPECT_EQ(Take(), (std::vector<std::string>{"zone enter Player", "player enter Zone"}));

    player.GetObject().SetActive(false);  // its handler is inactive too
    Step();
    EXPECT_EQ(Take(), std::vector<std::string>{"zone exit Player"});
    player.GetObject().SetActive(true);
    Step();
    ASSERT_EQ(Take().size(), 2u);

    DestroyImmediate(player.GetObject());
    Step();
    // The second step shows that the exit is not merely late.
    Step();
    EXPECT_TRUE(Take().empty());
}

TEST_F(PhysicsTriggerTests, AHandlerThatThrowsIsLoggedAndTheOthersStillHear) {
    scene_tests::LogCapture log;
    // Added between the zone's first recorder and "last", so the throw comes with handlers still
    // waiting to be called.
    TriggerRecorder& failing = Listen(zone->GetObject(), "failing");
    failing.throws = true;
    TriggerRecorder& disabled = Listen(zone->GetObject(), "disabled");
    disabled.SetEnabled(false);
    Listen(zone->GetObject(), "last");
    Visitor(Vector3(0.0f), kPlayer, "Player");
    Step();
    EXPECT_EQ(Take(),
              (std::vector<std::string>{"zone enter Player", "failing enter Player", "last enter Player"}));
    // The log names the object, 'Zone', and not the recorder's label; the exception's own text is
    // checked separately.
    EXPECT_TRUE(log.Contains("Exception in OnTriggerEnter of 'Zone'"));
    EXPECT_TRUE(log.Contains("handler failed"));
}

// More triggers than solid colliders, a ground too large for the grid among them: each trigger still
// meets exactly the solid colliders it overlaps on layers that meet, never another trigger.
TEST_F(PhysicsTriggerTests, ACrowdOfTriggersAroundFewSolidCollidersMeetsEachOverlappingPairOnce) {
    PhysicsSettings settings;
    settings.layers = {{kPlayer, "Player"}, {kEnemy, "Enemy"}, {kWalls, "Walls"}, {kZone, "Zone"}};
    settings.ignoredCollisions = {{"Enemy", "Player"}};
    Physics().ApplySettings(settings);
    SphereCollider& player = Visitor(Vector3(0.0f), kPlayer, "Player");
    Listen(player.GetObject(), "player");
    // The top face lies at y = -3 + 0.5 = -2.5, half a unit below the zone's bottom at -2, so the
    // ground and the zone's box never meet.
    BoxCollider& ground = Box({0, -3, 0}, {400, 1, 400}, kWalls);
    ground.GetObject().SetName("Ground");
    Listen(ground.GetObject(), "ground");
    auto trigger = [&](const Vector3& position, int layer, const std::string& name) {
        SphereCollider& sphere = Visitor(position, layer, name);
        sphere.SetTrigger(true);
        Listen(sphere.GetObject(), name);
    };
    // The centres are 1 apart and the radii add up to 0.5 + 0.5 = 1, so bare contact counts as an
    // overlap. The next trigger is just as close on the other side, which leaves its layer as the
    // only reason for silence.
    trigger({1, 0, 0}, kZone, "touching");       // touches the player, inside the zone
    trigger({-1, 0, 0}, kEnemy, "ignored");      // touches the player on a layer that does not meet it
    trigger({20, -2.5f, 0}, kZone, "onGround");  // touches the ground only
    trigger({30, 0, 30}, kZone, "alone");
    Step();
    std::vector<std::string> entered = Take();
    std::sort(entered.begin(), entered.end());
    // Three pairs, each heard by both sides, give six lines. "touching" and the zone overlap too,
    // but both are triggers.
    EXPECT_EQ(entered, (std::vector<std::string>{"ground enter onGround", "onGround enter Ground",
                                                 "player enter Zone", "player enter touching",
                                                 "touching enter Player", "zone enter Player"}));

    // Still above the ground, which reaches 200 each way, but 2 units clear of it. The pair of
    // "onGround" and the ground lasts and so adds no line.
    player.GetTransform().SetPosition({50, 0, -50});
    Step();
    std::vector<std::string> left = Take();
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{"player exit Zone", "player exit touching",
                                              "touching exit Player", "zone exit Player"}));
}

// Spheres, capsules and boxes on both sides of a pair, found the same whichever side the step walks
// from (distant colliders make one side the smaller), and a layer changed in place, without a move,
// ends the pair at the next step.
class PhysicsTriggerShapesTests : public PhysicsTriggerTests, public testing::WithParamInterface<bool> {};

TEST_P(PhysicsTriggerShapesTests, EveryShapeMeetsEveryShapeFromEitherSideAndLayersAreReadEachStep) {
    const bool padWithTriggers = GetParam();
    PhysicsSettings settings;
    settings.layers = {{kPlayer, "Player"}, {kEnemy, "Enemy"}, {kWalls, "Walls"}, {kZone, "Zone"}};
    settings.ignoredCollisions = {{"Enemy", "Player"}};
    Physics().ApplySettings(settings);
    // Keeps the row far from the fixture's zone, which ends at z = 2.
    const float z = 50.0f;
    // The return type is spelled out because a deduced one would drop the reference and return by
    // value.
    auto named = [](Collider& collider, const std::string& name) -> Collider& {
        collider.GetObject().SetName(name);
        return collider;
    };
    named(Sphere({0, 0, z}, 0.5f, kPlayer), "sphere");
    named(Capsule({5, 0, z}, 0.5f, 2.0f, kPlayer), "capsule");
    named(Box({10, 0, z}, {1, 1, 1}, kPlayer), "box");
    auto trigger = [&](Collider& collider, const std::string& name) -> Collider& {
        named(collider, name);
        collider.SetTrigger(true);
        Listen(collider.GetObject(), name);
        return collider;
    };
    // Centres 0.9 apart against radii adding up to 1: an overlap of 0.1. The other pairs in the
    // row overlap by similarly small amounts, so a shape measured too small would lose its
    // partner.
    Collider& sphereTrigger = trigger(Sphere({0.9f, 0, z}, 0.5f, kZone), "sphereTrigger");
    trigger(Box({5.8f, 0, z}, {1, 1, 1}, kZone), "boxTrigger");
    trigger(Capsule({10.9f, 0, z}, 0.5f, 2.0f, kZone), "capsuleTrigger");
    trigger(Sphere({2.5f, 0, z}, 0.5f, kZone), "alone");
    trigger(Box({15, 0, z}, {1, 1, 1}, kZone), "boxPair");
    trigger(Capsule({20, 0, z}, 0.5f, 2.0f, kZone), "capsulePair");
    named(Box({15.9f, 0, z}, {1, 1, 1}, kPlayer), "solidBox");
    named(Capsule({20.9f, 0, z}, 0.5f, 2.0f, kPlayer), "solidCapsule");
    // A solid collider on a trigger's own object never pairs with it, whichever side the walk starts from.
    trigger(Sphere({30, 0, z}, 0.5f, kZone), "selfTrigger").GetObject().AddComponent<SphereCollider>();
    // Before this loop there are 6 solid colliders and 8 triggers, the fixture's zone included.
    // Twelve more make it 6 against 20 or 18 against 8. At 3 units apart with radius 0.5 they
    // touch nothing, each other included.
    for (int i = 0; i < 12; ++i) {
        SphereCollider& far = Sphere({200.0f + 3.0f * float(i), 0, 200}, 0.5f, kPlayer);
        far.SetTrigger(padWithTriggers);
    }
    auto sorted = [](std::vector<std::string> list) {
        std::sort(list.begin(), list.end());
        return list;
    };
    Step();
    // Only the triggers carry recorders here, so five pairs give five lines.
    EXPECT_EQ(sorted(Take()),
              (std::vector<std::string>{"boxPair enter solidBox", "boxTrigger enter capsule",
                                        "capsulePair enter solidCapsule", "capsuleTrigger enter box",
                                        "sphereTrigger enter sphere"}));

    // Enemy does not meet Player, so the pair ends although neither collider moved; the other four
    // pairs stay silent.
    sphereTrigger.GetObject().SetLayer(kEnemy);
    Step();
    EXPECT_EQ(Take(), std::vector<std::string>{"sphereTrigger exit sphere"});
    sphereTrigger.GetObject().SetLayer(kZone);
    Step();
    EXPECT_EQ(Take(), std::vector<std::string>{"sphereTrigger enter sphere"});
}

INSTANTIATE_TEST_SUITE_P(FromEitherSide, PhysicsTriggerShapesTests, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& side) {
                             // True pads with triggers, which leaves the solid colliders as the
                             // smaller side.
                             return side.param ? std::string("FewerSolids") : std::string("FewerTriggers");
                         });
