#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace game {

// A list of handlers called in turn by Invoke: the events of units, health and parameter sources.
// Add returns an id to remove the handler by. Invoke calls the handlers present when it began, in the
// order they were added; a handler removed meanwhile is skipped, one added meanwhile waits for the
// next Invoke. An event without handlers is raised at no cost. An exception of a handler propagates to
// the caller of Invoke. Copying an owner's fields does not copy its handlers. Main thread only.
template <class... Args>
class Event {
    struct State;

public:
    using Handler = std::function<void(Args...)>;
    using HandlerId = std::uint64_t;

    // A handler added by Subscribe: disposing or destroying it removes the handler, harmlessly once the
    // event is gone. Move-only.
    class Subscription {
    public:
        Subscription() = default;
        Subscription(Subscription&& other) noexcept
            : _state(std::move(other._state)), _id(std::exchange(other._id, 0)) {}
        Subscription& operator=(Subscription&& other) noexcept {
            if (this != &other) {
                Dispose();
                _state = std::move(other._state);
                _id = std::exchange(other._id, 0);
            }
            return *this;
        }
        Subscription(const Subscription&) = delete;
        Subscription& operator=(const Subscription&) = delete;
        ~Subscription() { Dispose(); }

        void Dispose() {
            if (const std::shared_ptr<State> state = _state.lock(); state && _id != 0) state->Remove(_id);
            _state.reset();
            _id = 0;
        }

    private:
        friend class Event;
        Subscription(std::weak_ptr<State> state, HandlerId id) : _state(std::move(state)), _id(id) {}
        std::weak_ptr<State> _state;
        HandlerId _id = 0;
    };

    Event() = default;
    Event(const Event&) {}
    Event& operator=(const Event&) { return *this; }
    ~Event() {
        if (_state) _state->alive = false;
    }

    // Ids start at 1, so 0 can stand for "no handler".
    HandlerId Add(Handler handler) {
        if (!_state) _state = std::make_shared<State>();
        const HandlerId id = _state->nextId++;
        _state->entries.push_back({id, std::move(handler)});
        return id;
    }
    // Adds `handler` until the returned subscription is disposed.
    [[nodiscard]] Subscription Subscribe(Handler handler) {
        const HandlerId id = Add(std::move(handler));
        return Subscription(_state, id);
    }
    // Nothing happens for an id that is not (or no longer) here.
    void Remove(HandlerId id) {
        if (_state) _state->Remove(id);
    }
    // Removes every handler (a running Invoke skips those it has not called yet).
    void Clear() {
        if (!_state) return;
        for (Entry& e : _state->entries) e.handler = nullptr;
        if (_state->depth == 0) _state->Compact();
    }
    bool HasHandlers() const {
        if (!_state) return false;
        for (const Entry& e : _state->entries) {
            if (e.handler) return true;
        }
        return false;
    }

    void Invoke(Args... args) {
        if (!_state) return;
        // Held: a handler may destroy the owner of this event.
        const std::shared_ptr<State> state = _state;
        ++state->depth;
        struct Guard {
            State& state;
            ~Guard() {
                if (--state.depth == 0 && state.alive) state.Compact();
            }
        } guard{*state};
        const std::size_t count = state->entries.size();
        for (std::size_t i = 0; i < count && state->alive; ++i) {
            if (!state->entries[i].handler) continue;
            // Copied: the handler may remove itself while it runs.
            Handler call = state->entries[i].handler;
            call(args...);
        }
    }

private:
    struct Entry {
        HandlerId id;
        Handler handler;  // empty: removed
    };
    struct State {
        std::vector<Entry> entries;
        HandlerId nextId = 1;
        int depth = 0;
        bool alive = true;
        void Compact() {
            std::erase_if(entries, [](const Entry& e) { return !e.handler; });
        }
        void Remove(HandlerId id) {
            if (id == 0) return;
            for (Entry& e : entries) {
                if (e.id == id && e.handler) {
                    e.handler = nullptr;
                    if (depth == 0) Compact();
                    return;
                }
            }
        }
    };

    std::shared_ptr<State> _state;
};

}  // namespace game
