/*
 * Checks small helpers one at a time: item search, integer conversion that clamps, tests for blank
 * text, lists of Unicode ranges, escaped line breaks and marker files. Side effects stay local to
 * a test: log output is captured while a LogCapture exists, and marker files go into a temporary
 * folder or the data folder of a headless world.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Exceptions.h"
#include "engine/platform/Platform.h"
#include "game/Utils/ConvertUtils.h"
#include "game/Utils/DebugFiles.h"
#include "game/Utils/MixedExtensions.h"
#include "game/Utils/StringExtensions.h"
#include "game/Utils/UiTextUtils.h"
#include "game/Utils/UnicodeRanges.h"
#include "tests/game/Utils/Support/CultureScope.h"
#include "tests/support/HeadlessWorld.h"
#include "tests/support/TempFolder.h"

namespace game {

TEST(MixedExtensionsTests, IndexOfFindsTheFirstEqualItem) {
    // nullptr is searched for like a normal item, and the first of the two absent pointers is at
    // index 1.
    const std::vector<std::shared_ptr<int>> withAbsent = {std::make_shared<int>(1), nullptr, nullptr};
    EXPECT_EQ(MixedExtensions::IndexOf(withAbsent, nullptr), 1);
    const std::vector<int> numbers = {4, 5, 5};
    EXPECT_EQ(MixedExtensions::IndexOf(numbers, 5), 1);
    EXPECT_EQ(MixedExtensions::IndexOf(numbers, 9), -1);
}

TEST(ConvertUtilsTests, AsIntClampsAndLogs) {
    // The capture must exist before the conversions to see their errors. Each value out of range
    // adds one error; values in range, the int minimum included, leave the count at 2.
    const test::LogCapture log;
    EXPECT_EQ(ConvertUtils::AsInt(3000000000LL), 2147483647);
    // Written as a subtraction because 2147483648 does not fit an int, so the minimum cannot be
    // written as a negated int literal.
    EXPECT_EQ(ConvertUtils::AsInt(-3000000000LL), -2147483647 - 1);
    EXPECT_EQ(log.Count(engine::LogType::Error), 2);
    EXPECT_EQ(log.Entries()[0].message,
              "Long value converted to int has overflown, this shouldn't have happened");
    EXPECT_EQ(ConvertUtils::AsInt(-5), -5);
    EXPECT_EQ(ConvertUtils::AsInt(std::numeric_limits<std::int32_t>::min()),
              std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(log.Count(engine::LogType::Error), 2);
}

TEST(StringExtensionsTests, AbsentEmptyAndWhiteSpace) {
    // The no-break space and the ideographic space count as white space just like the ASCII ones.
    const std::string spaces = " \t\n\u00A0\u3000";
    const std::string word = " a ";
    EXPECT_TRUE(StringExtensions::IsNullOrEmpty(nullptr));
    EXPECT_TRUE(StringExtensions::IsNullOrEmpty(""));
    EXPECT_FALSE(StringExtensions::IsNullOrEmpty(" "));
    EXPECT_TRUE(StringExtensions::IsNullOrWhiteSpace(nullptr));
    EXPECT_TRUE(StringExtensions::IsNullOrWhiteSpace(&spaces));
    EXPECT_FALSE(StringExtensions::IsNullOrWhiteSpace(&word));
    // The byte FF never occurs in valid UTF-8; broken text counts as content and not as blank.
    EXPECT_FALSE(StringExtensions::IsNullOrWhiteSpace("\xFF"));
}

TEST(UnicodeRangesTests, ReadsPiecesAndSkipsTheRest) {
    // Pieces are hexadecimal, separated by commas, and are either a range or a single character.
    // The empty piece between the two commas is skipped, so two ranges remain, and both ends of a
    // range belong to it.
    const UnicodeRanges ranges("0020-007E,,00A0");
    EXPECT_FALSE(ranges.IsEmpty());
    EXPECT_EQ(ranges.Ranges().size(), 2u);
    EXPECT_TRUE(ranges.IsCharacterInRanges(u' '));
    EXPECT_TRUE(ranges.IsCharacterInRanges(u'~'));
    EXPECT_TRUE(ranges.IsCharacterInRanges(u'\u00A0'));
    EXPECT_FALSE(ranges.IsCharacterInRanges(u'\u007F'));
    EXPECT_FALSE(ranges.IsCharacterInRanges(u'\u001F'));
    // A piece with two dashes is skipped without an error, whereas bad digits or a missing end
    // throw.
    EXPECT_TRUE(UnicodeRanges("1-2-3").IsEmpty());
    EXPECT_TRUE(UnicodeRanges("").IsEmpty());
    // Reversed bounds are not swapped, so A, which is 41, is not found between 7E and 20.
    EXPECT_FALSE(UnicodeRanges("7E-20").IsCharacterInRanges(u'A'));
    EXPECT_TRUE(UnicodeRanges(" 41 - 5a ").IsCharacterInRanges(u'Q'));
    EXPECT_THROW(UnicodeRanges("zz"), engine::FormatException);
    EXPECT_THROW(UnicodeRanges("20-"), engine::FormatException);
    // Nine hexadecimal digits starting with 1 need 33 bits, one more than the 32-bit value can
    // hold.
    EXPECT_THROW(UnicodeRanges("100000000"), engine::OverflowException);
    EXPECT_EQ(UnicodeRanges::HexToUint("fFfF"), 0xFFFFu);
}

TEST(UiTextUtilsTests, EscapedLineBreaksBecomeReal) {
    EXPECT_EQ(UiTextUtils::FixNewLinesForUiText("a\\r\\nb"), "a\nb");
    EXPECT_EQ(UiTextUtils::FixNewLinesForUiText("a\\rb"), "a\nb");
    // An escaped \n on its own stays as it is. The break comes from an escaped \r, which takes a
    // directly following \n with it, so \r\r\n makes two breaks.
    EXPECT_EQ(UiTextUtils::FixNewLinesForUiText("a\\nb"), "a\\nb");
    EXPECT_EQ(UiTextUtils::FixNewLinesForUiText("\\r\\r\\n"), "\n\n");
}

TEST(DebugFilesTests, MarkerFilesOfTheDataFolder) {
    testing_support::TempFolder folder;
    EXPECT_FALSE(DebugFiles::DebugFileEnabled(folder.Path(), "DEVICE_AUTH.txt"));
    // An empty file is enough, since its presence alone switches the marker on.
    std::ofstream(folder.Path() / "DEVICE_AUTH.txt") << "";
    EXPECT_TRUE(DebugFiles::DebugFileEnabled(folder.Path(), "DEVICE_AUTH.txt"));
    EXPECT_FALSE(DebugFiles::DebugFileEnabled(folder.Path(), "../DEVICE_AUTH.txt"));
    // An empty name must give false although the folder itself exists.
    EXPECT_FALSE(DebugFiles::DebugFileEnabled(folder.Path(), ""));
}

TEST(DebugFilesTests, TheApplicationsMarkersAreThoseOfItsDataFolder) {
    testing_support::HeadlessWorld world;
    const engine::Application& application = world.Engine().GetPlatform().GetApplication();
    EXPECT_FALSE(DebugFiles::DebugFileEnabled(application, "ENABLE_LOG.txt"));
    // The same application object is asked before and after the file appears, so the first answer
    // must not be remembered.
    std::ofstream(world.DataFolder() / "ENABLE_LOG.txt") << "";
    EXPECT_TRUE(DebugFiles::DebugFileEnabled(application, "ENABLE_LOG.txt"));
}

}  // namespace game
