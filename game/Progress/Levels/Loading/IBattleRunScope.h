#pragma once

namespace engine {
class SceneSystem;
}

namespace game {

// Marks the run scope: the scope kept across the chapter scenes of one run, parent of each battle scene's
// scope. Lets code below the composition root end the run scope without knowing its class.
class IBattleRunScope {
public:
    virtual ~IBattleRunScope() = default;

    // Destroys the live run scope's object at once, which disposes everything the run created; false
    // when no run scope is alive.
    static bool DisposeAlive(engine::SceneSystem& scenes);
};

}  // namespace game
