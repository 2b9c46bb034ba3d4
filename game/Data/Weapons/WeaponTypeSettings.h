#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/Core/App/Definitions/DataAssetById.h"

namespace game {

// A list of weapon family names kept with the weapon content; nothing in the game reads it.
class WeaponTypeSettings final : public DataAssetById {
public:
    static constexpr std::string_view TypeName = "Data.Weapons.WeaponTypeSettings";

    std::vector<std::string> _weaponTypesList;

    template <class V>
    void Visit(V& v) {
        v("_weaponTypesList", _weaponTypesList);
    }
};

}  // namespace game
