/*
 * Runs the built content pack's endless track in a headless world and checks that its sections are
 * recycled in front of a moving rig. The fixture loads the physics settings and the track
 * template, places a copy and creates a rig with a sphere collider. The test then adds a level
 * mover that pulls the rig along the track's spline, and the rig's movement makes the spawner
 * raise its events.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/SplineContainer.h"
#include "engine/scene/AssetRegistry.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "game/Battle/LevelSpace/Procedural/LevelMover.h"
#include "game/Battle/LevelSpace/Procedural/LevelSectionsSpawner.h"
#include "game/Battle/Units/SpawnPoint.h"
#include "game/Contexts/Installers/GameTypes.h"
#include "tests/support/BuiltContentPack.h"
#include "tests/support/HeadlessWorld.h"

namespace {

// Binary mode keeps the bytes as they are on disk. A file that cannot be opened yields an empty
// string, not an exception.
std::string EndlessTrackText(const std::filesystem::path& path) {
    std::ifstream stream(path, std::ios::binary);
    std::ostringstream text;
    text << stream.rdbuf();
    return text.str();
}

// The shipped endless track with the shipped physics layers, and a rig on the player's layer that the
// test's level mover drives along the track's path.
struct EndlessTrackSceneTests : testing::Test {
    EndlessTrackSceneTests() {
        // Order matters here: the game's types are registered before a template that uses them is
        // loaded, and the physics settings come before the rig asks for the layer named Player.
        game::GameTypes::Register();
        engine::EngineOptions options;
        options.contentFolder = testing_support::BuiltContentPack();
        world = std::make_unique<testing_support::HeadlessWorld>(options);
        world->Engine().Physics().LoadSettings(
            EndlessTrackText(testing_support::BuiltContentPack() / "Settings/Physics.json"), "Physics");
        const engine::SceneObject& track = world->Engine().Assets().LoadTemplate("Levels/EndlessTrack");
        engine::SceneObject& copy = engine::Instantiate(track);
        spawner = copy.GetComponentInChildren<game::LevelSectionsSpawner>();
        spline = copy.GetComponentInChildren<engine::SplineContainer>();
        rig = &engine::SceneObject::Create("Rig");
        rig->SetLayer(engine::LayerMask::NameToLayer("Player"));
        rig->AddComponent<engine::SphereCollider>().SetRadius(0.6f);
        world->Frames(1);
    }

    // Owns the scene; the three raw pointers below refer to objects inside it and must not be used
    // once it is gone.
    std::unique_ptr<testing_support::HeadlessWorld> world;
    game::LevelSectionsSpawner* spawner = nullptr;
    engine::SplineContainer* spline = nullptr;
    engine::SceneObject* rig = nullptr;
};

}  // namespace

TEST_F(EndlessTrackSceneTests, TheShippedTrackScrollsRecyclingItsSectionsAheadOfTheRig) {
    // The fixture looks both components up without checking, so a track lacking one of them stops
    // the test here, before the pointers are followed.
    ASSERT_NE(spawner, nullptr);
    ASSERT_NE(spline, nullptr);
    const std::vector<game::LevelSection*> built = spawner->Sections();
    ASSERT_EQ(built.size(), 4u);
    EXPECT_EQ(spawner->GetCurrentSpawnPoints().size(), 7u) << "a valid spawn index deals a section's points";

    engine::SceneObject& moverObject = engine::SceneObject::Create("LevelMover");
    // Kept inactive until its fields and the two handlers are in place, so the mover does not
    // start half wired and no event is missed.
    moverObject.SetActive(false);
    auto& mover = moverObject.AddComponent<game::LevelMover>();
    mover._toMove = rig->GetTransform();
    mover._spline = *spline;
    mover._scrollingSpeed = 10;
    mover._loopMode = game::LevelMover::LoopMode::Incremental;
    mover._sectionsSpawner = *spawner;
    int moves = 0;
    int passed = 0;
    spawner->OnSectionsMoved.Add([&](std::span<game::SpawnPoint* const> points) {
        ++moves;
        EXPECT_EQ(points.size(), 7u);
    });
    spawner->OnSectionPassed.Add([&] { ++passed; });
    moverObject.SetActive(true);

    world->Seconds(10);  // 100 units: five sections of 20
    // Lower bounds, because the exact count depends on where the rig and the triggers stand when
    // the time is up.
    EXPECT_GE(moves, 4);
    EXPECT_GE(passed, 3);
    EXPECT_TRUE(mover.HasProgressOffset());
    // Fetched again because recycling changes the order; the list taken at the start no longer
    // tells which section is last.
    const std::vector<game::LevelSection*> chain = spawner->Sections();
    const float rigZ = rig->GetTransform().Position().z;
    EXPECT_GT(chain.back()->GetTransform().Position().z, rigZ) << "the chain keeps ahead of the rig";
    // Starts at 1 to compare each section with the one before it. A gap other than 20 would mean
    // that a recycled section was put down in the wrong place.
    for (std::size_t i = 1; i < chain.size(); ++i) {
        EXPECT_NEAR(chain[i]->GetTransform().Position().z - chain[i - 1]->GetTransform().Position().z, 20,
                    1e-3f);
    }
}
