/*
 * Checks that StatesMigrator brings a saved JSON text up to the current layout before it is read
 * as a record. ProcessMigration finds the text's version, runs the migrations registered for that
 * state type from there on, and replaces the text in place. The recording migrations share one
 * log, which shows which steps ran and in what order. The last test takes the same path through a
 * provider whose record was saved under a former name.
 */
#include <gtest/gtest.h>

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Exceptions.h"
#include "engine/serialization/JsonErrors.h"
#include "game/Core/App/Meta/States/RenamedStateProvider.h"
#include "tests/game/Core/App/Meta/Support/MetaTestContext.h"
#include "tests/game/Core/App/Meta/Support/TestRecords.h"

using namespace meta_test_support;

namespace states_migrator_tests {

// Version 0 of the progress record kept its total as "Score"; version 1 as "Points".
struct ProgressV0 {
    std::int64_t Score = 0;
    template <class V>
    void Visit(V& v) {
        v("Score", Score);
    }
};

struct ProgressV1 {
    // Execute fills this with 1, so the text it returns states its own version.
    std::int32_t Version = 0;
    std::int64_t Points = 0;
    template <class V>
    void Visit(V& v) {
        v("Version", Version);
        v("Points", Points);
    }
};

// Records the versions it was run on; reads the old layout and writes the next one.
class RecordingMigration : public game::IMigration {
public:
    // The log and the serializer are kept by reference and the type name as a view, so all three
    // must outlive the migration.
    RecordingMigration(game::StatesSerializer& serializer, std::string_view type, int from, int to,
                       std::vector<std::string>& log)
        : _serializer(serializer), _type(type), _from(from), _to(to), _log(log) {}

    std::string_view StateType() const override { return _type; }
    std::int32_t FromVersion() const override { return _from; }
    std::int32_t ToVersion() const override { return _to; }
    std::string Execute(const std::string& state) override {
        _log.push_back(std::to_string(_from) + "->" + std::to_string(_to));
        // The start version alone picks the conversion: 0 goes from Score to Points, and any other
        // value goes from Points to the current record.
        if (_from == 0) {
            ProgressV0 old = _serializer.DeserializeIgnoreType<ProgressV0>(state);
            // The two steps multiply and then add, so the total reveals their order: 4 becomes 40
            // and then 41, while the reverse order would give (4 + 1) * 10 = 50.
            return _serializer.Serialize(ProgressV1{1, old.Score * 10});
        }
        ProgressV1 old = _serializer.DeserializeIgnoreType<ProgressV1>(state);
        ProgressState current;
        current.Total = old.Points + 1;
        return _serializer.Serialize(current);
    }

private:
    game::StatesSerializer& _serializer;
    std::string_view _type;
    int _from;
    int _to;
    std::vector<std::string>& _log;
};

// Claims the step from version 0, so a text without a version reaches it and its exception.
class FailingMigration : public game::IMigration {
public:
    std::string_view StateType() const override { return ProgressState::TypeName; }
    std::int32_t FromVersion() const override { return 0; }
    std::int32_t ToVersion() const override { return 1; }
    std::string Execute(const std::string&) override {
        throw engine::InvalidOperationException("migration broke");
    }
};

// The progress record's provider after a rename.
class RenamedProgressProvider : public game::RenamedStateProvider<ProgressState> {
public:
    static constexpr std::array<std::string_view, 1> FormerNames = {"Tests.Meta.OldProgressState"};
    using RenamedStateProvider::RenamedStateProvider;

protected:
    // The span points into a static array, so it stays valid after the return.
    std::span<const std::string_view> OldNames() const override { return FormerNames; }
};

std::vector<std::string> NamesWithTheOldProgressName() {
    std::vector<std::string> names = MetaTestContext::DefaultNames();
    names.emplace_back(RenamedProgressProvider::FormerNames[0]);
    return names;
}

}  // namespace states_migrator_tests

using namespace states_migrator_tests;

class StatesMigratorTests : public ::testing::Test {
protected:
    // Members are built in this order: the migrations need the serializer and the log, and the
    // migrator needs the addresses of the migrations.
    MetaTestContext meta{NamesWithTheOldProgressName()};
    std::vector<std::string> log;
    // Registered out of order on purpose: the migrator picks by version, not by position.
    RecordingMigration second{meta.Serializer(), ProgressState::TypeName, 1, 2, log};
    RecordingMigration first{meta.Serializer(), ProgressState::TypeName, 0, 1, log};
    // Names an unversioned record: never run.
    RecordingMigration unversioned{meta.Serializer(), WalletState::TypeName, 0, 1, log};
    game::StatesMigrator migrator{{&second, &first, &unversioned}, meta.Serializer()};
};

TEST_F(StatesMigratorTests, EachTextPassesThroughTheMigrationsFromItsVersionOn) {
    struct Case {
        std::string text;
        std::vector<std::string> ran;
        std::int64_t total;
    };
    // A missing version counts as 0, so both steps run: 4 * 10 + 1 = 41. Version 1 runs only the
    // second step, 4 + 1 = 5. Version 2 is current and 9 is newer than any step, so those texts
    // keep their total of 4.
    const Case cases[] = {
        {R"({"Score":4})", {"0->1", "1->2"}, 41},     {R"({"Version":0,"Score":4})", {"0->1", "1->2"}, 41},
        {R"({"Version":1,"Points":4})", {"1->2"}, 5}, {R"({"Version":2,"Total":4})", {}, 4},
        {R"({"Version":9,"Total":4})", {}, 4},
    };
    for (const Case& c : cases) {
        // The log is shared by all cases, so it is emptied before each one.
        log.clear();
        std::string data = c.text;
        migrator.ProcessMigration<ProgressState>(data);
        EXPECT_EQ(log, c.ran) << c.text;
        EXPECT_EQ(meta.Serializer().Deserialize<ProgressState>(data).Total, c.total) << c.text;
    }
}

TEST_F(StatesMigratorTests, AnUnversionedRecordIsNeverMigrated) {
    std::string data = R"({"Coins":3})";
    migrator.ProcessMigration<WalletState>(data);
    EXPECT_TRUE(log.empty());
    // The text is compared as a whole, so even rewriting it without a change of meaning could show
    // up here.
    EXPECT_EQ(data, R"({"Coins":3})");
}

TEST_F(StatesMigratorTests, ErrorsOfTheTextAndOfAMigrationReachTheReader) {
    std::string bad = "{broken";
    EXPECT_THROW(migrator.ProcessMigration<ProgressState>(bad), engine::JsonParseException);
    ASSERT_FALSE(meta.Analytics().Events.empty());
    // The failure is reported under the version record's name, because the text already fails
    // while its version is being read.
    EXPECT_EQ(meta.Analytics().Events.back().parameters.at("state"), game::StateVersion::TypeName);

    FailingMigration failing;
    game::StatesMigrator broken({&failing}, meta.Serializer());
    // Without a version this text starts at 0, which makes the failing step run.
    std::string data = R"({"Total":1})";
    EXPECT_THROW(broken.ProcessMigration<ProgressState>(data), engine::InvalidOperationException);
    // The exception passes through and the caller's text stays as it was, so no half-migrated text
    // is left behind.
    EXPECT_EQ(data, R"({"Total":1})");
}

TEST_F(StatesMigratorTests, AMigrationThatDoesNotRaiseTheVersionIsRefused) {
    RecordingMigration loop{meta.Serializer(), ProgressState::TypeName, 1, 1, log};
    // The constructor itself refuses the step from 1 to 1, before any text is processed.
    EXPECT_THROW(game::StatesMigrator({&loop}, meta.Serializer()), engine::ArgumentException);
}

TEST_F(StatesMigratorTests, ARecordFoundUnderAFormerNameIsUpgradedByTheMigrationsOfItsCurrentType) {
    // The save holds the record only under its former name and in the oldest layout, so finding it
    // and upgrading it are tested together.
    meta.WriteSaveText(RenamedProgressProvider::FormerNames[0], R"({"Score":4})");
    RenamedProgressProvider provider(migrator, meta.Serializer(), meta.Saves());
    EXPECT_EQ(provider.State().Total, 41);
    EXPECT_EQ(log, (std::vector<std::string>{"0->1", "1->2"}));
    // A read record is unchanged; once changed it is written under its current name.
    EXPECT_FALSE(provider.State().IsChanged());
    provider.State().SetChanged();
    ASSERT_TRUE(meta.Saves().Save({&provider}, 1).GetResult());
    // The saved text carries version 2, so a later read needs neither migration.
    EXPECT_NE(meta.ReadSaveText(ProgressState::TypeName).find(R"("Version":2,"Total":41)"),
              std::string::npos);
}
