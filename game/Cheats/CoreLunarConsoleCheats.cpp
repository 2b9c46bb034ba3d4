/*
 * Connects the battle's console buttons and switches to the cheat service. Buttons read their
 * variables at the moment they run, so an edited value applies to the next press without
 * registering again. Switches are first brought into line with the service and then forward each
 * change to it.
 */
#include "game/Cheats/CoreLunarConsoleCheats.h"

#include "engine/serialization/EnumNames.h"
#include "game/Cheats/CheatsVariables.h"
#include "game/Cheats/Console/DevConsole.h"
#include "game/Cheats/ICheatService.h"

namespace game {

CoreLunarConsoleCheats::CoreLunarConsoleCheats(DevConsole& console, CheatsVariables& variables,
                                               ICheatService& cheatService)
    : CheatCommandSet(console), _variables(variables) {
    CheatsVariables& v = variables;
    ICheatService& s = cheatService;
    // v and s are references, so the captures refer to the variables and the service themselves,
    // not to this constructor's locals; both must outlive the action.
    Action("Add Exp", [&v, &s] { s.AddExp(v.ExpToAdd.Value()); });
    Action("Add Viewers", [&v, &s] { s.AddViewers(v.ViewersToAdd.Value()); });
    Action("Start Wave", [&v, &s] { s.MoveToWave(v.Wave.Value()); });
    Action("Skip Tutorials", [&s] { s.SkipTutorials(); });
    Action("Game normal speed", [&s] { s.SpeedUpOrSlowDownGame(0); });
    Action("Game speed up (+1)", [&s] { s.SpeedUpOrSlowDownGame(1); });
    Action("Game slow down (-0.2)", [&s] { s.SpeedUpOrSlowDownGame(-0.2f); });
    Action("Add combat mastery exp", [&v, &s] {
        s.AddPartCombatMasteryExperience(engine::EnumToString(v.PartId.Value()),
                                         static_cast<float>(v.ExpToAdd.Value()));
    });
    Action("Set health", [&v, &s] { s.SetHealth(v.TargetHealth.Value()); });

    // The value is taken from the service before the handler is attached; in the other order a
    // differing value would be sent straight back to the service.
    v.Language.SetValue(s.Language());
    OnChange<LanguageType>(v.Language, [&s](const LanguageType& language) { s.ChangeLanguage(language); });
    v.IsImmortal.SetValue(s.IsImmortal());
    OnChange<bool>(v.IsImmortal, [&s](const bool& on) { s.SetImmortal(on); });
    v.MaxDamage.SetValue(s.MaxDamageEnabled());
    OnChange<bool>(v.MaxDamage, [&s](const bool& on) { s.EnableMaxDamage(on); });
    v.InfinityReroll.SetValue(s.InfinityRerollEnabled());
    OnChange<bool>(v.InfinityReroll, [&s](const bool& on) { s.EnableInfinityReroll(on); });
    // The service has no getter for this switch, so it starts as off in each battle.
    v.AutoQuests.SetValue(false);
    OnChange<bool>(v.AutoQuests, [&s](const bool& on) { s.EnableAutoQuest(on); });
    // Here the variable is the source: its value outlives scenes, so it is passed on to this
    // scope's service.
    s.GraphyEnabled(v.GraphyEnabled.Value());
    OnChange<bool>(v.GraphyEnabled, [&s](const bool& on) { s.GraphyEnabled(on); });
}

void CoreLunarConsoleCheats::Dispose() {
    CheatCommandSet::Dispose();
    // The variable outlives the battle, so without this a changed time scale would still be listed
    // afterwards.
    _variables.TimeScale.SetValue(1.0f);
}

}  // namespace game
