/*
 * Builds an ordered parameter list in which names stay unique, because both the constructor and
 * direct callers go through Add.
 */
#include "game/Core/Analytics/Abstractions/AnalyticsParameters.h"

#include <algorithm>

#include "engine/core/Exceptions.h"

namespace game {

AnalyticsParameters::AnalyticsParameters(std::initializer_list<Entry> entries) {
    _entries.reserve(entries.size());
    for (const Entry& entry : entries) Add(entry.first, entry.second);
}

void AnalyticsParameters::Add(std::string name, AnalyticsValue value) {
    // The search is linear and runs before the append, so a rejected duplicate leaves the list as
    // it was: the first value stays.
    if (Find(name) != nullptr) {
        throw engine::ArgumentException("An analytics parameter named \"" + name +
                                        "\" has already been added");
    }
    _entries.emplace_back(std::move(name), std::move(value));
}

const AnalyticsValue* AnalyticsParameters::Find(std::string_view name) const {
    auto found =
        std::find_if(_entries.begin(), _entries.end(), [name](const Entry& e) { return e.first == name; });
    return found == _entries.end() ? nullptr : &found->second;
}

}  // namespace game
