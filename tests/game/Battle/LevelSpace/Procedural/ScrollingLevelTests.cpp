/*
 * Checks the parts of a scrolling level on a small hand-built track: the mover that pulls a rig
 * along a spline, the sections with their two triggers, the spawner that chains and recycles them,
 * and the level that passes its events on. The fixture's helpers build one part each, and a test
 * combines those it needs. Some tests let the rig run into the triggers through physics; others
 * call a section's methods or collider events by hand, which isolates the bookkeeping from
 * movement.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Spline.h"
#include "engine/render/SplineContainer.h"
#include "engine/scene/SceneObject.h"
#include "game/Battle/Enemies/Enemy.h"
#include "game/Battle/LevelSpace/Endless/EndlessScrollingLevel.h"
#include "game/Battle/LevelSpace/Procedural/LevelMover.h"
#include "game/Battle/LevelSpace/Procedural/LevelSection.h"
#include "game/Battle/LevelSpace/Procedural/LevelSectionCollider.h"
#include "game/Battle/LevelSpace/Procedural/LevelSectionsSpawner.h"
#include "game/Battle/Player/PlayerCore.h"
#include "game/Battle/Units/SpawnPoint.h"
#include "tests/game/Battle/Units/Support/UnitsTestContext.h"
#include "tests/game/Utils/Support/LogCapture.h"

using namespace game;
using engine::SceneObject;
using engine::Vector3;

namespace {

// The rig sits on layer 8, named Player here. The ignored pairs leave out Player with
// LevelSection, so the rig can still touch the section triggers.
constexpr const char* ScrollingPhysics = R"({"layers": {"8": "Player", "9": "Allies", "10": "Enemy",
    "11": "Neutrals1", "12": "Neutrals2", "13": "ObstacleHit", "14": "DamageArea", "15": "LevelSection"},
    "ignoredCollisions": [["LevelSection", "Default"], ["LevelSection", "Enemy"],
                          ["LevelSection", "LevelSection"]]})";

// A straight path of 30 units along z, a rig with the player's collider travelling it, and a chain of
// sections 10 units long, passed on entering (1 unit in) and asking for the next 8 units in.
struct ScrollingLevelTests : testing::Test {
    // The context comes first because the scene objects below are created in its world, and the
    // container must exist before Section() parents the prototype to it.
    ScrollingLevelTests() : context({}, ScrollingPhysics) {
        SceneObject& path = SceneObject::Create("Path");
        spline = &path.AddComponent<engine::SplineContainer>();
        spline->SetSpline(engine::Spline::Smooth({{0, 0, 0}, {0, 0, 30}}, false));
        rig = &SceneObject::Create("Rig");
        rig->SetLayer(8);
        rig->AddComponent<engine::SphereCollider>().SetRadius(0.5f);
        container = &SceneObject::Create("Sections");
        prototype = &Section();
    }

    LevelSection& Section() {
        SceneObject& root = SceneObject::Create("Section", &container->GetTransform());
        // Inactive while it is put together, so the section comes to life with both triggers and
        // its two spawn points already in place.
        root.SetActive(false);
        auto& section = root.AddComponent<LevelSection>();
        section._colliderForNewSectionSpawn = &Trigger(root, "SpawnTrigger", 8);
        section._sectionPassedCollider = &Trigger(root, "PassTrigger", 1);
        for (float x : {-3.0f, 3.0f}) {
            SceneObject& point = SceneObject::Create("Point", &root.GetTransform());
            point.GetTransform().SetLocalPosition({x, 0, 5});
            point.AddComponent<SpawnPoint>();
        }
        root.SetActive(true);
        return section;
    }
    static LevelSectionCollider& Trigger(SceneObject& section, const char* name, float z) {
        SceneObject& object = SceneObject::Create(name, &section.GetTransform());
        object.GetTransform().SetLocalPosition({0, 0, z});
        auto& box = object.AddComponent<engine::BoxCollider>();
        // Wide enough to catch a rig off the centre line, and thin along z: a trigger at 8 covers
        // 7.75 to 8.25.
        box.SetSize({20, 4, 0.5f});
        box.SetTrigger(true);
        return object.AddComponent<LevelSectionCollider>();
    }

    LevelSectionsSpawner& Spawner(int sections, int index, bool moveSections, bool ignoreFirstPass) {
        SceneObject& object = SceneObject::Create("SectionsSpawner");
        object.SetActive(false);
        auto& spawner = object.AddComponent<LevelSectionsSpawner>();
        spawner._sectionsContainer = container->GetTransform();
        spawner._sectionPrototype = *prototype;
        spawner._maxActiveSections = sections;
        spawner._sectionIndexToSpawnEnemies = index;
        // Equal to the section length of 10, so the chain has neither gaps nor overlaps.
        spawner._spawnOffset = {0, 0, 10};
        spawner._moveSectionsFromStartToEnd = moveSections;
        spawner._ignoreFirstSectionPass = ignoreFirstPass;
        object.SetActive(true);
        // One frame lets the spawner build its chain, so callers can read Sections() straight
        // away. Errors raised while it starts are logged within this call, which matters to a test
        // that captures them.
        context.World().Frames(1);
        return spawner;
    }
    LevelMover& Mover(LevelMover::LoopMode mode, float speed) {
        SceneObject& object = SceneObject::Create("LevelMover");
        object.SetActive(false);
        auto& mover = object.AddComponent<LevelMover>();
        mover._toMove = rig->GetTransform();
        mover._spline = *spline;
        mover._scrollingSpeed = speed;
        mover._loopMode = mode;
        mover._withoutTargetSettings = {1, engine::Ease::Linear, 0};
        mover._withTargetSettings = {0.5f, engine::Ease::Linear, 1};
        // Unlike Spawner(), this runs no frame: callers can still set the player or the sections
        // spawner before the mover's first update.
        object.SetActive(true);
        return mover;
    }

    units_test::UnitsTestContext context;
    engine::SplineContainer* spline = nullptr;
    SceneObject* rig = nullptr;
    SceneObject* container = nullptr;
    LevelSection* prototype = nullptr;
};

}  // namespace

TEST_F(ScrollingLevelTests, TheRigTravelsAtTheScrollingSpeedAndEasesToTheWithTargetModifier) {
    PlayerCore& player = context.SpawnPlayer();
    LevelMover& mover = Mover(LevelMover::LoopMode::Incremental, 6);
    mover._player = player;
    context.World().Frames(1);  // started
    const float z0 = rig->GetTransform().Position().z;
    context.World().Seconds(1);
    EXPECT_NEAR(rig->GetTransform().Position().z - z0, 6, 0.15f) << "6 units a second without a target";

    Enemy& target = context.SpawnEnemy("Target");
    // The event is raised by hand, so the test does not depend on the player's own target search.
    player.OnTargetChanged.Invoke(&target);
    // The first second is spent on easing from 1 to 0.5. The distance is measured over the next
    // one, at a settled 6 * 0.5 = 3 units a second.
    context.World().Seconds(1);
    EXPECT_NEAR(mover.CurrentSpeedModifier(), 0.5f, 1e-3f) << "eased over the easing duration";
    const float z1 = rig->GetTransform().Position().z;
    context.World().Seconds(1);
    EXPECT_NEAR(rig->GetTransform().Position().z - z1, 3, 0.15f)
        << "the player's scrolling parameter is 0 here";
    // 1.5 units, a twentieth of the path's length of 30.
    EXPECT_NEAR(mover.LevelMoveDirection().z, 30 * 0.05f, 1e-2f);
}

TEST_F(ScrollingLevelTests, IncrementalModeShiftsThePathByItsEndsAndLoopModeWraps) {
    // With speed 0 the rig moves by SetDistancePercentage alone. A value of 2.5 means two whole
    // paths, 2 * 30, plus the middle of the path at 15, so z is 75.
    LevelMover& incremental = Mover(LevelMover::LoopMode::Incremental, 0);
    context.World().Frames(1);
    incremental.SetDistancePercentage(2.5f);
    context.World().Frames(1);
    EXPECT_NEAR(rig->GetTransform().Position().z, 15 + 2 * 30, 1e-3f);
    // Both movers would drive the same rig, so the first has to be gone before the second starts.
    engine::DestroyImmediate(incremental.GetObject());

    LevelMover& loop = Mover(LevelMover::LoopMode::Loop, 60);  // two path lengths a second
    float highest = 0;
    for (int frame = 0; frame < 120; ++frame) {
        context.World().Frames(1);
        // The peak is tracked frame by frame, since a value read after the loop would miss an
        // overshoot that had already wrapped.
        highest = std::max(highest, loop.DistancePercentage());
    }
    EXPECT_LE(highest, 1.0f);
    EXPECT_LE(rig->GetTransform().Position().z, 30.5f);
}

TEST_F(ScrollingLevelTests, ASectionsTriggersReportOncePerReset) {
    LevelSection& section = *prototype;
    int spawns = 0;
    int passes = 0;
    section.OnSpawnNewSection.Add([&](LevelSection&) { ++spawns; });
    section.OnCurrentSectionEnded.Add([&](LevelSection&) { ++passes; });
    context.World().Frames(1);
    // Both colliders fire three times, yet each event is counted once: after its first report a
    // section stays quiet until ResetSection.
    for (int i = 0; i < 3; ++i) {
        section._colliderForNewSectionSpawn.Get()->OnPassedByPlayer.Invoke();
        section._sectionPassedCollider.Get()->OnPassedByPlayer.Invoke();
    }
    EXPECT_EQ(spawns, 1);
    EXPECT_EQ(passes, 1);
    section.ResetSection();
    // Direct calls obey the same once-per-reset rule as the colliders, so each adds one report
    // after the reset.
    section.SpawnNewSection();
    section.PassThisSection();
    EXPECT_EQ(spawns, 2);
    EXPECT_EQ(passes, 2);
}

TEST_F(ScrollingLevelTests, TheFirstPassIsReportedApartAndShiftsTheSpawnSection) {
    LevelSectionsSpawner& spawner = Spawner(3, 1, false, true);
    std::vector<std::string> events;
    spawner.OnFirstSectionPassed.Add([&] { events.emplace_back("first"); });
    spawner.OnSectionPassed.Add([&] { events.emplace_back("passed"); });
    const std::vector<LevelSection*> sections = spawner.Sections();
    ASSERT_EQ(sections.size(), 3u);
    // Index 1 plus one for the pending first pass gives section 2. Comparing data() checks that it
    // is the very same list of points, not merely an equal one.
    EXPECT_EQ(spawner.GetCurrentSpawnPoints().data(), sections[2]->GetSpawnPointsInSection().data())
        << "one further while the first pass is pending";
    EXPECT_FALSE(prototype->GetObject().ActiveSelf()) << "the template hides once the chain is built";
    // Sections are not moved in this setup, so passing them in order leaves the chain as it was;
    // the first pass raises its own event and the other two the normal one.
    for (LevelSection* s : sections) s->PassThisSection();
    EXPECT_EQ(events, (std::vector<std::string>{"first", "passed", "passed"}));
    EXPECT_EQ(spawner.GetCurrentSpawnPoints().data(), sections[1]->GetSpawnPointsInSection().data());
    EXPECT_EQ(sections[1]->GetTransform().Position().z - sections[0]->GetTransform().Position().z, 10);
}

TEST_F(ScrollingLevelTests, ASpawnIndexPastTheChainIsRefusedWithAnErrorAndNoPoints) {
    // Must exist before the spawner is built, because the error is logged during that call.
    // Switching the console off silences the output but not the capture.
    game::test::LogCapture log;
    engine::Log::SetConsoleEnabled(false);
    // The code's own defaults: two sections, index 1, first pass ignored: index 2 has no section.
    LevelSectionsSpawner& spawner = Spawner(2, 1, false, true);
    engine::Log::SetConsoleEnabled(true);
    EXPECT_TRUE(spawner.GetCurrentSpawnPoints().empty());
    bool named = false;
    for (const auto& entry : log.Entries()) {
        // One entry has to hold all the parts: the object's name and both settings, enough to find
        // the wrong value in a scene.
        named = named || (entry.type == engine::LogType::Error &&
                          entry.message.find("SectionsSpawner") != std::string::npos &&
                          entry.message.find("_sectionIndexToSpawnEnemies 1") != std::string::npos &&
                          entry.message.find("_maxActiveSections 2") != std::string::npos);
    }
    EXPECT_TRUE(named);
    // The pass ends the shift, so the index falls from 2 back to 1, which a chain of two sections
    // does have.
    spawner.Sections().front()->PassThisSection();
    EXPECT_FALSE(spawner.GetCurrentSpawnPoints().empty()) << "after the first pass index 1 is in the chain";
}

TEST_F(ScrollingLevelTests, ScrollingALevelRecyclesSectionsFeedsTheLevelAndReportsProgress) {
    LevelSectionsSpawner& spawner = Spawner(3, 0, true, true);
    SceneObject& levelObject = SceneObject::Create("Level");
    levelObject.SetActive(false);
    auto& level = levelObject.AddComponent<EndlessScrollingLevel>();
    level._levelSectionsSpawner = spawner;
    levelObject.SetActive(true);
    // Runs before the handlers are added, so updates made while initializing are not in the counts
    // below.
    level.Initialize();
    int pointUpdates = 0;
    int passed = 0;
    level.OnSpawnPointsUpdated.Add([&](auto, auto) { ++pointUpdates; });
    level.OnSectionPassed.Add([&] { ++passed; });

    LevelMover& mover = Mover(LevelMover::LoopMode::Incremental, 10);
    mover._sectionsSpawner = spawner;
    level._levelMover = mover;
    const float firstZ = spawner.Sections().front()->GetTransform().Position().z;
    context.World().Seconds(3.0);  // 30 units: through all three sections' triggers

    // Spawn triggers stand at 8, 18 and 28, all within the 30 units travelled.
    EXPECT_EQ(pointUpdates, 3) << "each spawn trigger moved the oldest section to the end";
    // Pass triggers stand at 1, 11 and 21; the next, at 31, is still out of reach. Three passes
    // less the first leave two.
    EXPECT_EQ(passed, 2) << "the first passed section is the first pass, not a section passed";
    EXPECT_TRUE(mover.HasProgressOffset());
    const std::vector<LevelSection*> sections = spawner.Sections();
    // Three recyclings move each of the three sections once, so the original first is in front
    // again, 30 units further on.
    EXPECT_GE(sections.front()->GetTransform().Position().z, firstZ + 30) << "the chain moved ahead";
    EXPECT_EQ(level.GetWaveSpawnPoints().size(), 2u);
    EXPECT_GT(mover.Progress().Value(), 0.0f);
    EXPECT_LT(mover.Progress().Value(), 1.0f);
}
