/*
 * Separates the console's command sets from the code that carries out their commands. The sets
 * hold a reference to this interface, and the installer decides whether the working service or the
 * mock stands behind it. The getters give the switches their starting values, and the other
 * methods are called by buttons or change handlers.
 */
#pragma once

#include <string_view>

#include "engine/core/IDisposable.h"
#include "game/Cheats/CheatRes.h"
#include "game/Core/App/Localization/LanguageType.h"
#include "game/Data/Idle/Parts/PartTier.h"
#include "game/Data/Idle/Rarity/RarityType.h"

namespace game {

// What the developer console's commands do, whatever scope they were registered in.
class ICheatService : public engine::IDisposable {
public:
    virtual bool IsImmortal() const = 0;
    virtual bool MaxDamageEnabled() const = 0;
    virtual bool InfinityRerollEnabled() const = 0;
    virtual LanguageType Language() const = 0;
    virtual void AddExp(int exp) = 0;
    virtual void AddViewers(int amount) = 0;
    virtual void MoveToWave(int wave) = 0;
    virtual void SetImmortal(bool value) = 0;
    virtual void EnableMaxDamage(bool value) = 0;
    virtual void AddResource(CheatRes resource, int amount) = 0;
    // The id is the name of an enum member as text; the callers convert their typed variable with
    // EnumToString, as they do for pets, skins and collectables.
    virtual void AddPart(std::string_view id, PartTier tier, int stars, RarityType rarity, int level) = 0;
    virtual void SkipTutorials() = 0;
    virtual void EnableAutoQuest(bool value) = 0;
    // The battle's buttons pass 0 for normal speed, 1 to speed up and -0.2 to slow down.
    virtual void SpeedUpOrSlowDownGame(float value) = 0;
    // A setter despite its name: the command sets call it with the overlay variable's value at
    // construction and on each change.
    virtual void GraphyEnabled(bool value) = 0;
    virtual void ChangeLanguage(LanguageType language) = 0;
    virtual void GivePet(std::string_view petId) = 0;
    virtual void AddCollectable(std::string_view collectableId) = 0;
    virtual void UnlockCustomizationItems() = 0;
    virtual void OpenAllChallengeLevels() = 0;
    virtual void OpenMediationDebugger() = 0;
    virtual void SetGolderUpgradeLevel(int lvl) = 0;
    virtual void SuppressPopups(bool value) = 0;
    virtual void AddPartCombatMasteryExperience(std::string_view partGroupId, float experience) = 0;
    virtual void SetHealth(float targetHealth) = 0;
    virtual void EnableInfinityReroll(bool value) = 0;
    virtual void AddPetSkin(std::string_view skinId, int count) = 0;
};

}  // namespace game
