#pragma once

#include <string_view>
#include <vector>

#include "game/Core/App/Definitions/DefinitionRef.h"
#include "game/Data/Locks/Lock.h"

namespace game {

struct PetSkinConfig;

// Open while one of the skins is its pet's selected skin; an empty list is locked.
class ByPetSkinEquipped final : public Lock {
public:
    static constexpr std::string_view TypeName = "Data.Locks.ByPetSkinEquipped";
    std::vector<DefinitionRef<PetSkinConfig>> PossibleSkins;
    template <class V>
    void Visit(V& v) {
        Lock::Visit(v);
        v("PossibleSkins", PossibleSkins);
    }
};

// Open while a limited event runs.
class DuringLimitedEventLock final : public Lock {
public:
    static constexpr std::string_view TypeName = "Data.Locks.DuringLimitedEventLock";
};

// Open while the world-boss event is active.
class ByWorldBossActiveLock final : public Lock {
public:
    static constexpr std::string_view TypeName = "Data.Locks.ByWorldBossActiveLock";
};

}  // namespace game
