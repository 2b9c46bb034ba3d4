#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace game {

// The value of an analytics parameter. Enumeration values are sent as their member names (text).
using AnalyticsValue = std::variant<bool, std::int32_t, std::int64_t, float, double, std::string>;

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
    void Clear() { _entries.clear(); }

    std::size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }

private:
    std::vector<Entry> _entries;
};

}  // namespace game
