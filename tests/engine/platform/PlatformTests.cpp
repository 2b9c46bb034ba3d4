/*
 * Starts whole engines on temporary data folders and checks what the start sets up, what survives
 * a restart and what the end waits for. Most tests run headless; the window tests choose an SDL
 * video driver through the environment before the engine is built. Where a test restarts, an inner
 * scope ends the first engine before the second opens the same folder.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <future>
#include <string>
#include <thread>

// GCC says it builds with the address sanitizer by a macro, clang by a feature.
#if defined(__SANITIZE_ADDRESS__)
#define PLATFORM_TESTS_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
// The feature query sits in its own nested #if because a compiler without __has_feature could not
// parse it as part of the #elif above.
#define PLATFORM_TESTS_ASAN 1
#endif
#endif
#ifdef PLATFORM_TESTS_ASAN
#include <sanitizer/lsan_interface.h>
#endif

#include "engine/core/Exceptions.h"
#include "engine/platform/Directory.h"
#include "engine/platform/File.h"
#include "engine/platform/Platform.h"
#include "engine/platform/detail/FileWorker.h"
#include "engine/runtime/Engine.h"
#include "tests/engine/platform/PlatformTestLog.h"
#include "tests/support/TempFolder.h"

using engine::Engine;
using engine::EngineOptions;
using engine::Platform;
using testing_support::TempFolder;

namespace {

EngineOptions HeadlessIn(const std::filesystem::path& folder) {
    EngineOptions options;
    options.headless = true;
    options.dataFolder = folder;
    return options;
}

}  // namespace

TEST(PlatformTests, TheEngineCreatesTheDataFolderAndOwnsThePlatform) {
    TempFolder temp;
    // Neither level exists yet, so the engine has to create the parent as well.
    const auto folder = temp.Path() / "share" / "game";
    PlatformTestLog log;
    Engine engine(HeadlessIn(folder));
    EXPECT_TRUE(engine::Directory::Exists(folder));
    Platform& platform = engine.GetPlatform();
    EXPECT_EQ(&Platform::Current(), &platform);
    EXPECT_EQ(platform.DataFolder(), folder);
    EXPECT_EQ(platform.GetApplication().PersistentDataPath(), folder);
    EXPECT_EQ(engine.Options().dataFolder, folder);
    EXPECT_EQ(platform.GetWindow(), nullptr);
    // Without a window the screen still reports a size, so code that lays out by it keeps working
    // headless.
    EXPECT_EQ(platform.GetScreen().Width(), 1080);
    EXPECT_EQ(platform.GetScreen().Height(), 1920);
    EXPECT_GT(platform.GetScreen().Dpi(), 0);
    EXPECT_EQ(platform.GetPreferences().FilePath(), folder / Platform::PreferencesFileName);
    EXPECT_EQ(platform.GetApplication().ProductName(), engine.Options().applicationName);
    EXPECT_TRUE(platform.GetApplication().RunInBackground());
}

TEST(PlatformTests, DeviceIdentifierAndPreferencesOutliveTheEngine) {
    TempFolder folder;
    std::string identifier;
    {
        Engine engine(HeadlessIn(folder.Path()));
        identifier = engine.GetPlatform().GetDevice().UniqueIdentifier();
        // Nothing calls Save here: the value has to reach the disk through the frame or the
        // engine's end.
        engine.GetPlatform().GetPreferences().SetInt("BattleNumber", 3);
        engine.RunFrame();
    }
    Engine engine(HeadlessIn(folder.Path()));
    EXPECT_EQ(engine.GetPlatform().GetDevice().UniqueIdentifier(), identifier);
    EXPECT_EQ(engine.GetPlatform().GetPreferences().GetInt("BattleNumber"), 3);
}

// Quitting: a write started in the last frame is on disk once the engine has ended, even behind a
// slow disk, though nobody sees its task end.
TEST(PlatformTests, TheEngineEndsOnlyOnceTheWritesStartedInItAreOnDisk) {
    TempFolder folder;
    const auto path = folder.Path() / "last.txt";
    {
        Engine engine(HeadlessIn(folder.Path()));
        // The worker is held until the check is made, then stays busy a while as the engine ends.
        std::promise<void> release;
        // A shared_future can be copied into the task, which a plain future cannot.
        std::shared_future<void> held = release.get_future().share();
        engine::detail::FileWorker::Shared().Submit([held] {
            held.wait();
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        });
        // Queued behind the held task, with its result dropped, so only the engine's own end can
        // wait for it.
        engine::File::WriteAllTextAsync(path, "the last save").Forget();
        EXPECT_FALSE(engine::File::Exists(path)) << "the write did not wait for the busy worker";
        // Released just before the scope closes: the worker still sleeps 100 ms, so the engine
        // starts to end with the write outstanding.
        release.set_value();
    }
    ASSERT_TRUE(engine::File::Exists(path));
    EXPECT_EQ(engine::File::ReadAllText(path), "the last save");
}

TEST(PlatformTests, TheStartDeletesHalfDoneWritesOfTheDataFolderAndRestoresALostIdentifierFile) {
    TempFolder folder;
    std::string identifier;
    {
        Engine engine(HeadlessIn(folder.Path()));
        identifier = engine.GetPlatform().GetDevice().UniqueIdentifier();
    }
    // Has the shape of a temporary file of the preferences. It is planted after the first engine
    // has ended, so that the second start is what must clear it.
    const auto leftOver =
        folder.Path() / (".Preferences.json.1-0" + std::string(engine::File::TemporarySuffix));
    engine::File::WriteAllText(leftOver, "{\"half");
    engine::File::Delete(folder.Path() / engine::Device::IdentifierFileName);
    PlatformTestLog log;
    Engine engine(HeadlessIn(folder.Path()));
    EXPECT_FALSE(engine::File::Exists(leftOver));
    // The identifier file was deleted, so the same value must come from somewhere else, and Origin
    // says so.
    EXPECT_EQ(engine.GetPlatform().GetDevice().UniqueIdentifier(), identifier);
    EXPECT_EQ(engine.GetPlatform().GetDevice().Origin(), engine::IdentifierOrigin::Restored);
}

TEST(PlatformTests, ADataFolderThatCannotBeCreatedFailsTheStart) {
    TempFolder temp;
    // A regular file stands where the parent folder would have to be, so creating the folder below
    // it must fail.
    const auto blocked = temp.Path() / "file";
    engine::File::WriteAllText(blocked, "not a folder");
    EXPECT_THROW(Engine(HeadlessIn(blocked / "game")), engine::IOException);
}

TEST(WindowTests, WithoutAUsableDisplayTheWindowFailsWithAClearMessage) {
    TempFolder folder;
    // SDL reads this variable when its video part starts, so it is set before the engine is built.
    // The last argument replaces a value already present.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    EngineOptions options = HeadlessIn(folder.Path());
    options.headless = false;
    try {
        Engine engine(options);
        FAIL() << "a window opened on the dummy video driver";
    } catch (const engine::InvalidOperationException& e) {
        // The message has to point to the switch that lets the program run without a display.
        EXPECT_NE(std::string(e.what()).find("--headless"), std::string::npos) << e.what();
    }
    unsetenv("SDL_VIDEODRIVER");
}

TEST(WindowTests, AnOffscreenWindowRunsFrames) {
#ifdef PLATFORM_TESTS_ASAN
    // The system's OpenGL drivers keep allocations past their unloading; they are not ours to check.
    __lsan::ScopedDisabler driversLeak;
#endif
    TempFolder folder;
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    EngineOptions options = HeadlessIn(folder.Path());
    options.headless = false;
    // Declared outside the try block so that the engine outlives it, while the log capture inside
    // covers only the start.
    std::unique_ptr<Engine> engine;
    try {
        PlatformTestLog log;
        engine = std::make_unique<Engine>(options);
    } catch (const engine::InvalidOperationException& e) {
        // Skipping returns from the test at once, so the variable is cleared here as well as on
        // the normal path.
        unsetenv("SDL_VIDEODRIVER");
        GTEST_SKIP() << "no offscreen OpenGL here: " << e.what();
    }
    unsetenv("SDL_VIDEODRIVER");
    Platform& platform = engine->GetPlatform();
    ASSERT_NE(platform.GetWindow(), nullptr);
    EXPECT_EQ(platform.GetScreen().Width(), 540);
    EXPECT_EQ(platform.GetScreen().Height(), 960);
    // Finding an OpenGL function by name shows that the window came with a usable graphics
    // library.
    EXPECT_NE(platform.GetWindow()->GetProcAddress("glClear"), nullptr);
    platform.GetApplication().SetSleepTimeout(engine::Application::NeverSleep);
    // A high target, about 1 ms a frame, keeps the three frames from being slowed by pacing.
    platform.GetApplication().SetTargetFrameRate(1000);
    for (int i = 0; i < 3; ++i) engine->RunFrame();
    EXPECT_FALSE(engine->Loop().QuitRequested());
    EXPECT_FALSE(platform.GetApplication().IsPaused());
}
