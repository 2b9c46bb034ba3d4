/*
 * Declares the concrete resource kinds as thin classes over GameResource, which gives them their
 * fields and their Visit. A built-in kind adds a type name and a fixed id, while tickets and event
 * points keep the inherited id so that many records can share one class. Other code tells the
 * kinds apart by dynamic_cast or by id, so both the class hierarchy and the id strings matter. The
 * id strings come from FixedId, which keeps one string per name constant.
 */
#pragma once

#include <string>
#include <string_view>

#include "game/Core/App/Definitions/IDefinition.h"
#include "game/Data/GameResources/GameResource.h"
#include "game/Data/GameResources/IResourceRefundable.h"

namespace game {

// The built-in currencies: one record each, found by class or by their fixed id. Their record names
// equal their ids.
class CoinsResource : public GameResource, public IDefinitionSingle {
public:
    static constexpr std::string_view TypeName = "Data.GameResources.CoinsResource";
    // Must stay a static member, because FixedId takes it by reference as a template argument.
    static constexpr std::string_view CoinsResourceName = "Coins_Res";
    // Overrides the inherited id, so the asset name has no say in it; the returned reference stays
    // valid for the process.
    const std::string& Id() const override { return FixedId<CoinsResourceName>(); }
};

class CrystalsResource : public GameResource, public IDefinitionSingle {
public:
    static constexpr std::string_view TypeName = "Data.GameResources.CrystalsResource";
    static constexpr std::string_view CrystalsResourceName = "Crystals_Res";
    const std::string& Id() const override { return FixedId<CrystalsResourceName>(); }
};

class ExperienceResource : public GameResource, public IDefinitionSingle {
public:
    static constexpr std::string_view TypeName = "Data.GameResources.ExperienceResource";
    static constexpr std::string_view ExperienceResourceName = "Exp_Res";
    const std::string& Id() const override { return FixedId<ExperienceResourceName>(); }
};

class FollowersResources : public GameResource, public IDefinitionSingle {
public:
    static constexpr std::string_view TypeName = "Data.GameResources.FollowersResources";
    static constexpr std::string_view FollowersResourcesName = "Followers_Res";
    const std::string& Id() const override { return FixedId<FollowersResourcesName>(); }
};

class PrismResource : public GameResource, public IDefinitionSingle {
public:
    static constexpr std::string_view TypeName = "Data.GameResources.PrismResource";
    static constexpr std::string_view PrismResourceName = "Prism_Res";
    const std::string& Id() const override { return FixedId<PrismResourceName>(); }
};

class CoffeeResource : public GameResource, public IDefinitionSingle {
public:
    static constexpr std::string_view TypeName = "Data.GameResources.CoffeeResource";
    // Differs only in case from the inherited resourceName: this is the fixed id, that one the
    // display name.
    static constexpr std::string_view ResourceName = "Coffee_Res";
    const std::string& Id() const override { return FixedId<ResourceName>(); }
};

// GetResourceSpriteTag has no picture for this kind and throws for it.
class ArtifactsRouletteResource : public GameResource, public IDefinitionSingle {
public:
    static constexpr std::string_view TypeName = "Data.GameResources.ArtifactsRouletteResource";
    // Unlike the other fixed ids here, this one has no "_Res" ending.
    static constexpr std::string_view ResourceName = "ArtifactsRouletteResource";
    const std::string& Id() const override { return FixedId<ResourceName>(); }
};

// A mode ticket; its id is its record name.
class TicketResource : public GameResource {
public:
    static constexpr std::string_view TypeName = "Data.GameResources.TicketResource";
};

// The ticket that starts a run from a later checkpoint.
class TicketSkipResource : public TicketResource, public IDefinitionSingle {
public:
    // Hides the TypeName of TicketResource; without it this class would answer with its parent's
    // name. A cast to TicketResource still matches this kind.
    static constexpr std::string_view TypeName = "Data.GameResources.TicketSkipResource";
    static constexpr std::string_view TicketSkipResourceName = "TicketSkip_Res";
    const std::string& Id() const override { return FixedId<TicketSkipResourceName>(); }
};

// The talent trees' currency, whose refunds are tracked.
class TreeProgressionCoinsResource : public GameResource, public IResourceRefundable {
public:
    static constexpr std::string_view TypeName = "Data.GameResources.TreeProgressionCoinsResource";
    static constexpr std::string_view TreeProgressionCoinsResourceName = "TreeProgressionCoins_Res";
    const std::string& Id() const override { return FixedId<TreeProgressionCoinsResourceName>(); }
};

// The points of a leaderboard event; its id is its record name.
class EventResource : public GameResource {
public:
    static constexpr std::string_view TypeName = "Data.GameResources.EventResource";
};

}  // namespace game
