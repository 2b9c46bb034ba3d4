/*
 * Checks how Bitmap treats PNG data held in a string: a chunk that claims more bytes than remain
 * must be refused, and a picture written by WritePng must come back unchanged. Both tests ask
 * PngSizeProblem first and then Decode, so that the check and the decoder agree on the same bytes.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

#include "engine/core/Exceptions.h"
#include "engine/render/Bitmap.h"

namespace {

using engine::Bitmap;

// Built from the iterator range, so zero bytes inside the data do not end the string.
std::string Bytes(const std::vector<std::uint8_t>& bytes) {
    return std::string(bytes.begin(), bytes.end());
}

// A 64x32 RGBA picture: its header, one IDAT chunk of 88 bytes, then a second IDAT whose length field
// claims 0x40070000 bytes where the file ends four bytes later (a decoder sized its buffer from that
// length: about a gigabyte for a 170-byte file).
std::string ChunkPastTheEnd() {
    std::vector<std::uint8_t> png = {0x89, 'P', 'N', 'G', 0x0d, 0x0a, 0x1a, 0x0a, 0,    0,    0,
                                     13,   'I', 'H', 'D', 'R',  0,    0,    0,    64,   0,    0,
                                     0,    32,  8,   6,   0,    0,    0,    0xa2, 0x9d, 0x7e, 0x84,
                                     0,    0,   0,   88,  'I',  'D',  'A',  'T'};
    // Fills the first chunk with its 88 data bytes and a 4-byte checksum, which puts the second
    // chunk exactly where a reader expects it.
    png.resize(png.size() + 88 + 4, 0x5a);
    // The length is stored high byte first: 0x40070000 is 1074200576, the number both messages
    // must name. Only four bytes follow the chunk's type.
    const std::uint8_t tail[] = {0x40, 0x07, 0x00, 0x00, 'I', 'D', 'A', 'T', 0xae, 0x42, 0x60, 0x82};
    png.insert(png.end(), std::begin(tail), std::end(tail));
    return Bytes(png);
}

TEST(BitmapTests, APngWhoseChunkClaimsMoreThanTheFileHasIsRefusedBeforeDecoding) {
    const std::string png = ChunkPastTheEnd();
    const std::string problem = Bitmap::PngSizeProblem(png);
    EXPECT_NE(problem.find("its IDAT chunk at byte 129 claims 1074200576 bytes, more than the 4 left"),
              std::string::npos)
        << problem;
    // Only a FormatException is accepted; an exception of another type leaves this block and fails
    // the test.
    try {
        (void)Bitmap::Decode(png);
        ADD_FAILURE() << "decoded";
    } catch (const engine::FormatException& e) {
        EXPECT_NE(std::string(e.what()).find("claims 1074200576 bytes"), std::string::npos) << e.what();
    }
}

TEST(BitmapTests, APngThatFitsItsDataPassesTheSizeCheckAndDecodes) {
    // Four different pixels of four bytes each, so swapped rows, columns or channels would show.
    // The last has an alpha of 40, and its colour must survive that unchanged.
    const std::vector<std::uint8_t> pixels = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 10, 20, 30, 40};
    const std::string path = ::testing::TempDir() + "bitmap-2x2.png";
    Bitmap written;
    written.width = 2;
    written.height = 2;
    written.pixels = pixels;
    written.WritePng(path);
    std::string png;
    {
        std::FILE* file = std::fopen(path.c_str(), "rb");
        ASSERT_NE(file, nullptr);
        char buffer[4096];
        // Appends by count, as the data may hold zero bytes; the loop ends when fread returns 0.
        for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, file)) > 0;) png.append(buffer, n);
        std::fclose(file);
    }
    EXPECT_EQ(Bitmap::PngSizeProblem(png), "");
    const Bitmap read = Bitmap::Decode(png);
    EXPECT_EQ(read.width, 2);
    EXPECT_EQ(read.height, 2);
    EXPECT_EQ(read.pixels, pixels);
}

}  // namespace
