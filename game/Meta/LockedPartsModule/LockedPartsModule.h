/*
 * Keeps the Guids of locked parts in a set and tests items against it.
 */
#pragma once

#include <set>

#include "engine/core/Guid.h"

#include "game/Data/GameResources/UnStackableGameResourceItem.h"

namespace game {

// The parts the player locked against recycling.
class LockedPartsModule {
public:
    virtual ~LockedPartsModule() = default;
    virtual bool IsItemLocked(const UnStackableGameResourceItem& item) const {
        return _locked.contains(item.Guid);
    }
    // Locking the same Guid twice leaves one entry.
    void Lock(const engine::Guid& guid) { _locked.insert(guid); }

private:
    std::set<engine::Guid> _locked;
};

}  // namespace game
