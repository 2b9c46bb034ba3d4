#pragma once

#include <string>
#include <string_view>

namespace game {

// A skin of one weapon definition: what replaces the templates its attack uses. An empty name keeps the
// definition's template. Each attack kind takes only its own kind of skin.
class WeaponSkinData {
public:
    static constexpr std::string_view TypeName = "Units.Weapons.WeaponSkinData";
    virtual ~WeaponSkinData() = default;

    template <class V>
    void Visit(V&) {}
};

// Projectile templates of ordinary and critical shots.
class RangeWeaponSkinData final : public WeaponSkinData {
public:
    static constexpr std::string_view TypeName = "Units.Weapons.RangeWeaponSkinData";
    std::string BaseProjectile;
    std::string CritProjectile;

    template <class V>
    void Visit(V& v) {
        v("BaseProjectile", BaseProjectile);
        v("CritProjectile", CritProjectile);
    }
};

// The shell template.
class BallisticWeaponSkinData final : public WeaponSkinData {
public:
    static constexpr std::string_view TypeName = "Units.Weapons.BallisticWeaponSkinData";
    std::string Bullet;

    template <class V>
    void Visit(V& v) {
        v("Bullet", Bullet);
    }
};

// The swing effect template.
class MeleeWeaponSkinData final : public WeaponSkinData {
public:
    static constexpr std::string_view TypeName = "Units.Weapons.MeleeWeaponSkinData";
    std::string VFXOnAttack;

    template <class V>
    void Visit(V& v) {
        v("VFXOnAttack", VFXOnAttack);
    }
};

// The spray effect template.
class SprayWeaponSkinData final : public WeaponSkinData {
public:
    static constexpr std::string_view TypeName = "Units.Weapons.SprayWeaponSkinData";
    std::string VFXOnAttack;

    template <class V>
    void Visit(V& v) {
        v("VFXOnAttack", VFXOnAttack);
    }
};

}  // namespace game
