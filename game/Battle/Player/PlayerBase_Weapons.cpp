/*
 * Mounts the equipped weapons on the chair and keeps track of which one has the longest range, the
 * shortest range and the highest damage. SetupWeapons clears the previous set, counts melee sides
 * per weapon kind, then mounts the parts one by one through SetupWeaponPart. That method updates
 * the range picks as it goes, while the damage pick is made afterwards from the player's
 * parameters. The chair and the character should be in place first, since anchors, animator and
 * sounds are taken from them.
 */
#include <limits>

#include "engine/core/Exceptions.h"
#include "engine/di_scene/SceneInjection.h"
#include "engine/math/Quaternions.h"
#include "engine/scene/SceneObject.h"
#include "game/Battle/Player/Character/Character.h"
#include "game/Battle/Player/PlayerBase.h"
#include "game/Battle/Player/PlayerParameters.h"
#include "game/Battle/Weapons/Weapon.h"
#include "game/Core/App/Definitions/IDefinitionsProvider.h"
#include "game/Core/App/ResourceSystem/ResourceProviders/IResourceProvider.h"
#include "game/Data/Idle/Parts/IPartInventoryData.h"
#include "game/Data/Idle/Parts/PartDataConfig.h"
#include "game/Data/Skills/AttachBoosterActiveSkillData.h"
#include "game/Data/Weapons/BaseWeaponCharacteristics.h"
#include "game/Data/Weapons/WeaponDataConfig.h"
#include "game/Progress/Equipment/EquipmentSystem/EquipmentModule.h"

namespace game {

namespace {

// Null covers both a part without a definition and a definition without weapon data. Whenever the
// result is not null, `config` has been filled in, which lets SetupWeaponPart dereference it after
// checking the result alone.
const BaseWeaponCharacteristics* CharacteristicsOf(IDefinitionsProvider* definitions,
                                                   const IPartInventoryData& part,
                                                   const WeaponPartDataConfig** config = nullptr) {
    WeaponPartDataConfig* found = nullptr;
    if (!definitions || !definitions->TryGet(part.DefId(), found) || !found) return nullptr;
    if (config) *config = found;
    return found->Weapon.Get();
}

}  // namespace

std::vector<Weapon*> PlayerBase::Weapons() const {
    std::vector<Weapon*> weapons;
    weapons.reserve(_weapons.size());
    for (const engine::Ref<Weapon>& weapon : _weapons) {
        if (Weapon* alive = weapon.Get()) weapons.push_back(alive);
    }
    return weapons;
}

void PlayerBase::SetupWeapons() {
    for (const engine::Ref<Weapon>& weapon : _weapons) {
        if (Weapon* alive = weapon.Get()) engine::DestroyImmediate(alive->GetObject());
    }
    // Must run before the set is cleared, since the set tells which slot effects to switch off.
    SetActiveChildObjectsInChairSlots(&_weaponSlots, false);
    _weapons.clear();
    _weaponSlots.clear();
    _meleeWeaponRotations.clear();
    _mainWeapon = nullptr;
    // The range picks restart from nothing because SetupWeaponPart only compares against them. The
    // damage pick is not reset, so it survives an equipment without weapons.
    _weaponWithMaxRange.reset();
    _weaponWithMinRange.reset();
    if (!_equipmentModule) return;

    const std::vector<PartInSlot> parts = _equipmentModule->GetWeaponParts();
    // A separate pass, because the angle of the very first melee weapon already depends on the
    // total for its kind. A part without weapon data is passed over here and throws in the next
    // loop.
    for (const auto& [part, slot] : parts) {
        if (const auto* melee =
                dynamic_cast<const MeleeWeaponCharacteristic*>(CharacteristicsOf(_definitions, *part)))
            _meleeWeaponRotations[melee->Id()].TotalParts += melee->WeaponSides();
    }
    // Equipment order matters: it decides who gets the preferred seat, the melee angles and which
    // weapon wins a tie in range.
    for (const auto& [part, slot] : parts) _weapons.emplace_back(SetupWeaponPart(*part, slot));
    SetActiveChildObjectsInChairSlots(&_weaponSlots, true);
    UpdateWeaponWithMaxDamage();
}

// Relies on SetupWeapons having reset the seats and counted the melee sides, and on Setup having
// created the parameters that are dereferenced below.
Weapon* PlayerBase::SetupWeaponPart(const IPartInventoryData& part, EquipType slot) {
    const WeaponPartDataConfig* config = nullptr;
    const BaseWeaponCharacteristics* weaponData = CharacteristicsOf(_definitions, part, &config);
    if (!weaponData)
        throw engine::InvalidOperationException("The weapon part " + part.DefId() + " has no weapon data");
    const auto [chairSlot, anchor] = GetAvailableChairSlot(*config, _weaponSlots);
    _weaponSlots.insert(chairSlot);

    const WeaponDataConfig* data = nullptr;
    for (const WeaponDataConfig* candidate : _definitions->GetAllOf<WeaponDataConfig>()) {
        // Matched by object identity, not by id, so the part and the weapon definition must refer
        // to the same characteristics object.
        if (candidate->Characteristics() == weaponData) {
            data = candidate;
            break;
        }
    }
    if (!data || data->GetWeaponReference().ObjectName().empty() || !_resourceProvider)
        throw engine::InvalidOperationException("The weapon " + weaponData->Id() +
                                                " has no weapon definition with a template");
    const WeaponReference& reference = data->GetWeaponReference();
    const std::shared_ptr<engine::SceneObject> original = reference.Load(*_resourceProvider);
    if (!original)
        throw engine::InvalidOperationException("The weapon template " + reference.ObjectName() +
                                                " is not an object template");
    engine::SceneObject& copy = engine::Instantiate(*Resolver(), *original, anchor, false);
    Weapon* weapon = copy.GetComponent<Weapon>();
    if (!weapon) {
        engine::DestroyImmediate(copy);
        throw engine::InvalidOperationException("The weapon template " + reference.ObjectName() +
                                                " has no Weapon");
    }
    if (dynamic_cast<const MeleeWeaponCharacteristic*>(weaponData)) {
        MeleeWeaponRotation& rotation = _meleeWeaponRotations[weaponData->Id()];
        // The step is a full turn divided by the sides of all weapons of this kind. Two weapons
        // with two sides each give a total of 4 and a step of 90, so they stand at 0 and 90
        // degrees and their opposite sides fill 180 and 270.
        const float angle =
            360.0f / static_cast<float>(rotation.TotalParts) * static_cast<float>(rotation.RotatedTimes);
        // Multiplied onto the template's own local rotation, so a tilt set in the template is
        // kept.
        copy.GetTransform().SetLocalRotation(copy.GetTransform().LocalRotation() *
                                             engine::AngleAxis(angle, engine::Axis::Up));
        ++rotation.RotatedTimes;
    }
    game::Character* character = _character.Get();
    IAnimatorForAttack* animator = character ? character->Animator() : nullptr;
    // The character's own sound player is preferred; the player's is used when there is no
    // character or it has none.
    ISoundPlayerForAttack* sounds =
        character && character->CharacterSoundPlayer()
            ? static_cast<ISoundPlayerForAttack*>(character->CharacterSoundPlayer())
            : AudioPlayer();
    weapon->Initialize(*_playerParameters, weaponData, this, animator, sounds, reference.ObjectName(),
                       BoosterEffectsApplier(), Pool(), slot);
    weapon->SetIsEnable(true);

    const float distance = weaponData->_attackDistance;
    // Strict comparison keeps the earlier weapon on a tie: distances 3, 5, 5 make the second one
    // the main weapon. The configured distance is compared, without bonuses from the parameters.
    if (!_weaponWithMaxRange || distance > _weaponWithMaxRange->WeaponCharacteristics->_attackDistance) {
        _weaponWithMaxRange = WeaponInfo{weaponData, slot};
        _mainWeapon = weapon;
    }
    if (!_weaponWithMinRange || distance < _weaponWithMinRange->WeaponCharacteristics->_attackDistance)
        _weaponWithMinRange = WeaponInfo{weaponData, slot};
    return weapon;
}

void PlayerBase::UpdateWeaponWithMaxDamage() {
    if (!_playerParameters || !_equipmentModule || !_definitions) return;
    const std::vector<PartInSlot> parts = _equipmentModule->GetWeaponParts();
    // Leaving here, before anything is assigned, is what keeps the previous pick.
    if (parts.empty()) return;
    std::vector<const BoosterEffectData*> excluded;
    for (const AttachBoosterActiveSkillData* skill : _definitions->GetAllOf<AttachBoosterActiveSkillData>()) {
        if (const BoosterEffectData* booster = skill->Booster.Get()) excluded.push_back(booster);
    }
    // Starts at the lowest float, so a weapon with zero damage can still be picked.
    float best = std::numeric_limits<float>::lowest();
    for (const auto& [part, slot] : parts) {
        const BaseWeaponCharacteristics* weaponData = CharacteristicsOf(_definitions, *part);
        if (!weaponData) continue;
        float value = _playerParameters->GetWeaponDPS(weaponData, slot, excluded);
        // Runs before the comparison, so the ranking uses `value` as it stands after the crit
        // step.
        _playerParameters->ProcessCrit(nullptr, slot, value);
        if (value > best) {
            _weaponWithMaxDamage = WeaponInfo{weaponData, slot};
            best = value;
        }
    }
}

}  // namespace game
