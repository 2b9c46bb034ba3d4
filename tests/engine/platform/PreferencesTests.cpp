/*
 * Checks a key-value store kept in a JSON file: typed reads with defaults, saving, recovery from
 * an unreadable file, and writing in the background. Changes stay in memory until Save or the
 * destructor writes them, so tests close a store in an inner scope and open another on the same
 * path to see what reached the disk. With an engine running, writes go to the file worker; those
 * tests hold the worker or wait for it to fix the order of events.
 */
#include <gtest/gtest.h>

#include "engine/core/Exceptions.h"
#include "engine/platform/Directory.h"
#include "engine/platform/File.h"
#include "engine/platform/Preferences.h"
#include "tests/engine/platform/PlatformTestLog.h"
#include "tests/support/HeadlessWorld.h"
#include "tests/support/HeldFileWorker.h"
#include "tests/support/TempFolder.h"

using engine::Directory;
using engine::File;
using engine::Preferences;
using testing_support::TempFolder;

TEST(PreferencesTests, StringsAndIntegersUnderKeys) {
    TempFolder folder;
    Preferences prefs(folder.Path() / "Preferences.json");
    EXPECT_FALSE(prefs.HasKey("PrivacyPolicyAccept"));
    // An absent key yields the caller's default, and reading does not create the key.
    EXPECT_EQ(prefs.GetInt("PrivacyPolicyAccept", 7), 7);
    prefs.SetInt("PrivacyPolicyAccept", 1);
    prefs.SetString("FirstStartTime", "01/02/2024 03:04:05");
    EXPECT_TRUE(prefs.HasKey("PrivacyPolicyAccept"));
    EXPECT_EQ(prefs.GetInt("PrivacyPolicyAccept"), 1);
    EXPECT_EQ(prefs.GetString("FirstStartTime"), "01/02/2024 03:04:05");

    // A value of the other type reads as the default; setting replaces the type.
    EXPECT_EQ(prefs.GetString("PrivacyPolicyAccept", "none"), "none");
    EXPECT_EQ(prefs.GetInt("FirstStartTime", -1), -1);
    prefs.SetString("PrivacyPolicyAccept", "yes");
    EXPECT_EQ(prefs.GetInt("PrivacyPolicyAccept", -1), -1);

    prefs.DeleteKey("PrivacyPolicyAccept");
    EXPECT_FALSE(prefs.HasKey("PrivacyPolicyAccept"));
    prefs.DeleteAll();
    EXPECT_FALSE(prefs.HasKey("FirstStartTime"));
}

TEST(PreferencesTests, SaveKeepsValuesForTheNextRun) {
    TempFolder folder;
    const auto file = folder.Path() / "Preferences.json";
    {
        Preferences prefs(file);
        prefs.SetInt("BattleNumber", 12);
        // The smallest 32-bit integer, written as a subtraction because 2147483648 does not fit an
        // int before the minus sign applies.
        prefs.SetInt("Negative", -2147483647 - 1);
        // Quotes, a line break and a non-ASCII letter must all survive the trip through JSON.
        prefs.SetString("GameSettings", "{\"IsSoundOn\":true}\n\"quoted\" ü");
        EXPECT_FALSE(File::Exists(file));  // nothing written before Save
        prefs.Save();
        EXPECT_TRUE(File::Exists(file));
        prefs.SetString("Unsaved", "but flushed on destruction");
    }
    PlatformTestLog log;
    Preferences again(file);
    EXPECT_EQ(again.GetInt("BattleNumber"), 12);
    EXPECT_EQ(again.GetInt("Negative"), -2147483647 - 1);
    EXPECT_EQ(again.GetString("GameSettings"), "{\"IsSoundOn\":true}\n\"quoted\" ü");
    EXPECT_EQ(again.GetString("Unsaved"), "but flushed on destruction");
    EXPECT_TRUE(log.Messages().empty());
    // A single file means that the reload accepted the content and set no copy aside.
    EXPECT_EQ(Directory::GetFiles(folder.Path()), std::vector<std::filesystem::path>{file});
}

TEST(PreferencesTests, DeleteAllIsSavedToo) {
    TempFolder folder;
    const auto file = folder.Path() / "Preferences.json";
    {
        Preferences prefs(file);
        prefs.SetInt("IsBannedKey", 1);
    }
    {
        Preferences prefs(file);
        // Emptying the store has to count as a change; if Save saw nothing to write, the old key
        // would come back below.
        prefs.DeleteAll();
        prefs.Save();
    }
    Preferences prefs(file);
    EXPECT_FALSE(prefs.HasKey("IsBannedKey"));
}

TEST(PreferencesTests, AnInvalidFileIsSetAsideWithAWarningAndTheStoreStartsEmpty) {
    // The last two guard against silent narrowing: 4294967296 is 2^32 and would become 0 in 32
    // bits, and 18446744073709551615 is 2^64 - 1 and would become -1 when read as signed.
    const char* invalid[] = {
        "{\"a\": 1,",                     // truncated
        "not json at all",                // not JSON
        "[1, 2]",                         // not an object
        "{\"a\": 1.5}",                   // not an integer
        "{\"a\": {\"nested\": true}}",    // not a string
        "{\"a\": 4294967296}",            // beyond 32 bits
        "{\"a\": 18446744073709551615}",  // beyond 64 bits signed
    };
    for (const char* content : invalid) {
        // Adds the content to a failure message, which would otherwise not tell which round
        // failed.
        SCOPED_TRACE(content);
        TempFolder folder;
        const auto file = folder.Path() / "Preferences.json";
        File::WriteAllText(file, content);
        PlatformTestLog log;
        {
            Preferences prefs(file);
            EXPECT_FALSE(prefs.HasKey("a"));
            ASSERT_EQ(log.Messages().size(), 1u);
            EXPECT_NE(log.Messages()[0].find("Preferences.json"), std::string::npos) << log.Messages()[0];
            // Written by the destructor at the end of this scope, which creates the new file
            // beside the one set aside.
            prefs.SetInt("fresh", 1);
        }
        // The invalid content is kept whole beside the new file.
        const auto files = Directory::GetFiles(folder.Path());
        ASSERT_EQ(files.size(), 2u);
        // Picks whichever of the two is not the store's own file, so the check does not rely on
        // their order.
        const auto& aside = files[0] == file ? files[1] : files[0];
        EXPECT_TRUE(aside.filename().string().starts_with("Preferences.json.invalid-")) << aside;
        EXPECT_EQ(File::ReadAllText(aside), content);
        EXPECT_EQ(Preferences(file).GetInt("fresh"), 1);
    }
}

TEST(PreferencesTests, SetAsideNeverReplacesAnEarlierCopy) {
    TempFolder folder;
    const auto file = folder.Path() / "Preferences.json";
    PlatformTestLog log;
    File::WriteAllText(file, "broken once");
    { Preferences prefs(file); }
    // The first copy has been moved away, so this creates the file anew. The second copy is made
    // moments later, and its name must still differ from the first.
    File::WriteAllText(file, "broken twice");
    { Preferences prefs(file); }
    const auto files = Directory::GetFiles(folder.Path());
    ASSERT_EQ(files.size(), 2u);  // nothing was saved, so only the two copies
    EXPECT_NE(File::ReadAllText(files[0]), File::ReadAllText(files[1]));
}

using testing_support::HeldFileWorker;

TEST(PreferencesTests, WithAnEngineSaveWritesInTheBackground) {
    testing_support::HeadlessWorld world;
    const auto file = world.DataFolder() / "Background.json";
    {
        Preferences prefs(file);
        {
            HeldFileWorker held;
            prefs.SetInt("Launches", 1);
            prefs.Save();
            EXPECT_FALSE(File::Exists(file)) << "Save waited for the disk";
            // Changed after Save but before the held write can run. The file must still get 1, so
            // Save has to take the values as they are when it is called.
            prefs.SetInt("Launches", 2);
        }
        File::WaitForAsyncOperations();
        EXPECT_EQ(Preferences(file).GetInt("Launches"), 1);
        // The store goes while its last write is still queued: the newest values land last.
        HeldFileWorker held;
        // Queues the value 2; the change to 3 is left to the destructor, whose write must not be
        // overtaken by this one.
        prefs.Save();
        prefs.SetInt("Launches", 3);
    }
    File::WaitForAsyncOperations();
    EXPECT_EQ(Preferences(file).GetInt("Launches"), 3);
}

TEST(PreferencesTests, ABackgroundWriteThatFailsIsLoggedAndWrittenAgainByTheNextSave) {
    testing_support::HeadlessWorld world;
    // The folder is deliberately not created, which makes the first write fail.
    const auto folder = world.DataFolder() / "later";
    PlatformTestLog log;
    Preferences prefs(folder / "Preferences.json");
    prefs.SetString("Nick", "Ada");
    prefs.Save();
    File::WaitForAsyncOperations();
    // The log is read only after one more frame, so that a failure reported from the engine's loop
    // is counted.
    world.Frames(1);
    ASSERT_EQ(log.Messages().size(), 1u);
    EXPECT_NE(log.Messages()[0].find("Could not save the preferences"), std::string::npos);

    Directory::CreateDirectory(folder);
    // No value has changed since the failed write, so the store must remember that its content is
    // still unsaved.
    prefs.Save();
    File::WaitForAsyncOperations();
    world.Frames(1);
    EXPECT_EQ(Preferences(folder / "Preferences.json").GetString("Nick"), "Ada");
    // Still only the first failure: the second write added no message.
    EXPECT_EQ(log.Messages().size(), 1u);
}
