#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

// A list of listeners of a UI control (a click, a value change). AddListener returns an id to remove
// it by. Invoke calls the listeners present when it began, in the order they were added; a listener
// removed meanwhile is skipped, one added meanwhile waits for the next Invoke. An exception of a
// listener propagates to the caller of Invoke. Main thread only.
template <class... Args>
class UiEvent {
public:
    using Listener = std::function<void(Args...)>;
    using ListenerId = std::uint64_t;

    UiEvent() = default;
    // Listeners belong to their control: copying a control's fields does not copy them.
    UiEvent(const UiEvent&) {}
    UiEvent& operator=(const UiEvent&) { return *this; }

    ListenerId AddListener(Listener listener) {
        const ListenerId id = _nextId++;
        _entries.push_back({id, std::move(listener)});
        return id;
    }
    // False when no listener has that id.
    bool RemoveListener(ListenerId id) {
        for (Entry& e : _entries) {
            if (e.id == id && e.listener) {
                Erase(e);
                return true;
            }
        }
        return false;
    }
    void RemoveAllListeners() {
        for (Entry& e : _entries) {
            if (e.listener) Erase(e);
        }
    }
    std::size_t ListenerCount() const {
        std::size_t n = 0;
        for (const Entry& e : _entries) n += e.listener ? 1 : 0;
        return n;
    }

    void Invoke(Args... args) {
        ++_depth;
        struct Guard {
            UiEvent& event;
            ~Guard() {
                if (--event._depth == 0) event.Compact();
            }
        } guard{*this};
        const std::size_t count = _entries.size();
        for (std::size_t i = 0; i < count; ++i) {
            // Copied: the listener may remove itself while it runs.
            if (_entries[i].listener) {
                Listener call = _entries[i].listener;
                call(args...);
            }
        }
    }

private:
    struct Entry {
        ListenerId id;
        Listener listener;  // empty: removed
    };

    void Erase(Entry& e) {
        e.listener = nullptr;
        if (_depth == 0) Compact();
    }
    void Compact() {
        std::erase_if(_entries, [](const Entry& e) { return !e.listener; });
    }

    std::vector<Entry> _entries;
    ListenerId _nextId = 1;
    int _depth = 0;
};

}  // namespace engine
