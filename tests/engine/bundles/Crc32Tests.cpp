/*
 * Checks CRC-32 against known answers, and checks that a checksum carried on from a split point
 * equals the one computed in a single pass.
 */
#include "engine/bundles/Crc32.h"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

namespace {

// The span only borrows the text's bytes, so the text has to outlive it.
std::span<const std::uint8_t> BytesOf(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

}  // namespace

TEST(Crc32Tests, KnownAnswersOfTheCommonPolynomial) {
    EXPECT_EQ(engine::Crc32::Compute(BytesOf("")), 0u);
    EXPECT_EQ(engine::Crc32::Compute(BytesOf("123456789")), 0xCBF43926u);
    EXPECT_EQ(engine::Crc32::Compute(BytesOf("The quick brown fox jumps over the lazy dog")), 0x414FA339u);
}

TEST(Crc32Tests, UpdateContinuesAChecksumOverFurtherBytes) {
    const std::string_view text = "content bundles are checked when they open";
    const std::uint32_t whole = engine::Crc32::Compute(BytesOf(text));
    // Splits at 0 and text.size() leave one side empty, so an empty span must not change the
    // checksum.
    for (std::size_t split : {std::size_t{0}, std::size_t{1}, std::size_t{17}, text.size()}) {
        const std::uint32_t first = engine::Crc32::Compute(BytesOf(text.substr(0, split)));
        EXPECT_EQ(engine::Crc32::Update(first, BytesOf(text.substr(split))), whole) << split;
    }
}
