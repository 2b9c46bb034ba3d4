/*
 * Gives the navigation tests a headless engine and short helpers to fill it with graphs, agents
 * and a simulator. A test calls Use() to load a graph and put it in use, adds agents, then calls
 * Step() to advance the world. The helpers return references to components that their scene
 * objects own.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Log.h"
#include "engine/navigation/AvoidanceAgent.h"
#include "engine/navigation/AvoidanceSimulator.h"
#include "engine/navigation/NavigationAgent.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "tests/engine/math/MathTestSupport.h"
#include "tests/support/HeadlessWorld.h"

namespace navigation_tests {

inline engine::EngineOptions WithTestData() {
    engine::EngineOptions options;
    // Taken from the source folder, so the tests do not depend on the directory they are run from.
    options.contentFolder = testing_support::SourceRoot() / "tests" / "data";
    return options;
}

// Leaves out the height, so agents are compared by their places on the ground.
inline float HorizontalDistance(const engine::Vector3& a, const engine::Vector3& b) {
    return glm::distance(engine::Vector2(a.x, a.z), engine::Vector2(b.x, b.z));
}

// A headless engine whose content is tests/data (graph documents in tests/data/Navigation).
class NavigationFixture : public testing::Test {
protected:
    // Console logging is a global switch, so the destructor turns it back on for the tests that
    // follow.
    NavigationFixture() : world(WithTestData()) { engine::Log::SetConsoleEnabled(false); }
    ~NavigationFixture() override { engine::Log::SetConsoleEnabled(true); }

    engine::NavigationSystem& Navigation() { return world.Engine().Navigation(); }
    std::shared_ptr<const engine::NavGraph> Use(const char* graph) {
        auto loaded = Navigation().LoadGraph(graph);
        Navigation().AddGraph(loaded);
        return loaded;
    }
    engine::AvoidanceSimulator& Simulator() {
        return engine::SceneObject::Create("Simulator").AddComponent<engine::AvoidanceSimulator>();
    }
    // A follower agent at `position`, with an avoidance agent of the same radius when `avoids`.
    engine::NavigationAgent& Agent(const engine::Vector3& position, float speed = 3.0f, bool avoids = false,
                                   float radius = 0.5f) {
        engine::SceneObject& object = engine::SceneObject::Create("Agent");
        // Placed before the agent component is added, so the component starts out where the test
        // wants it.
        object.GetTransform().SetPosition(position);
        auto& agent = object.AddComponent<engine::NavigationAgent>();
        agent.SetMaxSpeed(speed);
        agent.SetRadius(radius);
        if (avoids) object.AddComponent<engine::AvoidanceAgent>().SetRadius(radius);
        return agent;
    }
    // Runs one frame of exactly one fixed step.
    void Step() { world.Loop().RunFrame(world.Loop().Time().fixedDeltaTime); }

    testing_support::HeadlessWorld world;
};

}  // namespace navigation_tests
