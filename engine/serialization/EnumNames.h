#pragma once

#include <array>
#include <charconv>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/Exceptions.h"

// Member names of an enumeration, declared once after it, in the enumeration's own namespace:
//
//     enum class RarityType { Common = 0, Rare = 1, Epic = 2 };
//     ENGINE_ENUM_NAMES(RarityType, Common, Rare, Epic)
//
// List every member, in declaration order, as a bare name (no values). The names are the
// members' identifiers, which is what stored forms (enum-keyed maps) and texts use.
#define ENGINE_ENUM_NAMES(Enum, ...)                                                           \
    [[maybe_unused]] constexpr auto EngineEnumNames(::engine::detail::EnumNameTag<Enum>) {     \
        using enum Enum;                                                                       \
        constexpr std::array values{__VA_ARGS__};                                              \
        return ::engine::detail::MakeEnumNameTable<Enum, values.size()>(values, #__VA_ARGS__); \
    }

namespace engine {

namespace detail {

template <class E>
struct EnumNameTag {};

template <class E, std::size_t N>
struct EnumNameTable {
    std::array<E, N> values;
    std::array<std::string_view, N> names;
};

constexpr bool IsEnumNameSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// Splits the stringised member list ("A, B, C") into names; fails to compile on anything but names.
template <class E, std::size_t N>
constexpr EnumNameTable<E, N> MakeEnumNameTable(const std::array<E, N>& values, std::string_view list) {
    EnumNameTable<E, N> table{values, {}};
    std::size_t count = 0;
    std::size_t begin = 0;
    while (begin <= list.size()) {
        std::size_t end = list.find(',', begin);
        if (end == std::string_view::npos) end = list.size();
        std::string_view name = list.substr(begin, end - begin);
        while (!name.empty() && IsEnumNameSpace(name.front())) name.remove_prefix(1);
        while (!name.empty() && IsEnumNameSpace(name.back())) name.remove_suffix(1);
        for (char c : name) {
            bool identifier =
                c == '_' || (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
            if (!identifier) throw "ENGINE_ENUM_NAMES takes bare member names only";
        }
        if (!name.empty()) {
            if (count == N) throw "ENGINE_ENUM_NAMES: more names than values";
            table.names[count++] = name;
        }
        begin = end + 1;
    }
    if (count != N) throw "ENGINE_ENUM_NAMES: fewer names than values";
    return table;
}

constexpr char AsciiLower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

constexpr bool EqualsAsciiIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (AsciiLower(a[i]) != AsciiLower(b[i])) return false;
    }
    return true;
}

[[noreturn]] void ThrowEnumValueNotFound(std::string_view text);

}  // namespace detail

// An enumeration whose member names were declared with ENGINE_ENUM_NAMES.
template <class E>
concept HasEnumNames = std::is_enum_v<E> && requires {
    EngineEnumNames(detail::EnumNameTag<E>{});
};

template <HasEnumNames E>
inline constexpr auto EnumNameTableOf = EngineEnumNames(detail::EnumNameTag<E>{});

// Every declared member, in declaration order.
template <HasEnumNames E>
constexpr std::span<const E> EnumValues() {
    return EnumNameTableOf<E>.values;
}

// The member names, aligned with EnumValues().
template <HasEnumNames E>
constexpr std::span<const std::string_view> EnumMemberNames() {
    return EnumNameTableOf<E>.names;
}

template <HasEnumNames E>
constexpr bool IsEnumDefined(E value) {
    for (E member : EnumNameTableOf<E>.values) {
        if (member == value) return true;
    }
    return false;
}

// The declared name of `value` (the first one when members share a value), or an empty view when
// no member has that value.
template <HasEnumNames E>
constexpr std::string_view EnumName(E value) {
    const auto& table = EnumNameTableOf<E>;
    for (std::size_t i = 0; i < table.values.size(); ++i) {
        if (table.values[i] == value) return table.names[i];
    }
    return {};
}

// The declared name of `value`, or its decimal number when it has none.
template <HasEnumNames E>
std::string EnumToString(E value) {
    std::string_view name = EnumName(value);
    if (!name.empty()) return std::string(name);
    return std::to_string(static_cast<std::underlying_type_t<E>>(value));
}

// A member name (exactly, or ignoring ASCII case) or a decimal number of the underlying type;
// surrounding white space is ignored. Empty when the text is neither.
template <HasEnumNames E>
std::optional<E> TryParseEnum(std::string_view text, bool ignoreCase = false) {
    while (!text.empty() && detail::IsEnumNameSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && detail::IsEnumNameSpace(text.back())) text.remove_suffix(1);
    const auto& table = EnumNameTableOf<E>;
    for (std::size_t i = 0; i < table.names.size(); ++i) {
        if (ignoreCase ? detail::EqualsAsciiIgnoreCase(table.names[i], text) : table.names[i] == text) {
            return table.values[i];
        }
    }
    if (!text.empty() &&
        ((text.front() >= '0' && text.front() <= '9') || text.front() == '-' || text.front() == '+')) {
        if (text.front() == '+') text.remove_prefix(1);
        std::underlying_type_t<E> number{};
        auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
        if (error == std::errc() && end == text.data() + text.size()) return static_cast<E>(number);
    }
    return std::nullopt;
}

// As TryParseEnum; throws ArgumentException when the text is neither a member name nor a number.
template <HasEnumNames E>
E ParseEnum(std::string_view text, bool ignoreCase = false) {
    if (auto value = TryParseEnum<E>(text, ignoreCase)) return *value;
    detail::ThrowEnumValueNotFound(text);
}

}  // namespace engine
