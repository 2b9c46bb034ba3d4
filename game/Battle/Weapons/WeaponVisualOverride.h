#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "game/Battle/Weapons/WeaponSkinData.h"

namespace game {

class BaseWeaponCharacteristics;

// One definition's skin on a weapon object.
struct WeaponVisualOverrideData {
    // The id of the weapon definition.
    std::string Weapon;
    std::shared_ptr<WeaponSkinData> Data;

    // Authoring: an empty skin of the kind that fits `weapon` (none for kinds without skins).
    void SetWeaponData(const BaseWeaponCharacteristics* weapon);

    template <class V>
    void Visit(V& v) {
        v("Weapon", Weapon);
        v("Data", Data);
    }
};

// The skins of the definitions a weapon object may be set up with; the weapon asks once at set-up.
class WeaponVisualOverride : public engine::Component {
public:
    static constexpr std::string_view TypeName = "WeaponVisualOverride";

    std::vector<WeaponVisualOverrideData> _data;

    // The skin of the first entry for that definition.
    bool TryGetOverrideVisualData(const BaseWeaponCharacteristics* weapon, const WeaponSkinData*& skin) const;

    template <class V>
    void Visit(V& v) {
        v("_data", _data);
    }
};

}  // namespace game
