/*
 * Holds the console's shared state as typed variables, each with a display name and a starting
 * value. Command sets read the values when a command runs and attach handlers to the switches,
 * while the script command and the panel go through ForEach. A new variable therefore needs both a
 * member and a call in ForEach, or neither of those two will find it.
 */
#pragma once

#include "engine/di/TypeList.h"
#include "game/Cheats/CheatIds.h"
#include "game/Cheats/CheatRes.h"
#include "game/Cheats/Console/ConsoleVariable.h"
#include "game/Core/App/Localization/LanguageType.h"
#include "game/Data/Idle/Parts/PartTier.h"
#include "game/Data/Idle/Rarity/RarityType.h"

namespace game {

// The console's variables, made once and shared by every command set; their values outlive the scenes.
class CheatsVariables {
public:
    using Interfaces = engine::TypeList<>;
    using Dependencies = engine::TypeList<>;

    // The starting language is only a placeholder: the command sets overwrite it with the language
    // reported by the settings or the cheat service.
    ConsoleVariable<LanguageType> Language{"Current Language", LanguageType::en};
    ConsoleVariable<bool> GraphyEnabled{"Graphy enabled", false};
    ConsoleVariable<bool> IsImmortal{"Immortality", false};
    ConsoleVariable<bool> MaxDamage{"Max damage", false};
    ConsoleVariable<bool> InfinityReroll{"InfinityReroll", false};
    ConsoleVariable<bool> AutoQuests{"AutoQuests", false};
    ConsoleVariable<bool> SuppressPopups{"Suppress Popups in Main", false};
    ConsoleVariable<bool> RunGameInBackground{"Run Game in Background", false};
    // Shared by the battle's experience command and the mastery commands of both scenes, which
    // convert it to float.
    ConsoleVariable<int> ExpToAdd{"Exp to add", 100};
    ConsoleVariable<int> ViewersToAdd{"Viewers to add", 1000};
    ConsoleVariable<int> Wave{"Wave", 21};
    ConsoleVariable<CheatRes> Resource{"Resource", CheatRes::Coins};
    // Serves both as the amount of a resource and as the count for the pet skin command.
    ConsoleVariable<int> ResourceAmount{"Resource amount", 100};
    // The type is written with its namespace because the member has the same name and would hide
    // it inside the class.
    ConsoleVariable<game::PartId> PartId{"Part id", game::PartId::BallLauncher_Group};
    ConsoleVariable<game::PartTier> PartTier{"Part tier", game::PartTier::Tier1};
    ConsoleVariable<int> PartStars{"Part stars", 1};
    ConsoleVariable<RarityType> PartRarity{"Part rarity", RarityType::Common};
    ConsoleVariable<int> PartLevel{"Part level", 1};
    ConsoleVariable<game::PetId> PetId{"Pet Id", game::PetId::BearPetConfig};
    ConsoleVariable<PetSkinId> PetSkiId{"Pet Skin Id", PetSkinId::None};
    ConsoleVariable<game::CollectableId> CollectableId{"Collectable Id",
                                                       game::CollectableId::CollectableSet_Halloween};
    ConsoleVariable<float> TimeScale{"Time scale", 1.0f};
    // Scripts find a variable by the display name, so this one is set as "Bracing Mocktail Lv",
    // not by the member's name.
    ConsoleVariable<int> GoldenUpgradeLvl{"Bracing Mocktail Lv", 1};
    ConsoleVariable<float> TargetHealth{"Target Health %", 100.0f};

    // Calls f with every variable, in the order above.
    template <class F>
    void ForEach(F&& f) {
        // The variables have different types, so f must accept each of them, as a generic lambda
        // does. An exception from f ends the walk.
        f(Language), f(GraphyEnabled), f(IsImmortal), f(MaxDamage), f(InfinityReroll), f(AutoQuests);
        f(SuppressPopups), f(RunGameInBackground), f(ExpToAdd), f(ViewersToAdd), f(Wave), f(Resource);
        f(ResourceAmount), f(PartId), f(PartTier), f(PartStars), f(PartRarity), f(PartLevel), f(PetId);
        f(PetSkiId), f(CollectableId), f(TimeScale), f(GoldenUpgradeLvl), f(TargetHealth);
    }
};

}  // namespace game
