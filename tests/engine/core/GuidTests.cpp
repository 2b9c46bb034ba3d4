/*
 * Checks engine::Guid as text, as sixteen bytes, as a newly made random value and as a JSON field.
 * Parse throws where TryParse gives an empty result, and both are held to the same set of bad
 * texts.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/core/Exceptions.h"
#include "engine/core/Guid.h"
#include "engine/serialization/Json.h"

using engine::Guid;

TEST(GuidTests, TheTextFormRoundTripsInLowerCaseWhateverTheCaseItWasReadIn) {
    const Guid guid = Guid::Parse("{0F8A2C4E-1B3D-4C5E-8F90-A1B2C3D4E5F6}");
    EXPECT_EQ(guid.ToString(), "0f8a2c4e-1b3d-4c5e-8f90-a1b2c3d4e5f6");
    EXPECT_EQ(Guid::Parse(guid.ToString()), guid);
    // Bytes come in the order of the text: the first pair of digits is byte 0 and the last is byte
    // 15.
    EXPECT_EQ(guid.ToBytes()[0], 0x0F);
    EXPECT_EQ(guid.ToBytes()[15], 0xF6);
    EXPECT_EQ(Guid().ToString(), "00000000-0000-0000-0000-000000000000");
    EXPECT_TRUE(Guid::Empty().IsEmpty());
}

TEST(GuidTests, TextsOfAnotherShapeAreRefused) {
    // In turn: empty, no dashes, one digit short, a letter that is not hexadecimal, and an
    // underscore where a dash belongs.
    for (const char* text :
         {"", "0f8a2c4e1b3d4c5e8f90a1b2c3d4e5f6", "0f8a2c4e-1b3d-4c5e-8f90-a1b2c3d4e5f",
          "0f8a2c4e-1b3d-4c5e-8f90-a1b2c3d4e5fg", "0f8a2c4e_1b3d-4c5e-8f90-a1b2c3d4e5f6"}) {
        EXPECT_FALSE(Guid::TryParse(text).has_value()) << text;
        EXPECT_THROW(Guid::Parse(text), engine::FormatException) << text;
    }
}

TEST(GuidTests, NewGuidsAreDistinctVersionFourIdentifiers) {
    std::set<Guid> seen;
    for (int i = 0; i < 1000; ++i) {
        const Guid guid = Guid::NewGuid();
        EXPECT_EQ(guid.ToBytes()[6] >> 4, 4);
        // The mask keeps the top two bits, which must be 10 for the standard variant; the other
        // six are free.
        EXPECT_EQ(guid.ToBytes()[8] & 0xC0, 0x80);
        seen.insert(guid);
    }
    EXPECT_EQ(seen.size(), 1000u);
}

namespace {
struct GuidHolder {
    Guid Id;
    // ToJson and ReadJson both go through this one member list, so the key and the field stay
    // paired in both directions.
    template <class V>
    void Visit(V& v) {
        v("Id", Id);
    }
};
}  // namespace

TEST(GuidTests, JsonStoresTheTextForm) {
    const GuidHolder holder{Guid::Parse("0f8a2c4e-1b3d-4c5e-8f90-a1b2c3d4e5f6")};
    const std::string json = engine::ToJson(holder);
    EXPECT_EQ(json, R"({"Id":"0f8a2c4e-1b3d-4c5e-8f90-a1b2c3d4e5f6"})");
    GuidHolder back;
    engine::ReadJson(json, back);
    EXPECT_EQ(back.Id, holder.Id);
}
