/*
 * Checks that the working cheat service passes its commands on to the modules it resolves from the
 * container it was given. The fixture registers recorders under three interfaces of the game's
 * root, calls the service and then compares what the recorders hold. One test builds a second
 * service over a child container to reach an object that exists only in a scene. The last test
 * leaves the recorders out, so the root's own registrations decide which commands work and which
 * throw.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Exceptions.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/scene/SceneObject.h"
#include "game/Cheats/CheatService.h"
#include "game/Core/App/UI/UiWindowsManager.h"
#include "game/Progress/ChallengeModes/ChallengeModesModule.h"
#include "game/Progress/ChallengeModes/ChallengeStatisticModule.h"
#include "game/Progress/ChallengeModes/IChallengeStatisticModule.h"
#include "game/Progress/CombatMastership/Core/ICombatMasteryExperienceController.h"
#include "game/Progress/GoldenUpgrade/Core/IGoldenUpgradeModule.h"
#include "game/UI/MainScreen/UiWindowPopUpsHelper.h"
#include "tests/game/Contexts/Support/MetaRootContext.h"

namespace {

using namespace game;

// Remembers the highest passed level per mode. Reading goes through operator[], which inserts 0
// for an unknown mode, so a mere query for another mode would also show up when the whole map is
// compared.
struct RecordingChallengeStatistics final : IChallengeStatisticModule {
    std::int32_t GetChallengeMaxPassedLvl(LevelMode mode) override { return passed[mode]; }
    void CheatOpenLevels(LevelMode mode, std::int32_t maxLevel) override { passed[mode] = maxLevel; }
    void SetChallengeMaxPassedLvl(LevelMode, std::int32_t) override {}
    bool CanCollectFirstClearReward(LevelMode, std::int32_t) const override { return false; }
    bool FirstClearRewardCollected(LevelMode, std::int32_t) const override { return false; }
    void SetChallengeRewardsCollected(LevelMode, std::int32_t) override {}
    bool CanGetAnyFirstClearReward(LevelMode) override { return false; }
    std::map<LevelMode, std::int32_t> passed;
};

// Reports itself as unlocked at wave 0 and records the levels passed to its console hook.
struct RecordingGoldenUpgrade final : IGoldenUpgradeModule {
    std::int32_t GetCurrentTotalLevel() const override { return 0; }
    std::int32_t GetStatUpgradeCountForLevel(std::int32_t) const override { return 0; }
    bool IsUnlocked(std::int32_t& wave) const override {
        wave = 0;
        return true;
    }
    void CheatLvl(std::int32_t lvl) override { levels.push_back(lvl); }
    std::vector<std::int32_t> levels;
};

// Keeps experience for a part group apart from experience for the run, so a test can tell which of
// the two routes the service took.
struct RecordingMastery final : ICombatMasteryExperienceController {
    bool TryGetUnlockedGlobalEffects(std::vector<EffectToApply>&) override { return false; }
    void CheatExperienceToPart(std::string_view group, float experience) override {
        toParts.emplace_back(std::string(group), experience);
    }
    void CheatExperience(float experience) override { toRun.push_back(experience); }
    std::vector<std::pair<std::string, float>> toParts;
    std::vector<float> toRun;
};

// The working service over the game's root, with the neighbours its hooks reach recorded.
class CheatServiceHooksTests : public ::testing::Test {
protected:
    // The recorders are registered as instances under their interfaces, so what the service
    // resolves from the root are the fixture's own objects, which the tests read back directly.
    root_test_support::MetaRootContext context{{.extra = [this](engine::ContainerBuilder& builder) {
        builder.RegisterInstance(statistics).As<IChallengeStatisticModule>();
        builder.RegisterInstance(golden).As<IGoldenUpgradeModule>();
        builder.RegisterInstance(mastery).As<ICombatMasteryExperienceController>();
    }}};
    RecordingChallengeStatistics statistics;
    RecordingGoldenUpgrade golden;
    RecordingMastery mastery;
    CheatService service{context.Root()};
};

TEST_F(CheatServiceHooksTests, OpenAllChallengeLevelsPassesEveryLevelOfTheNumberedChallenges) {
    const ChallengeModesModule& modes = context.Root().Resolve<ChallengeModesModule>();
    service.OpenAllChallengeLevels();
    std::map<LevelMode, std::int32_t> expected;
    // Builds the expected map from the modes' own level counts, so the test keeps working when the
    // content gains levels.
    for (const LevelMode mode : {LevelMode::BossRush, LevelMode::GoldRush}) {
        const std::int32_t levels = modes.GetChallengeMaxLevel(mode);
        ASSERT_GT(levels, 0) << "the shipped content numbers its levels";
        expected[mode] = levels;
        // A start without a chosen level resumes at the highest one passed.
        std::int32_t index = -1;
        EXPECT_TRUE(modes.TryGetModeChapterIndex(mode, index, 0));
        // The index counts from zero while the passed level counts from one: with 10 levels, 10 is
        // stored as passed and the index is 9.
        EXPECT_EQ(index, levels - 1);
    }
    EXPECT_EQ(statistics.passed, expected) << "the campaign modes and the other challenges are left alone";
}

TEST_F(CheatServiceHooksTests, TheGoldenLevelAndTheMasteryExperienceReachTheirHooks) {
    service.SetGolderUpgradeLevel(7);
    EXPECT_EQ(golden.levels, (std::vector<std::int32_t>{7}));
    // Outside a battle it is the meta controller's, for the part group.
    service.AddPartCombatMasteryExperience("Bat_Group", 100);
    EXPECT_EQ(mastery.toParts, (std::vector<std::pair<std::string, float>>{{"Bat_Group", 100.0f}}));
    // The empty run list shows that the experience was not delivered along the second route as
    // well.
    EXPECT_TRUE(mastery.toRun.empty());
}

TEST_F(CheatServiceHooksTests, SuppressingPopUpsLocksTheScenesAutomaticPopUps) {
    context.World().Frames(1);
    // The pop-up helper is registered in the child container only. The root does not see it, which
    // is why a second service over the scene is needed to reach it.
    std::unique_ptr<engine::Container> scene = context.Root().CreateChild([](engine::ContainerBuilder& b) {
        b.Register<UiWindowPopUpsHelper>(engine::Lifespan::Scoped).AsSelf();
    });
    UiWindowPopUpsHelper& popUps = scene->Resolve<UiWindowPopUpsHelper>();
    CheatService inScene{*scene};
    inScene.SuppressPopups(true);
    EXPECT_TRUE(popUps.ExtraLock);
    EXPECT_FALSE(popUps.CanShowPopUps(UiWindowShowType::Anywhere));
    inScene.SuppressPopups(false);
    EXPECT_FALSE(popUps.ExtraLock);
    service.SuppressPopups(true);  // a scope without a hub: nothing to lock, no error
    // The windows manager's object is destroyed by hand while the scene container can still
    // resolve it; a null result means there is nothing to destroy.
    if (auto* manager = scene->TryResolve<UiWindowsManager>()) engine::DestroyImmediate(manager->GetObject());
    scene->Dispose();
}

TEST(CheatServiceHooksMissingTests, WithoutTheNeighboursTheHooksFailWithAClearError) {
    root_test_support::MetaRootContext context;
    CheatService service{context.Root()};
    // The challenge statistics are the game's own: the console opens their levels.
    service.OpenAllChallengeLevels();
    EXPECT_EQ(
        context.Root().Resolve<ChallengeStatisticModule>().GetChallengeMaxPassedLvl(LevelMode::BossRush),
        context.Root().Resolve<ChallengeModesModule>().GetChallengeMaxLevel(LevelMode::BossRush));
    // The golden upgrade is there: its console hook is empty on purpose (levels come from purchases).
    EXPECT_NO_THROW(service.SetGolderUpgradeLevel(3));
    // With no mastery controller to resolve outside a battle, the command throws instead of
    // silently losing the experience.
    EXPECT_THROW(service.AddPartCombatMasteryExperience("Bat_Group", 1), engine::InvalidOperationException);
}

}  // namespace
