#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Ref.h"

namespace engine {

class SceneObject;
class Transform;

// The cells of a view that shows a window of many items (RecyclingView, Carousel): the ones in use,
// each with its item, and the ones put aside (inactive) for reuse.
class CellPool {
public:
    using Factory = std::function<SceneObject&(Transform& parent)>;
    struct Cell {
        int index;
        Ref<SceneObject> object;
    };

    // The cell of item `index`, or nullptr.
    SceneObject* CellAt(int index) const;
    const std::vector<Cell>& InUse() const { return _inUse; }
    // Cells made and still alive, in use or put aside.
    int Count() const;

    // Puts aside the cells whose items lie outside [first, last]; forgets destroyed ones.
    void ReleaseOutside(int first, int last);
    // A cell for item `index` that has none: a reused one or a new one (from `factory`, else a copy of
    // `cellTemplate`) under `parent`, active. Nullptr when none can be made.
    SceneObject* Acquire(int index, Transform& parent, const Factory& factory,
                         const SceneObject* cellTemplate);
    // Destroys every cell at once.
    void DestroyAll();

private:
    std::vector<Cell> _inUse;
    std::vector<Ref<SceneObject>> _aside;
};

}  // namespace engine
