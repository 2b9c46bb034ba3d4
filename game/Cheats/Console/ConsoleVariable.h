#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace game {

// A typed value of the developer console with its display name: setting a different value calls every
// handler with it, in the order they were added.
template <class T>
class ConsoleVariable {
public:
    using Handler = std::function<void(const T&)>;

    ConsoleVariable(std::string name, T defaultValue)
        : _name(std::move(name)), _default(defaultValue), _value(std::move(defaultValue)) {}
    ConsoleVariable(const ConsoleVariable&) = delete;
    ConsoleVariable& operator=(const ConsoleVariable&) = delete;

    const std::string& Name() const { return _name; }
    const T& Default() const { return _default; }
    const T& Value() const { return _value; }

    void SetValue(T value) {
        if (value == _value) return;
        _value = std::move(value);
        // Handlers may remove themselves: call those present now.
        const std::vector<std::pair<std::uint64_t, Handler>> handlers = _handlers;
        for (const auto& [id, handler] : handlers) handler(_value);
    }

    std::uint64_t AddHandler(Handler handler) {
        _handlers.emplace_back(++_lastId, std::move(handler));
        return _lastId;
    }
    void RemoveHandler(std::uint64_t id) {
        std::erase_if(_handlers, [id](const auto& entry) { return entry.first == id; });
    }
    std::size_t HandlerCount() const { return _handlers.size(); }

private:
    std::string _name;
    T _default;
    T _value;
    std::vector<std::pair<std::uint64_t, Handler>> _handlers;
    std::uint64_t _lastId = 0;
};

}  // namespace game
