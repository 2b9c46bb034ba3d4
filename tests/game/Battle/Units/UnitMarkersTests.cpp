/*
 * Checks two on-screen markers: the ring that shows a unit's weapon range, and the marker placed
 * under the player's target. Each is built on an inactive object, wired through its fields and
 * only then activated, so it starts with its references set. From there the tests change the unit,
 * its weapon or the target, let world frames run and read back scale, rotation, position and
 * colour. Colour, visibility and marker size are checked right after the target event, without a
 * frame in between.
 */
#include <gtest/gtest.h>

#include "engine/math/Color.h"
#include "engine/math/Quaternions.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "game/Battle/Enemies/Enemy.h"
#include "game/Battle/Player/PlayerCore.h"
#include "game/Battle/Player/RangeVisualizer.h"
#include "game/Battle/Player/TargetVisualizer.h"
#include "game/Battle/Weapons/Weapon.h"
#include "game/Data/Weapons/BaseWeaponCharacteristics.h"
#include "tests/game/Battle/Units/Support/UnitsTestContext.h"

using namespace game;

namespace {

struct UnitMarkersTests : testing::Test {
    // An enemy scaled by 2 holding a main weapon that reaches `distance`.
    Enemy& MarkersArmedUnit(float distance) {
        auto& gun = context.Definitions().Add<RangeWeaponCharacteristic>("MarkersGun");
        gun._projectileCount = 0;
        gun._attackDistance = distance;
        gun._damageDistance = -1;
        Enemy& owner = context.SpawnEnemy("Gunner");
        // The ring becomes a child of this unit, so the scale is passed on to it and has to be
        // divided out for the ring to show world units.
        owner.GetTransform().SetLocalScale({2, 2, 2});
        engine::SceneObject& body = engine::SceneObject::Create("GunBody", &owner.GetTransform());
        weapon = &body.AddComponent<Weapon>();
        weapon->Initialize(owner.Parameters(), &gun, &owner, nullptr, nullptr, "Gun", nullptr, nullptr,
                           EquipType::MainWeapon);
        return owner;
    }
    // The unit passed in becomes the ring's parent as well as the unit it reports on, which is why
    // the tests compare local scales.
    RangeVisualizer& Ring(Unit& unit) {
        engine::SceneObject& ring = engine::SceneObject::Create("Ring", &unit.GetTransform());
        ring.SetActive(false);
        auto& sprite = ring.AddComponent<engine::SpriteRenderer>();
        // The colour is set before activation because the visualizer has to return to it once the
        // target is lost: blue is the resting colour, red the target colour.
        sprite.SetColor(engine::Color(0, 0, 1, 1));
        auto& visualizer = ring.AddComponent<RangeVisualizer>();
        visualizer._unit = unit;
        visualizer._sprite = sprite;
        visualizer._hasTargetColor = engine::Color(1, 0, 0, 1);
        ring.SetActive(true);
        return visualizer;
    }

    units_test::UnitsTestContext context;
    // Null until MarkersArmedUnit runs. The scene object owns the weapon, so the pointer must not
    // be used once that object has been destroyed.
    Weapon* weapon = nullptr;
};

}  // namespace

TEST_F(UnitMarkersTests, TheRingShowsTheMainWeaponDistanceInWorldUnitsAndFollowsItsChanges) {
    Enemy& unit = MarkersArmedUnit(6);
    RangeVisualizer& ring = Ring(unit);
    context.World().Frames(1);
    // A distance of 6 under a parent scaled by 2 needs a local scale of 6 / 2 = 3.
    EXPECT_EQ(ring.GetTransform().LocalScale(), engine::Vector3(3, 3, 3));

    // The weapon has not changed, only the parent: 6 / 4 = 1.5 keeps the same size in the world.
    unit.GetTransform().SetLocalScale({4, 4, 4});
    context.World().Frames(1);
    EXPECT_EQ(ring.GetTransform().LocalScale(), engine::Vector3(1.5f, 1.5f, 1.5f));

    // Immediate destruction makes sure the weapon is gone before the next frame, in which the ring
    // falls back to 2.5, divided by the parent's 4.
    engine::DestroyImmediate(weapon->GetObject());
    context.World().Frames(1);
    EXPECT_EQ(ring.GetTransform().LocalScale(), engine::Vector3(2.5f / 4, 2.5f / 4, 2.5f / 4))
        << "without a main weapon the ring shows 2.5";
}

TEST_F(UnitMarkersTests, TheRingTurnsTenDegreesASecondAndTakesTheTargetColourOnlyForThePlayer) {
    Enemy& unit = MarkersArmedUnit(6);
    RangeVisualizer& ring = Ring(unit);
    // Ten degrees a second for 1.5 s make 15 degrees about the vertical axis; the 90 degrees about
    // x lay the ring flat.
    context.World().Seconds(1.5);
    EXPECT_LT(engine::Angle(ring.GetTransform().Rotation(), engine::Euler(90, 15, 0)), 0.05f);

    // The ring's unit stands in for a target here: what counts is that the argument is not null.
    ring.UpdateColor(&unit);
    EXPECT_EQ(ring._sprite.Get()->GetColor(), engine::Color(1, 0, 0, 1));
    ring.UpdateColor(nullptr);
    EXPECT_EQ(ring._sprite.Get()->GetColor(), engine::Color(0, 0, 1, 1)) << "back to the colour it had";

    PlayerCore& player = context.SpawnPlayer();
    RangeVisualizer& playerRing = Ring(player);
    context.World().Frames(1);
    // For a ring on the player the event alone changes the colour; the test no longer calls
    // UpdateColor.
    player.OnTargetChanged.Invoke(&unit);
    EXPECT_EQ(playerRing._sprite.Get()->GetColor(), engine::Color(1, 0, 0, 1));
    player.OnTargetChanged.Invoke(nullptr);
    EXPECT_EQ(playerRing._sprite.Get()->GetColor(), engine::Color(0, 0, 1, 1));
}

TEST_F(UnitMarkersTests, TheTargetMarkerSitsUnderTheTargetAtItsOwnHeightSizedToIt) {
    PlayerCore& player = context.SpawnPlayer();
    engine::SceneObject& root = engine::SceneObject::Create("TargetMarkers");
    root.SetActive(false);
    engine::SceneObject& marker = engine::SceneObject::Create("Marker", &root.GetTransform());
    // The height of 0.1 is the marker's own and has to survive the move to a target that stands at
    // height 2.
    marker.GetTransform().SetPosition({0, 0.1f, 0});
    engine::SceneObject& left = engine::SceneObject::Create("Left", &root.GetTransform());
    engine::SceneObject& right = engine::SceneObject::Create("Right", &root.GetTransform());
    auto& visualizer = root.AddComponent<TargetVisualizer>();
    visualizer._player = player;
    visualizer._targetMarker = marker.GetTransform();
    visualizer._accyracyMarkerLeft = left.GetTransform();
    visualizer._accyracyMarkerRight = right.GetTransform();
    root.SetActive(true);

    Enemy& target = context.SpawnEnemy("Target");
    target.GetTransform().SetPosition({4, 2, -3});
    // The event shows all three markers and sizes the main one at once, before any frame has run.
    player.OnTargetChanged.Invoke(&target);
    EXPECT_TRUE(visualizer.HasTarget());
    for (engine::SceneObject* o : {&marker, &left, &right}) EXPECT_TRUE(o->ActiveSelf());
    EXPECT_EQ(marker.GetTransform().LocalScale(), engine::Vector3(target.Size()));
    context.World().Seconds(0.5);
    // Only x and z come from the target at (4, 2, -3); y stays at 0.1. The position is read after
    // half a second of frames, unlike the size.
    EXPECT_EQ(marker.GetTransform().Position(), engine::Vector3(4, 0.1f, -3));

    player.OnTargetChanged.Invoke(nullptr);
    EXPECT_FALSE(visualizer.HasTarget());
    for (engine::SceneObject* o : {&marker, &left, &right}) EXPECT_FALSE(o->ActiveSelf());

    // The target was cleared before this, so HasTarget can turn true below only if the inactive
    // visualizer still reacts to the event.
    root.SetActive(false);
    player.OnTargetChanged.Invoke(&target);
    EXPECT_FALSE(visualizer.HasTarget()) << "a disabled marker does not listen";
}
