/*
 * Checks where a state provider gets its record from: the encoded save file, a plain file beside
 * it, a file under a former name, or the default. The tests put files into the temporary folder of
 * a MetaTestContext, build a provider over it and ask for the record, which is loaded at that
 * first request. Files and log subscriptions therefore have to be in place before it, because the
 * record then stays in memory. Where a test needs to see what the next start of the game would
 * read, it builds a second provider over the same folder.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/Directory.h"
#include "engine/platform/File.h"
#include "game/Core/App/Meta/States/DefaultStateProvider.h"
#include "game/Core/App/Meta/States/RenamedStateProvider.h"
#include "tests/game/Core/App/Meta/Support/MetaTestContext.h"
#include "tests/game/Core/App/Meta/Support/TestProviders.h"
#include "tests/game/Core/App/Meta/Support/TestRecords.h"

using namespace meta_test_support;

class StateProviderTests : public ::testing::Test {
protected:
    // P must be constructible from the migrator, serializer and save store. Providers made here
    // share the files of `meta` but not their loaded records, so a second call acts like a
    // restart.
    template <class P>
    std::unique_ptr<P> Make() {
        return std::make_unique<P>(meta.Migrator(), meta.Serializer(), meta.Saves());
    }

    // GoogleTest builds a new fixture for each test, so files and analytics events do not carry
    // over from one to the next.
    MetaTestContext meta;
};

TEST_F(StateProviderTests, WithoutASaveTheDefaultIsMadeAndATrackedOneIsMarkedChanged) {
    auto wallet = Make<game::DefaultStateProvider<WalletState>>();
    EXPECT_EQ(wallet->TypeName(), "Tests.Meta.WalletState");
    EXPECT_EQ(wallet->State().Coins, 0);
    // The default is not on disk yet, so it has to count as changed for a save to pick it up.
    EXPECT_TRUE(wallet->State().IsChanged());
    // The typed and the untyped access must reach one object; a copy would lose changes made
    // through the other.
    EXPECT_EQ(&wallet->State(), &static_cast<game::IStateWrapper&>(*wallet).State());
    // Asking for the record writes nothing; the folder stays empty until a save.
    EXPECT_TRUE(engine::Directory::GetFiles(meta.SaveDir()).empty());
}

TEST_F(StateProviderTests, ASavedRecordIsReadOnceAndStartsUnchanged) {
    meta.WriteSaveText(WalletState::TypeName, R"({"Coins":12,"Owner":"Ann"})");
    auto wallet = Make<game::DefaultStateProvider<WalletState>>();
    WalletState& state = wallet->State();
    EXPECT_EQ(state.Coins, 12);
    EXPECT_EQ(state.Owner, "Ann");
    EXPECT_FALSE(state.IsChanged());
    // Kept in memory: a later change of the file is not seen.
    meta.WriteSaveText(WalletState::TypeName, R"({"Coins":99})");
    // The same address and the old 12 instead of 99 show that the second request did not go back
    // to the file.
    EXPECT_EQ(&wallet->State(), &state);
    EXPECT_EQ(wallet->State().Coins, 12);
}

TEST_F(StateProviderTests, EveryProviderCountsItselfWhenBuilt) {
    // The counter is static and shared by the whole test process, so it has to start from zero
    // here, or providers built by earlier tests would be counted too.
    game::IStateWrapper::CreatedWrappers = 0;
    auto first = Make<game::DefaultStateProvider<WalletState>>();
    auto second = Make<game::DefaultStateProvider<VisitsState>>();
    EXPECT_EQ(game::IStateWrapper::CreatedWrappers, 2);
}

TEST_F(StateProviderTests, TheTextOfANeverReadRecordLoadsItFirst) {
    meta.WriteSaveText(VisitsState::TypeName, R"({"Visits":4})");
    auto visits = Make<game::DefaultStateProvider<VisitsState>>();
    // State() has not been called yet. Without a load of its own this call would give the text of
    // a blank record, with Visits 0 instead of 4.
    EXPECT_EQ(visits->SerializedState(), R"({"Visits":4})");
    EXPECT_EQ(visits->State().Visits, 4);
}

TEST_F(StateProviderTests, TheCurrentNameWinsOverAFormerOne) {
    meta.WriteSaveText(WalletState::TypeName, R"({"Coins":1})");
    meta.WriteSaveText("Tests.Meta.OldWalletState", R"({"Coins":2})");
    // Both files are valid and differ only in their number, so 1 proves which one was read.
    EXPECT_EQ(Make<RenamedWalletProvider>()->State().Coins, 1);
}

TEST_F(StateProviderTests, ARecordUnderItsFormerNameIsReadAndSavedUnderTheCurrentName) {
    meta.WriteSaveText("Tests.Meta.OldWalletState", R"({"Coins":2})");
    auto wallet = Make<RenamedWalletProvider>();
    EXPECT_EQ(wallet->State().Coins, 2);
    // Reading under the former name does not mark the record changed, so a real change is made
    // below before the save.
    EXPECT_FALSE(wallet->State().IsChanged());

    wallet->State().Coins = 3;
    // Coins is a plain field, so assigning it does not mark the record; the flag has to be set by
    // hand.
    wallet->State().SetChanged();
    ASSERT_TRUE(meta.Saves().Save({wallet.get()}, 1).GetResult());
    // The old text had no Owner; the new one has it, because a save writes every visited member,
    // here with its default.
    EXPECT_EQ(meta.ReadSaveText(WalletState::TypeName), R"({"Coins":3,"Owner":""})");
    // The old file is left as it was; from now on the current name is found first.
    EXPECT_EQ(meta.ReadSaveText("Tests.Meta.OldWalletState"), R"({"Coins":2})");
    EXPECT_EQ(Make<RenamedWalletProvider>()->State().Coins, 3);
}

TEST_F(StateProviderTests, AFileThatCannotBeDecodedIsSetAsideAndTheRecordStartsAnew) {
    // Written on another device: its key differs, so the text decodes to noise.
    const std::string original = R"({"Coins":500,"Owner":"Bob"})";
    std::vector<std::uint8_t> foreign(original.begin(), original.end());
    // The key text has 12 characters, so the index wraps before its terminating null: byte 11 uses
    // the last character and byte 12 the first again.
    for (std::size_t i = 0; i < foreign.size(); ++i)
        foreign[i] ^= static_cast<std::uint8_t>("other-device"[i % 12]);
    // Written as raw bytes, since WriteSaveText would encode them with this context's own key and
    // make them readable.
    engine::File::WriteAllBytes(meta.Saves().SavePathFromTypeName(WalletState::TypeName), foreign);

    std::vector<std::string> warnings;
    // Subscribed before State(), where the warning is raised, and unsubscribed right after it,
    // because the handler refers to the local `warnings`.
    auto id = engine::Log::Subscribe([&](std::string_view message, std::string_view, engine::LogType type) {
        if (type == engine::LogType::Warning) warnings.emplace_back(message);
    });
    auto wallet = Make<game::DefaultStateProvider<WalletState>>();
    WalletState& state = wallet->State();
    engine::Log::Unsubscribe(id);

    EXPECT_EQ(state.Coins, 0);
    EXPECT_TRUE(state.IsChanged());
    ASSERT_EQ(meta.Analytics().Events.size(), 1u);
    EXPECT_EQ(meta.Analytics().Events[0].name, "StateLoadError");
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("Tests.Meta.WalletState"), std::string::npos);

    // The file is kept, byte for byte, beside the saves; the record's own file is free for its new state.
    std::vector<std::filesystem::path> files = engine::Directory::GetFiles(meta.SaveDir());
    // Exactly one file means that the unreadable one was renamed, not copied.
    ASSERT_EQ(files.size(), 1u);
    // rfind with position 0 can match only at the start, so this is a prefix test; the rest of the
    // name is left open.
    EXPECT_EQ(files[0].filename().string().rfind("Tests.Meta.WalletState.binx.damaged-", 0), 0u) << files[0];
    EXPECT_EQ(engine::File::ReadAllBytes(files[0]), foreign);
    // A file set aside no longer counts as a save, neither for this type nor for the folder as a
    // whole.
    EXPECT_FALSE(meta.Saves().SaveExist(WalletState::TypeName));
    EXPECT_FALSE(meta.Saves().SaveExist());

    ASSERT_TRUE(meta.Saves().Save({wallet.get()}, 1).GetResult());
    EXPECT_EQ(meta.ReadSaveText(WalletState::TypeName), R"({"Coins":0,"Owner":""})");
    EXPECT_EQ(Make<game::DefaultStateProvider<WalletState>>()->State().Coins, 0);
}

TEST_F(StateProviderTests, APlainFileThatDecodesReplacesTheEncodedOne) {
    meta.WriteSaveText(WalletState::TypeName, R"({"Coins":1})");
    const auto plain = meta.Saves().SavePathFromTypeNameWithoutEncoding(WalletState::TypeName);
    // The text begins with the UTF-8 byte order mark, which must be skipped in reading and is
    // absent from the encoded file checked below.
    engine::File::WriteAllText(plain, "\xEF\xBB\xBF{\"Coins\":7}");
    auto wallet = Make<game::DefaultStateProvider<WalletState>>();
    EXPECT_EQ(wallet->State().Coins, 7);
    EXPECT_FALSE(engine::File::Exists(plain));
    // There is no Owner here, so the plain file's text was carried over as it stood; a record
    // written afresh would have both members.
    EXPECT_EQ(meta.ReadSaveText(WalletState::TypeName), R"({"Coins":7})");
}

TEST_F(StateProviderTests, ADamagedPlainFileBesideAValidEncodedOneIsSetAsideAndTheRecordKept) {
    meta.WriteSaveText(WalletState::TypeName, R"({"Coins":500,"Owner":"Bob"})");
    const auto plain = meta.Saves().SavePathFromTypeNameWithoutEncoding(WalletState::TypeName);
    // The JSON breaks off after the colon and ends in control bytes, so it cannot be parsed.
    const std::string damaged = "{\"Coins\":\x01\x02";
    engine::File::WriteAllText(plain, damaged);

    auto wallet = Make<game::DefaultStateProvider<WalletState>>();
    EXPECT_EQ(wallet->State().Coins, 500);
    EXPECT_EQ(wallet->State().Owner, "Bob");
    // The record came whole from the encoded file, so there is nothing new to save.
    EXPECT_FALSE(wallet->State().IsChanged());
    EXPECT_FALSE(engine::File::Exists(plain));
    EXPECT_EQ(meta.ReadSaveText(WalletState::TypeName), R"({"Coins":500,"Owner":"Bob"})");
    std::vector<std::filesystem::path> kept;
    for (const auto& file : engine::Directory::GetFiles(meta.SaveDir())) {
        // The dot after "bin" matters: it keeps names that begin with ".binx" out of the match.
        if (file.filename().string().starts_with("Tests.Meta.WalletState.bin.damaged-")) kept.push_back(file);
    }
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(engine::File::ReadAllText(kept[0]), damaged);
}

namespace {

// A wallet whose new record is not its members' field defaults: a new player starts with coins.
class GrantingWalletProvider final : public game::StateProvider<WalletState> {
public:
    using StateProvider::StateProvider;

protected:
    // The 100 coins tell this default apart from a wallet read out of a file without its members,
    // which would have 0.
    std::unique_ptr<WalletState> MakeDefaultState() override {
        auto state = std::make_unique<WalletState>();
        state->Coins = 100;
        state->SetChanged();
        return state;
    }
};

// Gives bare file names, so callers join them with the folder again; the list is empty when
// nothing matches.
std::vector<std::string> SetAsideFiles(const std::filesystem::path& folder, std::string_view prefix) {
    std::vector<std::string> names;
    for (const auto& file : engine::Directory::GetFiles(folder)) {
        if (file.filename().string().starts_with(prefix)) names.push_back(file.filename().string());
    }
    return names;
}

}  // namespace

// Another record's file (its version member is shared by every versioned record), an emptied one: as
// the encoded file itself, or as a legacy plain file beside a good encoded one.
TEST_F(StateProviderTests, AFileWithNoneOfTheRecordsMembersIsSetAsideAndNeverReplacesTheRecord) {
    struct Case {
        const char* name;
        std::string text;
        bool plainBesideGood;
        std::int64_t coins;  // what the record reads after
        const char* setAside;
    };
    // Each text is valid JSON without Coins or Owner, so parsing alone would accept it and yield
    // an empty wallet. With no good file beside it the provider's default of 100 is expected,
    // otherwise the 500 of the good one.
    const Case cases[] = {
        {"swapped encoded", R"({"Version":2,"Total":5})", false, 100,
         "Tests.Meta.WalletState.binx.suspicious-"},
        {"empty encoded", "{}", false, 100, "Tests.Meta.WalletState.binx.suspicious-"},
        {"empty plain beside a good one", "{}", true, 500, "Tests.Meta.WalletState.bin.suspicious-"},
        {"swapped plain beside a good one", R"({"Visits":3})", true, 500,
         "Tests.Meta.WalletState.bin.suspicious-"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case has its own folder; files left by the case before would be read or counted in
        // this one.
        MetaTestContext context;
        const std::string good = R"({"Coins":500,"Owner":"Bob"})";
        if (c.plainBesideGood) {
            context.WriteSaveText(WalletState::TypeName, good);
            engine::File::WriteAllText(
                context.Saves().SavePathFromTypeNameWithoutEncoding(WalletState::TypeName), c.text);
        } else {
            context.WriteSaveText(WalletState::TypeName, c.text);
        }
        std::vector<std::string> warnings;
        auto id =
            engine::Log::Subscribe([&](std::string_view message, std::string_view, engine::LogType type) {
                if (type == engine::LogType::Warning) warnings.emplace_back(message);
            });
        GrantingWalletProvider wallet(context.Migrator(), context.Serializer(), context.Saves());
        EXPECT_EQ(wallet.State().Coins, c.coins);
        engine::Log::Unsubscribe(id);

        const std::vector<std::string> kept = SetAsideFiles(context.SaveDir(), c.setAside);
        ASSERT_EQ(kept.size(), 1u);
        ASSERT_EQ(warnings.size(), 1u);
        // The warning has to name the file under its new name, so that it can be found.
        EXPECT_NE(warnings[0].find(kept[0]), std::string::npos) << warnings[0];
        std::vector<std::uint8_t> bytes = engine::File::ReadAllBytes(context.SaveDir() / kept[0]);
        // An encoded file is set aside still encoded and must be decoded to compare; a plain one
        // would be garbled by the same call.
        if (!c.plainBesideGood) context.Saves().EncryptDecrypt(bytes);
        EXPECT_EQ(std::string(bytes.begin(), bytes.end()), c.text);

        // The good file stays as it was, through a save and the next start.
        if (c.plainBesideGood) {
            EXPECT_EQ(context.ReadSaveText(WalletState::TypeName), good);
        }
        // A save and a second provider show that the outcome lasts: 100 or 500 is read again, and
        // the file set aside is not picked up.
        ASSERT_TRUE(context.Saves().Save({&wallet}, 1).GetResult());
        GrantingWalletProvider again(context.Migrator(), context.Serializer(), context.Saves());
        EXPECT_EQ(again.State().Coins, c.coins);
    }
}

TEST_F(StateProviderTests, AResetPutsTheDefaultRecordInTheSameObjectAndMarksItChanged) {
    meta.WriteSaveText(WalletState::TypeName, R"({"Coins":7,"Owner":"Ann"})");
    GrantingWalletProvider wallet(meta.Migrator(), meta.Serializer(), meta.Saves());
    WalletState& state = wallet.State();
    // The record must start unchanged, or the last check could pass without the reset having
    // marked it.
    ASSERT_FALSE(state.IsChanged());
    wallet.ResetToDefault();
    // Code that holds a reference to the record must see the reset, so the object is refilled and
    // not replaced.
    EXPECT_EQ(&wallet.State(), &state);
    EXPECT_EQ(state.Coins, 100);
    // "Ann" is gone although MakeDefaultState never sets Owner: the whole record is replaced, not
    // just the fields the default fills in.
    EXPECT_EQ(state.Owner, "");
    EXPECT_TRUE(state.IsChanged());
}

TEST_F(StateProviderTests, AFileWithSomeOfTheRecordsMembersIsReadQuietly) {
    meta.WriteSaveText(WalletState::TypeName, R"({"Coins":4,"Removed":1})");
    auto wallet = Make<game::DefaultStateProvider<WalletState>>();
    // One known member is enough for the file to be accepted; the unknown "Removed" is passed
    // over.
    EXPECT_EQ(wallet->State().Coins, 4);
    EXPECT_FALSE(wallet->State().IsChanged());
    EXPECT_EQ(engine::Directory::GetFiles(meta.SaveDir()).size(), 1u);
}
