/*
 * Checks a value that carries an on/off flag and stays readable while switched off. Or, the
 * conversion to bool and the JSON look at the flag, while ==, Value and the hash go by the value
 * alone. A bare value becomes a switched-on optional; a default-made one is off.
 */
#include "game/Utils/OptionalValue/Optional.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/serialization/Json.h"
#include "tests/game/Utils/Support/CultureScope.h"

namespace game {

TEST(OptionalTests, EqualityComparesValuesOnly) {
    const Optional<int> off(5, false);
    const Optional<int> on(5);
    EXPECT_TRUE(off == on);
    EXPECT_FALSE(Optional<int>(5) == Optional<int>(6, false));
    EXPECT_TRUE(Optional<int>(5) != Optional<int>(6));
    EXPECT_TRUE(off == 5);
}

TEST(OptionalTests, AbsentReferencesAreEqual) {
    // The flags differ on purpose: two null pointers are equal whether switched on or off.
    const Optional<std::shared_ptr<int>> noneA(nullptr, false);
    const Optional<std::shared_ptr<int>> noneB(nullptr, true);
    const Optional<std::shared_ptr<int>> some(std::make_shared<int>(1));
    EXPECT_TRUE(noneA == noneB);
    EXPECT_FALSE(noneA == some);
}

TEST(OptionalTests, ValueIsKeptWhileSwitchedOff) {
    const Optional<float> off(2.5f, false);
    EXPECT_FALSE(off.Enabled());
    EXPECT_EQ(off.Value(), 2.5f);
    const float converted = off;
    EXPECT_EQ(converted, 2.5f);
    // The number 2.5 would convert to true, so false shows that the cast reads the flag.
    EXPECT_FALSE(static_cast<bool>(off));
    EXPECT_EQ(off.Or(7.0f), 7.0f);
    EXPECT_EQ(Optional<float>(2.5f).Or(7.0f), 2.5f);
    const Optional<int> defaulted;
    EXPECT_FALSE(defaulted.Enabled());
    EXPECT_EQ(defaulted.Value(), 0);
}

TEST(OptionalTests, FactoryRunsOnlyWhenSwitchedOff) {
    int calls = 0;
    const auto factory = [&calls] {
        ++calls;
        return 9;
    };
    EXPECT_EQ(Optional<int>(3).Or(factory), 3);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(Optional<int>(3, false).Or(factory), 9);
    EXPECT_EQ(calls, 1);
}

TEST(OptionalTests, BareValuesConvertToSwitchedOnOptionals) {
    const Optional<std::string> text = std::string("suffix");
    EXPECT_TRUE(text.Enabled());
    EXPECT_EQ(text.Value(), "suffix");
    // Value and flag are both bool here: the argument becomes the value and leaves the flag on.
    const Optional<bool> flag(false);
    EXPECT_TRUE(flag.Enabled());
    EXPECT_FALSE(flag.Value());
}

TEST(OptionalTests, EqualsHashAndText) {
    // Some cultures write a decimal comma, which would change the text of 1.5.
    const test::CultureScope invariant("");
    const Optional<int> five(5, false);
    EXPECT_TRUE(five.Equals(5));
    EXPECT_FALSE(five.Equals(6));
    // Equals refuses another Optional even with the same value, although == would call the two
    // equal.
    EXPECT_FALSE(five.Equals(Optional<int>(5)));
    EXPECT_EQ(five.GetHashCode(), std::hash<int>{}(5));
    EXPECT_EQ(Optional<float>(1.5f).ToString(), "1.5");
    EXPECT_EQ(Optional<std::string>(std::string("a")).ToString(), "a");
}

TEST(OptionalTests, StoredAsFlagAndValue) {
    EXPECT_EQ(engine::ToJson(Optional<int>(5, false)), R"({"enabled":false,"value":5})");
    const auto read = engine::FromJson<Optional<std::string>>(R"({"enabled":true,"value":"x"})");
    EXPECT_TRUE(read.Enabled());
    EXPECT_EQ(read.Value(), "x");
}

}  // namespace game
