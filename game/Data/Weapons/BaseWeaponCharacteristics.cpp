#include "game/Data/Weapons/BaseWeaponCharacteristics.h"

#include "game/Data/Idle/Parts/PartDataConfig.h"
#include "game/Data/Idle/Parts/PartInventoryData.h"

namespace game {

const WeaponTagSet& BaseWeaponCharacteristics::WeaponTags() const {
    if (!_weaponTagsBuilt) {
        _weaponTags = WeaponTagSet(weaponTags.begin(), weaponTags.end());
        _weaponTagsBuilt = true;
    }
    return _weaponTags;
}

const BaseWeaponCharacteristics* BaseWeaponCharacteristics::GetForPart(const IPartInventoryData& part,
                                                                       IDefinitionsProvider& definitions) {
    if (part.Type() != PartType::Weapon) return nullptr;
    WeaponPartDataConfig* config = nullptr;
    if (!definitions.TryGet(part.DefId(), config)) return nullptr;
    return config->Weapon.Get();
}

void BaseWeaponCharacteristics::LinkReferences(IDefinitionsProvider& definitions) {
    for (EffectToApply& entry : PermanentBoosters) entry.Link(definitions, Id(), "PermanentBoosters");
}

}  // namespace game
