#pragma once

#include <array>
#include <concepts>
#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include <glm/fwd.hpp>

#include "engine/serialization/CoreKinds.h"
#include "engine/serialization/EnumNames.h"
#include "engine/serialization/Visitor.h"

// Classification of member types for visitor kinds (the kinds listed in Visitor.h).
namespace engine::serialization {

namespace detail {
template <class T, template <class...> class Template>
inline constexpr bool IsSpecializationOf = false;
template <template <class...> class Template, class... Args>
inline constexpr bool IsSpecializationOf<Template<Args...>, Template> = true;

template <class T>
inline constexpr bool IsStdArray = false;
template <class T, std::size_t N>
inline constexpr bool IsStdArray<std::array<T, N>> = true;

template <class T>
inline constexpr bool IsGlmVector = false;
template <glm::length_t L, class T, glm::qualifier Q>
inline constexpr bool IsGlmVector<glm::vec<L, T, Q>> = true;

template <class T>
inline constexpr bool IsGlmQuaternion = false;
template <class T, glm::qualifier Q>
inline constexpr bool IsGlmQuaternion<glm::qua<T, Q>> = true;

template <class T>
inline constexpr bool IsUniquePtr = false;
template <class T>
inline constexpr bool IsUniquePtr<std::unique_ptr<T>> = true;
}  // namespace detail

template <class T>
concept Boolean = std::same_as<T, bool>;

// Integers of every width; the character types are not numbers and are left out.
template <class T>
concept Integer =
    std::integral<T> && !std::same_as<T, bool> && !std::same_as<T, char> && !std::same_as<T, wchar_t> &&
    !std::same_as<T, char8_t> && !std::same_as<T, char16_t> && !std::same_as<T, char32_t>;

template <class T>
concept Floating = std::same_as<T, float> || std::same_as<T, double>;

template <class T>
concept Enumeration = std::is_enum_v<T>;

template <class T>
concept String = std::same_as<T, std::string>;

template <class T>
concept Optional = detail::IsSpecializationOf<T, std::optional>;

// std::unique_ptr (default deleter) or std::shared_ptr: null or one owned object.
template <class T>
concept OwningPointer = detail::IsUniquePtr<T> || detail::IsSpecializationOf<T, std::shared_ptr>;

// An owning pointer whose pointee may be of a registered subtype.
template <class T>
concept PolymorphicPointer = OwningPointer<T> && std::is_polymorphic_v<typename T::element_type>;

// std::vector, or a class derived from one (a list type of its own, a polymorphic list subtype).
template <class T>
concept Vector = requires {
    typename T::value_type;
    typename T::allocator_type;
}
&&std::is_base_of_v<std::vector<typename T::value_type, typename T::allocator_type>, T>;

template <class T>
concept FixedArray = detail::IsStdArray<T>;

namespace detail {
template <class T>
concept DerivedFromOrderedSet = requires {
    typename T::key_type;
    typename T::key_compare;
    typename T::allocator_type;
}
&&std::is_base_of_v<std::set<typename T::key_type, typename T::key_compare, typename T::allocator_type>, T>;
template <class T>
concept DerivedFromHashSet = requires {
    typename T::key_type;
    typename T::hasher;
    typename T::key_equal;
    typename T::allocator_type;
}
&&std::is_base_of_v<std::unordered_set<typename T::key_type, typename T::hasher, typename T::key_equal,
                                       typename T::allocator_type>,
                    T>;
template <class T>
concept DerivedFromOrderedMap = requires {
    typename T::key_type;
    typename T::mapped_type;
    typename T::key_compare;
    typename T::allocator_type;
}
&&std::is_base_of_v<std::map<typename T::key_type, typename T::mapped_type, typename T::key_compare,
                             typename T::allocator_type>,
                    T>;
template <class T>
concept DerivedFromHashMap = requires {
    typename T::key_type;
    typename T::mapped_type;
    typename T::hasher;
    typename T::key_equal;
    typename T::allocator_type;
}
&&std::is_base_of_v<std::unordered_map<typename T::key_type, typename T::mapped_type, typename T::hasher,
                                       typename T::key_equal, typename T::allocator_type>,
                    T>;
}  // namespace detail

// std::set or std::unordered_set, or a class derived from one.
template <class T>
concept Set = detail::DerivedFromOrderedSet<T> || detail::DerivedFromHashSet<T>;

template <class T>
concept MapKey = String<T> || Integer<T> || HasEnumNames<T>;

// std::map or std::unordered_map, or a class derived from one; visitors require a MapKey key.
template <class T>
concept Map = detail::DerivedFromOrderedMap<T> || detail::DerivedFromHashMap<T>;

template <class T>
concept GlmVector = detail::IsGlmVector<T>;

template <class T>
concept GlmQuaternion = detail::IsGlmQuaternion<T>;

// The readable name of a C++ type for messages: its TypeName when it declares one.
std::string DemangledTypeName(const std::type_info& type);

template <class T>
std::string TypeDisplayName() {
    if constexpr (requires { std::string_view(T::TypeName); }) {
        return std::string(T::TypeName);
    } else {
        return DemangledTypeName(typeid(T));
    }
}

}  // namespace engine::serialization
