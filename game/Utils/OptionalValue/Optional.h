#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <string>
#include <type_traits>
#include <utility>

#include "game/Utils/Formatting/StringFormat.h"

namespace game {

// A setting that a designer switches on or off beside its value. Both are stored, so a switched-off
// setting keeps what was typed in; code reads it through Or with a fallback. Equality compares the
// values only, never the flags.
template <class T>
struct Optional {
    bool enabled = false;
    T value{};

    Optional() = default;
    // Switched on, holding the value (also the conversion from a bare value).
    Optional(T initialValue) : enabled(true), value(std::move(initialValue)) {}
    Optional(T initialValue, bool isEnabled) : enabled(isEnabled), value(std::move(initialValue)) {}

    bool Enabled() const { return enabled; }
    // The stored value, whatever the flag.
    const T& Value() const { return value; }

    operator const T&() const { return value; }
    explicit operator bool() const requires(!std::is_same_v<T, bool>) { return enabled; }

    // The value when switched on, else otherValue.
    T Or(T otherValue) const { return enabled ? value : std::move(otherValue); }
    // The value when switched on, else the factory's result (called only then, once).
    template <class Factory>
    requires std::is_invocable_r_v<T, Factory&> T Or(Factory&& factory)
    const { return enabled ? value : std::invoke(factory); }

    friend bool operator==(const Optional& a, const Optional& b) { return a.value == b.value; }
    friend bool operator==(const Optional& a, const T& b) { return a.value == b; }

    // Equality with an arbitrary object: the held value against it, false for any other type
    // (another Optional included).
    template <class U>
    bool Equals(const U& obj) const {
        if constexpr (std::is_same_v<std::remove_cvref_t<U>, T>) {
            return value == obj;
        } else {
            return false;
        }
    }

    std::size_t GetHashCode() const { return std::hash<T>{}(value); }

    // The held value's text.
    std::string ToString() const { return StringFormat::ToText(FormatArg(value)); }

    template <class V>
    void Visit(V& v) {
        v("enabled", enabled);
        v("value", value);
    }
};

}  // namespace game
