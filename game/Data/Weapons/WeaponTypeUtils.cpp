/*
 * Maps each weapon family to a fixed English plural name through one switch, keeping no state.
 */
#include "game/Data/Weapons/WeaponTypeUtils.h"

namespace game {

std::string WeaponTypeUtils::Prettify(WeaponType type) {
    switch (type) {
        case WeaponType::Ball_Launcher:
            return "Ball Launchers";
        case WeaponType::Bat:
            return "Bats";
        case WeaponType::CircularSaw:
            return "Circular Saws";
        case WeaponType::CircularSawDouble:
            return "Circular Saws (Double)";
        case WeaponType::Flamethrower:
            return "Flamethrowers";
        case WeaponType::FireworksGun:
            return "Firework Guns";
        case WeaponType::LawnMower:
            return "Lawn Mowers";
        case WeaponType::NailGun:
            return "Nail Guns";
        case WeaponType::Minigun:
            return "Miniguns";
        case WeaponType::Trimmer:
            return "Trimmers";
        // A kind added to the enumeration without a case here also ends up with an empty name, and
        // the default keeps compilers from warning of it under their usual switch checks.
        default:
            return {};
    }
}

}  // namespace game
