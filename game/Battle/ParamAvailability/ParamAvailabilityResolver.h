#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/di/TypeList.h"
#include "game/Data/Booster/ModifyingParameters/ParamType.h"

namespace game {

class EquipmentModule;
class IdleLevelDataHolder;
class ILocalizationManager;
class ILocksResolver;
class Lock;
class ParamModificatorBoosterData;
class PlayerBoosterEffectsHolder;
class WaveLocksHUDConfig;

// Which in-run stat upgrades a battle offers: an upgrade of a parameter is offered when the equipment or
// the player's effects make that parameter matter, and when its locks are open. One per battle scene.
class ParamAvailabilityResolver {
public:
    using Dependencies = engine::TypeList<EquipmentModule&, IdleLevelDataHolder&, WaveLocksHUDConfig&,
                                          ILocksResolver&, PlayerBoosterEffectsHolder&>;

    ParamAvailabilityResolver(EquipmentModule& equipment, IdleLevelDataHolder& levelData,
                              WaveLocksHUDConfig& config, ILocksResolver& locksResolver,
                              PlayerBoosterEffectsHolder& holder);

    // The equipment makes the parameter matter, or one of the player's effects modifies it.
    bool IsParamAvailableForUpgrade(ParamType param) const;
    // False only for the level scrolling speed outside the lab mode.
    bool AllowParam(ParamType param) const;
    // The first pair of the upgrade: its extra lock or its lock, and whether it is set and closed.
    bool IsLocked(const ParamModificatorBoosterData* booster, bool isExtra, const Lock*& lock) const;
    // The first pair of the upgrade with a wave lock: `wave` is its wave - 1; locked when that is above 0.
    bool IsLockedByWave(const ParamModificatorBoosterData* booster, int& wave) const;
    bool IsAvailable(ParamType param, const ParamModificatorBoosterData* booster) const;
    // The upgrades on offer, in the configuration's order.
    std::vector<const ParamModificatorBoosterData*> GetParameters() const;
    // The description of the first pair's lock, or none.
    std::optional<std::string> GetLockDesc(const ParamModificatorBoosterData* booster,
                                           ILocalizationManager& localization) const;

private:
    EquipmentModule& _equipment;
    IdleLevelDataHolder& _levelData;
    WaveLocksHUDConfig& _config;
    ILocksResolver& _locksResolver;
    PlayerBoosterEffectsHolder& _holder;
};

}  // namespace game
