#pragma once

#include <string_view>

#include "engine/di/TypeList.h"
#include "game/Cheats/ICheatService.h"

namespace engine {
class Container;
}

namespace game {

class BattleRunData;
class Health;

// The console's working service, bound for development runs (CheatsInstaller::UseWorkingService). It
// resolves what a command needs from its scope when the command runs, so one registration serves the
// meta and the battle scopes. This build does the health, immortality and re-roll commands, the
// language and the state reads; every other command fails with NotImplementedException as the mock's.
class CheatService final : public ICheatService {
public:
    using Interfaces = engine::TypeList<ICheatService, engine::IDisposable>;
    using Dependencies = engine::TypeList<engine::Container&>;
    explicit CheatService(engine::Container& resolver) : _resolver(resolver) {}

    bool IsImmortal() const override;
    bool MaxDamageEnabled() const override;
    bool InfinityRerollEnabled() const override;
    LanguageType Language() const override;
    void AddExp(int) override { Fail("AddExp"); }
    void AddViewers(int) override { Fail("AddViewers"); }
    void MoveToWave(int) override { Fail("MoveToWave"); }
    void SetImmortal(bool value) override;
    void EnableMaxDamage(bool) override { Fail("EnableMaxDamage"); }
    void AddResource(CheatRes, int) override { Fail("AddResource"); }
    void AddPart(std::string_view, PartTier, int, RarityType, int) override { Fail("AddPart"); }
    void SkipTutorials() override { Fail("SkipTutorials"); }
    void EnableAutoQuest(bool) override { Fail("EnableAutoQuest"); }
    void SpeedUpOrSlowDownGame(float) override { Fail("SpeedUpOrSlowDownGame"); }
    // The game has no performance overlay to switch.
    void GraphyEnabled(bool) override {}
    void ChangeLanguage(LanguageType language) override;
    void GivePet(std::string_view) override { Fail("GivePet"); }
    void AddCollectable(std::string_view) override { Fail("AddCollectable"); }
    void UnlockCustomizationItems() override { Fail("UnlockCustomizationItems"); }
    void OpenAllChallengeLevels() override { Fail("OpenAllChallengeLevels"); }
    void OpenMediationDebugger() override { Fail("OpenMediationDebugger"); }
    void SetGolderUpgradeLevel(int) override { Fail("SetGolderUpgradeLevel"); }
    void SuppressPopups(bool) override {}
    void AddPartCombatMasteryExperience(std::string_view, float) override {
        Fail("AddPartCombatMasteryExperience");
    }
    // The player's health to `targetHealth` percent (clamped to 0..100) of its maximum: a heal up, or a
    // weapon hit of the difference from the player to itself, source "cheat", which can bring it down.
    void SetHealth(float targetHealth) override;
    void EnableInfinityReroll(bool value) override;
    void AddPetSkin(std::string_view, int) override { Fail("AddPetSkin"); }
    void Dispose() override {}

private:
    [[noreturn]] static void Fail(std::string_view command);
    BattleRunData* RunData() const;
    // The battle player's health; throws InvalidOperationException outside a battle.
    Health& PlayerHealth() const;

    engine::Container& _resolver;
};

}  // namespace game
