#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/TimeSpan.h"

namespace game {

// An enumeration value as analytics sends it: by its member name.
struct AnalyticsEnum {
    std::string Name;
    bool operator==(const AnalyticsEnum&) const = default;
};

// The value of an analytics parameter; std::monostate is a null value, which networks drop.
using AnalyticsValue = std::variant<std::monostate, bool, std::int32_t, std::int64_t, std::uint32_t, float,
                                    double, std::string, AnalyticsEnum, engine::TimeSpan>;

// The parameters of one analytics event, in the order they were added; names are unique. Clearing keeps
// the entries' room, so that a map filled again and again with names and texts as long takes no memory.
class AnalyticsParameters {
public:
    using Entry = std::pair<std::string, AnalyticsValue>;

    AnalyticsParameters() = default;
    // Throws ArgumentException for a name given twice.
    AnalyticsParameters(std::initializer_list<Entry> entries);
    AnalyticsParameters(const AnalyticsParameters&) = default;
    AnalyticsParameters& operator=(const AnalyticsParameters&) = default;
    // A map moved from is empty and can be filled again.
    AnalyticsParameters(AnalyticsParameters&& other) noexcept
        : _entries(std::move(other._entries)), _count(std::exchange(other._count, 0)) {
        other._entries.clear();
    }
    AnalyticsParameters& operator=(AnalyticsParameters&& other) noexcept {
        if (this != &other) {
            _entries = std::move(other._entries);
            _count = std::exchange(other._count, 0);
            other._entries.clear();
        }
        return *this;
    }

    // Throws ArgumentException when `name` is present already.
    void Add(std::string name, AnalyticsValue value);
    // Add, copying the name and the value into the room of an entry cleared before, when there is one; a
    // text (any value a string_view is made from) is stored as a std::string, in the entry's own text
    // when it held one.
    template <class V>
    void AddCopy(std::string_view name, const V& value) {
        Entry& entry = NextEntry(name);
        entry.first.assign(name);
        if constexpr (std::is_convertible_v<const V&, std::string_view>) {
            const std::string_view text = value;
            if (auto* kept = std::get_if<std::string>(&entry.second))
                kept->assign(text);
            else
                entry.second.template emplace<std::string>(text);
        } else {
            entry.second = value;
        }
        ++_count;
    }
    // Becomes a copy of `other`, in the room of its own entries.
    void CopyFrom(const AnalyticsParameters& other);
    // Null when absent.
    const AnalyticsValue* Find(std::string_view name) const;
    // Replaces the value of the entry added `index`-th (from 0), keeping its name and place: a caller
    // that sends the same parameters often builds their names once. Throws std::out_of_range past the end.
    void SetValue(std::size_t index, AnalyticsValue value);
    void Clear() { _count = 0; }
    void Reserve(std::size_t count) { _entries.reserve(count); }

    std::size_t size() const { return _count; }
    bool empty() const { return _count == 0; }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.begin() + static_cast<std::ptrdiff_t>(_count); }

private:
    // The entry to fill next (not counted yet); throws ArgumentException when `name` is present.
    Entry& NextEntry(std::string_view name);

    // The first `_count` are the parameters; the rest is room kept from before the last Clear.
    std::vector<Entry> _entries;
    std::size_t _count = 0;
};

}  // namespace game
