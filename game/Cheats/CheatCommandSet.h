#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/IDisposable.h"
#include "engine/di/EntryPoints.h"
#include "game/Cheats/Console/ConsoleVariable.h"

namespace game {

class DevConsole;

// Base of the console's command sets: the actions and variable handlers a set adds when its scope
// builds it, all removed again when the scope disposes it.
class CheatCommandSet : public engine::IInitializeEntry, public engine::IDisposable {
public:
    ~CheatCommandSet() override { Dispose(); }
    // Nothing: the constructor registers.
    void Initialize() override {}
    void Dispose() override;

protected:
    explicit CheatCommandSet(DevConsole& console) : _console(console) {}

    void Action(std::string name, std::function<void()> run);
    template <class T>
    void OnChange(ConsoleVariable<T>& variable, std::function<void(const T&)> handler) {
        const std::uint64_t id = variable.AddHandler(std::move(handler));
        _unsubscribe.push_back([&variable, id] { variable.RemoveHandler(id); });
    }

    DevConsole& _console;

private:
    std::vector<std::function<void()>> _unsubscribe;
    bool _disposed = false;
};

}  // namespace game
