/*
 * Pins the JSON form of saved records and the way unreadable texts are handled. Writing is checked
 * against literal texts, against a second write into a kept string, and by reading back. Reading
 * is checked with type tags, with the tags ignored, and with broken input. A failed read has to
 * raise an exception, write an error to the log and send an analytics event, which the tests
 * follow through the shared test context.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/async/detail/FramePool.h"
#include "engine/core/Log.h"
#include "engine/serialization/JsonErrors.h"
#include "tests/game/Core/App/Meta/Support/MetaTestContext.h"
#include "tests/game/Core/App/Meta/Support/TestRecords.h"
#include "tests/support/AllocationCounter.h"

using namespace meta_test_support;

// Each test gets its own context, so the count of analytics events starts at zero.
class JsonStatesSerializerTests : public ::testing::Test {
protected:
    MetaTestContext meta;
};

// The stored form is what other builds and the server read: pinned byte for byte.
TEST_F(JsonStatesSerializerTests, RecordsAreWrittenInTheStoredForm) {
    struct Case {
        const char* what;
        std::function<std::string(game::StatesSerializer&)> write;
        const char* json;
    };
    const Case cases[] = {
        {"an empty versioned record", [](game::StatesSerializer& s) { return s.Serialize(ProgressState{}); },
         R"({"Version":2,"Total":0,"Best":0,"LastVisit":"0001-01-01T00:00:00","ByRarity":{},"Next":null,)"
         R"("Pending":[],"Source":null,"Ratio":0.0})"},
        {"64-bit numbers, enums as integers, enum keys by name, a UTC date with its fraction",
         [](game::StatesSerializer& s) {
             ProgressState state;
             // This is 2^53 + 1, which a double cannot hold, so a detour through floating point
             // would change the written digits.
             state.Total = 9007199254740993;
             state.Best = TestRarity::Epic;
             // A tick is 100 nanoseconds, so 1234500 ticks are 0.1234500 seconds, written as
             // .12345 without the trailing zeros.
             state.LastVisit =
                 engine::DateTime(2024, 5, 6, 10, 20, 30, engine::DateTimeKind::Utc).AddTicks(1234500);
             // As a dictionary key Epic is written by name, although the same value in Best is
             // written as 2.
             state.ByRarity = {{TestRarity::Rare, 3}, {TestRarity::Epic, -1}};
             // The float is written in its short form 0.1, not with the extra digits it would show
             // as a double.
             state.Ratio = 0.1f;
             return s.Serialize(state);
         },
         R"({"Version":2,"Total":9007199254740993,"Best":2,"LastVisit":"2024-05-06T10:20:30.12345Z",)"
         R"("ByRarity":{"Rare":3,"Epic":-1},"Next":null,"Pending":[],"Source":null,"Ratio":0.1})"},
        {"members holding their declared type carry no tag; derived ones and collections do",
         [](game::StatesSerializer& s) {
             ProgressState state;
             state.LastVisit = engine::DateTime(2024, 5, 6, engine::DateTimeKind::Utc);
             // Next is declared as Reward and holds exactly a Reward, so the reader can make it
             // without a tag.
             state.Next = std::make_unique<Reward>();
             state.Next->Amount = 5;
             auto item = std::make_unique<ItemReward>();
             item->Amount = 1;
             item->Item = "Helmet";
             state.Pending.push_back(std::move(item));
             // A null element keeps its place in the list and is written as null.
             state.Pending.push_back(nullptr);
             // An object that is itself a collection has no member names to put a tag beside, so
             // its elements go under "$values".
             auto ids = std::make_unique<RewardIdList>();
             ids->assign({"a", "b"});
             state.Source = std::move(ids);
             return s.Serialize(state);
         },
         R"({"Version":2,"Total":0,"Best":0,"LastVisit":"2024-05-06T00:00:00Z","ByRarity":{},)"
         R"("Next":{"Amount":5},"Pending":[{"$type":"Tests.Meta.ItemReward, Tests","Amount":1,"Item":"Helmet"},null],)"
         R"("Source":{"$type":"Tests.Meta.RewardIdList, Tests","$values":["a","b"]},"Ratio":0.0})"},
        {"a subtype at the top carries no tag",
         [](game::StatesSerializer& s) {
             // The caller names the type when it reads the top-level record, so a tag would add
             // nothing even for a subtype.
             ItemReward item;
             item.Item = "x";
             return s.Serialize(item);
         },
         R"({"Amount":0,"Item":"x"})"},
        {"a record without change tracking",
         [](game::StatesSerializer& s) {
             VisitsState visits;
             visits.Visits = 3;
             return s.Serialize(visits);
         },
         R"({"Visits":3})"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.write(meta.Serializer()), c.json) << c.what;
}

// Writing into a kept text reuses the serializer's writer: once the text and the writer's room for dates
// have held a record as long, writing it again takes nothing from the heap, and the text is what a
// fresh write gives, for a longer date after a shorter one and back.
TEST_F(JsonStatesSerializerTests, AWarmWriteIntoAKeptTextTakesNothingFromTheHeapAndWritesWhatAFreshOneDoes) {
    ProgressState state;
    state.Total = 12;
    // 1234567 ticks need all seven fraction digits, while the short date below has no fraction at
    // all.
    const engine::DateTime longDate =
        engine::DateTime(2024, 5, 6, 10, 20, 30, engine::DateTimeKind::Utc).AddTicks(1234567);
    const engine::DateTime shortDate(2024, 5, 6, engine::DateTimeKind::Utc);
    std::string text;
    // These rounds let the text and the writer grow to the longest form before anything is
    // counted.
    for (const engine::DateTime& date : {longDate, shortDate, longDate}) {
        state.LastVisit = date;
        meta.Serializer().SerializeInto(state, text);
    }
    for (const engine::DateTime& date : {shortDate, longDate}) {
        state.LastVisit = date;
        testing_support::AllocationCounter allocations;
        meta.Serializer().SerializeInto(state, text);
        // The count is taken at once, because the fresh write used for the comparison below may
        // allocate memory itself.
        const std::uint64_t made = allocations.Count();
        // The zero is demanded only while the frame pool is on; the written text is compared
        // either way.
        if (engine::detail::FramePoolEnabled()) {
            EXPECT_EQ(made, 0u) << text;
        }
        EXPECT_EQ(text, meta.Serializer().Serialize(state));
    }
}

TEST_F(JsonStatesSerializerTests, TaggedMembersComeBackWithTheirTypesOrAsDeclaredWhenTagsAreIgnored) {
    // One ItemReward tag carries ", Tests" after the type name and the other does not; both must
    // find the type. Ratio is left out, which is no error.
    const std::string text =
        R"({"Version":2,"Total":7,"Best":1,"LastVisit":"2024-05-06T00:00:00Z","ByRarity":{"Epic":4},)"
        R"("Next":{"$type":"Tests.Meta.ItemReward, Tests","Amount":2,"Item":"Ring"},)"
        R"("Pending":[{"$type":"Tests.Meta.ItemReward","Amount":1,"Item":"Helmet"}],)"
        R"("Source":{"$type":"Tests.Meta.RewardIdList, Tests","$values":["a"]}})";
    ProgressState tagged = meta.Serializer().Deserialize<ProgressState>(text);
    EXPECT_EQ(tagged.Total, 7);
    EXPECT_EQ(tagged.Best, TestRarity::Rare);
    EXPECT_EQ(tagged.LastVisit, engine::DateTime(2024, 5, 6, engine::DateTimeKind::Utc));
    EXPECT_EQ(tagged.LastVisit.Kind(), engine::DateTimeKind::Utc);
    EXPECT_EQ(tagged.ByRarity.at(TestRarity::Epic), 4);
    ASSERT_NE(dynamic_cast<ItemReward*>(tagged.Next.get()), nullptr);
    EXPECT_EQ(static_cast<ItemReward&>(*tagged.Next).Item, "Ring");
    ASSERT_EQ(tagged.Pending.size(), 1u);
    EXPECT_NE(dynamic_cast<ItemReward*>(tagged.Pending[0].get()), nullptr);
    ASSERT_NE(tagged.Source, nullptr);
    EXPECT_EQ(tagged.Source->Count(), 1u);
    // Reading fills the members without marking the record as changed.
    EXPECT_FALSE(tagged.IsChanged());
    // Writing, reading and writing again must give the same text, so nothing is lost on the way.
    EXPECT_EQ(meta.Serializer().Serialize(tagged),
              meta.Serializer().Serialize(
                  meta.Serializer().Deserialize<ProgressState>(meta.Serializer().Serialize(tagged))));

    // Without tags the declared types are made; the abstract source cannot be, so leave it out.
    const std::string plainText = text.substr(0, text.find(R"(,"Source")")) + "}";
    ProgressState plain = meta.Serializer().DeserializeIgnoreType<ProgressState>(plainText);
    ASSERT_NE(plain.Next, nullptr);
    // typeid compares the exact type of the object; a dynamic_cast to Reward would also accept an
    // ItemReward.
    EXPECT_EQ(typeid(*plain.Next), typeid(Reward));
    EXPECT_EQ(plain.Next->Amount, 2);
    EXPECT_EQ(typeid(*plain.Pending[0]), typeid(Reward));
}

TEST_F(JsonStatesSerializerTests, AnUnreadableTextIsLoggedReportedAndRaised) {
    struct Case {
        const char* text;
        const char* error;
    };
    // The first text is valid JSON with a value of the wrong type, the second is not JSON at all;
    // both end in the same kind of exception.
    const Case cases[] = {
        {R"({"Coins":"many"})", "Tests.Meta.WalletState: Coins: expected an integer"},
        {"\x13\x07not json", "Tests.Meta.WalletState: not valid JSON"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> errors;
        // The handler refers to the list of this round, so it is unsubscribed before that list
        // goes out of scope.
        auto id =
            engine::Log::Subscribe([&](std::string_view message, std::string_view, engine::LogType type) {
                if (type == engine::LogType::Error) errors.emplace_back(message);
            });
        // The context is shared by the rounds, and exactly one event is expected from each.
        meta.Analytics().Events.clear();
        EXPECT_THROW(meta.Serializer().Deserialize<WalletState>(c.text), engine::FormatException) << c.text;
        engine::Log::Unsubscribe(id);
        // An ASSERT stops the test here, since the next line reads the first element.
        ASSERT_EQ(errors.size(), 1u);
        // The log holds the text that could not be read, while the event carries the record's type
        // and the reason.
        EXPECT_EQ(errors[0], std::string("Failed to deserialize Tests.Meta.WalletState \n ") + c.text);
        ASSERT_EQ(meta.Analytics().Events.size(), 1u);
        const auto& event = meta.Analytics().Events[0];
        EXPECT_EQ(event.name, "StateLoadError");
        EXPECT_EQ(event.networks, game::AnalyticsNetworkType::DefaultNetworks);
        EXPECT_EQ(event.parameters.at("state"), "Tests.Meta.WalletState");
        EXPECT_NE(event.parameters.at("error").find(c.error), std::string::npos)
            << event.parameters.at("error");
    }
}

TEST_F(JsonStatesSerializerTests, TheLogHoldsOnlyTheStartOfALongUnreadableText) {
    // 20 MB of noise, with a two-byte character across the cut.
    std::string text = std::string(199, 'x') + "\xC3\xA9" + std::string(20 << 20, 'y');
    std::vector<std::string> errors;
    auto id = engine::Log::Subscribe([&](std::string_view message, std::string_view, engine::LogType type) {
        if (type == engine::LogType::Error) errors.emplace_back(message);
    });
    EXPECT_THROW(meta.Serializer().Deserialize<WalletState>(text), engine::FormatException);
    engine::Log::Unsubscribe(id);
    ASSERT_EQ(errors.size(), 1u);
    // The length given is that of the full text in bytes: 199 + 2 + 20971520 = 20971721.
    EXPECT_EQ(errors[0], "Failed to deserialize Tests.Meta.WalletState \n " + std::string(199, 'x') +
                             "... (" + std::to_string(text.size()) + " characters in all)");
}

// Tags come from files and from the server copy: they may name only registered subtypes of the
// member's declared type.
TEST_F(JsonStatesSerializerTests, ATagNamingAnyOtherTypeIsADecodingError) {
    // The first tag names a type that is valid for Source but not for Next, the second a type that
    // is not registered, and the third a reward where Source is expected.
    const char* texts[] = {
        R"({"Next":{"$type":"Tests.Meta.RewardIdList, Tests","Amount":1}})",
        R"({"Next":{"$type":"System.Diagnostics.Process, System","Amount":1}})",
        R"({"Source":{"$type":"Tests.Meta.ItemReward","$values":[]}})",
    };
    for (const char* text : texts) {
        EXPECT_THROW(meta.Serializer().Deserialize<ProgressState>(text), engine::JsonMappingException)
            << text;
    }
    // Each refused tag is also reported once, just like a text that cannot be parsed.
    EXPECT_EQ(meta.Analytics().Events.size(), std::size(texts));
}
