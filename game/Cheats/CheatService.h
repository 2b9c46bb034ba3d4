#pragma once

#include <optional>
#include <string_view>

#include "engine/async/Task.h"
#include "engine/core/CancellationToken.h"
#include "engine/di/TypeList.h"
#include "game/Cheats/ICheatService.h"

namespace engine {
class Container;
}

namespace game {

class BattleRunData;
class Health;
class RewardWindowHelper;
struct ResourceData;

// The console's working service, bound for development runs (CheatsInstaller::UseWorkingService). It
// resolves what a command needs from its scope when the command runs, so one registration serves the
// meta and the battle scopes. The commands whose features are not built yet (auto quests,
// collectables, pet skins) fail with NotImplementedException as the mock's do.
class CheatService final : public ICheatService {
public:
    using Interfaces = engine::TypeList<ICheatService, engine::IDisposable>;
    using Dependencies = engine::TypeList<engine::Container&>;
    // Made in a battle whose run record still holds immortality, it puts it back on the new player one
    // frame later.
    explicit CheatService(engine::Container& resolver);

    bool IsImmortal() const override;
    bool MaxDamageEnabled() const override;
    bool InfinityRerollEnabled() const override;
    LanguageType Language() const override;
    // Run experience without modifiers and without the pop-up.
    void AddExp(int exp) override;
    // Logs the error "viewersController is null" outside a battle.
    void AddViewers(int amount) override;
    // Records the wave as reached, the chapters before it as won (silently), and starts the run there:
    // Hard in Hard, Main otherwise; the other challenge modes fail with NotImplementedException. Waves
    // count from 1: a lower one throws ArgumentOutOfRangeException and changes nothing.
    void MoveToWave(int wave) override;
    void SetImmortal(bool value) override;
    // Puts the in-run parameters' CheatDamage booster on the battle player (one stack, no source slot) or
    // takes it off, and keeps the choice in the run record; throws InvalidOperationException outside a
    // battle or when the configuration has no such booster.
    void EnableMaxDamage(bool value) override;
    // A positive amount is added (tracked, unscaled, source "cheat"); any other spends up to the
    // balance. ArtifactsExperience, which has no resource, and values outside the enumeration throw
    // ArgumentOutOfRangeException naming "resource".
    void AddResource(CheatRes resource, int amount) override;
    // A new part of the group `id` at the tier, stars, rarity and level (from 1), into the wallet.
    void AddPart(std::string_view id, PartTier tier, int stars, RarityType rarity, int level) override;
    // Tutorials 1 to 10 completed at step 99, each announced, through the scene's tutorial controller;
    // throws where the scope has none (outside the meta and battle scenes).
    void SkipTutorials() override;
    void EnableAutoQuest(bool) override { Fail("EnableAutoQuest"); }
    // 0: normal speed; otherwise the time scale moved by `value`, kept within 0..5. The console's
    // "Time scale" then shows it.
    void SpeedUpOrSlowDownGame(float value) override;
    // The game has no performance overlay to switch.
    void GraphyEnabled(bool) override {}
    void ChangeLanguage(LanguageType language) override;
    // One spare copy of the pet (upgrade material) into the wallet, then, in a scene with reward
    // windows, the window of one such pet.
    void GivePet(std::string_view petId) override;
    void AddCollectable(std::string_view) override { Fail("AddCollectable"); }
    void UnlockCustomizationItems() override;
    // Every challenge mode played as a numbered list of levels gets all of them passed. Throws
    // InvalidOperationException where the scope has no challenge statistics.
    void OpenAllChallengeLevels() override;
    // There is no mediation debugger on this platform: logs the error "Advertisement provider not
    // initialised" while the provider is not, and does nothing otherwise.
    void OpenMediationDebugger() override;
    // The golden upgrade's console hook; throws InvalidOperationException without the golden upgrade.
    void SetGolderUpgradeLevel(int lvl) override;
    // Locks (or frees) the automatic pop-ups of the scene's hub; nothing in a scene without them.
    void SuppressPopups(bool value) override;
    // In a battle the run's mastery controller takes `experience`, elsewhere the meta controller for
    // the part group; throws InvalidOperationException where the scope has no mastery controller.
    void AddPartCombatMasteryExperience(std::string_view partGroupId, float experience) override;
    // The player's health to `targetHealth` percent (clamped to 0..100) of its maximum: a heal up, or a
    // weapon hit of the difference from the player to itself, source "cheat", which can bring it down.
    void SetHealth(float targetHealth) override;
    void EnableInfinityReroll(bool value) override;
    // `count` copies of the skin, as a reward of it would give them (a skin at its last level is not
    // raised); throws InvalidOperationException where the scope has no skins module.
    void AddPetSkin(std::string_view skinId, int count) override;
    void Dispose() override { _lifetime.Cancel(); }

    // The wallet id the console adds for `resource`; none for ArtifactsExperience.
    static std::optional<std::string_view> ResourceId(CheatRes resource);

private:
    [[noreturn]] static void Fail(std::string_view command);
    BattleRunData* RunData() const;
    // The battle player's health; throws InvalidOperationException outside a battle.
    Health& PlayerHealth() const;

    engine::Task<void> ReapplyImmortality(engine::CancellationToken token);
    // Holds the shown reward for as long as its window is up.
    static engine::Task<void> ShowReward(ResourceData shown, RewardWindowHelper& rewards,
                                         engine::CancellationToken token);

    engine::Container& _resolver;
    engine::CancellationTokenSource _lifetime;
};

}  // namespace game
