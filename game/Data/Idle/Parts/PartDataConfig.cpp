#include "game/Data/Idle/Parts/PartDataConfig.h"

#include "engine/di/Container.h"
#include "game/Core/App/Time/ITimeProvider.h"
#include "game/Data/Idle/Parts/PartInventoryData.h"
#include "game/Data/Skills/BasePartSkillData.h"
#include "game/Data/Weapons/BaseWeaponCharacteristics.h"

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

std::shared_ptr<IInventoryData> GadgetPartDataConfig::ToUnStackableInventoryData(
    game::Grade, engine::Container& resolver) const {
    return NewPart(PartType::Gadget, resolver);
}

void GadgetPartDataConfig::LinkReferences(IDefinitionsProvider& definitions) {
    ActiveSkill.Link(definitions, Id(), "ActiveSkill");
}

std::shared_ptr<IInventoryData> GamepadPartDataConfig::ToUnStackableInventoryData(
    game::Grade, engine::Container& resolver) const {
    return NewPart(PartType::Gamepad, resolver);
}

void GamepadPartDataConfig::LinkReferences(IDefinitionsProvider& definitions) {
    ActiveSkill.Link(definitions, Id(), "ActiveSkill");
}

}  // namespace game
