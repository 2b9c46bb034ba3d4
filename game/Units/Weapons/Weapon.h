#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "game/Data/Idle/Parts/EquipType.h"

namespace game {

class BaseWeaponCharacteristics;

// A weapon of a unit, in an equipment slot, with the data it fires by. Main thread only.
class Weapon : public engine::Component {
public:
    static constexpr std::string_view TypeName = "Weapon";

    // Where the weapon's shots start; may be absent.
    engine::Ref<engine::Transform> projectileStart;
    EquipType slot = EquipType::MainWeapon;
    // The id of its weapon data.
    std::string weapon;

    const BaseWeaponCharacteristics* Characteristics() const { return _characteristics; }
    void SetCharacteristics(const BaseWeaponCharacteristics* characteristics) {
        _characteristics = characteristics;
    }
    bool IsEnable() const { return _isEnable; }
    // False stops a running attack at once; true lets the weapon attack again.
    void SetIsEnable(bool enable) {
        _isEnable = enable;
        if (!enable) DisableAttacking();
    }
    void DisableAttacking() {
        _attacking = false;
        _waiting = false;
    }
    // Hits made by projectiles the weapon itself fired.
    std::uint32_t TotalHitCount() const { return _totalHitCount; }

    template <class V>
    void Visit(V& v) {
        v("projectileStart", projectileStart);
        v("slot", slot);
        v("weapon", weapon);
    }

private:
    const BaseWeaponCharacteristics* _characteristics = nullptr;
    std::uint32_t _totalHitCount = 0;
    bool _isEnable = true;
    bool _attacking = false;
    bool _waiting = false;
};

}  // namespace game
