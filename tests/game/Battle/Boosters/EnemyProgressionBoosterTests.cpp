/*
 * Tests an enemy's buff aura whose parameters come from a progression table picked by enemy and by
 * current wave. A settable wave source is registered in the container, so a test moves from wave
 * to wave between calls on the same booster. Tables are built with buffer parameters in chosen
 * entries, and the results are read as returned parameters, armour stacks or logged errors.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/di/ContainerBuilder.h"
#include "game/Battle/Boosters/BoosterEffects/ApplyingBoosters/BuffApplyingBooster.h"
#include "game/Battle/Boosters/BoosterEffects/EnemyProgression/ICurrentWaveSource.h"
#include "game/Battle/Boosters/Data/ApplyingBoosters/BuffApplyingBoosterData.h"
#include "game/Battle/Enemies/EnemyBoosterEffectsHolder.h"
#include "game/Battle/Units/LazyPlayer.h"
#include "game/Battle/Units/Parameters/BoosterEffectsApplier.h"
#include "game/Data/Idle/EnemyProgressionConfig.h"
#include "tests/game/Battle/Units/Support/LoggedProblems.h"
#include "tests/game/Battle/Units/Support/TestBoosters.h"

using namespace game;
using namespace units_test;

namespace {

// An empty `wave` means that no wave is running, which is a different case from wave 0. Tests
// write the field directly, and the booster sees the new value at its next question.
class FakeWaves final : public ICurrentWaveSource {
public:
    std::optional<int> CurrentWave() const override { return wave; }
    std::optional<int> wave;
};

// A table of `waves` entries for `enemyId`; entry i carries buffer parameters of radius i when `buffer`
// says so for i.
EnemyProgressionConfig& ProgressionTable(UnitsTestContext& context, std::string enemyId, int waves,
                                         bool (*buffer)(int) = nullptr) {
    // The id is used for the name here and moved away on the next line, so these two must keep
    // their order. The name derives from the id, so a second table for the same enemy in one
    // context would repeat it.
    auto& table = context.Definitions().Add<EnemyProgressionConfig>("Progression" + enemyId);
    table.Enemy = std::move(enemyId);
    table.Data.resize(static_cast<std::size_t>(waves));
    for (int i = 0; i < waves; ++i) {
        // Without a predicate no entry gets extra parameters; the table then has its waves but
        // nothing for a buffer.
        if (!buffer || !buffer(i)) continue;
        auto extra = std::make_unique<BufferEnemyProgressionParameters>();
        // The radius repeats the index, so a test can tell from the result which entry was read.
        extra->Radius = static_cast<float>(i);
        extra->HpPct = 2;
        // The entry takes over ownership; `extra` is empty after this.
        table.Data[static_cast<std::size_t>(i)].ExtraParameters = std::move(extra);
    }
    return table;
}

// `waves` is declared before `context` because the context registers it while being constructed,
// and so it also outlives the container that refers to it. The list for `buff` is filled in the
// body, once both definitions exist.
struct EnemyProgressionBoosterTests : testing::Test {
    EnemyProgressionBoosterTests()
        : context([this](engine::ContainerBuilder& builder) {
              builder.RegisterInstance(waves).As<ICurrentWaveSource>();
              builder.Register<LazyPlayer>(engine::Lifespan::Singleton).AsSelf();
              builder.Register<BoosterEffectsApplier>(engine::Lifespan::Singleton).AsSelf();
          }) {
        buff.boosters.push_back(
            {{DefinitionReference<BoosterEffectData>(&armour)}, BoosterTarget::AttackTarget, 0});
    }
    float Armour(Enemy& enemy) {
        for (const auto& effect : enemy.BoosterEffectsHolder()->Effects()) {
            if (&effect->Data() == &armour)
                return dynamic_cast<const IStackableBooster&>(*effect).StackCount();
        }
        return 0;
    }

    FakeWaves waves;
    UnitsTestContext context;
    ParamModificatorBoosterData& armour =
        ParamDefinition(context, "Armour", ParamType::Armor, ModificatorType::Abs, 1);
    BuffApplyingBoosterData& buff = context.Definitions().Add<BuffApplyingBoosterData>("Buffer");
};

}  // namespace

TEST_F(EnemyProgressionBoosterTests, AnEnemyWithoutAProgressionIdReadsTheTableNamedAfterItAtTheCurrentWave) {
    // A table for another enemy comes first, so taking whichever table is found first would give
    // no parameters and fail.
    ProgressionTable(context, "Other", 20);
    ProgressionTable(context, "Shaman", 20, [](int i) { return i == 12; });
    Enemy& shaman = context.SpawnEnemy("Shaman");
    // An id of blanks counts as no id, and the lookup falls back to the enemy's name.
    shaman.enemyProgressionConfigId = "  ";
    BuffApplyingBooster booster(buff, &shaman, context.Root(), context.Locks());
    waves.wave = 12;
    const auto* extra = dynamic_cast<const BufferEnemyProgressionParameters*>(booster.GetExtraParameters());
    ASSERT_NE(extra, nullptr);
    EXPECT_EQ(extra->Radius, 12);
    // Entry 11 exists but carries no extra parameters. That gives null too, although the wave lies
    // within the table.
    waves.wave = 11;
    EXPECT_EQ(booster.GetExtraParameters(), nullptr);
}

TEST_F(EnemyProgressionBoosterTests, NoWaveOrAWavePastTheTableGivesNoParametersAndSaysSo) {
    ProgressionTable(context, "Shaman", 3, [](int) { return true; });
    Enemy& shaman = context.SpawnEnemy("Shaman");
    BuffApplyingBooster booster(buff, &shaman, context.Root(), context.Locks());
    // With three entries the valid waves are 0 to 2. The cases are no wave, the first index past
    // the end and a negative one, and all are answered with null and one logged error.
    for (std::optional<int> wave : {std::optional<int>(), std::optional<int>(3), std::optional<int>(-1)}) {
        // Made anew in each round, so the comparison below sees the messages of this wave alone.
        LoggedProblems problems;
        waves.wave = wave;
        EXPECT_EQ(booster.GetExtraParameters(), nullptr);
        EXPECT_EQ(problems.errors, (std::vector<std::string>{"No config for Shaman"}));
    }
}

TEST_F(EnemyProgressionBoosterTests, AnEnemyWithoutATableSpawnsWithoutTheAuraAndTheErrorIsLogged) {
    Enemy& stranger = context.SpawnEnemy("Stranger");
    // Starts after the spawn, so the count of one covers just what adding the effect logs.
    LoggedProblems problems;
    // The failure does not leave AddEffect as an exception: the caller gets null, and the holder
    // keeps no half-built effect.
    EXPECT_EQ(stranger.AddEffect(&buff, 1, EquipType::None), nullptr);
    EXPECT_TRUE(stranger.BoosterEffectsHolder()->Effects().empty());
    ASSERT_EQ(problems.errors.size(), 1u);
    EXPECT_NE(problems.errors[0].find("Couldn't find EnemyProgressionConfig with enemy id Stranger"),
              std::string::npos);
}

// Each frame the lists go out with the wave's HpPct as stacks; a wave without buffer parameters ends it.
TEST_F(EnemyProgressionBoosterTests, TheAuraAppliesEveryFrameWithTheWavesStacksUntilTheWaveHasNoBuffer) {
    ProgressionTable(context, "Shaman", 5, [](int i) { return i < 3; });
    Enemy& shaman = context.SpawnEnemy("Shaman");
    waves.wave = 2;
    BoosterEffect* aura = shaman.AddEffect(&buff, 1, EquipType::None);
    ASSERT_NE(aura, nullptr);
    // Each tick adds HpPct = 2 stacks to those already held: 2 after the first, 4 after the
    // second.
    EXPECT_TRUE(aura->Tick(&shaman, 0.1f));
    EXPECT_EQ(Armour(shaman), 2);
    EXPECT_TRUE(aura->Tick(&shaman, 0.1f));
    EXPECT_EQ(Armour(shaman), 4);
    waves.wave = 3;
    // Entry 3 has no buffer parameters, so the tick reports the end. The 4 stacks already given
    // are neither raised nor taken back.
    EXPECT_FALSE(aura->Tick(&shaman, 0.1f));
    EXPECT_EQ(Armour(shaman), 4);
}
