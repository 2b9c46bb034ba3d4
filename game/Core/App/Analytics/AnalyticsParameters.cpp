/*
 * Keeps parameters in reusable slots: the first _count entries are live, and those after them are
 * spares whose strings can be refilled without a new allocation.
 */
#include "game/Core/App/Analytics/AnalyticsParameters.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Exceptions.h"

namespace game {

AnalyticsParameters::AnalyticsParameters(std::initializer_list<Entry> entries) {
    _entries.reserve(entries.size());
    for (const Entry& entry : entries) Add(entry.first, entry.second);
}

void AnalyticsParameters::Add(std::string name, AnalyticsValue value) {
    Entry& entry = NextEntry(name);
    entry.first = std::move(name);
    entry.second = std::move(value);
    // Counted only once name and value are in place, so a slot becomes live complete.
    ++_count;
}

AnalyticsParameters::Entry& AnalyticsParameters::NextEntry(std::string_view name) {
    if (Find(name) != nullptr) {
        throw engine::ArgumentException("An analytics parameter named \"" + std::string(name) +
                                        "\" has already been added");
    }
    // Grows only when no spare is left.
    if (_count == _entries.size()) _entries.emplace_back();
    return _entries[_count];
}

void AnalyticsParameters::CopyFrom(const AnalyticsParameters& other) {
    if (&other == this) return;
    // Never shrinks: copying 3 entries into 5 slots overwrites slots 0 to 2 and leaves 3 and 4 as
    // spares.
    if (_entries.size() < other._count) _entries.resize(other._count);
    for (std::size_t i = 0; i < other._count; ++i) {
        _entries[i].first.assign(other._entries[i].first);
        _entries[i].second = other._entries[i].second;
    }
    _count = other._count;
}

void AnalyticsParameters::SetValue(std::size_t index, AnalyticsValue value) {
    // Checked against the live count, since a spare slot would pass the vector's own bounds check.
    if (index >= _count) throw std::out_of_range("no analytics parameter at this index");
    _entries[index].second = std::move(value);
}

const AnalyticsValue* AnalyticsParameters::Find(std::string_view name) const {
    auto found = std::find_if(begin(), end(), [name](const Entry& e) { return e.first == name; });
    return found == end() ? nullptr : &found->second;
}

}  // namespace game
