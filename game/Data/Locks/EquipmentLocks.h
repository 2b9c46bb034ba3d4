#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "game/Core/App/Definitions/DefinitionRef.h"
#include "game/Data/Idle/Parts/PartDataConfig.h"
#include "game/Data/Idle/Parts/PartTiersGroup.h"
#include "game/Data/Idle/Parts/PartType.h"
#include "game/Data/Locks/Lock.h"

namespace game {

class BaseWeaponCharacteristics;
enum class WeaponType : std::int32_t;

// Open while Part is equipped (lockIfEquipped: while it is not).
class ByEquippedParts final : public Lock {
public:
    static constexpr std::string_view TypeName = "Data.Locks.ByEquippedParts";
    DefinitionRef<PartDataConfig> Part;
    bool lockIfEquipped = false;
    template <class V>
    void Visit(V& v) {
        Lock::Visit(v);
        v("Part", Part);
        v("lockIfEquipped", lockIfEquipped);
    }
};

// Open while a part of the group is equipped (LockIfEquipped: while none is).
class ByPartGroup final : public Lock {
public:
    static constexpr std::string_view TypeName = "Data.Locks.ByPartGroup";
    DefinitionRef<PartTiersGroup> PartGroup;
    bool LockIfEquipped = false;
    template <class V>
    void Visit(V& v) {
        Lock::Visit(v);
        v("PartGroup", PartGroup);
        v("LockIfEquipped", LockIfEquipped);
    }
};

// Open while the equipped chair body offers at least SlotsCount slots of SlotType.
class ByChairSlots final : public Lock {
public:
    static constexpr std::string_view TypeName = "Data.Locks.ByChairSlots";
    PartType SlotType = PartType::Body;
    std::int32_t SlotsCount = 0;
    template <class V>
    void Visit(V& v) {
        Lock::Visit(v);
        v("SlotType", SlotType);
        v("SlotsCount", SlotsCount);
    }
};

// Carries data only: no test is defined, so evaluating it is a configuration error.
class ByMainWeaponLock final : public Lock {
public:
    static constexpr std::string_view TypeName = "Data.Locks.ByMainWeaponLock";
    std::vector<WeaponType> availableTypes;
    std::vector<DefinitionRef<BaseWeaponCharacteristics>> availableWeapons;
    template <class V>
    void Visit(V& v) {
        Lock::Visit(v);
        v("availableTypes", availableTypes);
        v("availableWeapons", availableWeapons);
    }
};

}  // namespace game
