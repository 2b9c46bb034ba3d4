/*
 * Checks how pause and low-memory events get from where they are raised to their subscribers, and
 * what an Application reports about its build, settings and data folder. Raising an event only
 * queues it; the frame loop's PlatformEvents stage later calls the handlers on the thread that
 * runs the frame, in the order of raising. The event tests therefore subscribe, raise, run frames
 * and compare what Record noted. The remaining tests build an Application without a world or call
 * its static functions, with environment variables replaced for the length of a scope.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Exceptions.h"
#include "engine/platform/Application.h"
#include "engine/platform/File.h"
#include "engine/platform/Platform.h"
#include "engine/platform/detail/FileWorker.h"
#include "tests/engine/platform/PlatformTestLog.h"
#include "tests/support/HeadlessWorld.h"

using engine::Application;
using engine::FrameStage;
using testing_support::HeadlessWorld;

// Sets an environment variable (or removes it, for nullopt) for the life of the object.
class ScopedEnvironmentVariable {
public:
    ScopedEnvironmentVariable(const char* name, std::optional<std::string> value) : _name(name) {
        // Copied into a string before the change below, since setenv and unsetenv may invalidate
        // the pointer getenv returned. An unset variable leaves _previous empty, which differs
        // from one set to an empty string.
        if (const char* previous = std::getenv(name)) _previous = previous;
        if (value)
            setenv(name, value->c_str(), 1);
        else
            unsetenv(name);
    }
    // Restores the earlier value, or removes the variable if there was none. Nested objects for
    // one name unwind correctly because they are destroyed in reverse order.
    ~ScopedEnvironmentVariable() {
        if (_previous)
            setenv(_name.c_str(), _previous->c_str(), 1);
        else
            unsetenv(_name.c_str());
    }

private:
    std::string _name;
    std::optional<std::string> _previous;
};

struct DeliveredEvent {
    std::string what;
    std::int64_t frame;
    bool atPlatformEvents;
    std::thread::id thread;
};

class ApplicationEventsTests : public ::testing::Test {
protected:
    Application& App() { return _world.Engine().GetPlatform().GetApplication(); }
    // Reads frame, stage and thread at the moment of the call, so it has to be called from inside
    // the handler under test.
    void Record(const std::string& what) {
        const engine::FrameLoop& loop = _world.Loop();
        _seen.push_back({what, loop.Time().frameCount, loop.CurrentStage() == FrameStage::PlatformEvents,
                         std::this_thread::get_id()});
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& e : _seen) names.push_back(e.what);
        return names;
    }

    HeadlessWorld _world;
    std::vector<DeliveredEvent> _seen;
};

TEST_F(ApplicationEventsTests, PauseAndLowMemoryAreDeliveredAtTheNextPlatformEventsStage) {
    App().SubscribePause([this](bool paused) { Record(paused ? "pause" : "resume"); });
    App().SubscribeLowMemory([this] { Record("low memory"); });
    _world.Loop().AddHook(FrameStage::Update, 0, [this] {
        // The hook runs in every frame; this limits the raising to the first, so later frames show
        // delivery alone.
        if (_world.Loop().Time().frameCount != 1) return;
        App().RaisePause(true);
        App().RaiseLowMemory();
        // Opposite events are not merged: the resume and the second pause both arrive, in their
        // places after the low-memory event.
        App().RaisePause(false);
        App().RaisePause(true);
    });
    PlatformTestLog log;
    _world.Frames(1);
    EXPECT_TRUE(_seen.empty());
    // The paused state changes on delivery, not when the event is raised.
    EXPECT_FALSE(App().IsPaused());
    _world.Frames(1);
    EXPECT_EQ(Names(), (std::vector<std::string>{"pause", "low memory", "resume", "pause"}));
    for (const auto& e : _seen) {
        EXPECT_EQ(e.frame, 2);
        EXPECT_TRUE(e.atPlatformEvents) << e.what;
    }
    EXPECT_TRUE(App().IsPaused());
    // One more frame shows that the queue was emptied and nothing is delivered twice.
    _world.Frames(1);
    EXPECT_EQ(_seen.size(), 4u);
}

// The system may end a paused app at once: what the pause handlers started writing is on the disk
// before the frame goes on. A resume does not wait.
TEST_F(ApplicationEventsTests, APauseWaitsForTheFileWritesItsHandlersStarted) {
    const auto path = _world.DataFolder() / "paused.txt";
    int writes = 0;
    App().SubscribePause([&](bool paused) {
        // A slow disk: the worker is busy for a while before it reaches this write.
        engine::detail::FileWorker::Shared().Submit(
            [] { std::this_thread::sleep_for(std::chrono::milliseconds(100)); });
        // Nothing here waits for the write, so if it is on disk right after the delivery, the
        // delivery itself waited.
        engine::File::WriteAllTextAsync(path, paused ? "pause" : "resume").Forget();
        ++writes;
    });
    bool writtenAfterDelivery = false;
    std::string expected = "pause";
    // One place after the pump in the same stage, so it sees the disk as soon as the handlers are
    // done. It runs every frame and overwrites the flag.
    _world.Loop().AddHook(FrameStage::PlatformEvents, engine::HookOrder::PlatformPump + 1, [&] {
        // The content matters as well as the file: at the resume the file from the pause still
        // exists and still holds "pause".
        writtenAfterDelivery = engine::File::Exists(path) && engine::File::ReadAllText(path) == expected;
    });
    App().RaisePause(true);
    _world.Frames(1);
    EXPECT_EQ(writes, 1);
    EXPECT_TRUE(writtenAfterDelivery);

    expected = "resume";
    App().RaisePause(false);
    _world.Frames(1);
    EXPECT_EQ(writes, 2);
    EXPECT_FALSE(writtenAfterDelivery) << "a resume went on without waiting for the disk";
    // The resume's write may still be pending; it has to finish before the test ends and its world
    // goes away.
    engine::File::WaitForAsyncOperations();
}

TEST_F(ApplicationEventsTests, EventsRaisedOnOtherThreadsReachTheMainThread) {
    App().SubscribeLowMemory([this] { Record("low memory"); });
    // Joined before the frame runs, so the event is certainly queued by then.
    std::thread([this] { App().RaiseLowMemory(); }).join();
    PlatformTestLog log;
    _world.Frames(1);
    ASSERT_EQ(_seen.size(), 1u);
    EXPECT_EQ(_seen[0].thread, std::this_thread::get_id());
}

TEST_F(ApplicationEventsTests, AFailingHandlerIsLoggedAndTheOthersStillRun) {
    // Subscribed first, so that the exception comes before the handler that must still run.
    App().SubscribePause([](bool) { throw engine::InvalidOperationException("handler failed"); });
    App().SubscribePause([this](bool) { Record("second"); });
    App().RaisePause(true);
    // In place before the frame, because the handler throws, and is logged, during delivery.
    PlatformTestLog log;
    _world.Frames(1);
    EXPECT_EQ(Names(), std::vector<std::string>{"second"});
    const auto messages = log.Messages();
    ASSERT_FALSE(messages.empty());
    EXPECT_NE(messages[0].find("handler failed"), std::string::npos);
}

TEST_F(ApplicationEventsTests, UnsubscribedHandlersAreNotCalledEvenDuringADelivery) {
    // Captured by reference because the id is known only after the second subscription; by the
    // time of the delivery it holds the real value.
    Application::SubscriptionId later = 0;
    App().SubscribePause([this, &later](bool) {
        Record("first");
        App().UnsubscribePause(later);
    });
    later = App().SubscribePause([this](bool) { Record("later"); });
    const auto gone = App().SubscribePause([this](bool) { Record("gone"); });
    // Removed before the event is raised, whereas "later" is removed by the first handler while
    // the delivery is under way.
    App().UnsubscribePause(gone);
    App().RaisePause(true);
    _world.Frames(1);
    EXPECT_EQ(Names(), std::vector<std::string>{"first"});
}

TEST(ApplicationTests, BuildAndRunFacts) {
    Application app({"/tmp/data", "1.2.3"});
#ifdef ENGINE_DEVELOPMENT_BUILD
    EXPECT_TRUE(app.IsDevelopmentBuild());
#else
    EXPECT_FALSE(app.IsDevelopmentBuild());
#endif
    // The setter overrides the value taken from the build, whichever it was.
    app.SetDevelopmentBuild(false);
    EXPECT_FALSE(app.IsDevelopmentBuild());
    EXPECT_FALSE(Application::IsEditor());
    EXPECT_EQ(Application::Platform(), engine::RuntimePlatform::Linux);
    EXPECT_EQ(app.Version(), "1.2.3");
    EXPECT_EQ(app.PersistentDataPath(), "/tmp/data");

    EXPECT_EQ(app.TargetFrameRate(), -1);
    app.SetTargetFrameRate(30);
    EXPECT_EQ(app.TargetFrameRate(), 30);
    // Zero is not kept as a rate: it reads back as -1, the value a new Application starts with.
    app.SetTargetFrameRate(0);
    EXPECT_EQ(app.TargetFrameRate(), -1);

    EXPECT_EQ(app.SleepTimeout(), Application::SystemSetting);
    app.SetSleepTimeout(Application::NeverSleep);
    EXPECT_EQ(app.SleepTimeout(), Application::NeverSleep);
}

TEST(ApplicationTests, TheDefaultDataFolderFollowsTheXdgDataHome) {
    // Fixes the fallback, so the expected paths do not depend on the machine's own HOME.
    ScopedEnvironmentVariable home("HOME", "/home/player");
    {
        ScopedEnvironmentVariable xdg("XDG_DATA_HOME", "/data/home");
        EXPECT_EQ(Application::DefaultPersistentDataPath("game"), "/data/home/game");
    }
    {
        // Relative values are not valid XDG paths and are ignored.
        ScopedEnvironmentVariable xdg("XDG_DATA_HOME", "relative/path");
        EXPECT_EQ(Application::DefaultPersistentDataPath("game"), "/home/player/.local/share/game");
    }
    // With the variable removed, the path falls back to .local/share under HOME, as it does for a
    // relative value.
    ScopedEnvironmentVariable xdg("XDG_DATA_HOME", std::nullopt);
    EXPECT_EQ(Application::DefaultPersistentDataPath("game"), "/home/player/.local/share/game");
}
