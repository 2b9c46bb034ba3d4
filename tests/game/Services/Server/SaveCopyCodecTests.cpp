/*
 * Checks the byte form a list of saved name and text pairs takes on its way to and from the
 * server. Lists whose plain MessagePack encoding is under 64 bytes stay as they are, and from 64
 * bytes on they become an extension holding an LZ4 block. The helper builds lists that land
 * exactly on either side of that border, and Unpack has to read both forms as well as a third one,
 * split into several blocks.
 */
#include <gtest/gtest.h>

#include <lz4.h>

#include "game/Core/VantorServerShared/Serialization/MessagePackSerializer.h"
#include "game/Services/Server/SaveCopyCodec.h"

using game::SaveCopyCodec;
using Pairs = std::vector<SaveCopyCodec::StatePair>;
using Bytes = std::vector<std::uint8_t>;

namespace {

// One pair whose plain encoding is exactly `length` bytes: 0x91 0x92, the name "A" (2 bytes), then the
// JSON text as a str of its header and body.
Pairs OfPlainLength(std::size_t length) {
    // For 63 bytes: 4 are fixed, 59 remain, the text needs a 2-byte header because it is longer
    // than 31 characters, and so it gets 57 characters: 4 + 2 + 57 = 63.
    const std::size_t fixed = 2 + 2;
    const std::size_t textWithHeader = length - fixed;
    const std::size_t header = textWithHeader - 1 < 32 ? 1 : 2;
    return {{"A", std::string(textWithHeader - header, 'x')}};
}

}  // namespace

TEST(SaveCopyCodecTests, ShortListsStayPlainAndLongerOnesBecomeOneLz4Block) {
    EXPECT_EQ(SaveCopyCodec::Pack({}), (Bytes{0x90}));
    const Bytes plain63 = SaveCopyCodec::Pack(OfPlainLength(63));
    ASSERT_EQ(plain63.size(), 63u);
    EXPECT_EQ(plain63, game::MessagePackSerializer::Serialize(OfPlainLength(63)));

    const Pairs pairs64 = OfPlainLength(64);
    const Bytes plain64 = game::MessagePackSerializer::Serialize(pairs64);
    ASSERT_EQ(plain64.size(), 64u);
    const Bytes packed = SaveCopyCodec::Pack(pairs64);
    // ext 8 (the body is under 256 bytes), type 99, then 0xd2 and the plain length in 4 bytes.
    ASSERT_GE(packed.size(), 8u);
    EXPECT_EQ(packed[0], 0xC7);
    // The length byte leaves out the 3 bytes before the body (marker, length, type) but counts the
    // 5-byte plain length, so the LZ4 block itself starts at offset 8.
    EXPECT_EQ(packed[1], packed.size() - 3);
    EXPECT_EQ(packed[2], 99);
    EXPECT_EQ(Bytes(packed.begin() + 3, packed.begin() + 8), (Bytes{0xD2, 0, 0, 0, 64}));
    Bytes block(64);
    ASSERT_EQ(
        LZ4_decompress_safe(reinterpret_cast<const char*>(packed.data() + 8),
                            reinterpret_cast<char*>(block.data()), static_cast<int>(packed.size() - 8), 64),
        64);
    EXPECT_EQ(block, plain64);
    EXPECT_EQ(SaveCopyCodec::Unpack(packed), pairs64);
}

TEST(SaveCopyCodecTests, EveryFormReadsBackAsTheSameList) {
    const Pairs pairs{{"Meta.Saves.SavesCounterState", R"({"Counter":12})"},
                      {"Tests.Other", std::string(300, 'y')}};
    const Bytes plain = game::MessagePackSerializer::Serialize(pairs);
    EXPECT_EQ(SaveCopyCodec::Unpack(plain), pairs);
    EXPECT_EQ(SaveCopyCodec::Unpack(SaveCopyCodec::Pack(pairs)), pairs);

    // The block-array form: lengths in an extension 98, then one bin per block.
    const std::size_t half = plain.size() / 2;
    game::MessagePackWriter writer;
    // Three elements: the extension with the plain length of each block, then the two blocks. The
    // second length takes the rest, so an odd total loses no byte.
    writer.WriteArrayHeader(3);
    game::MessagePackWriter lengths;
    lengths.Write(static_cast<std::int64_t>(half));
    lengths.Write(static_cast<std::int64_t>(plain.size() - half));
    writer.WriteExtensionHeader(98, static_cast<std::uint32_t>(lengths.Bytes().size()));
    writer.WriteRaw(lengths.Bytes());
    for (auto [from, count] : {std::pair{std::size_t{0}, half}, {half, plain.size() - half}}) {
        // The bound is the worst case for this input size, so compression cannot run out of room;
        // the resize then cuts the buffer to the bytes really written.
        Bytes block(static_cast<std::size_t>(LZ4_compressBound(static_cast<int>(count))));
        block.resize(static_cast<std::size_t>(LZ4_compress_default(
            reinterpret_cast<const char*>(plain.data() + from), reinterpret_cast<char*>(block.data()),
            static_cast<int>(count), static_cast<int>(block.size()))));
        writer.WriteBinary(block);
    }
    EXPECT_EQ(SaveCopyCodec::Unpack(writer.Bytes()), pairs);
}
