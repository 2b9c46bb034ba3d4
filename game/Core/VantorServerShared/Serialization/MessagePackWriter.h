#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class DateTime;
}

namespace game {

// Writes MessagePack values into a growing byte buffer, every header in its shortest form. Integers
// of equal length: a value that is not negative takes the unsigned form (1000 is uint16, not int16).
class MessagePackWriter {
public:
    MessagePackWriter() = default;
    explicit MessagePackWriter(std::vector<std::uint8_t>& target) : _external(&target) {}

    void WriteNil();
    void Write(bool value);
    void Write(std::int64_t value);
    void Write(std::int32_t value) { Write(static_cast<std::int64_t>(value)); }
    void Write(float value);
    void Write(double value);
    void Write(std::string_view text);
    void Write(const std::optional<std::string>& text);
    void WriteBinary(std::span<const std::uint8_t> bytes);
    void WriteArrayHeader(std::uint32_t count);
    void WriteMapHeader(std::uint32_t count);
    void WriteExtensionHeader(std::int8_t type, std::uint32_t length);
    // The timestamp extension (-1) in its 32-, 64- or 96-bit form, the shortest that holds the instant;
    // a local time is written as the same instant in UTC, any other as it is.
    void Write(const engine::DateTime& time);
    // Bytes already encoded (pre-encoded keys, nested bodies).
    void WriteRaw(std::span<const std::uint8_t> bytes);
    void WriteRaw(std::string_view bytes);

    std::vector<std::uint8_t>& Bytes() { return _external ? *_external : _own; }
    std::vector<std::uint8_t> Take() { return std::move(Bytes()); }

    // The encoding of `text` as a str, header included: a record key written once per type.
    static std::vector<std::uint8_t> EncodeKey(std::string_view text);

private:
    void Put(std::uint8_t byte) { Bytes().push_back(byte); }
    void PutBigEndian(std::uint64_t value, int bytes);

    std::vector<std::uint8_t> _own;
    std::vector<std::uint8_t>* _external = nullptr;
};

}  // namespace game
