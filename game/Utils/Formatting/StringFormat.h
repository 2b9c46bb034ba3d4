#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "game/Utils/Decimal.h"
#include "game/Utils/Formatting/NumberFormatInfo.h"

namespace game {

// One argument of a composite format: a number, a text, a bool, or any type with a
// `ToString(std::string_view format)` or `ToString()` member. It refers to the value, which must
// outlive the formatting call. A default FormatArg is an absent value and prints as nothing.
class FormatArg {
public:
    FormatArg() = default;
    FormatArg(std::nullptr_t) {}
    // Only a real bool: pointers must not turn into one.
    template <class B>
    requires std::is_same_v<B, bool> FormatArg(B value) : _kind(Kind::Bool) { _integer = value ? 1 : 0; }
    FormatArg(char value) : _kind(Kind::Char) { _integer = value; }
    FormatArg(std::int8_t value) : _kind(Kind::Int32) { _integer = value; }
    FormatArg(std::int16_t value) : _kind(Kind::Int32) { _integer = value; }
    FormatArg(std::int32_t value) : _kind(Kind::Int32) { _integer = value; }
    FormatArg(std::int64_t value) : _kind(Kind::Int64) { _integer = value; }
    FormatArg(long long value) : _kind(Kind::Int64) { _integer = static_cast<std::int64_t>(value); }
    FormatArg(std::uint8_t value) : _kind(Kind::UInt32) { _unsigned = value; }
    FormatArg(std::uint16_t value) : _kind(Kind::UInt32) { _unsigned = value; }
    FormatArg(std::uint32_t value) : _kind(Kind::UInt32) { _unsigned = value; }
    FormatArg(std::uint64_t value) : _kind(Kind::UInt64) { _unsigned = value; }
    FormatArg(unsigned long long value) : _kind(Kind::UInt64) {
        _unsigned = static_cast<std::uint64_t>(value);
    }
    FormatArg(float value) : _kind(Kind::Float) { _float = value; }
    FormatArg(double value) : _kind(Kind::Double) { _double = value; }
    FormatArg(const Decimal& value) : _kind(Kind::Decimal), _object(&value) {}
    FormatArg(std::string_view value) : _kind(Kind::Text), _text(value) {}
    FormatArg(const std::string& value) : _kind(Kind::Text), _text(value) {}
    FormatArg(const char* value)
        : _kind(value != nullptr ? Kind::Text : Kind::None), _text(value != nullptr ? value : "") {}

    template <class T>
    requires(!std::is_arithmetic_v<T> && !std::is_enum_v<T> &&
             !std::is_convertible_v<const T&, std::string_view> &&
             (
                 requires(const T& t, std::string_view f) {
                     { t.ToString(f) } -> std::convertible_to<std::string>;
                 } ||
                 requires(const T& t) {
                     { t.ToString() } -> std::convertible_to<std::string>;
                 })) FormatArg(const T& value)
        : _kind(Kind::Object), _object(&value), _append(&AppendObject<T>) {}

    bool IsAbsent() const { return _kind == Kind::None; }
    // Appends the value's text under `format` (a numeric format for numbers; passed on to
    // ToString(format) for other types; ignored for texts and bools).
    void AppendTo(std::string& out, std::string_view format, const NumberFormatInfo& info) const;

private:
    enum class Kind : std::uint8_t {
        None,
        Bool,
        Char,
        Int32,
        Int64,
        UInt32,
        UInt64,
        Float,
        Double,
        Decimal,
        Text,
        Object
    };
    using AppendFunction = void (*)(const void*, std::string&, std::string_view);

    template <class T>
    static void AppendObject(const void* object, std::string& out, std::string_view format) {
        const T& value = *static_cast<const T*>(object);
        if constexpr (requires { value.ToString(format); }) {
            out += value.ToString(format);
        } else {
            out += value.ToString();
        }
    }

    Kind _kind = Kind::None;
    union {
        std::int64_t _integer = 0;
        std::uint64_t _unsigned;
        float _float;
        double _double;
    };
    std::string_view _text;
    const void* _object = nullptr;
    AppendFunction _append = nullptr;
};

// Composite formats: literal text with items "{index[,alignment][:format]}"; "{{" and "}}" stand
// for braces. The alignment pads the item's text with blanks to that many characters, on the left
// when positive and on the right when negative. Numbers take the numeric formats of
// NumberFormatter in the given (default: current) culture.
//
// Throws FormatException("Input string was not in a correct format.") on a malformed text, and
// FormatException("Index (zero based) must be greater than or equal to zero and less than the
// size of the argument list.") on an item whose index has no argument.
class StringFormat {
public:
    static void AppendFormat(std::string& out, const NumberFormatInfo& info, std::string_view composite,
                             std::span<const FormatArg> args);

    static std::string Format(const NumberFormatInfo& info, std::string_view composite,
                              std::span<const FormatArg> args) {
        std::string out;
        AppendFormat(out, info, composite, args);
        return out;
    }
    static std::string Format(std::string_view composite, std::span<const FormatArg> args) {
        return Format(NumberFormatInfo::Current(), composite, args);
    }
    static std::string Format(std::string_view composite, std::initializer_list<FormatArg> args) {
        return Format(NumberFormatInfo::Current(), composite,
                      std::span<const FormatArg>(args.begin(), args.size()));
    }
    static std::string Format(const NumberFormatInfo& info, std::string_view composite,
                              std::initializer_list<FormatArg> args) {
        return Format(info, composite, std::span<const FormatArg>(args.begin(), args.size()));
    }

    // The value's usual text: its text under the empty format in the current culture.
    static std::string ToText(const FormatArg& value);
};

}  // namespace game
