#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/Guid.h"
#include "engine/serialization/Json.h"
#include "engine/serialization/JsonWriter.h"
#include "tests/support/AllocationCounter.h"

namespace core_kinds_tests {

struct Timed {
    engine::DateTime At;
    engine::TimeSpan Length;
    std::optional<engine::DateTime> Until;
    template <class V>
    void Visit(V& v) {
        v("At", At);
        v("Length", Length);
        v("Until", Until);
    }
};

struct Stamped {
    engine::DateTime At;
    engine::Guid Id;
    template <class V>
    void Visit(V& v) {
        v("At", At);
        v("Id", Id);
    }
};

}  // namespace core_kinds_tests

using core_kinds_tests::Timed;
using engine::DateTime;
using engine::DateTimeKind;
using engine::TimeSpan;

TEST(CoreKindsTests, DatesTakeTheRoundTripFormWithFractionsOnlyWhenPresent) {
    struct Case {
        DateTime value;
        const char* text;
    };
    const Case cases[] = {
        {DateTime(2024, 5, 6, DateTimeKind::Utc), R"("2024-05-06T00:00:00Z")"},
        {DateTime(2024, 5, 6), R"("2024-05-06T00:00:00")"},
        {DateTime(2024, 5, 6, 10, 20, 30, 500, DateTimeKind::Utc), R"("2024-05-06T10:20:30.5Z")"},
        {DateTime(DateTime(2024, 5, 6, 10, 20, 30, DateTimeKind::Utc).Ticks() + 1234567, DateTimeKind::Utc),
         R"("2024-05-06T10:20:30.1234567Z")"},
        {DateTime::MinValue, R"("0001-01-01T00:00:00")"},
        {DateTime(DateTime::MaxTicks, DateTimeKind::Utc), R"("9999-12-31T23:59:59.9999999Z")"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(engine::ToJson(c.value), c.text);
        DateTime back = engine::FromJson<DateTime>(c.text);
        EXPECT_EQ(back.Ticks(), c.value.Ticks()) << c.text;
        EXPECT_EQ(back.Kind(), c.value.Kind()) << c.text;
    }
}

// Saves hold dates in the UTC round-trip form, which is read without the general parser: every text
// reads as DateTime::Parse reads it, and one it refuses is refused with its message.
TEST(CoreKindsTests, DatesReadAsTheGeneralParserReadsThem) {
    const char* texts[] = {
        "2024-05-06T10:20:30Z",          "2024-05-06T10:20:30.5Z",
        "2024-05-06T10:20:30.1234567Z",  "2024-05-06T10:20:30.0000001Z",
        "2024-05-06T10:20:30.12345678Z", "2024-05-06T10:20:30.99999999Z",
        "2024-02-29T00:00:00Z",          "2000-02-29T12:00:00Z",
        "1900-02-29T00:00:00Z",          "2023-02-29T00:00:00Z",
        "2024-04-31T00:00:00Z",          "2024-13-01T00:00:00Z",
        "2024-00-10T00:00:00Z",          "2024-05-00T00:00:00Z",
        "2024-05-06T24:00:00Z",          "2024-05-06T10:60:00Z",
        "2024-05-06T10:20:60Z",          "0000-01-01T00:00:00Z",
        "0001-01-01T00:00:00Z",          "9999-12-31T23:59:59.9999999Z",
        "2024-05-06T10:20:30.Z",         "2024-05-06T10:20:30z",
        "2024-05-06t10:20:30Z",          "2024-05-06 10:20:30Z",
        "2024-05-06T10:20:30,5Z",        "2024-05-06T10:20:30+02:00",
        "2024-05-06T10:20:30",           " 2024-05-06T10:20:30Z",
        "2024-05-06T10:20:30Z ",         "2024-05-06T1a:20:30Z",
        "+024-05-06T10:20:30Z",          "2024-05-06T10:20Z",
        "2024-5-06T10:20:30Z",           "2024-05-06T10:20:30.1a3Z",
        "05/06/2024 10:20:30",           "Z",
    };
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        const std::string json = "\"" + std::string(text) + "\"";
        std::optional<DateTime> parsed;
        std::string refusal;
        try {
            parsed = DateTime::Parse(text);
        } catch (const engine::FormatException& error) {
            refusal = error.what();
        }
        if (parsed) {
            const DateTime read = engine::FromJson<DateTime>(json);
            EXPECT_EQ(read.Ticks(), parsed->Ticks());
            EXPECT_EQ(read.Kind(), parsed->Kind());
        } else {
            try {
                engine::FromJson<DateTime>(json);
                ADD_FAILURE() << "read";
            } catch (const engine::JsonMappingException& error) {
                EXPECT_EQ(std::string(error.what()), "JSON text: " + refusal);
            }
        }
    }
    try {
        engine::FromJson<Timed>(R"({"At":12})");
        ADD_FAILURE() << "read";
    } catch (const engine::JsonMappingException& error) {
        EXPECT_EQ(std::string(error.what()), "JSON text: At: expected a string, got 12");
    }
}

TEST(CoreKindsTests, LocalDatesKeepTheirInstantAndKind) {
    DateTime local = DateTime(2024, 1, 15, 8, 30, 0, DateTimeKind::Utc).ToLocalTime();
    DateTime back = engine::FromJson<DateTime>(engine::ToJson(local));
    EXPECT_EQ(back.Kind(), DateTimeKind::Local);
    EXPECT_EQ(back.ToUniversalTime().Ticks(), local.ToUniversalTime().Ticks());
}

TEST(CoreKindsTests, SpansTakeTheConstantForm) {
    struct Case {
        TimeSpan value;
        const char* text;
    };
    const Case cases[] = {
        {TimeSpan(), R"("00:00:00")"},
        {TimeSpan::FromSeconds(90.5), R"("00:01:30.5000000")"},
        {TimeSpan(-(TimeSpan::TicksPerDay * 3 + 1)), R"("-3.00:00:00.0000001")"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(engine::ToJson(c.value), c.text);
        EXPECT_EQ(engine::FromJson<TimeSpan>(c.text), c.value) << c.text;
    }
}

TEST(CoreKindsTests, RecordsWithDatesRoundTripAndBadTextsNameTheField) {
    Timed timed{DateTime(2023, 12, 31, 23, 59, 59, DateTimeKind::Utc), TimeSpan::FromHours(25), std::nullopt};
    std::string text = engine::ToJson(timed);
    EXPECT_EQ(text, R"({"At":"2023-12-31T23:59:59Z","Length":"1.01:00:00","Until":null})");
    Timed back = engine::FromJson<Timed>(text);
    EXPECT_EQ(back.At, timed.At);
    EXPECT_EQ(back.Length, timed.Length);
    EXPECT_FALSE(back.Until.has_value());
    try {
        engine::FromJson<Timed>(R"({"Until":"yesterday"})", {.documentName = "Timers.json"});
        ADD_FAILURE();
    } catch (const engine::JsonMappingException& error) {
        EXPECT_EQ(std::string_view(error.what()).substr(0, 19), "Timers.json: Until:") << error.what();
    }
    EXPECT_THROW(engine::FromJson<Timed>(R"({"Length":"25:00:00"})"), engine::JsonMappingException);
    EXPECT_THROW(engine::FromJson<Timed>(R"({"At":0})"), engine::JsonMappingException);
}

// Dates and ids are appended to the writer's text through a scratch text it keeps: a writer that is
// handed back its last text writes them again without taking memory, and the same way as before.
TEST(CoreKindsTests, AWriterGivenBackItsTextWritesDatesAndIdsAgainWithoutTakingMemory) {
    const core_kinds_tests::Stamped record{
        DateTime(DateTime(2024, 5, 6, 10, 20, 30, DateTimeKind::Utc).Ticks() + 1234567, DateTimeKind::Utc),
        engine::Guid::Parse("0f1e2d3c-4b5a-6978-8796-a5b4c3d2e1f0")};
    engine::JsonWriter writer;
    writer.Write(record);
    std::string text = writer.Take();
    EXPECT_EQ(text, R"({"At":"2024-05-06T10:20:30.1234567Z","Id":"0f1e2d3c-4b5a-6978-8796-a5b4c3d2e1f0"})");
    EXPECT_EQ(text, engine::ToJson(record));
    writer.UseBuffer(std::move(text));
    testing_support::AllocationCounter allocations;
    writer.Write(record);
    EXPECT_EQ(allocations.Count(), 0u);
    EXPECT_EQ(writer.Text(), engine::ToJson(record));
}
