#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/di/TypeList.h"

namespace game {

// The developer console's named actions (its buttons), each registered by an owner that removes all of
// its own when it goes away. Main thread.
class DevConsole {
public:
    using Interfaces = engine::TypeList<>;
    using Dependencies = engine::TypeList<>;

    void RegisterAction(const void* owner, std::string name, std::function<void()> action);
    void UnregisterAllActions(const void* owner);
    // The names in registration order.
    std::vector<std::string> ActionNames() const;
    // Runs the action of that name registered last; false when there is none. An error of the action
    // reaches the caller.
    bool RunAction(std::string_view name);

    bool Visible() const { return _visible; }
    void Show() { _visible = true; }
    void Hide() { _visible = false; }

private:
    struct Action {
        const void* owner;
        std::string name;
        std::function<void()> run;
    };
    std::vector<Action> _actions;
    bool _visible = false;
};

}  // namespace game
