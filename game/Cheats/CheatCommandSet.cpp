/*
 * Records a set's actions under its own address, the key by which Dispose later removes them
 * together.
 */
#include "game/Cheats/CheatCommandSet.h"

#include <utility>

#include "game/Cheats/Console/DevConsole.h"

namespace game {

void CheatCommandSet::Action(std::string name, std::function<void()> run) {
    _console.RegisterAction(this, std::move(name), std::move(run));
}

void CheatCommandSet::Dispose() {
    if (_disposed) return;
    // Set before the handlers run, so the destructor's second call returns at once.
    _disposed = true;
    for (const auto& unsubscribe : _unsubscribe) unsubscribe();
    _unsubscribe.clear();
    _console.UnregisterAllActions(this);
}

}  // namespace game
