#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/async/ReactiveSubscription.h"

namespace engine {

// The handle of one listener of a UI event: disposing or destroying it removes the listener, so that
// an owner (a window) holding it cannot leave behind a listener that captured it. Harmless once the
// control is gone. `std::move(s).Forever()` keeps a listener that uses only its control for the
// control's life.
using ListenerSubscription = ReactiveSubscription;

// A list of listeners of a UI control (a click, a value change). Invoke calls the listeners present
// when it began, in the order they were added; a listener removed meanwhile is skipped, one added
// meanwhile waits for the next Invoke. An exception of a listener propagates to the caller of Invoke.
// Main thread only.
template <class... Args>
class UiEvent {
public:
    using Listener = std::function<void(Args...)>;

    UiEvent() = default;
    // Listeners belong to their control: copying a control's fields does not copy them.
    UiEvent(const UiEvent&) {}
    UiEvent& operator=(const UiEvent&) { return *this; }

    // Adds `listener` until the returned subscription is disposed or destroyed.
    ListenerSubscription AddListener(Listener listener) {
        if (!_state) _state = std::make_shared<State>();
        const std::uint64_t id = _state->nextId++;
        _state->entries.push_back({id, std::move(listener)});
        return ListenerSubscription(std::weak_ptr<detail::SubscriberListBase>(_state), id);
    }
    // Removes every listener; their subscriptions then dispose nothing.
    void RemoveAllListeners() {
        if (!_state) return;
        for (Entry& e : _state->entries) e.listener = nullptr;
        if (_state->depth == 0) _state->Compact();
    }
    std::size_t ListenerCount() const {
        std::size_t n = 0;
        if (_state) {
            for (const Entry& e : _state->entries) n += e.listener ? 1 : 0;
        }
        return n;
    }

    void Invoke(Args... args) {
        if (!_state) return;
        // Held: a listener may destroy the control, and with it this event.
        const std::shared_ptr<State> state = _state;
        ++state->depth;
        struct Guard {
            State& state;
            ~Guard() {
                if (--state.depth == 0) state.Compact();
            }
        } guard{*state};
        const std::size_t count = state->entries.size();
        for (std::size_t i = 0; i < count; ++i) {
            // Copied: the listener may remove itself while it runs.
            if (state->entries[i].listener) {
                Listener call = state->entries[i].listener;
                call(args...);
            }
        }
    }

private:
    struct Entry {
        std::uint64_t id;
        Listener listener;  // empty: removed
    };

    struct State final : detail::SubscriberListBase {
        void Unsubscribe(std::uint64_t id) override {
            for (Entry& e : entries) {
                if (e.id == id && e.listener) {
                    Erase(e);
                    return;
                }
            }
        }
        void Erase(Entry& e) {
            e.listener = nullptr;
            if (depth == 0) Compact();
        }
        void Compact() {
            std::erase_if(entries, [](const Entry& e) { return !e.listener; });
        }

        std::vector<Entry> entries;
        std::uint64_t nextId = 1;
        int depth = 0;
    };

    std::shared_ptr<State> _state;
};

}  // namespace engine
