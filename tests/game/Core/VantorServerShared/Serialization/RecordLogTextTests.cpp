/*
 * Serializes log records to JSON text and checks what a reader of the log could learn from it. The
 * first test walks a table of cases: each builds a record with its identifiers set, and the loop
 * then searches the text for the raw values and for their hashes. The second test covers the other
 * side, namely that ordinary fields stay legible, that an unset identifier is written as null, and
 * that the hash is stable enough to match log lines against each other.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/Core/VantorServerShared/Leaderboards/Data/LeaderboardGroupDataShared.h"
#include "game/Core/VantorServerShared/Leaderboards/Data/LeaderboardUserDataShared.h"
#include "game/Core/VantorServerShared/Leaderboards/LeaderboardRequestData.h"
#include "game/Core/VantorServerShared/Serialization/RecordLogText.h"
#include "game/Core/VantorServerShared/Services/AccountInfoResult.h"
#include "game/Core/VantorServerShared/Services/Chat/ChatMessage.h"

using game::RecordLogText;

namespace {

// What a player's device identifier or account id looks like; a nickname beside it stays readable.
const std::string kDeviceId = "3f2a9c1e-77aa-4e0b-9d55-0c1b2a3d4e5f";
// It shares no text with the device id, so a search that finds one of them cannot be a match on
// the other.
const std::string kAccount = "account-8841-secret";

}  // namespace

// Every record that carries a device or account identifier, with each identifier set: its log text
// holds the identifiers only as their hashes.
TEST(RecordLogTextTests, EveryRecordCarryingAnIdentifierShowsItOnlyAsItsHash) {
    // A case keeps a callable instead of finished text, so the record is built and serialized
    // inside the loop, under the trace that names it. The identifiers must be the exact field
    // values, because the expected hash is computed from them.
    struct Case {
        const char* record;
        std::function<std::string()> text;
        std::vector<std::string> identifiers;
    };
    const Case cases[] = {
        {"AccountInfoResult",
         [] {
             game::AccountInfoResult account;
             // The device id is only the tail of this field, yet the whole string is listed as the
             // identifier. The expected text is therefore one hash of "Pixel 7 _ " plus the id,
             // not a readable model name followed by a hashed id.
             account.LastSaveSource = "Pixel 7 _ " + kDeviceId;
             account.EncryptedId = kAccount;
             account.NickName = "Ann";
             return RecordLogText::ToJson(account);
         },
         {"Pixel 7 _ " + kDeviceId, kAccount}},
        {"LeaderboardRequestData",
         [] { return RecordLogText::ToJson(game::LeaderboardRequestData("weekly", kDeviceId)); },
         {kDeviceId}},
        {"LeaderboardRequestDataWithCount",
         [] { return RecordLogText::ToJson(game::LeaderboardRequestDataWithCount("weekly", kDeviceId, 3)); },
         {kDeviceId}},
        {"LeaderboardRequestDataFull",
         [] {
             // The nested player info carries short values of its own; only the account id passed
             // beside it is listed as an identifier.
             return RecordLogText::ToJson(game::LeaderboardRequestDataFull(
                 "weekly", kAccount, game::PlayerInfoShared("Ann", "a1", "f1"), game::GroupingParams{}));
         },
         {kAccount}},
        {"ChatMessage",
         [] {
             game::ChatMessage message;
             message.UserId = kAccount;
             message.NickName = "Ann";
             return RecordLogText::ToJson(message);
         },
         {kAccount}},
        {"LeaderboardUserDataShared",
         [] {
             game::LeaderboardUserDataShared user;
             user.Id = kAccount;
             user.Nickname = "Ann";
             return RecordLogText::ToJson(user);
         },
         {kAccount}},
        {"LeaderboardGroupDataShared",
         [] {
             game::LeaderboardUserDataShared user;
             user.Id = kDeviceId;
             game::LeaderboardGroupDataShared group;
             // The identifier sits in a user inside the group's list, so this case passes only if
             // hiding reaches nested records and not just the group's own fields.
             group.Users = std::vector<game::LeaderboardUserDataShared>{user};
             return RecordLogText::ToJson(group);
         },
         {kDeviceId}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record);
        const std::string text = c.text();
        for (const std::string& identifier : c.identifiers) {
            EXPECT_EQ(text.find(identifier), std::string::npos) << text;
            // The quotes around the hash make it the complete JSON string value, so a hash with
            // readable text left before or after it does not match.
            EXPECT_NE(text.find("\"" + RecordLogText::Redacted(identifier) + "\""), std::string::npos)
                << text;
        }
        // Only the identifier's own text: the device's part of a connection source is hidden with it.
        EXPECT_EQ(text.find(kDeviceId.substr(0, 8)), std::string::npos) << text;
    }
}

// Fields left unset must appear as null rather than as the hash of nothing, so a reader can tell a
// missing identifier from a hidden one.
TEST(RecordLogTextTests, OtherFieldsStayReadableAndAMissingIdentifierIsNull) {
    game::AccountInfoResult account;
    account.NickName = "Ann";
    account.LastSaveNumber = 12;
    const std::string text = RecordLogText::ToJson(account);
    EXPECT_NE(text.find("\"NickName\":\"Ann\""), std::string::npos) << text;
    EXPECT_NE(text.find("\"LastSaveNumber\":12"), std::string::npos) << text;
    EXPECT_NE(text.find("\"EncryptedId\":null"), std::string::npos) << text;
    EXPECT_NE(text.find("\"LastSaveSource\":null"), std::string::npos) << text;
    // Equal input gives equal output, which lets two log lines about one device be matched;
    // different input must stay distinguishable.
    EXPECT_EQ(RecordLogText::Redacted(kDeviceId), RecordLogText::Redacted(kDeviceId));
    EXPECT_NE(RecordLogText::Redacted(kDeviceId), RecordLogText::Redacted(kAccount));
}
