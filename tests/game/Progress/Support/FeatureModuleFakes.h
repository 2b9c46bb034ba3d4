/*
 * Stands in for five player features with public fields that a test sets and the overridden
 * queries read back. The fakes share no state with one another, and a changed field shows in the
 * next call because nothing is cached. Each has its own FakeLock for the lock queries. Closing
 * that lock leaves the other values alone: the numbers are returned whether the feature is open or
 * not.
 */
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "game/Progress/AdBuffs/IAdBuffModule.h"
#include "game/Progress/Artifacts/Core/IArtifactsModule.h"
#include "game/Progress/CombatMastership/Core/ICombatMasteryModule.h"
#include "game/Progress/GoldenUpgrade/Core/IGoldenUpgradeModule.h"
#include "game/Progress/TreeProgression/Core/ITreeProgressionModule.h"

namespace economy_test {

// The features that strengthen the player character, as the power rating and the advisor read them,
// with values the test sets. Each is open at the wave the test sets (0: no completed-waves lock).
struct FakeLock {
    bool unlocked = true;
    std::int32_t lockWave = 0;
    // Writes the wave even when the feature is open, so with the defaults the caller's variable
    // becomes 0 and does not keep its earlier value.
    bool Read(std::int32_t& wave) const {
        wave = lockWave;
        return unlocked;
    }
};

class FakeArtifacts final : public game::IArtifactsModule {
public:
    std::vector<game::ArtifactData> AttunedArtifacts() const override { return attuned; }
    std::map<game::RarityType, std::int32_t> GetEffectRarities() const override { return effects; }
    bool IsUnlocked(std::int32_t& wave) const override { return lock.Read(wave); }
    std::vector<game::ArtifactData> attuned;
    std::map<game::RarityType, std::int32_t> effects;
    FakeLock lock;
};

class FakeTree final : public game::ITreeProgressionModule {
public:
    std::int64_t GetTotalCurrencySpent() const override { return spent; }
    bool IsUnlocked(std::int32_t& wave) const override { return lock.Read(wave); }
    std::int64_t spent = 0;
    FakeLock lock;
};

// Levels below the current one are full; the current one holds `currentStats` upgrades.
class FakeGoldenUpgrade final : public game::IGoldenUpgradeModule {
public:
    std::int32_t GetCurrentTotalLevel() const override { return level; }
    // `fullStats` answers for every level but the current one, including those above it: with
    // level 3, currentStats 2 and fullStats 5, levels 2 and 4 give 5 and level 3 gives 2.
    std::int32_t GetStatUpgradeCountForLevel(std::int32_t k) const override {
        return k == level ? currentStats : fullStats;
    }
    bool IsUnlocked(std::int32_t& wave) const override { return lock.Read(wave); }
    std::int32_t level = 0;
    std::int32_t currentStats = 0;
    std::int32_t fullStats = 0;
    FakeLock lock;
};

class FakeMastery final : public game::ICombatMasteryModule {
public:
    // Reads the same flag as IsUnlocked, so the two queries cannot disagree.
    bool Unlocked() const override { return lock.unlocked; }
    bool IsUnlocked(std::int32_t& wave) const override { return lock.Read(wave); }
    std::pair<std::string, std::string> GetAnalyticsMasteryString() const override { return {}; }
    std::int32_t JourneyLevel() const override { return journey; }
    float MasteryCountInCurrentEquipment() const override { return selectedBuffs; }
    float GetMasteryMight() const override { return might; }
    // Starts at 1, unlike the zero defaults around it; a test that needs level 0 has to set it.
    std::int32_t journey = 1;
    float selectedBuffs = 0.0f;
    float might = 0.0f;
    FakeLock lock;
};

class FakeAdBuffs final : public game::IAdBuffModule {
public:
    // Stays false for every parameter, whatever `levels` holds.
    bool IsParamTypeBuffed(game::ParamType) const override { return false; }
    bool IsUnlocked() const override { return lock.unlocked; }
    bool IsUnlocked(std::int32_t& wave) const override { return lock.Read(wave); }
    std::int32_t GetTotalLevelsSum() const override { return levels; }
    std::int32_t levels = 0;
    FakeLock lock;
};

}  // namespace economy_test
