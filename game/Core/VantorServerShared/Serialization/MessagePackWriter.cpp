/*
 * Encodes values as MessagePack by appending to the one vector that Bytes() selects. Integers,
 * strings, binary data and container headers go through the msgpack library's packer over a small
 * sink, while nil, bool, floating-point values and timestamp bodies are put byte by byte. A header
 * carries just a count or length, so the caller must follow it with exactly that much content.
 */
#include "game/Core/VantorServerShared/Serialization/MessagePackWriter.h"

#include <bit>
#include <limits>

#include <msgpack/pack.hpp>

#include "engine/core/DateTime.h"

namespace game {

namespace {

// The packer's buffer: appends to the writer's bytes.
struct ByteSink {
    std::vector<std::uint8_t>& bytes;
    void write(const char* data, std::size_t size) {
        bytes.insert(bytes.end(), reinterpret_cast<const std::uint8_t*>(data),
                     reinterpret_cast<const std::uint8_t*>(data) + size);
    }
};

constexpr std::int64_t TicksPerSecond = 10'000'000;

}  // namespace

// Emits the low `bytes` bytes, highest first: 0x0102 with 2 gives 01 02. Higher bytes are dropped,
// so the value must fit.
void MessagePackWriter::PutBigEndian(std::uint64_t value, int bytes) {
    for (int i = bytes - 1; i >= 0; --i) Put(static_cast<std::uint8_t>(value >> (8 * i)));
}

void MessagePackWriter::WriteNil() {
    Put(0xC0);
}

void MessagePackWriter::Write(bool value) {
    Put(value ? 0xC3 : 0xC2);
}

void MessagePackWriter::Write(std::int64_t value) {
    ByteSink sink{Bytes()};
    msgpack::packer<ByteSink> packer(sink);
    // The packer picks the shortest form, unsigned for values that are not negative.
    packer.pack_int64(value);
}

void MessagePackWriter::Write(float value) {
    Put(0xCA);
    // The bit pattern is copied, not converted, so NaN and -0.0 survive; 1.0f becomes CA 3F 80 00
    // 00.
    PutBigEndian(std::bit_cast<std::uint32_t>(value), 4);
}

void MessagePackWriter::Write(double value) {
    Put(0xCB);
    PutBigEndian(std::bit_cast<std::uint64_t>(value), 8);
}

void MessagePackWriter::Write(std::string_view text) {
    ByteSink sink{Bytes()};
    msgpack::packer<ByteSink> packer(sink);
    // The length counts bytes, not characters.
    packer.pack_str(static_cast<std::uint32_t>(text.size()));
    packer.pack_str_body(text.data(), static_cast<std::uint32_t>(text.size()));
}

void MessagePackWriter::Write(const std::optional<std::string>& text) {
    // Absent text becomes nil while empty text becomes a zero-length str, so a reader can tell
    // them apart.
    if (text)
        Write(std::string_view(*text));
    else
        WriteNil();
}

void MessagePackWriter::WriteBinary(std::span<const std::uint8_t> bytes) {
    ByteSink sink{Bytes()};
    msgpack::packer<ByteSink> packer(sink);
    packer.pack_bin(static_cast<std::uint32_t>(bytes.size()));
    packer.pack_bin_body(reinterpret_cast<const char*>(bytes.data()),
                         static_cast<std::uint32_t>(bytes.size()));
}

void MessagePackWriter::WriteArrayHeader(std::uint32_t count) {
    ByteSink sink{Bytes()};
    msgpack::packer<ByteSink>(sink).pack_array(count);
}

void MessagePackWriter::WriteMapHeader(std::uint32_t count) {
    ByteSink sink{Bytes()};
    msgpack::packer<ByteSink>(sink).pack_map(count);
}

void MessagePackWriter::WriteExtensionHeader(std::int8_t type, std::uint32_t length) {
    ByteSink sink{Bytes()};
    msgpack::packer<ByteSink>(sink).pack_ext(length, type);
}

void MessagePackWriter::Write(const engine::DateTime& time) {
    // Only a local time is moved; a time of unspecified kind is taken as UTC, so the zero timestamp
    // stays the zero timestamp in every time zone.
    const engine::DateTime utc = time.Kind() == engine::DateTimeKind::Local ? time.ToUniversalTime() : time;
    const std::int64_t ticks = utc.Ticks() - engine::DateTime::UnixEpoch.Ticks();
    std::int64_t seconds = ticks / TicksPerSecond;
    std::int64_t rest = ticks % TicksPerSecond;
    // Division truncates toward zero, but the nanoseconds must not be negative, so instants before
    // 1970 borrow a second: -1 tick becomes second -1 with 9,999,999 ticks, or 999,999,900 ns.
    if (rest < 0) {
        rest += TicksPerSecond;
        --seconds;
    }
    const auto nanoseconds = static_cast<std::uint32_t>(rest * 100);
    if (seconds >= 0 && (static_cast<std::uint64_t>(seconds) >> 34) == 0) {
        const std::uint64_t packed =
            (static_cast<std::uint64_t>(nanoseconds) << 34) | static_cast<std::uint64_t>(seconds);
        // Nanoseconds stay below 2^30 and so fit above the 34 bits of seconds. The upper half is
        // zero just when there is no fraction and the seconds fit 32 bits; 1.5 s takes the 8-byte
        // form.
        if ((packed & 0xFFFFFFFF00000000ULL) == 0) {
            WriteExtensionHeader(-1, 4);
            PutBigEndian(packed, 4);
        } else {
            WriteExtensionHeader(-1, 8);
            PutBigEndian(packed, 8);
        }
        return;
    }
    // Instants before 1970 or from 2^34 seconds on land here, with the seconds in two's complement
    // after the nanoseconds.
    WriteExtensionHeader(-1, 12);
    PutBigEndian(nanoseconds, 4);
    PutBigEndian(static_cast<std::uint64_t>(seconds), 8);
}

void MessagePackWriter::WriteRaw(std::span<const std::uint8_t> bytes) {
    // The span must not point into this writer's own buffer, since growing it can move the bytes
    // being read.
    Bytes().insert(Bytes().end(), bytes.begin(), bytes.end());
}

void MessagePackWriter::WriteRaw(std::string_view bytes) {
    Bytes().insert(Bytes().end(), bytes.begin(), bytes.end());
}

std::vector<std::uint8_t> MessagePackWriter::EncodeKey(std::string_view text) {
    MessagePackWriter writer;
    writer.Write(text);
    return writer.Take();
}

}  // namespace game
