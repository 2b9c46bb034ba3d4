#include "game/Data/Idle/Parts/PartDataConfig.h"

#include "engine/di/Container.h"
#include "game/Data/Idle/Parts/PartInventoryData.h"
#include "game/Data/Weapons/BaseWeaponCharacteristics.h"
#include "game/Meta/Utils/ITimeProvider.h"

namespace game {

std::shared_ptr<IInventoryData> PartDataConfig::NewPart(PartType type, engine::Container& resolver) const {
    return std::make_shared<PartInventoryData>(Id(), type, PartTier::Tier1, 0, std::string(),
                                               RarityType::Common, std::map<RarityType, std::string>(),
                                               resolver.Resolve<ITimeProvider>().GetTime());
}

std::shared_ptr<IInventoryData> BodyPartDataConfig::ToUnStackableInventoryData(
    game::Grade, engine::Container& resolver) const {
    return NewPart(PartType::Body, resolver);
}

std::shared_ptr<IInventoryData> WeaponPartDataConfig::ToUnStackableInventoryData(
    game::Grade, engine::Container& resolver) const {
    return NewPart(PartType::Weapon, resolver);
}

void WeaponPartDataConfig::LinkReferences(IDefinitionsProvider& definitions) {
    Weapon.Link(definitions, Id(), "Weapon");
}

}  // namespace game
