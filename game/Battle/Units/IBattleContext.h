#pragma once

namespace engine {
class Container;
}

namespace game {

// Marks the scope classes of battle scenes (the battle context and the scopes derived from it): boosters
// meant for battle act only when made in such a scope.
class IBattleContext {
public:
    virtual ~IBattleContext() = default;

    // Whether `scope` was built by a battle scene's scope class; false for null.
    static bool IsBattleScope(const engine::Container* scope);
};

}  // namespace game
