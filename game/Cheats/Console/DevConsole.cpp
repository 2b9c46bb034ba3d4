/*
 * Keeps the actions in one vector in registration order; names may repeat, and the owner's address
 * is what ties an action to its later removal.
 */
#include "game/Cheats/Console/DevConsole.h"

#include <utility>

namespace game {

void DevConsole::RegisterAction(const void* owner, std::string name, std::function<void()> action) {
    _actions.push_back({owner, std::move(name), std::move(action)});
}

void DevConsole::UnregisterAllActions(const void* owner) {
    std::erase_if(_actions, [owner](const Action& action) { return action.owner == owner; });
}

std::vector<std::string> DevConsole::ActionNames() const {
    std::vector<std::string> names;
    names.reserve(_actions.size());
    for (const Action& action : _actions) names.push_back(action.name);
    return names;
}

bool DevConsole::RunAction(std::string_view name) {
    // Searching from the back lets a newer action cover an older one of the same name, which
    // becomes reachable again once the newer owner unregisters.
    for (auto it = _actions.rbegin(); it != _actions.rend(); ++it) {
        if (it->name != name) continue;
        // A copy: the action may unregister its owner.
        const std::function<void()> run = it->run;
        run();
        return true;
    }
    return false;
}

}  // namespace game
