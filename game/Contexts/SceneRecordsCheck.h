#pragma once

namespace engine {
class Container;
}

namespace game {

// The saved records that a scene with the player cannot start without, checked before its scope is
// built: one found unusable is put back to its default with a warning, rather than failing every
// later start of the scene.
class SceneRecordsCheck {
public:
    // `scope` is the scene's parent scope (the root's records are reached through it); none: nothing.
    static void RepairUnusable(engine::Container* scope);
};

}  // namespace game
