#pragma once

#include <string_view>
#include <type_traits>

namespace engine {

// Identity of a type without RTTI: the address of a per-type tag. Equal for T and const T.
using TypeId = const void*;

namespace detail {
template <class T>
struct TypeTag {
    static constexpr char id = 0;
};

template <class T>
constexpr std::string_view PrettyTypeName() {
    // The compiler's function signature names T; cut it out ("... [with T = game::Foo; ...]" or
    // "... [T = game::Foo]").
    std::string_view s = __PRETTY_FUNCTION__;
    const auto start = s.find("T = ");
    if (start == std::string_view::npos) return s;
    s.remove_prefix(start + 4);
    const auto end = s.find_first_of(";]");
    return end == std::string_view::npos ? s : s.substr(0, end);
}

// Computed once at compile time, not on every call.
template <class T>
inline constexpr std::string_view kTypeName = PrettyTypeName<T>();
}  // namespace detail

template <class T>
constexpr TypeId TypeIdOf() {
    return &detail::TypeTag<std::remove_cv_t<T>>::id;
}

// The qualified name of T as the compiler spells it ("game::SavesManager"), for error messages.
template <class T>
constexpr std::string_view TypeNameOf() {
    return detail::kTypeName<std::remove_cv_t<T>>;
}

}  // namespace engine
