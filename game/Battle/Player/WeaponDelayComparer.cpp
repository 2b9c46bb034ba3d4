/*
 * Compares weapons by delayTime; identical pointers, two nulls included, are equal, and null comes
 * before any weapon.
 */
#include "game/Battle/Player/WeaponDelayComparer.h"

#include "game/Battle/Weapons/Weapon.h"

namespace game {

int WeaponDelayComparer::Compare(const Weapon* x, const Weapon* y) const {
    if (x == y) return 0;
    if (!y) return 1;
    if (!x) return -1;
    if (x->delayTime < y->delayTime) return -1;
    return x->delayTime > y->delayTime ? 1 : 0;
}

}  // namespace game
