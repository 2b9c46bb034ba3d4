#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "game/Data/GameResources/GameResourceBase.h"

namespace game {

// The wallet as the UI reads it: the balance of each resource. Main thread only.
class GameResourcesModule {
public:
    virtual ~GameResourcesModule() = default;
    // The balance of a stackable resource; 0 for one never held.
    virtual std::int64_t Count(const GameResourceBase& resource) const {
        auto found = _balances.find(resource.Id());
        return found == _balances.end() ? 0 : found->second;
    }
    void SetBalance(const GameResourceBase& resource, std::int64_t count) {
        _balances[resource.Id()] = count;
    }

private:
    std::map<std::string, std::int64_t, std::less<>> _balances;
};

}  // namespace game
