/*
 * Decodes MessagePack by looking at the type byte under a cursor, choosing the width from it and
 * moving the cursor past what was read. Multi-byte numbers and lengths go through TakeBigEndian,
 * and payloads are measured against Remaining() before the cursor moves over them. The cursor
 * therefore never passes the end of the body, which Remaining() relies on because its subtraction
 * is unsigned. Header reads consume only the header, leaving the caller to read or skip exactly
 * the elements or payload that follow. After an exception the cursor may stand inside a value, so
 * reading should not go on.
 */
#include "game/Core/VantorServerShared/Serialization/MessagePackReader.h"

#include <bit>
#include <limits>

#include "engine/core/TimeSpan.h"
#include "game/Core/VantorServerShared/Serialization/MessagePackException.h"

namespace game {

namespace {

// The ranges are tested in ascending order, so each upper bound also implies the lower one: 0x93
// fails the first two tests and is an array because it is at most 0x9F. NextType uses the same
// ranges, and the two must change together.
const char* TypeText(std::uint8_t b) {
    if (b <= 0x7F || b >= 0xE0 || (b >= 0xCC && b <= 0xD3)) return "an integer";
    if (b <= 0x8F || b == 0xDE || b == 0xDF) return "a map";
    if (b <= 0x9F || b == 0xDC || b == 0xDD) return "an array";
    if (b <= 0xBF || (b >= 0xD9 && b <= 0xDB)) return "a str";
    switch (b) {
        case 0xC0:
            return "nil";
        case 0xC2:
        case 0xC3:
            return "a bool";
        case 0xC4:
        case 0xC5:
        case 0xC6:
            return "a bin";
        case 0xCA:
        case 0xCB:
            return "a float";
        default:
            return b == 0xC1 ? "the unused byte 0xc1" : "an extension";
    }
}

}  // namespace

std::uint8_t MessagePackReader::Peek() const {
    if (End()) throw MessagePackException("the body ends at byte " + std::to_string(_position));
    return _bytes[_position];
}

std::uint8_t MessagePackReader::Take() {
    const std::uint8_t b = Peek();
    ++_position;
    return b;
}

// Checks the whole width before taking the first byte, so a short body leaves the cursor where it
// was. The most significant byte comes first: 0x01 0x2C gives 1 * 256 + 44 = 300. The result is
// unsigned, and callers cast it where a sign is meant.
std::uint64_t MessagePackReader::TakeBigEndian(int bytes) {
    if (Remaining() < static_cast<std::size_t>(bytes))
        throw MessagePackException("the body ends inside a value at byte " + std::to_string(_position));
    std::uint64_t value = 0;
    for (int i = 0; i < bytes; ++i) value = (value << 8) | _bytes[_position++];
    return value;
}

// Describes the byte under the cursor, so callers must call it before consuming anything or put
// the cursor back first.
void MessagePackReader::Fail(std::string_view expected) const {
    const std::string found = End() ? "the end of the body" : TypeText(_bytes[_position]);
    throw MessagePackException("expected " + std::string(expected) + ", found " + found + " at byte " +
                               std::to_string(_position));
}

MessagePackType MessagePackReader::NextType() const {
    const std::uint8_t b = Peek();
    if (b <= 0x7F || b >= 0xE0 || (b >= 0xCC && b <= 0xD3)) return MessagePackType::Integer;
    if (b <= 0x8F || b == 0xDE || b == 0xDF) return MessagePackType::Map;
    if (b <= 0x9F || b == 0xDC || b == 0xDD) return MessagePackType::Array;
    if (b <= 0xBF || (b >= 0xD9 && b <= 0xDB)) return MessagePackType::String;
    switch (b) {
        case 0xC0:
            return MessagePackType::Nil;
        case 0xC2:
        case 0xC3:
            return MessagePackType::Boolean;
        case 0xC4:
        case 0xC5:
        case 0xC6:
            return MessagePackType::Binary;
        case 0xCA:
        case 0xCB:
            return MessagePackType::Float;
        case 0xC1:
            // Fail does not return, so this case cannot run on into the extension case below.
            Fail("a value");
        default:
            return MessagePackType::Extension;
    }
}

bool MessagePackReader::TryReadNil() {
    // The end of the body counts as no nil rather than an error; the read that follows then
    // reports what it expected.
    if (!End() && _bytes[_position] == 0xC0) {
        ++_position;
        return true;
    }
    return false;
}

bool MessagePackReader::ReadBool() {
    if (End() || (_bytes[_position] != 0xC2 && _bytes[_position] != 0xC3)) Fail("a bool");
    return Take() == 0xC3;
}

std::int64_t MessagePackReader::ReadInt64() {
    if (End()) Fail("an integer");
    const std::uint8_t b = _bytes[_position];
    if (b <= 0x7F) return Take();
    // The type byte is itself the value, as a signed byte: 0xFF is -1 and 0xE0 is -32.
    if (b >= 0xE0) return static_cast<std::int8_t>(Take());
    const std::size_t start = _position;
    switch (b) {
        case 0xCC:
            ++_position;
            return static_cast<std::int64_t>(TakeBigEndian(1));
        case 0xCD:
            ++_position;
            return static_cast<std::int64_t>(TakeBigEndian(2));
        case 0xCE:
            ++_position;
            return static_cast<std::int64_t>(TakeBigEndian(4));
        case 0xCF: {
            ++_position;
            const std::uint64_t v = TakeBigEndian(8);
            if (v > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
                // Puts the cursor back on the type byte, so the value is still unread when the
                // exception leaves.
                _position = start;
                throw MessagePackException("an integer beyond int64 at byte " + std::to_string(start));
            }
            return static_cast<std::int64_t>(v);
        }
        case 0xD0:
            ++_position;
            // The cast to the signed type of the same width restores the sign before widening:
            // 0x80 becomes -128, where a direct widening would give 128.
            return static_cast<std::int8_t>(TakeBigEndian(1));
        case 0xD1:
            ++_position;
            return static_cast<std::int16_t>(TakeBigEndian(2));
        case 0xD2:
            ++_position;
            return static_cast<std::int32_t>(TakeBigEndian(4));
        case 0xD3:
            ++_position;
            return static_cast<std::int64_t>(TakeBigEndian(8));
        default:
            Fail("an integer");
    }
}

std::int32_t MessagePackReader::ReadInt32() {
    // ReadInt64 moves the cursor, so the position is kept to let the message point at the value's
    // first byte.
    const std::size_t start = _position;
    const std::int64_t v = ReadInt64();
    if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max())
        throw MessagePackException("an integer beyond int32 at byte " + std::to_string(start));
    return static_cast<std::int32_t>(v);
}

float MessagePackReader::ReadFloat32() {
    if (End()) Fail("a float");
    const std::uint8_t b = _bytes[_position];
    if (b == 0xCA) {
        ++_position;
        return std::bit_cast<float>(static_cast<std::uint32_t>(TakeBigEndian(4)));
    }
    if (b == 0xCB) {
        ++_position;
        // A double is narrowed to float, so digits beyond float precision are lost.
        return static_cast<float>(std::bit_cast<double>(TakeBigEndian(8)));
    }
    // Accepts whole numbers that were packed as integers; large ones are rounded to the nearest
    // representable float.
    if (NextType() == MessagePackType::Integer) return static_cast<float>(ReadInt64());
    Fail("a float");
}

std::string_view MessagePackReader::ReadStringBytes() {
    if (End()) Fail("a str");
    const std::uint8_t b = _bytes[_position];
    std::uint64_t length = 0;
    if (b >= 0xA0 && b <= 0xBF) {
        ++_position;
        // The low five bits hold the length: 0xA5 announces 5 bytes of text.
        length = b & 0x1F;
    } else if (b >= 0xD9 && b <= 0xDB) {
        ++_position;
        // The type byte selects the width of the length field: 0xD9, 0xDA and 0xDB give 1, 2 and 4
        // bytes.
        length = TakeBigEndian(1 << (b - 0xD9));
    } else {
        Fail("a str");
    }
    if (length > Remaining())
        throw MessagePackException("a str of " + std::to_string(length) +
                                   " bytes runs past the body at byte " + std::to_string(_position));
    // The view points into the body itself, so it is valid only as long as the bytes the reader
    // was given. The text is not checked for valid UTF-8.
    const std::string_view text(reinterpret_cast<const char*>(_bytes.data() + _position), length);
    _position += length;
    return text;
}

std::optional<std::string> MessagePackReader::ReadString() {
    if (TryReadNil()) return std::nullopt;
    return std::string(ReadStringBytes());
}

std::optional<std::vector<std::uint8_t>> MessagePackReader::ReadBinary() {
    if (TryReadNil()) return std::nullopt;
    if (End()) Fail("a bin");
    const std::uint8_t b = _bytes[_position];
    if (b < 0xC4 || b > 0xC6) Fail("a bin");
    ++_position;
    const std::uint64_t length = TakeBigEndian(1 << (b - 0xC4));
    // ReadRaw checks the length before the vector is made, so a false length cannot cause a large
    // allocation.
    const std::span<const std::uint8_t> body = ReadRaw(length);
    return std::vector<std::uint8_t>(body.begin(), body.end());
}

std::uint32_t MessagePackReader::ReadArrayHeader() {
    if (End()) Fail("an array");
    const std::uint8_t b = _bytes[_position];
    std::uint64_t count = 0;
    if (b >= 0x90 && b <= 0x9F) {
        ++_position;
        count = b & 0x0F;
    } else if (b == 0xDC || b == 0xDD) {
        ++_position;
        count = TakeBigEndian(b == 0xDC ? 2 : 4);
    } else {
        Fail("an array");
    }
    // Runs after the header is consumed, so the count is compared with the bytes that follow it.
    CheckCount(count);
    return static_cast<std::uint32_t>(count);
}

std::uint32_t MessagePackReader::ReadMapHeader() {
    if (End()) Fail("a map");
    const std::uint8_t b = _bytes[_position];
    std::uint64_t count = 0;
    if (b >= 0x80 && b <= 0x8F) {
        ++_position;
        count = b & 0x0F;
    } else if (b == 0xDE || b == 0xDF) {
        ++_position;
        count = TakeBigEndian(b == 0xDE ? 2 : 4);
    } else {
        Fail("a map");
    }
    // Each entry is a key and a value, at least two bytes together. The product is formed in 64
    // bits, so even the largest 32-bit count does not wrap. The count returned is still that of
    // entries.
    CheckCount(count * 2);
    return static_cast<std::uint32_t>(count);
}

// Leaves the cursor on the first payload byte, and the caller must take exactly the returned
// length. The fixed forms imply their length through the type byte; the others store it.
MessagePackReader::ExtensionHeader MessagePackReader::ReadExtensionHeader() {
    if (End()) Fail("an extension");
    const std::uint8_t b = _bytes[_position];
    std::uint64_t length = 0;
    switch (b) {
        case 0xD4:
            length = 1;
            break;
        case 0xD5:
            length = 2;
            break;
        case 0xD6:
            length = 4;
            break;
        case 0xD7:
            length = 8;
            break;
        case 0xD8:
            length = 16;
            break;
        case 0xC7:
        case 0xC8:
        case 0xC9:
            break;
        default:
            Fail("an extension");
    }
    ++_position;
    // The stored length comes before the extension's type, so these two reads cannot be swapped.
    if (b >= 0xC7 && b <= 0xC9) length = TakeBigEndian(1 << (b - 0xC7));
    const auto type = static_cast<std::int8_t>(TakeBigEndian(1));
    if (length > Remaining())
        throw MessagePackException("an extension of " + std::to_string(length) +
                                   " bytes runs past the body at byte " + std::to_string(_position));
    return {type, static_cast<std::uint32_t>(length)};
}

engine::DateTime MessagePackReader::ReadTimestamp() {
    const std::size_t start = _position;
    if (End() || NextType() != MessagePackType::Extension) Fail("a timestamp");
    const ExtensionHeader header = ReadExtensionHeader();
    std::int64_t seconds = 0;
    std::uint32_t nanoseconds = 0;
    if (header.type != -1 || (header.length != 4 && header.length != 8 && header.length != 12)) {
        // The header is already consumed here, so the cursor goes back to make Fail describe the
        // extension rather than its payload.
        _position = start;
        Fail("a timestamp");
    }
    if (header.length == 4) {
        seconds = static_cast<std::int64_t>(TakeBigEndian(4));
    } else if (header.length == 8) {
        const std::uint64_t packed = TakeBigEndian(8);
        // The upper 30 bits are nanoseconds and the lower 34 are seconds.
        nanoseconds = static_cast<std::uint32_t>(packed >> 34);
        seconds = static_cast<std::int64_t>(packed & ((1ULL << 34) - 1));
    } else {
        // In the 12-byte form the nanoseconds come first, followed by signed seconds, which can
        // reach before 1970.
        nanoseconds = static_cast<std::uint32_t>(TakeBigEndian(4));
        seconds = static_cast<std::int64_t>(TakeBigEndian(8));
    }
    constexpr std::int64_t TicksPerSecond = engine::TimeSpan::TicksPerSecond;
    const std::int64_t epochSeconds = engine::DateTime::UnixEpoch.Ticks() / TicksPerSecond;
    const std::int64_t maxSeconds = engine::DateTime::MaxTicks / TicksPerSecond - epochSeconds;
    // The bounds are checked before the multiplication below, which keeps hostile seconds from
    // overflowing the tick count.
    if (nanoseconds > 999'999'999 || seconds < -epochSeconds || seconds > maxSeconds)
        throw MessagePackException("a timestamp out of the range of dates at byte " + std::to_string(start));
    // A tick is 100 nanoseconds and the remainder is dropped: 250 nanoseconds become 2 ticks.
    const std::int64_t ticks = (seconds + epochSeconds) * TicksPerSecond + nanoseconds / 100;
    return engine::DateTime(ticks, engine::DateTimeKind::Utc);
}

std::span<const std::uint8_t> MessagePackReader::ReadRaw(std::size_t count) {
    // Compares with what remains instead of adding to the position, since that sum could wrap for
    // a huge count.
    if (count > Remaining())
        throw MessagePackException(std::to_string(count) + " bytes run past the body at byte " +
                                   std::to_string(_position));
    const std::span<const std::uint8_t> bytes = _bytes.subspan(_position, count);
    _position += count;
    return bytes;
}

void MessagePackReader::CheckCount(std::uint64_t count) const {
    if (count > Remaining())
        throw MessagePackException("a header of " + std::to_string(count) +
                                   " elements runs past the body at byte " + std::to_string(_position));
}

void MessagePackReader::Skip() {
    // Depth is counted from the value being skipped, not from the root of the body.
    SkipAt(0);
}

void MessagePackReader::SkipAt(int depth) {
    if (depth > MaxDepth)
        throw MessagePackException("values nested too deep at byte " + std::to_string(_position));
    switch (NextType()) {
        case MessagePackType::Nil:
            ++_position;
            return;
        case MessagePackType::Boolean:
            ++_position;
            return;
        case MessagePackType::Integer: {
            const std::uint8_t b = _bytes[_position];
            // An unsigned 64-bit value is passed over by its width, because ReadInt64 would refuse
            // one above the int64 maximum although its value does not matter here.
            if (b == 0xCF) {
                ++_position;
                TakeBigEndian(8);
            } else {
                ReadInt64();
            }
            return;
        }
        case MessagePackType::Float:
            ReadFloat32();
            return;
        case MessagePackType::String:
            ReadStringBytes();
            return;
        case MessagePackType::Binary: {
            const std::uint8_t b = Take();
            ReadRaw(TakeBigEndian(1 << (b - 0xC4)));
            return;
        }
        case MessagePackType::Array: {
            const std::uint32_t count = ReadArrayHeader();
            // Siblings share one depth and only nesting raises it; depth 64 is still accepted and
            // 65 is refused.
            for (std::uint32_t i = 0; i < count; ++i) SkipAt(depth + 1);
            return;
        }
        case MessagePackType::Map: {
            const std::uint32_t count = ReadMapHeader();
            // Keys are skipped like values, so a map whose keys are not texts can be passed over
            // too.
            for (std::uint32_t i = 0; i < 2 * count; ++i) SkipAt(depth + 1);
            return;
        }
        case MessagePackType::Extension: {
            const ExtensionHeader header = ReadExtensionHeader();
            ReadRaw(header.length);
            return;
        }
    }
}

}  // namespace game
