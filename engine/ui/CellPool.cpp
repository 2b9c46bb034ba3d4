/*
 * Moves cells between a list in use and a list of spares: ReleaseOutside deactivates cells into
 * the spares, and Acquire drains those before making a new one. Both lists hold references whose
 * objects may be destroyed elsewhere, so they are checked before use.
 */
#include "engine/ui/CellPool.h"

#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"

namespace engine {

SceneObject* CellPool::CellAt(int index) const {
    for (const Cell& cell : _inUse) {
        if (cell.index == index) return cell.object.Get();
    }
    return nullptr;
}

int CellPool::Count() const {
    int count = 0;
    for (const Cell& cell : _inUse) count += cell.object.IsAlive() ? 1 : 0;
    for (const Ref<SceneObject>& cell : _aside) count += cell.IsAlive() ? 1 : 0;
    return count;
}

void CellPool::ReleaseOutside(int first, int last) {
    // Going backwards makes removal by swapping in the last entry work, since that entry has
    // already been visited. The order of the list is not kept.
    for (std::size_t i = _inUse.size(); i-- > 0;) {
        const Cell cell = _inUse[i];
        if (cell.object.IsAlive() && cell.index >= first && cell.index <= last) continue;
        if (SceneObject* object = cell.object.Get()) {
            object->SetActive(false);
            _aside.push_back(cell.object);
        }
        _inUse[i] = _inUse.back();
        _inUse.pop_back();
    }
}

SceneObject* CellPool::Acquire(int index, Transform& parent, const Factory& factory,
                               const SceneObject* cellTemplate) {
    SceneObject* cell = nullptr;
    // Spares that have died are discarded on the way to a live one. A reused cell is not moved to
    // `parent`, which matters only for new cells.
    while (!cell && !_aside.empty()) {
        cell = _aside.back().Get();
        _aside.pop_back();
    }
    if (!cell && factory) cell = &factory(parent);
    if (!cell && cellTemplate) cell = &Instantiate(*cellTemplate, &parent, false);
    if (!cell) return nullptr;
    cell->SetActive(true);
    _inUse.push_back({index, Ref<SceneObject>(*cell)});
    return cell;
}

void CellPool::DestroyAll() {
    for (const Cell& cell : _inUse) {
        if (SceneObject* object = cell.object.Get()) DestroyImmediate(*object);
    }
    for (const Ref<SceneObject>& ref : _aside) {
        if (SceneObject* object = ref.Get()) DestroyImmediate(*object);
    }
    _inUse.clear();
    _aside.clear();
}

}  // namespace engine
