/*
 * Appends counts, strings and union headers to the writer's single output buffer through
 * WriteNumber and WriteByte, and words the two errors that the header's templates raise.
 */
#include "engine/serialization/BinaryWriter.h"

#include <limits>

namespace engine {

void BinaryWriter::WriteCount(std::size_t count, std::string_view what) {
    // Counts are stored signed because -1 marks an absent optional string, list or map, which
    // leaves 2147483647 as the largest count.
    if (count > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) {
        throw BinaryFormatException("A " + std::string(what) + " of " + std::to_string(count) +
                                    " elements is too long for the binary form");
    }
    WriteNumber(static_cast<std::int32_t>(count));
}

void BinaryWriter::WriteString(std::string_view text) {
    WriteCount(text.size(), "string");
    _out.insert(_out.end(), text.begin(), text.end());
}

void BinaryWriter::WriteUnionHeader(int tag) {
    if (tag < 0) {
        WriteByte(NullMarker);
    } else if (tag < WideTagMarker) {
        WriteByte(static_cast<std::uint8_t>(tag));
    } else {
        // Tag 249 still takes one byte; tag 300 becomes 250, 44, 1, the marker and then the tag
        // with its low byte first.
        WriteByte(WideTagMarker);
        WriteNumber(static_cast<std::uint16_t>(tag));
    }
}

void BinaryWriter::ThrowTooManyMembers(const std::string& type, int count) {
    throw BinaryFormatException(type + " has " + std::to_string(count) +
                                " members; the binary form holds at most " + std::to_string(MaxMembers));
}

void BinaryWriter::ThrowNotInUnion(const std::type_info& type, const std::string& base) {
    throw BinaryFormatException("The run-time type " + serialization::DemangledTypeName(type) +
                                " has no union tag among the subtypes of " + base);
}

}  // namespace engine
