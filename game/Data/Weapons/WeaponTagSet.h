#pragma once

#include <functional>
#include <set>
#include <string>

namespace game {

// The tag strings of a weapon, looked up by text without copying it.
using WeaponTagSet = std::set<std::string, std::less<>>;

}  // namespace game
