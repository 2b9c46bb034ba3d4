/*
 * Checks when a scene load takes effect: the tests queue a load, run frames of a headless world
 * and compare the lifecycle callbacks recorded so far with the expected order. The fixture
 * registers builders for two scenes, and their recorders write into one event list that Take()
 * empties, so a test drains it before the step it measures. A queued load leaves the loaded scenes
 * alone until a frame runs, which is why checks of the old state stand before a Frames() call and
 * checks of the new one after it.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/async/Task.h"
#include "engine/scene/SceneLoadOperation.h"
#include "tests/engine/scene/SceneTestSupport.h"

using namespace engine;
using Events = std::vector<std::string>;

class SceneLoadingTests : public scene_tests::SceneFixture {
protected:
    // Scenes "Menu" and "Level": one root named after the scene, with a recorder.
    void SetUp() override {
        for (const char* name : {"Menu", "Level"}) {
            // The builder runs after this loop has ended, so it captures the pointer by value; the
            // pointer stays valid because it points to a string literal.
            Scenes().RegisterSceneBuilder(name, [this, name](Scene& scene) {
                SceneObject& root = scene.CreateObject(std::string(name) + "Root");
                Record(root, name);
            });
        }
    }
};

TEST_F(SceneLoadingTests, LoadSceneReplacesTheLoadedScenesAtTheEndOfTheFrame) {
    Scenes().LoadScene("Menu");
    world.Frames(1);
    EXPECT_EQ(Scenes().ActiveScene().Name(), "Menu");
    // Start is missing here: the scene is built at the end of the frame, so its Start and Update
    // first come in the next one.
    EXPECT_EQ(Take(), (Events{"Menu.Awake", "Menu.OnEnable"}));
    std::vector<std::string> loaded;
    // Subscribed after Menu has loaded, so the list holds the load of Level alone.
    Scenes().SubscribeSceneLoaded([&loaded](Scene& scene, LoadSceneMode mode) {
        loaded.push_back(scene.Name() + (mode == LoadSceneMode::Single ? ":single" : ":additive"));
    });
    Ref<SceneObject> menuRoot(Scenes().ActiveScene().GetRoot(0));
    world.Frames(1);
    // Drops the Start, Update and LateUpdate of Menu's first full frame; the list compared below
    // then begins with the frame that loads Level.
    Take();

    auto operation = Scenes().LoadScene("Level");
    EXPECT_FALSE(operation->IsDone());
    EXPECT_TRUE(menuRoot);
    world.Frames(1);
    EXPECT_TRUE(operation->IsDone());
    EXPECT_EQ(operation->Progress(), 1.0f);
    EXPECT_FALSE(menuRoot);
    EXPECT_EQ(Take(), (Events{"Menu.Update", "Menu.LateUpdate", "Menu.OnDisable", "Menu.OnDestroy",
                              "Level.Awake", "Level.OnEnable"}));
    EXPECT_EQ(loaded, (std::vector<std::string>{"Level:single"}));
    EXPECT_EQ(Scenes().LoadedScenes().size(), 1u);
    EXPECT_EQ(operation->LoadedScene(), &Scenes().ActiveScene());
    world.Frames(1);
    EXPECT_EQ(Take(), (Events{"Level.Start", "Level.Update", "Level.LateUpdate"}));
}

TEST_F(SceneLoadingTests, ObjectsABuilderCreatesWithoutASceneGoToTheNewSceneAndAwakeAfterIt) {
    Scenes().LoadScene("Menu");
    world.Frames(1);
    Take();
    Scenes().RegisterSceneBuilder("Built", [this](Scene& scene) {
        SceneObject& loose = SceneObject::Create("Loose");
        EXPECT_EQ(&loose.GetScene(), &scene);
        Record(loose, "Loose");
        // Stands after Record() but is expected before Loose.Awake: the callbacks of an object
        // made in a builder wait until the builder has returned.
        events.push_back("built");
    });
    Scenes().LoadScene("Built");
    world.Frames(1);
    ASSERT_EQ(Scenes().LoadedScenes().size(), 1u);
    EXPECT_EQ(Scenes().ActiveScene().RootCount(), 1);
    const Events recorded = Take();
    // Menu's last callbacks come first in the list, so the comparison takes its tail. The
    // assertion ends the test before end() - 3 could reach past the start of a shorter list.
    ASSERT_GE(recorded.size(), 3u);
    EXPECT_EQ((Events(recorded.end() - 3, recorded.end())),
              (Events{"built", "Loose.Awake", "Loose.OnEnable"}));
}

TEST_F(SceneLoadingTests, AnUnknownSceneIsRefusedAtOnce) {
    EXPECT_THROW(Scenes().LoadScene("Nowhere"), ArgumentException);
    EXPECT_THROW(Scenes().LoadSceneAsync("Nowhere"), ArgumentException);
}

TEST_F(SceneLoadingTests, DontDestroyOnLoadKeepsAnObjectAcrossALoad) {
    Scenes().LoadScene("Menu");
    world.Frames(1);
    SceneObject& keeper = SceneObject::Create("Keeper");
    SceneObject& child = SceneObject::Create("Child", &keeper.GetTransform());
    Record(child, "Kept");
    SceneObject& ordinary = SceneObject::Create("Ordinary");
    {
        scene_tests::LogCapture log;
        // Refused because the child has a parent. It still survives the load below, carried by its
        // root, which its recorder shows.
        DontDestroyOnLoad(child);
        EXPECT_TRUE(log.Contains("only works for root objects"));
    }
    DontDestroyOnLoad(keeper);
    Ref<SceneObject> keeperRef(keeper), ordinaryRef(ordinary);
    Take();
    Scenes().LoadScene("Level");
    world.Frames(2);
    EXPECT_TRUE(keeperRef);
    EXPECT_FALSE(ordinaryRef);
    EXPECT_EQ(keeper.GetScene().Name(), SceneSystem::kPersistentSceneName);
    const Events recorded = Take();
    // Two updates for two frames, the one that ends with the load and the one after it: the move
    // to the persistent scene costs no update and disables nothing.
    EXPECT_EQ(std::count(recorded.begin(), recorded.end(), "Kept.Update"), 2);
    EXPECT_EQ(std::count(recorded.begin(), recorded.end(), "Kept.OnDisable"), 0);
}

TEST_F(SceneLoadingTests, HeldActivationWaitsWithProgressAtNinetyPercent) {
    Scenes().LoadScene("Menu");
    world.Frames(1);
    auto operation = Scenes().LoadSceneAsync("Level");
    operation->SetAllowSceneActivation(false);
    EXPECT_EQ(operation->Progress(), 0.0f);
    // However many frames pass, a held load stays at 0.9 and leaves Menu active; a single frame
    // after the release completes it.
    world.Frames(5);
    EXPECT_FALSE(operation->IsDone());
    EXPECT_FLOAT_EQ(operation->Progress(), 0.9f);
    EXPECT_EQ(Scenes().ActiveScene().Name(), "Menu");
    bool completed = false;
    operation->OnCompleted([&completed] { completed = true; });
    operation->SetAllowSceneActivation(true);
    world.Frames(1);
    EXPECT_TRUE(operation->IsDone());
    EXPECT_TRUE(completed);
    EXPECT_EQ(Scenes().ActiveScene().Name(), "Level");
}

TEST_F(SceneLoadingTests, AdditiveLoadsKeepTheActiveScene) {
    Scenes().LoadScene("Menu");
    world.Frames(1);
    Scenes().LoadScene("Level", LoadSceneMode::Additive);
    world.Frames(1);
    ASSERT_EQ(Scenes().LoadedScenes().size(), 2u);
    EXPECT_EQ(Scenes().ActiveScene().Name(), "Menu");
    Scene& level = *Scenes().FindScene("Level");
    Scenes().SetActiveScene(level);
    // An object made without a parent goes to the active scene, so its scene's name shows what
    // SetActiveScene() did.
    EXPECT_EQ(SceneObject::Create("New").GetScene().Name(), "Level");
    Scenes().UnloadScene(level);
    EXPECT_EQ(Scenes().ActiveScene().Name(), "Menu");
}

TEST_F(SceneLoadingTests, TimeSinceLevelLoadRestartsOnASingleLoad) {
    world.Frames(30);
    // 30 frames of 1/60 s make about 0.5 s, well above the limit.
    EXPECT_GT(world.Loop().Time().timeSinceLevelLoad, 0.4);
    Scenes().LoadScene("Menu");
    world.Frames(1);
    // Exactly zero, since the load comes at the end of the frame, after that frame's time has been
    // counted.
    EXPECT_EQ(world.Loop().Time().timeSinceLevelLoad, 0.0);
    world.Frames(1);
    EXPECT_NEAR(world.Loop().Time().timeSinceLevelLoad, 1.0 / 60.0, 1e-9);
}

// A replayed level must not depend on how many frames its loading took: its fixed steps fall on the
// same of its own frames whatever the frames before the load were.
TEST_F(SceneLoadingTests, FixedStepsKeepTheirPhaseToASingleLoadWhateverFramesCameBefore) {
    std::vector<std::int64_t> fixedFrames;
    world.Loop().AddHook(FrameStage::FixedUpdate, 0,
                         [this, &fixedFrames] { fixedFrames.push_back(world.Loop().Time().frameCount); });
    std::vector<std::int64_t> first;
    for (int before = 0; before < 6; ++before) {
        world.Frames(before);
        Scenes().LoadScene(before % 2 == 0 ? "Level" : "Menu");
        world.Frames(1);
        const std::int64_t loadedIn = world.Loop().Time().frameCount;
        fixedFrames.clear();
        world.Frames(12);
        std::vector<std::int64_t> relative;
        // Counted from the frame of the load, the numbers can be compared between runs that began
        // at different frame counts.
        for (std::int64_t frame : fixedFrames) relative.push_back(frame - loadedIn);
        if (before == 0) {
            first = relative;
            // 12 frames of 1/60 s hold 10 fixed steps of 0.02 s.
            EXPECT_EQ(first.size(), 10u);
        } else {
            EXPECT_EQ(relative, first) << "after " << before << " frames";
        }
    }
    // Loading another scene beside the active one leaves the fixed steps' phase alone.
    world.Frames(1);
    fixedFrames.clear();
    Scenes().LoadScene("Menu", LoadSceneMode::Additive);
    world.Frames(3);
    // In whole steps of 0.02 s since the last single load, 13 frames hold 10 and 16 frames hold
    // 13, which leaves 3 here. A phase restarted by the additive load would give 2: one in the
    // loading frame and one in the two after it.
    EXPECT_EQ(fixedFrames.size(), 3u);
}

TEST_F(SceneLoadingTests, AFailingBuilderFinishesTheOperationWithAnErrorAndKeepsTheScenes) {
    Scenes().LoadScene("Menu");
    world.Frames(1);
    Scenes().RegisterSceneBuilder("Broken", [](Scene& scene) {
        scene.CreateObject("Half");
        throw InvalidOperationException("no level data");
    });
    scene_tests::LogCapture log;
    auto operation = Scenes().LoadScene("Broken", LoadSceneMode::Additive);
    // The builder's exception does not come out of Frames(); it ends up in the operation's Error()
    // and in the log, and the half-built scene is not among the loaded ones.
    world.Frames(1);
    EXPECT_TRUE(operation->IsDone());
    EXPECT_NE(operation->Error(), nullptr);
    EXPECT_EQ(operation->LoadedScene(), nullptr);
    EXPECT_TRUE(log.Contains("Loading scene 'Broken' failed: no level data"));
    EXPECT_EQ(Scenes().LoadedScenes().size(), 1u);
    EXPECT_EQ(Scenes().ActiveScene().Name(), "Menu");
}

namespace loading_tests {

// Takes the shared pointer by value so that the suspended coroutine holds its own reference to the
// operation. The string is a plain pointer and has to outlive the wait.
Task<void> AwaitLoad(std::shared_ptr<SceneLoadOperation> operation, std::string* loaded) {
    co_await operation->WaitAsync();
    *loaded = operation->LoadedScene()->Name();
}

}  // namespace loading_tests

TEST_F(SceneLoadingTests, ASceneLoadCanBeAwaited) {
    Scenes().RegisterSceneBuilder("Next", [](Scene&) {});
    auto operation = Scenes().LoadSceneAsync("Next");
    operation->SetAllowSceneActivation(false);
    std::string loaded;
    // Nothing holds the task after this, so the string is the one sign that the coroutine went on
    // past its wait.
    loading_tests::AwaitLoad(operation, &loaded).Forget();
    world.Frames(3);
    EXPECT_EQ(loaded, "");
    operation->SetAllowSceneActivation(true);
    world.Frames(1);
    EXPECT_EQ(loaded, "Next");
}
