/*
 * Checks that the preferences provider keeps each value as JSON text under its key in the engine's
 * store. The tests write through `prefs` and look at the raw text in `store`, or plant text there
 * and read it through `prefs`. What has reached the disk is seen by opening a second store on the
 * same file.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/platform/Preferences.h"
#include "game/Core/App/Preferences/PreferencesProvider.h"
#include "tests/game/Utils/Support/CultureScope.h"
#include "tests/support/TempFolder.h"

namespace game::test {

struct PrefsTestRecord {
    std::int32_t Count = 0;
    std::string Name;
    std::vector<int> Values;
    std::optional<engine::DateTime> When;

    // Lets EXPECT_EQ compare whole records, including the optional date.
    friend bool operator==(const PrefsTestRecord&, const PrefsTestRecord&) = default;

    template <class V>
    void Visit(V& v) {
        v("Count", Count);
        v("Name", Name);
        v("Values", Values);
        v("When", When);
    }
};

class PreferencesProviderTests : public ::testing::Test {
protected:
    testing_support::TempFolder folder;
    // The order of the members matters: the store needs the folder's path and the provider needs
    // the store.
    engine::Preferences store{folder.Path() / "Preferences.json"};
    PreferencesProvider prefs{store};
};

TEST_F(PreferencesProviderTests, AKeyNeverWrittenReadsAsTheDefaultAndStaysAbsent) {
    EXPECT_EQ(prefs.Read<int>("Missing", 7), 7);
    EXPECT_FALSE(prefs.Exists("Missing"));
    // Reading with a default must not store that default.
    EXPECT_FALSE(store.HasKey("Missing"));
}

TEST_F(PreferencesProviderTests, ValuesAreStoredAsTheirJsonText) {
    prefs.Write("IsBannedKey", true);
    prefs.Write("PermissionRequestCount", 3);
    prefs.Write("Nick", std::string("a \"b\""));
    prefs.Write("LastServerSaveTime", engine::DateTime(2024, 5, 6, 10, 20, 30, engine::DateTimeKind::Utc));
    EXPECT_EQ(store.GetString("IsBannedKey"), "true");
    EXPECT_EQ(store.GetString("PermissionRequestCount"), "3");
    // Even a plain string is stored as JSON, with its own quotes around it and the inner ones
    // escaped.
    EXPECT_EQ(store.GetString("Nick"), R"("a \"b\"")");
    EXPECT_EQ(store.GetString("LastServerSaveTime"), R"("2024-05-06T10:20:30Z")");

    EXPECT_TRUE(prefs.Read("IsBannedKey", false));
    EXPECT_EQ(prefs.Read("PermissionRequestCount", 0), 3);
    EXPECT_EQ(prefs.Read<std::string>("Nick", ""), "a \"b\"");
    const auto when = prefs.Read("LastServerSaveTime", engine::DateTime::MinValue);
    EXPECT_EQ(when, engine::DateTime(2024, 5, 6, 10, 20, 30));
    // The expected date above names no kind, so UTC is checked separately.
    EXPECT_EQ(when.Kind(), engine::DateTimeKind::Utc);
}

TEST_F(PreferencesProviderTests, ARecordReadsBackMemberByMember) {
    PrefsTestRecord record{5, "five", {1, 2, 3}, engine::DateTime(2024, 1, 2, engine::DateTimeKind::Utc)};
    prefs.Write("Record", record);
    EXPECT_EQ(store.GetString("Record"),
              R"({"Count":5,"Name":"five","Values":[1,2,3],"When":"2024-01-02T00:00:00Z"})");
    EXPECT_EQ(prefs.Read("Record", PrefsTestRecord{}), record);
}

TEST_F(PreferencesProviderTests, UnusableTextReadsAsAbsentWithAWarningAndIsKept) {
    // In turn: an array instead of an object, a member of the wrong type, text that is not JSON,
    // and JSON that breaks off.
    for (const char* text : {"[1,2,3]", "{\"Count\":\"many\"}", "not json at all", "{\"Count\":"}) {
        store.SetString("Record", text);
        // Made anew for each text, so that one warning per read can be counted.
        LogCapture log;
        // Differs from a blank record, so the check shows that the caller's default came back and
        // not an empty or half-filled record.
        const PrefsTestRecord fallback{9, "default", {}, std::nullopt};
        EXPECT_EQ(prefs.Read("Record", fallback), fallback) << text;
        ASSERT_EQ(log.Count(engine::LogType::Warning), 1) << text;
        EXPECT_TRUE(
            log.Entries()[0].message.starts_with("Failed to read data from Prefs by key Record. Error: "))
            << log.Entries()[0].message;
        // Nothing is overwritten until the game writes the key again.
        EXPECT_EQ(store.GetString("Record"), text);
    }
    prefs.Write("Record", PrefsTestRecord{1, "new", {}, std::nullopt});
    EXPECT_EQ(prefs.Read("Record", PrefsTestRecord{}).Name, "new");
}

TEST_F(PreferencesProviderTests, PlainValuesOfTheEngineStoreAreSeen) {
    store.SetInt("PrivacyPolicyAccept", 1);
    store.SetString("FirstStartTime", "2024-01-01T00:00:00Z");
    EXPECT_TRUE(prefs.Exists("PrivacyPolicyAccept"));
    EXPECT_TRUE(prefs.Exists("FirstStartTime"));
    // The integer was stored by the engine, not as JSON by the provider, yet it reads back as a
    // number.
    EXPECT_EQ(prefs.Read("PrivacyPolicyAccept", 0), 1);
}

TEST_F(PreferencesProviderTests, AfterEverythingIsDeletedEveryReadGivesItsDefault) {
    prefs.Write("GameSettings", PrefsTestRecord{1, "x", {}, std::nullopt});
    prefs.Write("IsBannedKey", true);
    store.DeleteAll();
    EXPECT_FALSE(prefs.Read("IsBannedKey", false));
    EXPECT_EQ(prefs.Read("GameSettings", PrefsTestRecord{}), PrefsTestRecord{});
}

TEST_F(PreferencesProviderTests, SaveAndDisposeFlushTheStore) {
    prefs.Write("IsBannedKey", true);
    // A fresh store reads the file itself; the key is still only in the memory of `store`.
    EXPECT_FALSE(engine::Preferences(store.FilePath()).HasKey("IsBannedKey"));
    prefs.Save();
    EXPECT_TRUE(engine::Preferences(store.FilePath()).HasKey("IsBannedKey"));
    prefs.Write("NoSocialServicesChosen", true);
    // No Save() follows the second write, so only Dispose can have brought it to the file.
    prefs.Dispose();
    EXPECT_TRUE(engine::Preferences(store.FilePath()).HasKey("NoSocialServicesChosen"));
}

}  // namespace game::test
