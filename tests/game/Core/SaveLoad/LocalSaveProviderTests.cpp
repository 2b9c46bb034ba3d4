/*
 * Checks how save records reach the disk: the encoding of a file, the takeover of plain files,
 * which names are accepted and which records a full save writes. The tests work on real files in
 * the save folder of a fixture, partly through the save provider itself and partly through state
 * wrappers that hold a record and its changed mark. A full save goes through the wrappers in the
 * order given, so a record that fails also decides which ones after it stay unwritten.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/Exceptions.h"
#include "engine/platform/Directory.h"
#include "engine/platform/File.h"
#include "game/Core/Meta/States/DefaultStateProvider.h"
#include "tests/game/Core/Meta/Support/MetaTestContext.h"
#include "tests/game/Core/Meta/Support/TestRecords.h"

using namespace meta_test_support;

namespace local_save_provider_tests {

// A record whose text cannot be written: the save stops at it.
class BrokenState : public game::IState {
public:
    static constexpr std::string_view TypeName = "Tests.Meta.BrokenState";
    // Zero is written like any other number. The error test sets infinity, which JSON has no form
    // for, and that makes the save throw.
    double Value = 0;
    template <class V>
    void Visit(V& v) {
        v("Value", Value);
    }
};

}  // namespace local_save_provider_tests

using namespace local_save_provider_tests;

class LocalSaveProviderTests : public ::testing::Test {
protected:
    // The wrappers share the fixture's migrator, serializer and save provider, so those made in
    // one test read and write the same folder.
    template <class T>
    std::unique_ptr<game::DefaultStateProvider<T>> Make() {
        return std::make_unique<game::DefaultStateProvider<T>>(meta.Migrator(), meta.Serializer(),
                                                               meta.Saves());
    }
    std::vector<std::uint8_t> FileBytes(std::string_view typeName) {
        return engine::File::ReadAllBytes(meta.Saves().SavePathFromTypeName(typeName));
    }

    // The names that the provider accepts. A record type used with Save or Load has to be listed
    // here, since an unlisted name is refused with an exception.
    MetaTestContext meta{{"Tests.Meta.WalletState", "Tests.Meta.VisitsState", "Tests.Meta.ProgressState",
                          "Tests.Meta.BrokenState"}};
};

TEST_F(LocalSaveProviderTests, AFileIsTheTextXoredWithTheDeviceIdentifier) {
    game::LocalSaveProvider& saves = meta.Saves();
    saves.Save(WalletState::TypeName, R"({"Coins":1})");
    const std::filesystem::path path = saves.SavePathFromTypeName(WalletState::TypeName);
    EXPECT_EQ(path, meta.SaveDir() / "Tests.Meta.WalletState.binx");
    // "{"Coins":1}" with the key "0f8a2c4e-device", byte by byte; no header, same length as the text.
    const std::vector<std::uint8_t> expected{0x4B, 0x44, 0x7B, 0x0E, 0x5B, 0x0D,
                                             0x47, 0x47, 0x17, 0x55, 0x18};
    // The bytes are written out instead of being computed with EncryptDecrypt, so a change that
    // alters encoding and decoding alike, and would make existing files unreadable, still fails
    // here.
    EXPECT_EQ(engine::File::ReadAllBytes(path), expected);
    EXPECT_EQ(saves.Load(WalletState::TypeName), R"({"Coins":1})");
}

TEST_F(LocalSaveProviderTests, XorTwiceGivesTheBytesBackForTextsLongerAndShorterThanTheKey) {
    // The cases are no bytes at all, a text shorter than the key, one of 1002 bytes that runs far
    // past its end, and one with a character outside ASCII. The encoding works on bytes, so a
    // multi-byte character needs no special care.
    const std::string texts[] = {"", "{}", std::string(1000, 'x') + "\xC3\xA9", R"({"Owner":"Zoë"})"};
    for (const std::string& text : texts) {
        std::vector<std::uint8_t> bytes(text.begin(), text.end());
        meta.Saves().EncryptDecrypt(bytes);
        // An empty text has no byte to change, so the encoded form equals it and the inequality
        // could not hold.
        if (!text.empty()) {
            EXPECT_NE(std::string(bytes.begin(), bytes.end()), text);
        }
        meta.Saves().EncryptDecrypt(bytes);
        EXPECT_EQ(std::string(bytes.begin(), bytes.end()), text);
    }
}

TEST_F(LocalSaveProviderTests, APlainFileIsReadAndLeftEncodedInItsPlace) {
    game::LocalSaveProvider& saves = meta.Saves();
    const auto plain = saves.SavePathFromTypeNameWithoutEncoding(WalletState::TypeName);
    // The three leading bytes are the UTF-8 byte order mark. Load has to drop them, as the text
    // expected below starts at the brace.
    engine::File::WriteAllText(plain, "\xEF\xBB\xBF{\"Coins\":7}");
    EXPECT_TRUE(saves.SaveExist(WalletState::TypeName));
    EXPECT_EQ(saves.Load(WalletState::TypeName), R"({"Coins":7})");
    // Loading is what converts the file: the plain one is gone afterwards and the encoded one
    // holds the same text without the mark.
    EXPECT_FALSE(engine::File::Exists(plain));
    EXPECT_EQ(meta.ReadSaveText(WalletState::TypeName), R"({"Coins":7})");

    // A plain file beside an encoded one replaces it at the next read.
    engine::File::WriteAllText(plain, R"({"Coins":8})");
    EXPECT_EQ(saves.Load(WalletState::TypeName), R"({"Coins":8})");
    EXPECT_EQ(meta.ReadSaveText(WalletState::TypeName), R"({"Coins":8})");
}

TEST_F(LocalSaveProviderTests, SavesAreFoundByNameAndClearedWholesale) {
    game::LocalSaveProvider& saves = meta.Saves();
    EXPECT_FALSE(saves.SaveExist());
    EXPECT_FALSE(saves.SaveExist(VisitsState::TypeName));
    // A registered record without a file gives an empty result, unlike an unregistered name, which
    // throws.
    EXPECT_EQ(saves.Load(VisitsState::TypeName), std::nullopt);
    saves.Save(VisitsState::TypeName, "{}");
    EXPECT_TRUE(saves.SaveExist());
    EXPECT_TRUE(saves.SaveExist(VisitsState::TypeName));
    EXPECT_FALSE(saves.SaveExist(WalletState::TypeName));

    saves.ClearSaves();
    EXPECT_TRUE(engine::Directory::Exists(meta.SaveDir()));
    EXPECT_TRUE(engine::Directory::GetFiles(meta.SaveDir()).empty());
    // ClearSaves is called once with the folder present, where it empties the folder but keeps it,
    // and once with the folder deleted, where it has to create it.
    engine::Directory::Delete(meta.SaveDir(), true);
    saves.ClearSaves();
    EXPECT_TRUE(engine::Directory::Exists(meta.SaveDir()));
    EXPECT_FALSE(saves.SaveExist());
}

TEST_F(LocalSaveProviderTests, OnlyTheNamesOfRegisteredRecordsBecomeFiles) {
    game::LocalSaveProvider& saves = meta.Saves();
    // Two path forms, an unknown name, an empty one, and a registered name with something
    // appended. The last shows that the whole name must match, not just its beginning.
    const char* names[] = {"../../outside", "/etc/passwd", "Tests.Meta.Unknown", "",
                           "Tests.Meta.WalletState/x"};
    for (const char* name : names) {
        EXPECT_THROW(saves.Save(name, "{}"), engine::InvalidOperationException) << name;
        // The check holds whether the refusal comes from the call itself or is carried by the task
        // to GetResult.
        EXPECT_THROW(saves.SaveAsync(name, "{}").GetResult(), engine::InvalidOperationException) << name;
        EXPECT_THROW(saves.Load(name), engine::InvalidOperationException) << name;
    }
    EXPECT_TRUE(engine::Directory::GetFiles(meta.SaveDir()).empty());
    // Two levels above the save folder is where "../../outside" would have landed with the
    // extension added.
    EXPECT_FALSE(engine::File::Exists(meta.SaveDir().parent_path().parent_path() / "outside.binx"));
}

TEST_F(LocalSaveProviderTests, AnEmptyDeviceIdentifierIsRefused) {
    meta_test_support::FakePreferencesProvider preferences;
    meta_test_support::FakeTimeProvider clock;
    game::LastSaveTimeProvider lastSave(preferences, clock);
    EXPECT_THROW(game::LocalSaveProvider(lastSave, "", meta.SaveDir(), {}), engine::ArgumentException);
}

TEST_F(LocalSaveProviderTests, AFullSaveWritesTheChangedAndTheUntrackedRecords) {
    auto wallet = Make<WalletState>();
    auto visits = Make<VisitsState>();
    auto progress = Make<ProgressState>();
    // Written after the wrappers are made and still picked up, so a wrapper reads its file when
    // the state is first needed, not when it is constructed. Progress therefore counts as read and
    // unchanged.
    meta.WriteSaveText(ProgressState::TypeName, R"({"Version":2,"Total":5})");
    const std::vector<game::IStateWrapper*> states{wallet.get(), visits.get(), progress.get()};

    // The new wallet (a default, so changed), the untracked visits; the read progress is unchanged.
    ASSERT_TRUE(meta.Saves().Save(states, 1).GetResult());
    EXPECT_EQ(meta.ReadSaveText(WalletState::TypeName), R"({"Coins":0,"Owner":""})");
    EXPECT_EQ(meta.ReadSaveText(VisitsState::TypeName), R"({"Visits":0})");
    EXPECT_EQ(meta.ReadSaveText(ProgressState::TypeName), R"({"Version":2,"Total":5})");
    EXPECT_FALSE(wallet->State().IsChanged());

    // Nothing changed: only the untracked record is written.
    wallet->State().Coins = 9;
    visits->State().Visits = 2;
    progress->State().Total = 6;
    ASSERT_TRUE(meta.Saves().Save(states, 2).GetResult());
    EXPECT_EQ(meta.ReadSaveText(WalletState::TypeName), R"({"Coins":0,"Owner":""})");
    EXPECT_EQ(meta.ReadSaveText(VisitsState::TypeName), R"({"Visits":2})");
    EXPECT_EQ(meta.ReadSaveText(ProgressState::TypeName), R"({"Version":2,"Total":5})");

    // The mark is what brings the Total of 6, assigned before the previous save, into the file. A
    // successful save then clears it.
    progress->State().SetChanged();
    ASSERT_TRUE(meta.Saves().Save(states, 3).GetResult());
    EXPECT_NE(meta.ReadSaveText(ProgressState::TypeName).find(R"("Total":6)"), std::string::npos);
    EXPECT_FALSE(progress->State().IsChanged());
}

TEST_F(LocalSaveProviderTests, AnErrorStopsTheSaveAndKeepsTheMarksOfTheRecordsNotYetWritten) {
    auto wallet = Make<WalletState>();
    auto broken = Make<BrokenState>();
    auto progress = Make<ProgressState>();
    broken->State().Value = std::numeric_limits<double>::infinity();
    engine::Directory::Delete(meta.SaveDir(), true);

    // The order matters: the wallet comes before the failing record and is saved, while progress
    // comes after it and must be left alone.
    engine::Task<bool> save = meta.Saves().Save({wallet.get(), broken.get(), progress.get()}, 1);
    EXPECT_THROW(save.GetResult(), engine::FormatException);
    // The folder was made again; what came before the error is written and accepted.
    EXPECT_EQ(meta.ReadSaveText(WalletState::TypeName), R"({"Coins":0,"Owner":""})");
    EXPECT_FALSE(wallet->State().IsChanged());
    // Progress is a new default and so was marked from the start. Keeping the mark lets a later
    // save still write it, as no file exists for it yet.
    EXPECT_TRUE(progress->State().IsChanged());
    EXPECT_FALSE(meta.Saves().SaveExist(ProgressState::TypeName));
}

TEST_F(LocalSaveProviderTests, TheServerCopyIsWrittenAsynchronouslyUnderRegisteredNames) {
    engine::Task<void> write = meta.Saves().SaveAsync(std::string(VisitsState::TypeName), R"({"Visits":3})");
    // Without an engine on this thread the write happens at once.
    write.GetResult();
    EXPECT_EQ(meta.ReadSaveText(VisitsState::TypeName), R"({"Visits":3})");
}
