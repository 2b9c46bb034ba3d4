#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/DateTime.h"

namespace game {

enum class MessagePackType : std::uint8_t {
    Nil,
    Boolean,
    Integer,
    Float,
    String,
    Binary,
    Array,
    Map,
    Extension
};

// Reads MessagePack values from a byte span, one at a time. Every read checks the bytes that remain, so
// a truncated or overlong length fails with MessagePackException instead of reading past the body; a
// value of another type than the one asked for fails the same way.
class MessagePackReader {
public:
    // Nesting deeper than this is refused while skipping, so a hostile body cannot exhaust the stack.
    static constexpr int MaxDepth = 64;

    struct ExtensionHeader {
        std::int8_t type = 0;
        std::uint32_t length = 0;
    };

    explicit MessagePackReader(std::span<const std::uint8_t> bytes) : _bytes(bytes) {}

    bool End() const { return _position >= _bytes.size(); }
    std::size_t Position() const { return _position; }
    std::size_t Remaining() const { return _bytes.size() - _position; }
    MessagePackType NextType() const;

    // Consumes a nil when one comes next.
    bool TryReadNil();
    bool ReadBool();
    std::int64_t ReadInt64();
    std::int32_t ReadInt32();
    // A float 32 or 64, or an integer.
    float ReadFloat32();
    // A str; nil reads as no text.
    std::optional<std::string> ReadString();
    // The raw bytes of a str that must be there (a record key), without copying.
    std::string_view ReadStringBytes();
    // A bin; nil reads as no bytes.
    std::optional<std::vector<std::uint8_t>> ReadBinary();
    std::uint32_t ReadArrayHeader();
    std::uint32_t ReadMapHeader();
    ExtensionHeader ReadExtensionHeader();
    // The timestamp extension (-1) in any of its three forms, as a UTC time.
    engine::DateTime ReadTimestamp();
    std::span<const std::uint8_t> ReadRaw(std::size_t count);
    // Skips one whole value, nested ones included.
    void Skip();

    // Fails unless `count` elements of at least one byte each can still follow: a header whose count the
    // body cannot hold is refused before anything is reserved for it.
    void CheckCount(std::uint64_t count) const;

private:
    std::uint8_t Peek() const;
    std::uint8_t Take();
    std::uint64_t TakeBigEndian(int bytes);
    [[noreturn]] void Fail(std::string_view expected) const;
    void SkipAt(int depth);

    std::span<const std::uint8_t> _bytes;
    std::size_t _position = 0;
};

}  // namespace game
