/*
 * Decodes the basic pieces of the binary form (bytes, counts, strings, union headers) and builds
 * the error messages. Reads check the remaining length before they advance the offset, and
 * failures end in Fail, which throws.
 */
#include "engine/serialization/BinaryReader.h"

namespace engine {

std::uint8_t BinaryReader::ReadByte() {
    Need(1);
    return _data[_offset++];
}

std::int32_t BinaryReader::ReadCount() {
    const auto count = ReadNumber<std::int32_t>();
    if (count < -1) Fail("the count " + std::to_string(count) + " is negative");
    return count;
}

std::string BinaryReader::ReadString() {
    const std::int32_t count = ReadCount();
    // An absent string (-1) reads as an empty one; a reader of optionals has to look at the count
    // itself.
    if (count < 0) return {};
    Need(static_cast<std::size_t>(count));
    std::string text(reinterpret_cast<const char*>(_data.data() + _offset), static_cast<std::size_t>(count));
    _offset += static_cast<std::size_t>(count);
    return text;
}

int BinaryReader::ReadUnionHeader() {
    const std::uint8_t first = ReadByte();
    if (first == 255) return -1;
    // Tags up to 249 fit in the first byte; 250 announces a 16-bit tag, so the bytes 250, 44, 1
    // give 300.
    if (first == 250) return ReadNumber<std::uint16_t>();
    return first;
}

void BinaryReader::Need(std::size_t bytes) const {
    // Comparing with what remains, not adding to the offset, keeps a huge size from overflowing.
    if (bytes > Remaining()) Fail("the data ends before the value is complete");
}

void BinaryReader::Fail(const std::string& problem) const {
    throw BinaryFormatException("Binary data at offset " + std::to_string(_offset) + ": " + problem);
}

void BinaryReader::FailMemberCount(const std::string& type, int found, int expected) const {
    Fail("the record of " + type + " holds " + std::to_string(found) + " members, expected at most " +
         std::to_string(expected));
}

void BinaryReader::FailUnknownTag(int tag, const std::string& base) const {
    Fail("the union tag " + std::to_string(tag) + " is not a registered subtype of " + base);
}

void BinaryReader::FailNotFinite(double value) const {
    const std::string text = std::isnan(value) ? "NaN" : (value > 0 ? "infinity" : "-infinity");
    if (_field.empty()) Fail("the number " + text + " is not finite");
    Fail("the field \"" + std::string(_field) + "\" holds " + text + ", which is not a finite number");
}

}  // namespace engine
