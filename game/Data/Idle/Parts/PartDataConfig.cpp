/*
 * Makes the starting record of a part through the parts catalog and links the references that part
 * definitions hold to other definitions. Linking must come before anything reads the referenced
 * weapon or skill data.
 */
#include "game/Data/Idle/Parts/PartDataConfig.h"

#include "engine/core/Exceptions.h"
#include "engine/di/Container.h"
#include "game/Data/Idle/Parts/IPartsCatalog.h"
#include "game/Data/Idle/Parts/PartInventoryData.h"
#include "game/Data/Skills/BasePartSkillData.h"
#include "game/Data/Weapons/BaseWeaponCharacteristics.h"

namespace game {

std::shared_ptr<IInventoryData> PartDataConfig::ToUnStackableInventoryData(
    game::Grade, engine::Container& resolver) const {
    IPartsCatalog& catalog = resolver.Resolve<IPartsCatalog>();
    // GetPartGroup throws KeyNotFoundException when no group lists this id, so the null check
    // below covers just a group that cannot supply the part.
    std::shared_ptr<PartInventoryData> part = catalog.GetPartInventoryData(
        catalog.GetPartGroup(Id()), PartTier::Tier1, 1, RarityType::Common, nullptr, false);
    if (!part) {
        throw engine::InvalidOperationException("The part " + Id() +
                                                " cannot be made: its group has no Tier1 preset of 1 star");
    }
    return part;
}

std::string WeaponPartDataConfig::PrefabName() const {
    // AssetBundleNames returns this name too, so the content bundle follows the weapon's id, not
    // the part's.
    return Weapon.Id();
}

void WeaponPartDataConfig::LinkReferences(IDefinitionsProvider& definitions) {
    Weapon.Link(definitions, Id(), "Weapon");
}

void GadgetPartDataConfig::LinkReferences(IDefinitionsProvider& definitions) {
    ActiveSkill.Link(definitions, Id(), "ActiveSkill");
}

void GamepadPartDataConfig::LinkReferences(IDefinitionsProvider& definitions) {
    ActiveSkill.Link(definitions, Id(), "ActiveSkill");
}

}  // namespace game
