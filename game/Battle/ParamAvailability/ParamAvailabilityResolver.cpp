/*
 * Decides which stat upgrades can be offered. A stat qualifies when equipment, the level mode or a
 * booster effect already held gives it a use, and its booster must then pass both locks of its
 * config entry. GetParameters applies this through IsAvailable to the whole config, while the lock
 * queries also serve callers that explain why a booster is held back. Answers are worked out on
 * each call, so they follow changes in equipment, mode and locks.
 */
#include "game/Battle/ParamAvailability/ParamAvailabilityResolver.h"

#include "game/Battle/Player/PlayerBoosterEffectsHolder.h"
#include "game/Data/Booster/ModifyingParameters/ParamModificatorBoosterData.h"
#include "game/Data/Idle/Parts/PartInventoryData.h"
#include "game/Data/Idle/WaveLocksHUDConfig.h"
#include "game/Data/Locks/ByCompletedWavesLock.h"
#include "game/Progress/Economy/Locks/ILocksResolver.h"
#include "game/Progress/Equipment/EquipmentSystem/EquipmentModule.h"
#include "game/Progress/Levels/Loading/IdleLevelDataHolder.h"

namespace game {

ParamAvailabilityResolver::ParamAvailabilityResolver(EquipmentModule& equipment,
                                                     IdleLevelDataHolder& levelData,
                                                     WaveLocksHUDConfig& config,
                                                     ILocksResolver& locksResolver,
                                                     PlayerBoosterEffectsHolder& holder)
    : _equipment(equipment),
      _levelData(levelData),
      _config(config),
      _locksResolver(locksResolver),
      _holder(holder) {}

bool ParamAvailabilityResolver::IsParamAvailableForUpgrade(ParamType param) const {
    bool equipped = false;
    switch (param) {
        case ParamType::MaxHealth:
            equipped = _equipment.IsEquipped(EquipType::PartBody);
            break;
        case ParamType::AttackSpeed:
        case ParamType::ExperienceModifier:
        case ParamType::CoinModifier:
            equipped = _equipment.IsEquipped(EquipType::PartGamepad);
            break;
        case ParamType::Damage:
            // One equipped weapon slot is enough. The loop relies on the weapon slots being
            // consecutive EquipType values from MainWeapon to SecondWeapon4.
            for (int slot = static_cast<int>(EquipType::MainWeapon);
                 slot <= static_cast<int>(EquipType::SecondWeapon4); ++slot)
                equipped = equipped || _equipment.IsEquipped(static_cast<EquipType>(slot));
            break;
        case ParamType::LevelScrollingSpeed:
            equipped = _levelData.Mode == LevelMode::LabMode;
            break;
        default:
            // Any other stat counts as equipped when at least one gadget part is found for it.
            equipped = !_equipment.GetGadgetParts(param).empty();
            break;
    }
    // An effect already held that modifies the stat makes it upgradable even with nothing matching
    // equipped.
    return equipped || _holder.HasEffectsThatModify(param);
}

// Bars LevelScrollingSpeed outside LabMode and nothing else. Unlike in IsParamAvailableForUpgrade,
// a held effect cannot lift this.
bool ParamAvailabilityResolver::AllowParam(ParamType param) const {
    return param != ParamType::LevelScrollingSpeed || _levelData.Mode == LevelMode::LabMode;
}

// The first config entry for the booster decides, and later duplicates are ignored. `lock` is
// filled in even when it is already unlocked, and stays null when the booster has no entry or no
// lock of the requested kind; both cases count as not locked.
bool ParamAvailabilityResolver::IsLocked(const ParamModificatorBoosterData* booster, bool isExtra,
                                         const Lock*& lock) const {
    lock = nullptr;
    for (const LockPair& pair : _config.LocksAndBoostersData) {
        if (!pair.BoosterData || pair.BoosterData.Get() != booster) continue;
        lock = isExtra ? pair.ExtraLock.get() : pair.Lock.get();
        return lock && !_locksResolver.IsUnlocked(lock);
    }
    return false;
}

bool ParamAvailabilityResolver::IsLockedByWave(const ParamModificatorBoosterData* booster, int& wave) const {
    wave = 0;
    for (const LockPair& pair : _config.LocksAndBoostersData) {
        if (pair.BoosterData.Get() != booster) continue;
        // The cast also gives null for an absent lock, so entries without a wave lock are passed
        // over and the search goes on.
        const auto* waves = dynamic_cast<const ByCompletedWavesLock*>(pair.Lock.get());
        if (!waves) continue;
        // A Wave of 5 reports 4 and true, a Wave of 1 reports 0 and false. The answer comes from
        // the configured number alone, without asking the locks resolver.
        wave = waves->Wave - 1;
        return wave > 0;
    }
    return false;
}

// Both the plain and the extra lock must be open; the lock that IsLocked hands back is not needed
// here.
bool ParamAvailabilityResolver::IsAvailable(ParamType param,
                                            const ParamModificatorBoosterData* booster) const {
    const Lock* lock = nullptr;
    return IsParamAvailableForUpgrade(param) && !IsLocked(booster, false, lock) &&
           !IsLocked(booster, true, lock);
}

// The result keeps the config's order, and a booster listed twice can appear twice.
std::vector<const ParamModificatorBoosterData*> ParamAvailabilityResolver::GetParameters() const {
    std::vector<const ParamModificatorBoosterData*> offered;
    for (const LockPair& pair : _config.LocksAndBoostersData) {
        const ParamModificatorBoosterData* booster = pair.BoosterData.Get();
        if (booster && IsAvailable(booster->parameterType, booster)) offered.push_back(booster);
    }
    return offered;
}

// Describes the first plain lock found for the booster, whether or not it is already open; extra
// locks are not described. Without a plain lock the result is nullopt.
std::optional<std::string> ParamAvailabilityResolver::GetLockDesc(const ParamModificatorBoosterData* booster,
                                                                  ILocalizationManager& localization) const {
    for (const LockPair& pair : _config.LocksAndBoostersData) {
        if (pair.BoosterData.Get() == booster && pair.Lock) return pair.Lock->Localize(localization);
    }
    return std::nullopt;
}

}  // namespace game
