/*
 * Gives the physics tests a headless engine with named layers and short helpers that put one
 * object with one collider into its scene. Googletest builds a new fixture for each test, so the
 * world and the layer setup start afresh every time. The helpers return references to things the
 * scene holds, which are good only until the test destroys the object.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneSystem.h"
#include "engine/scene/Transform.h"
#include "tests/engine/math/MathTestSupport.h"
#include "tests/support/HeadlessWorld.h"

namespace physics_tests {

// A headless engine whose physics layers are named: 8 "Player", 9 "Enemy", 10 "Walls", 11 "Zone".
class PhysicsFixture : public testing::Test {
protected:
    // Templates and settings in the tests also write these numbers out, such as "layer": 9 for an
    // enemy, so a change here has to be made there too.
    static constexpr int kPlayer = 8;
    static constexpr int kEnemy = 9;
    static constexpr int kWalls = 10;
    static constexpr int kZone = 11;

    // The world member is built before this body runs, so Physics() can already be used here.
    PhysicsFixture() {
        engine::Log::SetConsoleEnabled(false);
        engine::PhysicsSettings settings;
        settings.layers = {{kPlayer, "Player"}, {kEnemy, "Enemy"}, {kWalls, "Walls"}, {kZone, "Zone"}};
        Physics().ApplySettings(settings);
    }
    ~PhysicsFixture() override { engine::Log::SetConsoleEnabled(true); }

    engine::PhysicsWorld& Physics() { return world.Engine().Physics(); }

    // Position and layer are set before the caller adds a collider, so the collider starts out in
    // its place. Its size is set after it was added, and queries must follow that change.
    engine::SceneObject& Object(const engine::Vector3& position, int layer = 0, std::string name = "Object") {
        engine::SceneObject& object = engine::SceneObject::Create(std::move(name));
        object.GetTransform().SetPosition(position);
        object.SetLayer(layer);
        return object;
    }
    engine::SphereCollider& Sphere(const engine::Vector3& position, float radius, int layer = 0) {
        auto& collider = Object(position, layer, "Sphere").AddComponent<engine::SphereCollider>();
        collider.SetRadius(radius);
        return collider;
    }
    // The size is the full edge length: a box of size 2 has its faces 1 from the centre.
    engine::BoxCollider& Box(const engine::Vector3& position, const engine::Vector3& size, int layer = 0) {
        auto& collider = Object(position, layer, "Box").AddComponent<engine::BoxCollider>();
        collider.SetSize(size);
        return collider;
    }
    // The height includes both round ends, so with height 3 and radius 0.5 the tips are 1.5 from
    // the centre.
    engine::CapsuleCollider& Capsule(const engine::Vector3& position, float radius, float height,
                                     int layer = 0) {
        auto& collider = Object(position, layer, "Capsule").AddComponent<engine::CapsuleCollider>();
        collider.SetRadius(radius);
        collider.SetHeight(height);
        return collider;
    }

    testing_support::HeadlessWorld world;
};

}  // namespace physics_tests
