#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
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

// The parameters of one analytics event, in the order they were added; names are unique.
class AnalyticsParameters {
public:
    using Entry = std::pair<std::string, AnalyticsValue>;

    AnalyticsParameters() = default;
    // Throws ArgumentException for a name given twice.
    AnalyticsParameters(std::initializer_list<Entry> entries);

    // Throws ArgumentException when `name` is present already.
    void Add(std::string name, AnalyticsValue value);
    // Null when absent.
    const AnalyticsValue* Find(std::string_view name) const;
    // Replaces the value of the entry added `index`-th (from 0), keeping its name and place: a caller
    // that sends the same parameters often builds their names once.
    void SetValue(std::size_t index, AnalyticsValue value) { _entries.at(index).second = std::move(value); }
    void Clear() { _entries.clear(); }
    void Reserve(std::size_t count) { _entries.reserve(count); }

    std::size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }

private:
    std::vector<Entry> _entries;
};

}  // namespace game
