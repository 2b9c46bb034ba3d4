/*
 * Stands in for the working console service where commands must not act. It keeps no state and
 * needs nothing from the container, so it can be built in any scope. Callers can read the states
 * freely, but must expect an exception from nearly every command.
 */
#pragma once

#include "engine/di/TypeList.h"
#include "game/Cheats/ICheatService.h"

namespace game {

// The console's service in this configuration: every command fails with NotImplementedException,
// except the overlay and pop-up switches, which do nothing; every state reads false, the language en.
class CheatServiceMock final : public ICheatService {
public:
    using Interfaces = engine::TypeList<ICheatService, engine::IDisposable>;

    bool IsImmortal() const override { return false; }
    bool MaxDamageEnabled() const override { return false; }
    bool InfinityRerollEnabled() const override { return false; }
    LanguageType Language() const override { return LanguageType::en; }
    // CheatService has no counterpart, so only code that holds the mock's own type can ask this.
    bool IsAutoQuestEnabled() const { return false; }
    void AddExp(int) override { Fail(); }
    void AddViewers(int) override { Fail(); }
    void MoveToWave(int) override { Fail(); }
    void SetImmortal(bool) override { Fail(); }
    void EnableMaxDamage(bool) override { Fail(); }
    void AddResource(CheatRes, int) override { Fail(); }
    void AddPart(std::string_view, PartTier, int, RarityType, int) override { Fail(); }
    void SkipTutorials() override { Fail(); }
    void EnableAutoQuest(bool) override { Fail(); }
    void SpeedUpOrSlowDownGame(float) override { Fail(); }
    void GraphyEnabled(bool) override {}
    void ChangeLanguage(LanguageType) override { Fail(); }
    void GivePet(std::string_view) override { Fail(); }
    void AddCollectable(std::string_view) override { Fail(); }
    void UnlockCustomizationItems() override { Fail(); }
    void OpenAllChallengeLevels() override { Fail(); }
    void OpenMediationDebugger() override { Fail(); }
    void SetGolderUpgradeLevel(int) override { Fail(); }
    void SuppressPopups(bool) override {}
    void AddPartCombatMasteryExperience(std::string_view, float) override { Fail(); }
    void SetHealth(float) override { Fail(); }
    void EnableInfinityReroll(bool) override { Fail(); }
    void AddPetSkin(std::string_view, int) override { Fail(); }
    // An extra overload without a count, declared without override; CheatService offers only the
    // form with a count.
    void AddPetSkin(std::string_view) { Fail(); }
    // Nothing to release: the mock starts no tasks and holds no token source.
    void Dispose() override {}

private:
    // Defined in the .cpp, which keeps the exception header out of this one.
    [[noreturn]] static void Fail();
};

}  // namespace game
