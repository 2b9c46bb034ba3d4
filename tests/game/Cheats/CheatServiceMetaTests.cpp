/*
 * Runs the cheat service over the game's full meta root and checks what its commands leave behind.
 * The fixture builds the root with a level loader that records requests, then the service from
 * that root, and the tests read wallet, inventory, statistics and logged errors through objects
 * resolved from the same root. A command and its check therefore work on shared state. There is no
 * battle here, so commands that need one are expected to log an error or throw.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Exceptions.h"
#include "engine/di/ContainerBuilder.h"
#include "game/Cheats/CheatService.h"
#include "game/Data/Booster/ModifyingParameters/ParamModificatorBoosterData.h"
#include "game/Data/Idle/Chapters/IdleChapterConfig.h"
#include "game/Data/Idle/IdleParamsConfig.h"
#include "game/Data/Idle/Parts/PartInventoryData.h"
#include "game/Data/Idle/Pets/PetInventoryData.h"
#include "game/Progress/GameResources/GameResourcesModule.h"
#include "game/Progress/GameResources/GameResourcesState.h"
#include "game/Progress/LevelPassStatistic/LevelPassStatisticModule.h"
#include "game/Progress/Levels/Loading/ILevelLoading.h"
#include "game/Progress/Levels/Loading/IdleLevelDataHolder.h"
#include "game/Progress/Levels/Loading/LoadingConfig.h"
#include "game/Services/Advertisement/AdvertisementProvider.h"
#include "tests/game/Contexts/Support/MetaRootContext.h"

namespace {

using namespace game;

// Keeps the LoadCore requests in call order as pairs of mode and wave index, so a test can compare
// the whole sequence at once. The two meta loads leave no trace in the list.
class CheatLevelLoading final : public ILevelLoading {
public:
    void LoadCore(LevelMode mode, int waveIndex) override { loads.emplace_back(mode, waveIndex); }
    void LoadMeta() override {}
    void LoadMetaOrCore() override {}
    std::vector<std::pair<LevelMode, int>> loads;
};

// The working service over the game's root, its level loading recorded instead of loading scenes.
class CheatServiceMetaTests : public ::testing::Test {
protected:
    root_test_support::MetaRootContext context{{.extra = [this](engine::ContainerBuilder& builder) {
        builder.RegisterInstance(loading).As<ILevelLoading>();
    }}};
    CheatLevelLoading loading;
    // Members are initialised in the order they are declared, so the context has to stay above the
    // service and the wallet, which both take the root from it.
    CheatService service{context.Root()};
    GameResourcesModule& wallet = context.Root().Resolve<GameResourcesModule>();
};

TEST_F(CheatServiceMetaTests, AddResourceAddsAPositiveAmountAndOtherwiseSpendsNoMoreThanTheBalance) {
    wallet.Add("Coins_Res", 100, Grade::Common, "test");
    const std::int64_t start = wallet.Count("Coins_Res");
    struct Case {
        int amount;
        std::int64_t expected;
    };
    // The steps share one wallet, so an expected balance builds on the step before: +50 gives
    // start + 50, -20 brings it to start + 30, and 0 leaves it there. Asking for a million less
    // than that empties the balance to 0 instead of making it negative. The 100 coins added first
    // make sure that the -20 is covered in full.
    const Case cases[] = {{50, start + 50}, {-20, start + 30}, {0, start + 30}, {-1'000'000, 0}};
    for (const Case& c : cases) {
        service.AddResource(CheatRes::Coins, c.amount);
        EXPECT_EQ(wallet.Count("Coins_Res"), c.expected) << c.amount;
    }
    const std::int64_t tickets = wallet.Count("TicketSkip_Res");
    service.AddResource(CheatRes::SkipTicket, 3);
    EXPECT_EQ(wallet.Count("TicketSkip_Res"), tickets + 3);

    // No resource behind the entry, or no entry at all: refused, nothing changes.
    const auto before = context.Root().Resolve<GameResourcesState>().ResourcesData;
    for (CheatRes refused : {CheatRes::ArtifactsExperience, static_cast<CheatRes>(99)}) {
        try {
            service.AddResource(refused, 10);
            ADD_FAILURE() << "no error";
        } catch (const engine::ArgumentOutOfRangeException& e) {
            // The text is exactly the name of the refused parameter, so an out-of-range error
            // about some other argument would not pass.
            EXPECT_EQ(std::string(e.what()), "resource");
        }
    }
    // The earlier snapshot is a copy, not a reference; otherwise this would compare the live data
    // with itself.
    EXPECT_EQ(context.Root().Resolve<GameResourcesState>().ResourcesData, before);
}

TEST_F(CheatServiceMetaTests, AddPartPutsANewPartOfTheGroupAtTheGivenGradeIntoTheWallet) {
    // A reference to the live list, so it shows the new entry after the call, while the count
    // below is a number fixed before it.
    const auto& items = context.Root().Resolve<GameResourcesState>().UnStackableResourcesData;
    const std::size_t count = items.size();
    service.AddPart("Bat_Group", PartTier::Tier1, 2, RarityType::Rare, 1);
    // Stops the test here if nothing was added, because the next line reads the last entry as the
    // new one.
    ASSERT_EQ(items.size(), count + 1);
    const auto* part = dynamic_cast<const PartInventoryData*>(items.back()->ItemData.get());
    ASSERT_NE(part, nullptr);
    EXPECT_EQ(part->Stars(), 2);
    EXPECT_EQ(part->RarityGrade(), RarityType::Rare);
    EXPECT_THROW(service.AddPart("NoSuchGroup", PartTier::Tier1, 1, RarityType::Common, 1),
                 engine::KeyNotFoundException);
}

TEST_F(CheatServiceMetaTests, GivePetAddsOneSpareCopyOfThePet) {
    const auto& items = context.Root().Resolve<GameResourcesState>().UnStackableResourcesData;
    const std::size_t count = items.size();
    service.GivePet("CatPetConfig");
    ASSERT_EQ(items.size(), count + 1);
    const auto* pet = dynamic_cast<const PetInventoryData*>(items.back()->ItemData.get());
    // The cast gives null when the new entry holds some other kind of item, so this also checks
    // the kind.
    ASSERT_NE(pet, nullptr);
    EXPECT_EQ(pet->DefId(), "CatPetConfig");
    EXPECT_TRUE(pet->UsedAsResourceToUpgrade()) << "upgrade material, not a second pet";
}

TEST_F(CheatServiceMetaTests, OutsideABattleAndWithoutAnInitialisedProviderTheCommandsLogTheirErrors) {
    service.AddViewers(10);
    auto& provider = context.Root().Resolve<AdvertisementProvider>();
    provider.SetInitialised(false);
    service.OpenMediationDebugger();
    provider.SetInitialised(true);
    service.OpenMediationDebugger();
    // Three commands ran but two lines are expected: one from the viewers command and one from the
    // debugger while the provider was off. The call after SetInitialised(true) must add none.
    EXPECT_EQ(context.ErrorLines(), (std::vector<std::string>{"viewersController is null",
                                                              "Advertisement provider not initialised"}));
}

TEST_F(CheatServiceMetaTests, MoveToWaveRecordsTheWaveWinsTheChaptersBeforeItAndStartsTheRunThere) {
    auto& levelData = context.Root().Resolve<IdleLevelDataHolder>();
    const IdleChapterConfig& chapters =
        context.Root().Resolve<LoadingConfig>().GetChaptersConfig(LevelMode::Main);
    // The test reads chapters 0 to 2, so a shorter configuration has to stop it before the
    // indexing.
    ASSERT_GE(chapters.AllChapters().size(), 3u);
    const IdleChapterData& first = chapters.AllChapters()[0];
    const IdleChapterData& second = chapters.AllChapters()[1];
    const IdleChapterData& third = chapters.AllChapters()[2];
    levelData.SetData(&chapters, 0, 0, nullptr, LevelMode::Main);
    // The first wave of the third chapter.
    const int wave = first.WavesCount() + second.WavesCount() + 1;
    // Waves are counted from 1 across the chapters. With 10 and 15 waves in the first two, for
    // example, this asks for wave 26: both chapters get a win, the third gets none, and the load
    // is requested with the zero-based index 25.
    service.MoveToWave(wave);
    auto& statistics = context.Root().Resolve<LevelPassStatisticModule>();
    EXPECT_EQ(statistics.WavesCount(LevelMode::Main), wave);
    EXPECT_EQ(statistics.WinCount(first.GetLevelName(), 0), 1);
    EXPECT_EQ(statistics.WinCount(second.GetLevelName(), 0), 1);
    EXPECT_EQ(statistics.WinCount(third.GetLevelName(), 0), 0);
    EXPECT_EQ(loading.loads, (std::vector<std::pair<LevelMode, int>>{{LevelMode::Main, wave - 1}}));

    // The challenge modes have no wave to move to.
    levelData.SetData(&chapters, 0, 0, nullptr, LevelMode::BossRush);
    EXPECT_THROW(service.MoveToWave(3), engine::NotImplementedException);
    // Still the one load from the Main run, so the refusal came before a second load was
    // requested.
    EXPECT_EQ(loading.loads.size(), 1u);
}

TEST_F(CheatServiceMetaTests, TheShippedParametersCarryADamageBoosterForTheConsole) {
    const auto* booster = dynamic_cast<const ParamModificatorBoosterData*>(
        context.Root().Resolve<IdleParamsConfig>().CheatDamage.Get());
    // Null here means either that no booster is configured or that it is of another type.
    ASSERT_NE(booster, nullptr);
    EXPECT_EQ(booster->parameterType, ParamType::Damage);
    EXPECT_GT(booster->value, 1.0f);
    // Outside a battle there is no player to give it to.
    EXPECT_THROW(service.EnableMaxDamage(true), engine::InvalidOperationException);
}

TEST_F(CheatServiceMetaTests, MoveToWaveRefusesAWaveBelowOneAndChangesNothing) {
    auto& levelData = context.Root().Resolve<IdleLevelDataHolder>();
    const IdleChapterConfig& chapters =
        context.Root().Resolve<LoadingConfig>().GetChaptersConfig(LevelMode::Main);
    levelData.SetData(&chapters, 0, 0, nullptr, LevelMode::Main);
    auto& statistics = context.Root().Resolve<LevelPassStatisticModule>();
    const int waves = statistics.WavesCount(LevelMode::Main);
    // Zero is the nearest value below the first wave, so it checks the edge of the range; the
    // negatives check that the refusal goes on below it.
    for (const int wave : {0, -1, -40}) {
        EXPECT_THROW(service.MoveToWave(wave), engine::ArgumentOutOfRangeException) << wave;
    }
    EXPECT_EQ(statistics.WavesCount(LevelMode::Main), waves);
    EXPECT_TRUE(loading.loads.empty());
}

}  // namespace
