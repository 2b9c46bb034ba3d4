#include "engine/audio/AudioClip.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Exceptions.h"
#include "tests/engine/audio/AudioTestSupport.h"

using engine::AudioClip;

namespace {

// `wav` with the little-endian 32-bit number at `at` replaced.
std::string WithNumber(std::string wav, std::size_t at, std::uint32_t value) {
    for (std::size_t i = 0; i < 4; ++i) wav[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
    return wav;
}

}  // namespace

// A chunk that declares more bytes than the file holds is refused before the decoder allocates for it:
// a damaged sample length would otherwise ask for gigabytes. Chunks padded to an even length still read.
TEST(AudioClipTests, AChunkLongerThanTheFileIsRefusedBeforeItsSamplesAreAllocated) {
    const std::string wav = audio_tests::MakeWav16(8000, 1, std::vector<std::int16_t>(100, 1000));
    // The data chunk's length follows "data" at byte 36; "fmt " declares its own at byte 16.
    std::string padded = wav.substr(0, 36);
    padded += "LIST";
    padded += std::string(
        "\x03\x00\x00\x00"
        "abc\x00",
        8);
    padded += wav.substr(36);
    padded = WithNumber(padded, 4, static_cast<std::uint32_t>(padded.size() - 8));
    struct Case {
        const char* name;
        std::string bytes;
        const char* problem;  // null: it loads
    };
    const Case cases[] = {
        {"whole", wav, nullptr},
        {"an odd chunk with its pad byte", padded, nullptr},
        {"samples of 2.8 GB", WithNumber(wav, 40, 2846468480u),
         "its 'data' chunk declares 2846468480 bytes, more than the 200 that follow it"},
        {"cut one byte short", wav.substr(0, wav.size() - 1),
         "its 'data' chunk declares 200 bytes, more than the 199 that follow it"},
        {"a format chunk past the end", WithNumber(wav, 16, 0xFFFFFFF0u), "its 'fmt ' chunk declares"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(AudioClip::WavSizeProblem(c.bytes).empty(), c.problem == nullptr)
            << AudioClip::WavSizeProblem(c.bytes);
        try {
            const auto clip = AudioClip::FromWav("Beep", c.bytes);
            EXPECT_EQ(c.problem, nullptr) << "loaded";
            EXPECT_EQ(clip->FrameCount(), 100);
        } catch (const engine::FormatException& e) {
            ASSERT_NE(c.problem, nullptr) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.problem), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find("Clip 'Beep'"), std::string::npos) << e.what();
        }
    }
}
