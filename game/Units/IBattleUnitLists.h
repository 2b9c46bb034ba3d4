#pragma once

#include <vector>

#include "engine/scene/Ref.h"

namespace game {

class Unit;

// The live units of a battle by list, as the battle's unit registry keeps them. Main thread only.
class IBattleUnitLists {
public:
    enum class List { Enemies, Allies, Chests };

    virtual ~IBattleUnitLists() = default;
    // Appends the units of `list` to `out` in list order (a snapshot the caller may walk while the lists
    // change).
    virtual void CopyUnits(List list, std::vector<engine::Ref<Unit>>& out) const = 0;
};

}  // namespace game
