#pragma once

#include <string>

#include "game/Data/Weapons/WeaponType.h"

namespace game {

// Display names of the weapon families.
class WeaponTypeUtils {
public:
    // The plural family name; empty for None, All and any other value.
    static std::string Prettify(WeaponType type);
};

}  // namespace game
