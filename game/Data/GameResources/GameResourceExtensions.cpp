/*
 * Maps a resource to its picture number in the text sprite sheet and wraps that number in a tag.
 * Built-in kinds are recognised by class, a few others by id.
 */
#include "game/Data/GameResources/GameResourceExtensions.h"

#include "engine/core/Exceptions.h"
#include "game/Data/GameResources/ResourceDefinitions.h"

namespace game {

namespace {

// Returns -1 when nothing matches, which the caller turns into an exception. The numbers must
// follow the sheet's layout; 2, 5 and 9 are not handed out here.
int SpriteIndexOf(const GameResourceBase& resource) {
    const std::string& id = resource.Id();
    if (dynamic_cast<const PrismResource*>(&resource) != nullptr) return 0;
    if (dynamic_cast<const CrystalsResource*>(&resource) != nullptr) return 1;
    if (id == "Raffle_Res") return 3;
    if (id == "Artifacts_SandsOfTime_Res") return 4;
    if (dynamic_cast<const CoinsResource*>(&resource) != nullptr) return 6;
    if (dynamic_cast<const CoffeeResource*>(&resource) != nullptr) return 7;
    if (dynamic_cast<const TreeProgressionCoinsResource*>(&resource) != nullptr) return 8;
    if (dynamic_cast<const ExperienceResource*>(&resource) != nullptr) return 10;
    if (dynamic_cast<const FollowersResources*>(&resource) != nullptr) return 11;
    if (id == "SkinsDelivery_Res") return 12;
    return -1;
}

}  // namespace

std::string GameResourceExtensions::GetResourceSpriteTag(const GameResourceBase& resource) {
    const int index = SpriteIndexOf(resource);
    if (index < 0) {
        throw engine::ArgumentOutOfRangeException(
            "Specified argument was out of the range of valid values. (Parameter 'resource') Actual value "
            "was " +
            resource.Id() + ".");
    }
    // CoinsResource, for example, gives index 6 and so "<sprite=6>".
    return "<sprite=" + std::to_string(index) + ">";
}

}  // namespace game
