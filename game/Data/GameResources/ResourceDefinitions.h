#pragma once

#include "game/Data/GameResources/GameResourceBase.h"

namespace game {

// The resource kinds that have a class of their own ("Prism_Res", "Crystals_Res", "Coins_Res",
// "Coffee_Res", "TreeProgressionCoins_Res", "Exp_Res", "Followers_Res").
class PrismResource : public GameResourceBase {
public:
    using GameResourceBase::GameResourceBase;
};

class CrystalsResource : public GameResourceBase {
public:
    using GameResourceBase::GameResourceBase;
};

class CoinsResource : public GameResourceBase {
public:
    using GameResourceBase::GameResourceBase;
};

class CoffeeResource : public GameResourceBase {
public:
    using GameResourceBase::GameResourceBase;
};

class TreeProgressionCoinsResource : public GameResourceBase {
public:
    using GameResourceBase::GameResourceBase;
};

class ExperienceResource : public GameResourceBase {
public:
    using GameResourceBase::GameResourceBase;
};

class FollowersResources : public GameResourceBase {
public:
    using GameResourceBase::GameResourceBase;
};

}  // namespace game
