/*
 * Checks that the cheat command sets turn console actions and variable changes into service calls.
 * Constructing a set registers its actions with the console and its handlers with the variables,
 * and also applies some current values at once; running an action or setting a variable then ends
 * in a call on the service or the application. A recording service stores those calls as text for
 * exact comparison. Disposing a set has to take its actions and handlers away again, since the
 * console and the variables outlive it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Exceptions.h"
#include "engine/platform/Application.h"
#include "engine/serialization/EnumNames.h"
#include "game/Cheats/CheatServiceMock.h"
#include "game/Cheats/CheatsVariables.h"
#include "game/Cheats/Console/DevConsole.h"
#include "game/Cheats/CoreLunarConsoleCheats.h"
#include "game/Cheats/GlobalLunarConsoleCheats.h"
#include "game/Cheats/ICheatService.h"
#include "game/Cheats/MetaLunarConsoleCheats.h"

namespace game::test {
namespace {

// Writes down each call with its arguments.
class RecordingCheatService final : public ICheatService {
public:
    // A battle command set reads this on construction to fill its own variable, so a test has to
    // set `immortal` before building the set.
    bool IsImmortal() const override { return immortal; }
    bool MaxDamageEnabled() const override { return false; }
    bool InfinityRerollEnabled() const override { return false; }
    LanguageType Language() const override { return language; }
    void AddExp(int exp) override { Call("AddExp " + std::to_string(exp)); }
    void AddViewers(int amount) override { Call("AddViewers " + std::to_string(amount)); }
    void MoveToWave(int wave) override { Call("MoveToWave " + std::to_string(wave)); }
    // std::to_string has no overload for bool, so the value is promoted to int and recorded as 1
    // or 0.
    void SetImmortal(bool value) override { Call("SetImmortal " + std::to_string(value)); }
    void EnableMaxDamage(bool value) override { Call("EnableMaxDamage " + std::to_string(value)); }
    void AddResource(CheatRes resource, int amount) override {
        Call("AddResource " + engine::EnumToString(resource) + " " + std::to_string(amount));
    }
    void AddPart(std::string_view id, PartTier tier, int stars, RarityType rarity, int level) override {
        Call("AddPart " + std::string(id) + " " + engine::EnumToString(tier) + " " + std::to_string(stars) +
             " " + engine::EnumToString(rarity) + " " + std::to_string(level));
    }
    void SkipTutorials() override { Call("SkipTutorials"); }
    void EnableAutoQuest(bool value) override { Call("EnableAutoQuest " + std::to_string(value)); }
    // std::to_string prints a float with six decimals, so -0.2 is recorded as "-0.200000".
    void SpeedUpOrSlowDownGame(float value) override { Call("Speed " + std::to_string(value)); }
    void GraphyEnabled(bool value) override { Call("GraphyEnabled " + std::to_string(value)); }
    void ChangeLanguage(LanguageType value) override {
        Call("ChangeLanguage " + engine::EnumToString(value));
    }
    void GivePet(std::string_view petId) override { Call("GivePet " + std::string(petId)); }
    void AddCollectable(std::string_view id) override { Call("AddCollectable " + std::string(id)); }
    void UnlockCustomizationItems() override { Call("UnlockCustomizationItems"); }
    void OpenAllChallengeLevels() override { Call("OpenAllChallengeLevels"); }
    void OpenMediationDebugger() override { Call("OpenMediationDebugger"); }
    void SetGolderUpgradeLevel(int lvl) override { Call("SetGolderUpgradeLevel " + std::to_string(lvl)); }
    void SuppressPopups(bool value) override { Call("SuppressPopups " + std::to_string(value)); }
    void AddPartCombatMasteryExperience(std::string_view group, float exp) override {
        Call("Mastery " + std::string(group) + " " + std::to_string(exp));
    }
    void SetHealth(float target) override { Call("SetHealth " + std::to_string(target)); }
    void EnableInfinityReroll(bool value) override { Call("EnableInfinityReroll " + std::to_string(value)); }
    void AddPetSkin(std::string_view skinId, int count) override {
        Call("AddPetSkin " + std::string(skinId) + " " + std::to_string(count));
    }
    void Dispose() override {}

    // Grows in call order and is never emptied by the service itself, so tests clear it before the
    // step they want to observe.
    std::vector<std::string> calls;
    bool immortal = false;
    LanguageType language = LanguageType::en;

private:
    void Call(std::string text) { calls.push_back(std::move(text)); }
};

TEST(CheatCommandSetsTests, MetaActionsCallTheServiceWithTheVariablesAsNamedIds) {
    DevConsole console;
    CheatsVariables variables;
    RecordingCheatService service;
    MetaLunarConsoleCheats meta(console, variables, service);
    // Construction already pushes the current value of both switches to the service, which is why
    // the list is cleared before the actions are tried.
    EXPECT_EQ(service.calls, (std::vector<std::string>{"GraphyEnabled 0", "SuppressPopups 0"}));
    service.calls.clear();

    // Only some variables are set; the remaining arguments expected below, such as the star count
    // 1, BearPetConfig and the experience of 100, are the variables' defaults.
    variables.Resource.SetValue(CheatRes::Crystals);
    // The amount is shared: it reaches both "Add Resource" and the count of "Add pet skin", and
    // the negative value has to pass through unchanged. PartId is shared in the same way by "Add
    // Part" and the mastery action.
    variables.ResourceAmount.SetValue(-50);
    variables.PartId.SetValue(PartId::Minigun_Group);
    variables.PartTier.SetValue(PartTier::Tier3);
    variables.PartRarity.SetValue(RarityType::Epic);
    variables.PetSkiId.SetValue(PetSkinId::CatVampurrSkin_Witch);
    struct Case {
        const char* action;
        std::string call;
    };
    const std::vector<Case> cases{
        {"Add Resource", "AddResource Crystals -50"},
        {"Add Part", "AddPart Minigun_Group Tier3 1 Epic 1"},
        {"Add Pet", "GivePet BearPetConfig"},
        {"Add pet skin", "AddPetSkin CatVampurrSkin_Witch -50"},
        {"Add Collectable", "AddCollectable CollectableSet_Halloween"},
        {"Set Bracing Mocktail Lvl", "SetGolderUpgradeLevel 1"},
        {"Add combat mastery part exp", "Mastery Minigun_Group 100.000000"},
        {"Open Mediation Debugger", "OpenMediationDebugger"},
    };
    for (const Case& c : cases) {
        service.calls.clear();
        // RunAction returns true when it finds the action by name, so a renamed action stops the
        // test here with its name in the message.
        ASSERT_TRUE(console.RunAction(c.action)) << c.action;
        EXPECT_EQ(service.calls, std::vector<std::string>{c.call}) << c.action;
    }
    // The console is shown first so that its closing can be observed. This action hides the
    // console and makes no call on the service.
    console.Show();
    service.calls.clear();
    ASSERT_TRUE(console.RunAction("Open Tenjin Debug"));
    EXPECT_FALSE(console.Visible());
    EXPECT_TRUE(service.calls.empty());
}

TEST(CheatCommandSetsTests, ADisposedSetLeavesNoActionAndNoHandlerBehind) {
    DevConsole console;
    CheatsVariables variables;
    RecordingCheatService service;
    service.immortal = true;
    {
        CoreLunarConsoleCheats battle(console, variables, service);
        EXPECT_TRUE(variables.IsImmortal.Value());  // taken from the service
        // Drops whatever construction recorded, so that the comparison below covers just the two
        // variable changes and the action.
        service.calls.clear();
        variables.MaxDamage.SetValue(true);
        variables.Language.SetValue(LanguageType::de);
        ASSERT_TRUE(console.RunAction("Game slow down (-0.2)"));
        EXPECT_EQ(service.calls,
                  (std::vector<std::string>{"EnableMaxDamage 1", "ChangeLanguage de", "Speed -0.200000"}));
        // A changed time scale must not outlive the set: Dispose puts the variable back from 3 to
        // 1.
        variables.TimeScale.SetValue(3.0f);
        battle.Dispose();
        EXPECT_EQ(variables.TimeScale.Value(), 1.0f);
    }
    service.calls.clear();
    // MaxDamage was left at true above, so setting false is a real change that a surviving handler
    // would report.
    variables.MaxDamage.SetValue(false);
    variables.AutoQuests.SetValue(true);
    EXPECT_TRUE(service.calls.empty());
    EXPECT_TRUE(console.ActionNames().empty());
    EXPECT_EQ(variables.Language.HandlerCount(), 0u);
}

TEST(CheatCommandSetsTests, WithTheMockBoundACommandFailsInsideItsHandlerAndTheSwitchesDoNothing) {
    DevConsole console;
    CheatsVariables variables;
    CheatServiceMock mock;
    // Construction itself calls GraphyEnabled and SuppressPopups, so the mock has to accept those
    // two quietly or the set could not be built at all.
    MetaLunarConsoleCheats meta(console, variables, mock);
    EXPECT_THROW(console.RunAction("Add Resource"), engine::NotImplementedException);
    // SetValue runs its handlers before it returns, so an exception thrown by the service comes
    // out of the assignment itself.
    EXPECT_THROW(variables.AutoQuests.SetValue(true), engine::NotImplementedException);
    EXPECT_NO_THROW(variables.SuppressPopups.SetValue(true));
    // An unknown name is reported by a false result, not by an exception.
    EXPECT_FALSE(console.RunAction("Start Wave"));  // a battle command, not in the meta scene
}

}  // namespace
}  // namespace game::test

namespace game::test {
namespace {

TEST(CheatCommandSetsTests, TheRootSetSwitchesRunningInTheBackgroundOnlyInADevelopmentBuild) {
    for (const bool development : {true, false}) {
        SCOPED_TRACE(development);
        DevConsole console;
        CheatsVariables variables;
        engine::ApplicationOptions options;
        options.developmentBuild = development;
        engine::Application application(options);
        // The flag has to start as true; otherwise the false expected in a development build could
        // not be told apart from the starting value.
        ASSERT_TRUE(application.RunInBackground());
        {
            // Declared in an inner scope, so the console, variables and application it refers to
            // outlive it.
            GlobalLunarConsoleCheats global(console, variables, application);
            // Applied once at the start: the console's default keeps the frames for the focused window.
            EXPECT_EQ(application.RunInBackground(), !development);
            variables.RunGameInBackground.SetValue(true);
            EXPECT_TRUE(application.RunInBackground());
            variables.RunGameInBackground.SetValue(false);
            // Setting the variable back to false turns the flag off in a development build only;
            // in the other build it remains true throughout.
            EXPECT_EQ(application.RunInBackground(), !development);
            global.Dispose();
        }
        variables.RunGameInBackground.SetValue(true);
        variables.RunGameInBackground.SetValue(false);
        EXPECT_EQ(application.RunInBackground(), !development) << "a disposed set changes nothing";
        EXPECT_EQ(variables.RunGameInBackground.HandlerCount(), 0u);
    }
}

}  // namespace
}  // namespace game::test
