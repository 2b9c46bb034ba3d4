#pragma once

#include <string_view>

#include "game/Core/Definitions/IDefinition.h"
#include "game/Data/GameResources/GameResource.h"

namespace game {

// The resource kinds that have a class of their own ("Prism_Res", "Crystals_Res", "Coins_Res",
// "Coffee_Res", "TreeProgressionCoins_Res", "Exp_Res", "Followers_Res"), the mode tickets and the skip
// ticket ("TicketSkip_Res"). The currencies and the skip ticket have one record each.
class PrismResource : public GameResource, public IDefinitionSingle {
public:
    static constexpr std::string_view TypeName = "Data.GameResources.PrismResource";
    using GameResource::GameResource;
};

class CrystalsResource : public GameResource, public IDefinitionSingle {
public:
    static constexpr std::string_view TypeName = "Data.GameResources.CrystalsResource";
    using GameResource::GameResource;
};

class CoinsResource : public GameResource, public IDefinitionSingle {
public:
    static constexpr std::string_view TypeName = "Data.GameResources.CoinsResource";
    using GameResource::GameResource;
};

class CoffeeResource : public GameResource, public IDefinitionSingle {
public:
    static constexpr std::string_view TypeName = "Data.GameResources.CoffeeResource";
    using GameResource::GameResource;
};

class TreeProgressionCoinsResource : public GameResource {
public:
    static constexpr std::string_view TypeName = "Data.GameResources.TreeProgressionCoinsResource";
    using GameResource::GameResource;
};

class ExperienceResource : public GameResource, public IDefinitionSingle {
public:
    static constexpr std::string_view TypeName = "Data.GameResources.ExperienceResource";
    using GameResource::GameResource;
};

class FollowersResources : public GameResource, public IDefinitionSingle {
public:
    static constexpr std::string_view TypeName = "Data.GameResources.FollowersResources";
    using GameResource::GameResource;
};

class TicketResource : public GameResource {
public:
    static constexpr std::string_view TypeName = "Data.GameResources.TicketResource";
    using GameResource::GameResource;
};

class TicketSkipResource : public TicketResource, public IDefinitionSingle {
public:
    static constexpr std::string_view TypeName = "Data.GameResources.TicketSkipResource";
    using TicketResource::TicketResource;
};

}  // namespace game
