#pragma once

#include <cstddef>
#include <cstdint>
#include <exception>
#include <vector>

namespace engine {
class Component;
}

namespace engine::detail {

// The components that receive one per-frame callback, in creation order. Adding or removing while the
// list runs is safe: removals leave a hole that runs skip and the end of the
// next run drops, additions during a run wait until it ends.
class CallbackList {
public:
    struct Entry {
        std::uint64_t sequence;
        Component* component;  // null: removed
    };

    void Add(Component* component, std::uint64_t sequence) {
        if (_running) {
            _pending.push_back({sequence, component});
            return;
        }
        Insert({sequence, component});
    }

    void Remove(Component* component, std::uint64_t sequence);

    // Calls `call(component)` for each entry present when the run began. An exception from a call goes
    // to `failed(component, what)` and the run resumes with the next entry. The guard is set up once
    // per stretch of calls that do not throw, not once per call, so the common case is a bare loop.
    template <class F, class OnFailure>
    void Run(F&& call, OnFailure&& failed) {
        _running = true;
        const std::size_t count = _entries.size();
        std::size_t i = 0;
        Component* current = nullptr;
        while (i < count) {
            try {
                for (; i < count; ++i) {
                    // Components lie apart in memory: asking for one a few entries ahead overlaps its
                    // cache miss with this call (a prefetch never faults, on a null or a freed entry
                    // alike).
                    if (i + kPrefetchAhead < count)
                        __builtin_prefetch(_entries[i + kPrefetchAhead].component);
                    current = _entries[i].component;
                    if (current) call(current);
                }
            } catch (const std::exception& e) {
                failed(*current, e.what());
                ++i;
            } catch (...) {
                failed(*current, "an exception that is not a std::exception");
                ++i;
            }
        }
        _running = false;
        if (_holes > 0) Compact();
        for (const Entry& e : _pending) Insert(e);
        _pending.clear();
    }

    std::size_t Size() const { return _entries.size() - _holes + _pending.size(); }

private:
    static constexpr std::size_t kPrefetchAhead = 2;

    void Insert(const Entry& entry);
    void Compact();

    std::vector<Entry> _entries;
    std::vector<Entry> _pending;
    std::size_t _holes = 0;
    bool _running = false;
};

}  // namespace engine::detail
