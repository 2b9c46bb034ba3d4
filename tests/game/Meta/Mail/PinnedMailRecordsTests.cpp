#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "engine/platform/File.h"
#include "game/Meta/Mail/MailGrantsState.h"
#include "tests/game/Core/App/Meta/Support/MetaTestContext.h"
#include "tests/support/TempFolder.h"

// The mail's saved record as it is written, kept beside the save folders: a change of a field name or
// a value's form shows here before a player's save stops reading.
namespace game {
namespace {

std::string PinnedMail(std::string_view typeName) {
    const auto path =
        testing_support::SourceRoot() / "tests" / "data" / "saves" / (std::string(typeName) + ".json");
    std::string text = engine::File::ReadAllText(path);
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
    return text;
}

TEST(PinnedMailRecordsTests, TheGrantedMailsAsWrittenAndReadBack) {
    meta_test_support::MetaTestContext meta;
    MailGrantsState state;
    state.GrantedMailIds = {"6f1c2a3b-0000-4000-8000-000000000001", "6f1c2a3b-0000-4000-8000-000000000003"};
    state.Adopted = true;
    auto& serializer = meta.Serializer();
    const std::string written = serializer.Serialize(state);
    EXPECT_EQ(written, PinnedMail(MailGrantsState::TypeName));
    const MailGrantsState read =
        serializer.Deserialize<MailGrantsState>(PinnedMail(MailGrantsState::TypeName));
    EXPECT_EQ(read.GrantedMailIds, state.GrantedMailIds);
    EXPECT_TRUE(read.Adopted);
}

}  // namespace
}  // namespace game
