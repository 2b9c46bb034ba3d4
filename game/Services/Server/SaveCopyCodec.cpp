/*
 * Turns a list of saved records into one MessagePack blob and back, with LZ4 compression from a
 * size threshold up. Packing serialises the list first and wraps the result only when it is long
 * enough. Unpacking runs in two stages: the form of the blob is recognised from its first
 * MessagePack types and reduced to plain bytes, then the serialiser reads the list from those
 * bytes. Declared lengths are checked before memory is taken for them, and malformed input ends in
 * a MessagePackException.
 */
#include "game/Services/Server/SaveCopyCodec.h"

#include <lz4.h>

#include "game/Core/VantorServerShared/Serialization/MessagePackSerializer.h"

namespace game {

namespace {

// Inflates one raw LZ4 block whose plain length is known beforehand. A block of 10 bytes may
// declare at most 10 * 255 + 16 = 2566 bytes.
std::vector<std::uint8_t> Decompress(std::span<const std::uint8_t> block, std::uint64_t plainLength) {
    if (plainLength > SaveCopyCodec::MaxPlainLength)
        throw MessagePackException("the save copy declares " + std::to_string(plainLength) +
                                   " bytes, more than the limit of " +
                                   std::to_string(SaveCopyCodec::MaxPlainLength));
    // An LZ4 block inflates to at most 255 times its size: a longer length is refused unallocated.
    if (plainLength > static_cast<std::uint64_t>(block.size()) * 255 + 16)
        throw MessagePackException("the save copy declares " + std::to_string(plainLength) +
                                   " bytes, more than its LZ4 block of " + std::to_string(block.size()) +
                                   " bytes can hold");
    // The limit checked above also keeps the length within the int that LZ4 takes as its output
    // size.
    std::vector<std::uint8_t> plain(plainLength);
    const int written = LZ4_decompress_safe(reinterpret_cast<const char*>(block.data()),
                                            reinterpret_cast<char*>(plain.data()),
                                            static_cast<int>(block.size()), static_cast<int>(plain.size()));
    // LZ4 reports malformed input or a buffer that is too small as a negative count. A block that
    // ends early gives a smaller count, refused as well, so the result has no unwritten tail.
    if (written < 0 || static_cast<std::uint64_t>(written) != plainLength)
        throw MessagePackException("the save copy's LZ4 block does not decompress to its declared " +
                                   std::to_string(plainLength) + " bytes");
    return plain;
}

std::vector<std::uint8_t> Plain(std::span<const std::uint8_t> blob) {
    MessagePackReader reader(blob);
    if (reader.End()) throw MessagePackException("the save copy is empty");
    if (reader.NextType() == MessagePackType::Extension) {
        const MessagePackReader::ExtensionHeader header = reader.ReadExtensionHeader();
        if (header.type != SaveCopyCodec::Lz4BlockType)
            throw MessagePackException("the save copy is an extension of type " +
                                       std::to_string(header.type));
        // Reading the body moves the outer reader past the whole extension, so its End check below
        // sees only what follows it.
        MessagePackReader body(reader.ReadRaw(header.length));
        const std::int64_t length = body.ReadInt64();
        if (length < 0) throw MessagePackException("the save copy declares a negative length");
        if (!reader.End()) throw MessagePackException("bytes after the save copy's block");
        return Decompress(body.ReadRaw(body.Remaining()), static_cast<std::uint64_t>(length));
    }
    if (reader.NextType() == MessagePackType::Array) {
        // A second reader looks ahead: an array that turns out to be the plain list is still
        // returned from its first byte.
        MessagePackReader probe(blob);
        const std::uint32_t count = probe.ReadArrayHeader();
        if (count > 0 && !probe.End() && probe.NextType() == MessagePackType::Extension) {
            const MessagePackReader::ExtensionHeader header = probe.ReadExtensionHeader();
            if (header.type == SaveCopyCodec::Lz4BlockArrayType) {
                MessagePackReader lengths(probe.ReadRaw(header.length));
                std::vector<std::uint8_t> plain;
                // The count includes the extension of lengths, so the blocks start at 1: an array
                // of 3 holds two blocks.
                for (std::uint32_t i = 1; i < count; ++i) {
                    const std::int64_t length = lengths.ReadInt64();
                    // The limit applies to the sum of the blocks, not to each one alone.
                    if (length < 0 ||
                        plain.size() + static_cast<std::uint64_t>(length) > SaveCopyCodec::MaxPlainLength)
                        throw MessagePackException("the save copy's blocks declare more than the limit");
                    const auto block = probe.ReadBinary();
                    if (!block)
                        throw MessagePackException("the save copy's block " + std::to_string(i) + " is nil");
                    const std::vector<std::uint8_t> part =
                        Decompress(*block, static_cast<std::uint64_t>(length));
                    plain.insert(plain.end(), part.begin(), part.end());
                }
                if (!lengths.End() || !probe.End())
                    throw MessagePackException("the save copy's block lengths do not match its blocks");
                return plain;
            }
        }
    }
    // The plain form, and whatever was not recognised above, goes on unchanged for the list reader
    // to judge.
    return std::vector<std::uint8_t>(blob.begin(), blob.end());
}

}  // namespace

std::vector<std::uint8_t> SaveCopyCodec::Pack(const std::vector<StatePair>& states) {
    std::vector<std::uint8_t> plain = MessagePackSerializer::Serialize(states);
    // A list of 63 bytes stays plain; one of 64 is wrapped.
    if (plain.size() < CompressionThreshold) return plain;
    // The bound is the worst case, larger than the input, so data that does not compress still
    // fits.
    std::vector<std::uint8_t> block(
        static_cast<std::size_t>(LZ4_compressBound(static_cast<int>(plain.size()))));
    const int compressed = LZ4_compress_default(
        reinterpret_cast<const char*>(plain.data()), reinterpret_cast<char*>(block.data()),
        static_cast<int>(plain.size()), static_cast<int>(block.size()));
    block.resize(static_cast<std::size_t>(compressed));
    MessagePackWriter writer;
    // The 11 bytes are at most 6 for the extension header and 5 for the length field.
    writer.Bytes().reserve(block.size() + 11);
    writer.WriteExtensionHeader(Lz4BlockType, static_cast<std::uint32_t>(5 + block.size()));
    const auto length = static_cast<std::uint32_t>(plain.size());
    // The length takes five bytes whatever its value, as the extension size above counts on: 300
    // becomes D2 00 00 01 2C.
    const std::uint8_t header[5] = {
        0xD2, static_cast<std::uint8_t>(length >> 24), static_cast<std::uint8_t>(length >> 16),
        static_cast<std::uint8_t>(length >> 8), static_cast<std::uint8_t>(length)};
    writer.WriteRaw(std::span<const std::uint8_t>(header, 5));
    writer.WriteRaw(block);
    return writer.Take();
}

std::vector<SaveCopyCodec::StatePair> SaveCopyCodec::Unpack(std::span<const std::uint8_t> blob) {
    // Outside the try, so errors about the wrapping keep their own text and only list errors get
    // the prefix.
    const std::vector<std::uint8_t> plain = Plain(blob);
    try {
        return MessagePackSerializer::Deserialize<std::vector<StatePair>>(plain);
    } catch (const MessagePackException& e) {
        throw MessagePackException(std::string("the save copy's list: ") + e.what());
    }
}

}  // namespace game
