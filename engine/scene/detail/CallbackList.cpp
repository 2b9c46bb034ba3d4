/*
 * Keeps components sorted by sequence number, so removal and out-of-order insertion can use a
 * binary search. Run, in the header, drives the rest: it compacts the holes once its calls are
 * over, then inserts the additions that waited.
 */
#include "engine/scene/detail/CallbackList.h"

#include <algorithm>

namespace engine::detail {

void CallbackList::Remove(Component* component, std::uint64_t sequence) {
    auto it = std::lower_bound(_entries.begin(), _entries.end(), sequence,
                               [](const Entry& e, std::uint64_t s) { return e.sequence < s; });
    if (it != _entries.end() && it->sequence == sequence && it->component == component) {
        // Holes keep their sequence, so the list stays sorted; the next run drops them.
        it->component = nullptr;
        ++_holes;
        return;
    }
    // Not found above, so it may be an addition still waiting for a run to end.
    std::erase_if(_pending, [component](const Entry& e) { return e.component == component; });
}

void CallbackList::Insert(const Entry& entry) {
    if (_entries.empty() || _entries.back().sequence < entry.sequence) {
        _entries.push_back(entry);
        return;
    }
    // An equal sequence goes in front of a hole left earlier, so Remove's search meets the live
    // entry first.
    auto it = std::lower_bound(_entries.begin(), _entries.end(), entry.sequence,
                               [](const Entry& e, std::uint64_t s) { return e.sequence < s; });
    _entries.insert(it, entry);
}

void CallbackList::Compact() {
    std::erase_if(_entries, [](const Entry& e) { return e.component == nullptr; });
    _holes = 0;
}

}  // namespace engine::detail
