/*
 * Pins the bytes MessagePackSerializer writes and the way it reads them back, for single values,
 * argument lists, records, unions and broken bodies. Str and Cat build the expected bytes
 * independently of the serializer, so a mistake there cannot hide on both sides. Decode reads a
 * body as a given type, and DecodeError turns a failure into its message for comparison. Records
 * come in two layouts: maps keyed by field name, and arrays where the position decides. Much of
 * the reading side is about what happens to absent, unknown, nil or surplus data.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "game/Core/VantorServerShared/Leaderboards/Data/LeaderboardConfigShared.h"
#include "game/Core/VantorServerShared/Leaderboards/Data/LeaderboardGroupDataShared.h"
#include "game/Core/VantorServerShared/Leaderboards/Data/RewardDataShared.h"
#include "game/Core/VantorServerShared/Leaderboards/LeaderboardRequestData.h"
#include "game/Core/VantorServerShared/Serialization/MessagePackSerializer.h"
#include "game/Core/VantorServerShared/Services/AccountInfoResult.h"
#include "game/Core/VantorServerShared/Services/MailItem.h"
#include "game/Core/VantorServerShared/Services/PromocodeResponse.h"
#include "game/Core/VantorServerShared/Services/ServiceContracts.h"
#include "game/Core/VantorServerShared/Services/StatesResponse.h"
#include "game/Core/VantorServerShared/Services/StatesResponseCompressed.h"
#include "tests/support/ScopedTimeZone.h"

using game::MessagePackSerializer;
using Bytes = std::vector<std::uint8_t>;

namespace {

// Below 32 bytes the length sits in the header byte: "id" becomes A2 69 64. From 32 on, D9 and a
// length byte come first, so a 36-character GUID starts D9 24. The text must not exceed 255 bytes,
// the most that one length byte can hold.
Bytes Str(std::string_view text) {
    const std::size_t header = text.size() < 32 ? 1 : 2;
    Bytes bytes(text.size() + header);
    bytes[0] = header == 1 ? static_cast<std::uint8_t>(0xA0 | text.size()) : 0xD9;
    if (header == 2) bytes[1] = static_cast<std::uint8_t>(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) bytes[i + header] = static_cast<std::uint8_t>(text[i]);
    return bytes;
}

// Joins the parts in order and adds no header; the caller writes the map or array header as its
// own part.
Bytes Cat(std::initializer_list<Bytes> parts) {
    Bytes all;
    for (const Bytes& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
}

template <class T>
T Decode(const Bytes& body) {
    return MessagePackSerializer::Deserialize<T>(body);
}

// Catches only MessagePackException; another exception escapes and fails the test. "no error"
// contains none of the expected messages, so a body that decodes without complaint fails its case
// too.
std::string DecodeError(auto decode) {
    try {
        decode();
    } catch (const game::MessagePackException& e) {
        return e.what();
    }
    return "no error";
}

const engine::DateTime Epoch = engine::DateTime::UnixEpoch;

}  // namespace

// An integer's size follows its value, not its C++ type. 127 fits in the single byte 7F, while 128
// needs CC and a byte. 1000 would fit a signed or an unsigned 16-bit form, and the unsigned CD 03
// E8 is chosen. -33 is just below the one-byte negatives, which end at -32, so it takes D0 and DF,
// since 256 - 33 = 223.
TEST(MessagePackSerializerTests, ValuesTakeTheirShortestForms) {
    const struct {
        const char* what;
        // Durations go out as a plain integer of 100 ns ticks: 1 s is 10,000,000, or 00 98 96 80.
        // In the 64-bit timestamp the nanoseconds sit above 34 bits of seconds, so 100 ns shows up
        // shifted by two as 400, the 01 90 in the upper half. The zero DateTime lies in year 1,
        // long before 1970, and needs signed 64-bit seconds.
        Bytes actual;
        Bytes expected;
    } cases[] = {
        {"true", MessagePackSerializer::Serialize(true), {0xC3}},
        {"0", MessagePackSerializer::Serialize(std::int32_t{0}), {0x00}},
        {"127", MessagePackSerializer::Serialize(std::int32_t{127}), {0x7F}},
        {"128", MessagePackSerializer::Serialize(std::int32_t{128}), {0xCC, 0x80}},
        {"1000 unsigned wins the tie",
         MessagePackSerializer::Serialize(std::int32_t{1000}),
         {0xCD, 0x03, 0xE8}},
        {"-1", MessagePackSerializer::Serialize(std::int32_t{-1}), {0xFF}},
        {"-33", MessagePackSerializer::Serialize(std::int32_t{-33}), {0xD0, 0xDF}},
        {"-1000", MessagePackSerializer::Serialize(std::int32_t{-1000}), {0xD1, 0xFC, 0x18}},
        {"2^32", MessagePackSerializer::Serialize(std::int64_t{1} << 32), {0xCF, 0, 0, 0, 1, 0, 0, 0, 0}},
        {"1.5f", MessagePackSerializer::Serialize(1.5f), {0xCA, 0x3F, 0xC0, 0x00, 0x00}},
        {"\"u\"", MessagePackSerializer::Serialize(std::optional<std::string>("u")), {0xA1, 0x75}},
        {"no text", MessagePackSerializer::Serialize(std::optional<std::string>()), {0xC0}},
        {"32-byte text", MessagePackSerializer::Serialize(std::optional<std::string>(std::string(32, 'a'))),
         Cat({{0xD9, 0x20}, Bytes(32, 'a')})},
        {"bytes",
         MessagePackSerializer::Serialize(std::optional<Bytes>(Bytes{1, 2})),
         {0xC4, 0x02, 0x01, 0x02}},
        {"no list", MessagePackSerializer::Serialize(std::optional<std::vector<game::ItemData>>()), {0xC0}},
        {"empty list",
         MessagePackSerializer::Serialize(std::optional<std::vector<game::ItemData>>(std::in_place)),
         {0x90}},
        {"duration 1 s",
         MessagePackSerializer::Serialize(engine::TimeSpan::FromSeconds(1)),
         {0xCE, 0x00, 0x98, 0x96, 0x80}},
        {"code", MessagePackSerializer::Serialize(game::PromocodeResponseCode::AlwaysActivated), {0x03}},
        {"guid",
         MessagePackSerializer::Serialize(*game::Guid::TryParse("0123ABCD-4567-89ab-cdef-0123456789AB")),
         Str("0123abcd-4567-89ab-cdef-0123456789ab")},
        // Timestamps: 32-bit seconds, 64-bit with nanoseconds, 96-bit before the epoch.
        {"epoch + 1 s",
         MessagePackSerializer::Serialize(Epoch.AddTicks(10'000'000)),
         {0xD6, 0xFF, 0, 0, 0, 1}},
        {"epoch + 1 s + 100 ns",
         MessagePackSerializer::Serialize(Epoch.AddTicks(10'000'001)),
         {0xD7, 0xFF, 0x00, 0x00, 0x01, 0x90, 0x00, 0x00, 0x00, 0x01}},
        {"the zero timestamp",
         MessagePackSerializer::Serialize(engine::DateTime()),
         {0xC7, 0x0C, 0xFF, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xF1, 0x88, 0x6E, 0x09, 0x00}},
    };
    for (const auto& c : cases) EXPECT_EQ(c.actual, c.expected) << c.what;
}

TEST(MessagePackSerializerTests, TimestampsRoundTripAsUtcAndLocalTimesAreSentAsTheSameInstant) {
    // The zone is fixed so that local and UTC differ on any machine. Berlin is two hours ahead in
    // June, so 12:30:15 UTC becomes 14:30:15 local, and writing the local digits as if they were
    // UTC would show.
    const testing_support::ScopedTimeZone zone("Europe/Berlin");
    const engine::DateTime utc(2026, 6, 1, 12, 30, 15, engine::DateTimeKind::Utc);
    const engine::DateTime local = utc.ToLocalTime();
    EXPECT_EQ(MessagePackSerializer::Serialize(local), MessagePackSerializer::Serialize(utc));
    // The three values take different routes: a present-day time with a fraction of a second, one
    // before the epoch, and one in year 9999 whose seconds no longer fit 34 bits. The last is
    // marked Utc so that no zone offset is applied to it.
    for (const engine::DateTime t :
         {utc.AddTicks(1234567), engine::DateTime(),
          engine::DateTime::SpecifyKind(engine::DateTime::MaxValue, engine::DateTimeKind::Utc)}) {
        const auto back = Decode<engine::DateTime>(MessagePackSerializer::Serialize(t));
        // Ticks are compared as well as the kind, so losing even 100 ns would fail.
        EXPECT_EQ(back.Ticks(), t.Ticks());
        EXPECT_EQ(back.Kind(), engine::DateTimeKind::Utc);
    }
}

TEST(MessagePackSerializerTests, ArgumentsArePackedByTheirCount) {
    // No arguments give nil, not an empty array. The next check shows that a single empty argument
    // yields the same byte.
    EXPECT_EQ(MessagePackSerializer::PackArguments(), (Bytes{0xC0}));
    EXPECT_EQ(MessagePackSerializer::PackArguments(std::optional<std::string>()), (Bytes{0xC0}));
    // From two arguments on they are wrapped in an array whose header carries the count, 92 for
    // two. A single one goes out bare.
    EXPECT_EQ(MessagePackSerializer::PackArguments(std::optional<std::string>("u"),
                                                   std::optional<std::string>("g")),
              (Bytes{0x92, 0xA1, 0x75, 0xA1, 0x67}));
    // Five arguments of mixed types keep their order, each in its own shortest form: 300 becomes
    // CD 01 2C.
    EXPECT_EQ(MessagePackSerializer::PackArguments(
                  std::optional<std::string>("i"), std::optional<std::string>("n"),
                  std::optional<Bytes>(Bytes{9}), std::optional<std::string>("s"), std::int64_t{300}),
              (Bytes{0x95, 0xA1, 'i', 0xA1, 'n', 0xC4, 0x01, 0x09, 0xA1, 's', 0xCD, 0x01, 0x2C}));
}

TEST(MessagePackSerializerTests, MapRecordsWriteEveryFieldInOrderUnderItsName) {
    game::ItemData item;
    item.id = "coins";
    item.count = 5;
    // 83 opens a map of three. The unset grade is still written, as nil under its key, so the
    // number of entries does not depend on the values.
    EXPECT_EQ(MessagePackSerializer::Serialize(item),
              Cat({{0x83}, Str("id"), Str("coins"), Str("grade"), {0xC0}, Str("count"), {0x05}}));

    const Bytes account = MessagePackSerializer::Serialize(game::AccountInfoResult{});
    // Compares only the start: one header byte for ten entries, seven for "Result" with its
    // length, and one for false make 9.
    EXPECT_EQ(Bytes(account.begin(), account.begin() + 9), Cat({{0x8A}, Str("Result"), {0xC2}}));

    const game::LeaderboardRequestDataWithCount count("board", "u1", 2.0f);
    // Type and UserId are written last although the constructor takes them first. Count remains a
    // float, so 2 takes five bytes and is not shortened to an integer.
    EXPECT_EQ(MessagePackSerializer::Serialize(count), Cat({{0x83},
                                                            Str("Count"),
                                                            {0xCA, 0x40, 0, 0, 0},
                                                            Str("Type"),
                                                            Str("board"),
                                                            Str("UserId"),
                                                            Str("u1")}));
    // An Info with nothing set is written as a map of three nils, not as nil itself.
    const game::LeaderboardRequestDataFull full("t", "u", {}, {3, 40});
    EXPECT_EQ(MessagePackSerializer::Serialize(full), Cat({{0x84},
                                                           Str("GroupingParams"),
                                                           {0x82},
                                                           Str("CurrentTier"),
                                                           {0x03},
                                                           Str("MaxWave"),
                                                           {0x28},
                                                           Str("Info"),
                                                           {0x83},
                                                           Str("Name"),
                                                           {0xC0},
                                                           Str("Avatar"),
                                                           {0xC0},
                                                           Str("Frame"),
                                                           {0xC0},
                                                           Str("Type"),
                                                           Str("t"),
                                                           Str("UserId"),
                                                           Str("u")}));
}

TEST(MessagePackSerializerTests, DecodingStartsFromTheDefaultsSkipsUnknownKeysAndMatchesKeysExactly) {
    // Extra is unknown and holds an array of two. Its whole value has to be skipped, or the reader
    // would take the elements for further keys.
    const auto account = Decode<std::optional<game::AccountInfoResult>>(
        Cat({{0x82}, Str("Result"), {0xC3}, Str("Extra"), {0x92, 1, 2}}));
    ASSERT_TRUE(account.has_value());
    EXPECT_TRUE(account->Result);
    EXPECT_FALSE(account->IsBanned);
    EXPECT_EQ(account->LastSaveNumber, 0);
    EXPECT_FALSE(account->LastSaveSource.has_value());
    EXPECT_EQ(account->LastSaveDate, engine::DateTime());
    EXPECT_EQ(account->AccountCreationTime, engine::DateTime());

    // "result" differs from "Result" only in case and is skipped like an unknown key, so the field
    // keeps its default.
    EXPECT_FALSE(Decode<game::AccountInfoResult>(Cat({{0x81}, Str("result"), {0xC3}})).Result);
    // Nil is a valid body only because the type asked for is optional.
    EXPECT_FALSE(Decode<std::optional<game::AccountInfoResult>>({0xC0}).has_value());

    const auto states =
        Decode<game::StatesResponseCompressed>(Cat({{0x82}, Str("Success"), {0xC3}, Str("States"), {0xC0}}));
    EXPECT_TRUE(states.Success);
    EXPECT_FALSE(states.States.has_value());

    // An empty map leaves the defaults in place, and they need not be zero: Level starts at 1.
    EXPECT_EQ(Decode<game::FixedPartShared>({0x80}).Level, 1);
    EXPECT_TRUE(game::BasicLeaderboardConfigShared{}.IsActive);
    EXPECT_TRUE(game::ScheduledLeaderboardConfigShared{}.IsActive);
}

// Callers can tell "no list" (C0) from "a list with nothing in it" (90), so neither side may fold
// one into the other.
TEST(MessagePackSerializerTests, ANilListStaysApartFromAnEmptyOne) {
    const auto none =
        Decode<game::PromocodeResponse>(Cat({{0x82}, Str("Code"), {0x03}, Str("Items"), {0xC0}}));
    EXPECT_EQ(none.Code, game::PromocodeResponseCode::AlwaysActivated);
    EXPECT_FALSE(none.Items.has_value());
    const auto empty =
        Decode<game::PromocodeResponse>(Cat({{0x82}, Str("Code"), {0x09}, Str("Items"), {0x90}}));
    // An unnamed code is kept as its number and does not fail the decode.
    EXPECT_EQ(static_cast<int>(empty.Code), 9);
    ASSERT_TRUE(empty.Items.has_value());
    EXPECT_TRUE(empty.Items->empty());
}

TEST(MessagePackSerializerTests, ALetterWithoutIdOrDatesGetsFreshOnes) {
    // Taken before decoding, as the lower bound for the generated Date.
    const engine::DateTime before = engine::Clock::UtcNow();
    const auto a = Decode<game::MailItem>({0x80});
    const auto b = Decode<game::MailItem>({0x80});
    ASSERT_TRUE(a.UniqueId && b.UniqueId);
    // Two letters decoded from the same body must differ, so the id is generated per object and is
    // not a shared default.
    EXPECT_NE(*a.UniqueId, *b.UniqueId);
    EXPECT_TRUE(game::Guid::TryParse(*a.UniqueId).has_value());
    // Parsing and printing gives the same text, so the id is already in the form Guid itself
    // prints.
    EXPECT_EQ(*a.UniqueId, game::Guid::TryParse(*a.UniqueId)->ToString());
    EXPECT_GE(a.Date, before);
    // The difference is exact, so both dates must come from one clock reading; two readings could
    // lie some ticks apart.
    EXPECT_EQ(a.ExpiresDate - a.Date, engine::TimeSpan::FromHours(1));
    const auto sent = Decode<game::MailItem>(Cat({{0x81}, Str("UniqueId"), Str("m1")}));
    // An id that was sent is kept as it is, even when it is not a GUID.
    EXPECT_EQ(sent.UniqueId, "m1");
}

TEST(MessagePackSerializerTests, IndexRecordsAreArraysWithTheirUnusedSlotsNil) {
    game::LeaderboardUserDataShared user;
    user.Id = "u";
    user.Points = 1;
    user.IsYou = true;
    const Bytes userBytes = MessagePackSerializer::Serialize(user);
    ASSERT_GE(userBytes.size(), 2u);
    // 99 opens an array of nine. Slot 0 belongs to no field and is sent as nil, which keeps the
    // later positions where readers expect them.
    EXPECT_EQ(userBytes[0], 0x99);
    EXPECT_EQ(userBytes[1], 0xC0);
    EXPECT_EQ(Decode<game::LeaderboardUserDataShared>(userBytes).IsYou, true);

    const Bytes group = MessagePackSerializer::Serialize(game::LeaderboardGroupDataShared{});
    const Bytes zeroGuid = Str("00000000-0000-0000-0000-000000000000");
    const Bytes zeroTime = MessagePackSerializer::Serialize(engine::DateTime());
    // 97 opens seven slots: the GUID as text, the time, two nils, false, the integer 0 and a float
    // 0. Positions carry the meaning, so inserting or reordering a field would change how existing
    // bodies are read.
    EXPECT_EQ(group, Cat({{0x97}, zeroGuid, zeroTime, {0xC0, 0xC0, 0xC2, 0x00, 0xCA, 0, 0, 0, 0}}));

    // Four slots instead of nine: the fields beyond the end keep their defaults. Points is a float
    // but is sent here as the integer 7, which is accepted.
    const auto shortUser =
        Decode<game::LeaderboardUserDataShared>(Cat({{0x94, 0xC0}, Str("id"), Str("nick"), {0x07}}));
    EXPECT_EQ(shortUser.Id, "id");
    EXPECT_EQ(shortUser.Nickname, "nick");
    EXPECT_EQ(shortUser.Points, 7.0f);
    EXPECT_FALSE(shortUser.IsYou || shortUser.IsCheater);
    EXPECT_EQ(shortUser.LastModified, engine::DateTime());

    Bytes longGroup = group;
    // Raises the count from seven to nine to match the two elements appended next, a one-letter
    // text and a 5.
    longGroup[0] = 0x99;
    longGroup.push_back(0xA1);
    longGroup.push_back('x');
    longGroup.push_back(0x05);
    // Surplus elements are read past and dropped. Left unread, they would count as bytes after the
    // value, which is an error.
    EXPECT_EQ(Decode<game::LeaderboardGroupDataShared>(longGroup).YourPlace, 0);
}

TEST(MessagePackSerializerTests, AGroupingConditionIsAUnionOfKeyAndMap) {
    auto wave = std::make_shared<game::MaxWaveGroupingCondition>();
    wave->MinValue = 5;
    wave->MaxValue = 10;
    // Serialized through a pointer to the base type, so that the union key is written: an array of
    // two holding key 2 and then the map of fields.
    const Bytes body = MessagePackSerializer::Serialize(std::shared_ptr<game::GroupingCondition>(wave));
    const Bytes map = Cat({{0x82}, Str("MinValue"), {0x05}, Str("MaxValue"), {0x0A}});
    EXPECT_EQ(body, Cat({{0x92, 0x02}, map}));

    using Condition = std::shared_ptr<game::GroupingCondition>;
    const auto read = Decode<Condition>(body);
    ASSERT_NE(dynamic_cast<game::MaxWaveGroupingCondition*>(read.get()), nullptr);
    // The same map under key 1 gives the other type, so the key alone decides which one is
    // created.
    const auto tier = Decode<Condition>(Cat({{0x92, 0x01}, map}));
    ASSERT_NE(tier, nullptr);
    EXPECT_EQ(tier->Property(), game::GroupingProperty::Tier);
    EXPECT_EQ(dynamic_cast<game::TierGroupingCondition&>(*tier).MaxValue, 10);
    // An unknown key yields a null pointer and no error, just like nil. Code that reads conditions
    // has to expect null.
    EXPECT_EQ(Decode<Condition>(Cat({{0x92, 0x07}, map})), nullptr);
    EXPECT_EQ(Decode<Condition>({0xC0}), nullptr);
    // A wrong number of elements, by contrast, is refused.
    EXPECT_NE(DecodeError([&] {
                  Decode<Condition>(Cat({{0x93, 0x01}, map, {0xC0}}));
              }).find("array of 2"),
              std::string::npos);
}

TEST(MessagePackSerializerTests, APlaceFindsTheFirstRangeHoldingIt) {
    game::LeaderboardPrizesShared prizes;
    // Without any Places the lookup returns null.
    EXPECT_EQ(prizes.GetRewardForPlace(1), nullptr);
    prizes.Places.emplace();
    // The last range overlaps two earlier ones on purpose, so that the order of entries matters.
    for (auto [from, to] : {std::pair{1, 1}, {2, 3}, {4, 10}, {3, 5}}) {
        game::LeaderboardPlaceShared place;
        place.PlaceFrom = from;
        place.PlaceTo = to;
        prizes.Places->push_back(place);
    }
    const struct {
        int place;
        int entry;  // -1: none
    } cases[] = {{3, 1}, {1, 0}, {10, 2}, {5, 2}, {11, -1}, {0, -1}};
    // Both ends of a range belong to it, as 10 in {4, 10} shows. Place 3 lies in entries 1 and 3,
    // and place 5 in entries 2 and 3; the earlier entry wins each time. Places 0 and 11 lie in
    // none.
    for (const auto& c : cases) {
        const game::LeaderboardPlaceShared* found = prizes.GetRewardForPlace(c.place);
        // Compares addresses: the result points into Places and is valid only until that vector
        // changes.
        EXPECT_EQ(found, c.entry < 0 ? nullptr : &(*prizes.Places)[c.entry]) << c.place;
    }
}

TEST(MessagePackSerializerTests, BadBodiesFailWithTheRecordAndFieldNamed) {
    const struct {
        const char* what;
        std::function<void()> decode;
        // Searched for as a part of the error, so a case may give just the telling piece. Most
        // messages start with the record and field, and nested ones add a level each, as in
        // "PromocodeResponse.Items: ItemData.count".
        const char* message;
    } cases[] = {
        {"wrong type",
         [] {
             Decode<game::AccountInfoResult>(Cat({{0x81}, Str("IsBanned"), Str("yes")}));
         },
         "AccountInfoResult.IsBanned: expected a bool, found a str"},
        {"nil for a bool",
         [] {
             Decode<game::AccountInfoResult>(Cat({{0x81}, Str("Result"), {0xC0}}));
         },
         "AccountInfoResult.Result: expected a bool, found nil"},
        {"nil for a value record",
         [] {
             Decode<game::LeaderboardRequestDataWithInfo>(Cat({{0x81}, Str("Info"), {0xC0}}));
         },
         "LeaderboardRequestDataWithInfo.Info: PlayerInfoShared: nil"},
        {"nested",
         [] {
             Decode<game::PromocodeResponse>(Cat({{0x81}, Str("Items"), {0x91, 0x81}, Str("count"), {0xC2}}));
         },
         "PromocodeResponse.Items: ItemData.count: expected an integer"},
        {"str past the body",
         [] {
             // A5 announces five bytes but only one follows, so the length is checked against what
             // is left of the body.
             Decode<game::ItemData>(Cat({{0x81}, Str("id"), {0xA5, 'a'}}));
         },
         "ItemData.id: a str of 5 bytes runs past the body"},
        {"bin past the body",
         [] {
             Decode<game::StatesResponseCompressed>(Cat({{0x81}, Str("States"), {0xC5, 0xFF, 0xFF}}));
         },
         "StatesResponseCompressed.States: 65535 bytes run past the body"},
        {"truncated", [] { Decode<game::AccountInfoResult>({0x8A}); }, "AccountInfoResult"},
        {"map header beyond the body",
         [] {
             // A map header claiming 4,294,967,295 entries with nothing behind it.
             Decode<game::ItemData>({0xDF, 0xFF, 0xFF, 0xFF, 0xFF});
         },
         "runs past the body"},
        // Refused before anything is reserved for four billion items.
        {"array header beyond the body",
         [] {
             Decode<game::PromocodeResponse>(Cat({{0x81}, Str("Items"), {0xDD, 0xFF, 0xFF, 0xFF, 0xFF}}));
         },
         "PromocodeResponse.Items: a header of 4294967295 elements runs past the body"},
        {"trailing bytes",
         [] {
             // 80 is already a complete empty map. The byte left over makes the body invalid
             // instead of being ignored.
             Decode<game::ItemData>({0x80, 0x00});
         },
         "1 bytes after the value"},
        {"garbage", [] { Decode<game::ItemData>({0xC1}); }, "the unused byte 0xc1"},
        {"GUID text",
         [] {
             Decode<game::RewardDataShared>(Cat({{0x81}, Str("GroupId"), Str("nope")}));
         },
         "RewardDataShared.GroupId: expected a GUID text"},
        {"pair of 3",
         [] {
             // 93 is well-formed by itself, but a pair takes exactly two elements.
             Decode<game::StatesResponse>(Cat({{0x81}, Str("States"), {0x91, 0x93, 0xC0, 0xC0, 0xC0}}));
         },
         "StatesResponse.States: a pair must be an array of 2"},
        {"unknown key nested too deep",
         [] {
             // A hundred arrays of one element, each inside the last, under a key ItemData does
             // not know. Skipped values are held to a depth limit as well, which keeps a body from
             // driving the skipping arbitrarily deep.
             Bytes deep = Cat({{0x81}, Str("x")});
             deep.insert(deep.end(), 100, 0x91);
             deep.push_back(0xC0);
             Decode<game::ItemData>(deep);
         },
         "nested too deep"},
    };
    for (const auto& c : cases) {
        const std::string error = DecodeError(c.decode);
        EXPECT_NE(error.find(c.message), std::string::npos) << c.what << ": " << error;
    }
}

TEST(MessagePackSerializerTests, ChatHubMethodsAreNamedByTheHashOfTheirName) {
    // Checked while compiling, so the hash has to be a constant expression. The number pins the
    // result: renaming the method or changing the hash stops the build here.
    static_assert(game::IChatHub::GetSettings == 0xDB647CAAu);
    EXPECT_NE(game::IChatHub::GetHistory, game::IChatHub::GetSettings);
}
