#pragma once

namespace game {

class Weapon;

// Orders a fire group's members by remaining reload time: the weapon ready soonest fires first. Null
// sorts first.
class WeaponDelayComparer {
public:
    // Negative, zero or positive as x fires before, with or after y.
    int Compare(const Weapon* x, const Weapon* y) const;
    bool operator()(const Weapon* x, const Weapon* y) const { return Compare(x, y) < 0; }
};

}  // namespace game
