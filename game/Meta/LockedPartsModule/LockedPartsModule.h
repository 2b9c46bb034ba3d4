#pragma once

#include <set>
#include <string>

#include "game/Meta/GameResources/UnStackableGameResourceItem.h"

namespace game {

// The parts the player locked against recycling.
class LockedPartsModule {
public:
    virtual ~LockedPartsModule() = default;
    virtual bool IsItemLocked(const UnStackableGameResourceItem& item) const {
        return _locked.contains(item.Guid);
    }
    void Lock(std::string guid) { _locked.insert(std::move(guid)); }

private:
    std::set<std::string> _locked;
};

}  // namespace game
