#pragma once

#include <cstddef>
#include <cstdint>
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

    // Calls `call(component)` for each entry present when the run began.
    template <class F>
    void Run(F&& call) {
        _running = true;
        const std::size_t count = _entries.size();
        for (std::size_t i = 0; i < count; ++i) {
            if (Component* c = _entries[i].component) call(c);
        }
        _running = false;
        if (_holes > 0) Compact();
        for (const Entry& e : _pending) Insert(e);
        _pending.clear();
    }

    std::size_t Size() const { return _entries.size() - _holes + _pending.size(); }

private:
    void Insert(const Entry& entry);
    void Compact();

    std::vector<Entry> _entries;
    std::vector<Entry> _pending;
    std::size_t _holes = 0;
    bool _running = false;
};

}  // namespace engine::detail
