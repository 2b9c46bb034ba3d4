/*
 * Connects the meta scene's console buttons and switches to the cheat service. The grant commands
 * combine several shared variables, which are read when the button is pressed, so a user sets the
 * variables first and then runs the command. The switches at the end are synchronised once in the
 * constructor and afterwards follow their handlers.
 */
#include "game/Cheats/MetaLunarConsoleCheats.h"

#include "engine/core/Log.h"
#include "engine/serialization/EnumNames.h"
#include "game/Cheats/CheatsVariables.h"
#include "game/Cheats/Console/DevConsole.h"
#include "game/Cheats/ICheatService.h"

namespace game {

MetaLunarConsoleCheats::MetaLunarConsoleCheats(DevConsole& console, CheatsVariables& variables,
                                               ICheatService& cheatService)
    : CheatCommandSet(console) {
    CheatsVariables& v = variables;
    ICheatService& s = cheatService;
    Action("Add Resource", [&v, &s] { s.AddResource(v.Resource.Value(), v.ResourceAmount.Value()); });
    Action("Add Part", [&v, &s] {
        // The part is described by five variables; the id goes over as its enum member's name, the
        // tier and rarity as typed values.
        s.AddPart(engine::EnumToString(v.PartId.Value()), v.PartTier.Value(), v.PartStars.Value(),
                  v.PartRarity.Value(), v.PartLevel.Value());
    });
    Action("Add Pet", [&v, &s] { s.GivePet(engine::EnumToString(v.PetId.Value())); });
    // The count comes from the resource amount variable, so with its starting value of 100 one
    // press asks for 100 of the skin.
    Action("Add pet skin",
           [&v, &s] { s.AddPetSkin(engine::EnumToString(v.PetSkiId.Value()), v.ResourceAmount.Value()); });
    Action("Add Collectable", [&v, &s] { s.AddCollectable(engine::EnumToString(v.CollectableId.Value())); });
    // The battle set registers the same name; if both are present, the console runs the one
    // registered last.
    Action("Skip Tutorials", [&s] { s.SkipTutorials(); });
    Action("Unlock Customization Items", [&s] { s.UnlockCustomizationItems(); });
    Action("Open All Challenge Levels", [&s] { s.OpenAllChallengeLevels(); });
    // This platform has no attribution debug panel: the console only closes for it.
    Action("Open Tenjin Debug", [&console] {
        console.Hide();
        engine::Log::Info("The attribution debug panel is not available on this platform");
    });
    Action("Open Mediation Debugger", [&s] { s.OpenMediationDebugger(); });
    Action("Set Bracing Mocktail Lvl", [&v, &s] { s.SetGolderUpgradeLevel(v.GoldenUpgradeLvl.Value()); });
    // Uses the same part and experience variables as the battle's mastery command, under a
    // different button name.
    Action("Add combat mastery part exp", [&v, &s] {
        s.AddPartCombatMasteryExperience(engine::EnumToString(v.PartId.Value()),
                                         static_cast<float>(v.ExpToAdd.Value()));
    });

    // Copied from the service before the handler exists, so that the copy itself does not call
    // ChangeLanguage.
    v.Language.SetValue(s.Language());
    OnChange<LanguageType>(v.Language, [&s](const LanguageType& language) { s.ChangeLanguage(language); });
    // Reset before its handler is attached, so an earlier scene's choice is dropped without a call
    // to this scope's service.
    v.AutoQuests.SetValue(false);
    OnChange<bool>(v.AutoQuests, [&s](const bool& enabled) { s.EnableAutoQuest(enabled); });
    s.GraphyEnabled(v.GraphyEnabled.Value());
    OnChange<bool>(v.GraphyEnabled, [&s](const bool& enabled) { s.GraphyEnabled(enabled); });
    // The variable keeps its value between scenes, so the choice is sent to the service at once;
    // the handler alone would wait for the next change.
    s.SuppressPopups(v.SuppressPopups.Value());
    OnChange<bool>(v.SuppressPopups, [&s](const bool& suppress) { s.SuppressPopups(suppress); });
}

}  // namespace game
