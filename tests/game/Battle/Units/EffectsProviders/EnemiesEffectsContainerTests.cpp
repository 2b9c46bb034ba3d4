/*
 * Checks how an enemy's progression table, the locks of the player's chairs and a set of effect
 * providers become lists of booster effects. The fixture fills one set of definitions with the
 * config, the boosters it links to and a table of three rows, and the tests build a container over
 * it. Progression takes two calls: GetEnemyBoosterData finds the row for a wave, and
 * GetEnemyProgressionBoosters turns that row into effects. Effects of providers come by a separate
 * path that needs nothing but the enemy's tag.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Exceptions.h"
#include "game/Battle/Units/EffectsProviders/EnemiesEffectsContainer.h"
#include "game/Data/Idle/EnemyProgressionConfig.h"
#include "game/Data/Idle/IdleParamsConfig.h"
#include "game/Data/Locks/Lock.h"
#include "tests/game/Battle/Units/Support/LoggedProblems.h"
#include "tests/game/Battle/Units/Support/TestBoosters.h"

using namespace game;
using namespace units_test;

namespace {

// Counts its calls and hands each tag one effect of its own.
class CountingEnemyProvider final : public IEnemyEffectsProvider {
public:
    // The effect is borrowed, so the definition must outlive the provider; here the fixture's
    // context holds it.
    explicit CountingEnemyProvider(const BoosterEffectData* effect) : _effect(effect) {}
    void AddEffectsForEnemyByTag(std::vector<BoosterEffectInfo>& boosters, EnemyTag tag) override {
        ++calls;
        // The tag's number becomes the stack count, so a list made for one tag cannot pass for
        // that of another.
        boosters.emplace_back(_effect, static_cast<float>(tag));
    }
    int calls = 0;

private:
    const BoosterEffectData* _effect;
};

// Derives from the common base but is none of the kinds the container handles, which leads it into
// its error branch.
struct UnknownProgressionParameters final : ExtraEnemyProgressionParametersBase {};

struct EnemiesEffectsContainerTests : testing::Test {
    EnemiesEffectsContainerTests() {
        damage = &ParamDefinition(context, "DamageEnemy", ParamType::Damage, ModificatorType::Abs, 1);
        hp = &ParamDefinition(context, "HpEnemy", ParamType::MaxHealth, ModificatorType::Abs, 1);
        distance = &ParamDefinition(context, "AttackDistanceEnemy", ParamType::AttackDistance,
                                    ModificatorType::Abs, 1);
        toxic = &context.Definitions().Add<FakeBoosterData>("Toxic");
        buffer = &context.Definitions().Add<FakeBoosterData>("Buffer");
        // The expected lists compare booster pointers, so the config must link to the same objects
        // that the fixture's fields point to.
        auto& config = context.Definitions().Add<IdleParamsConfig>("IdleParamsConfig");
        config.DamageEnemy = damage;
        config.HpEnemy = hp;
        config.AttackDistanceEnemy = distance;
        config.ToxicEnemyBooster = toxic;
        config.BufferEnemyBooster = buffer;
        chairLock = std::make_shared<Lock>();
        // The order of the entries matters: the first with an open lock wins. The second has no
        // lock and so stays available, which makes 1.5 the fallback reach.
        config.EnemyAttackDistanceConfig._playerChairs = {{chairLock, 2.5f}, {nullptr, 1.5f}};
        auto& zombie = context.Definitions().Add<EnemyProgressionConfig>("ZombieProgression");
        // Rows are found through this enemy name, not through the definition's id
        // "ZombieProgression".
        zombie.Enemy = "Zombie";
        zombie.Data.resize(3);
        // Gives damage 10, 11, 12 and health 150, 160, 170. Spawned enemies have a maximum of 100,
        // so the health stacks come to 50, 60 and 70.
        for (int wave = 0; wave < 3; ++wave) {
            zombie.Data[wave].Damage = 10.0f + wave;
            zombie.Data[wave].Hp = 150.0f + 10 * wave;
        }
        // The row owns its parameters, so Range is set before the move empties this pointer.
        auto range = std::make_unique<RangeEnemyProgressionParameters>();
        range->Range = 7;
        zombie.Data[0].ExtraParameters = std::move(range);
        zombie.Data[1].ExtraParameters = std::make_unique<ToxicEnemyProgressionParameters>();
        zombie.Data[2].ExtraParameters = std::make_unique<BufferEnemyProgressionParameters>();
    }
    // With an empty progression id the table is looked up by the enemy's name. A given id takes
    // its place, so an "Archer" can use the rows of "Zombie".
    Enemy& Spawn(std::string name, EnemyTag tag = EnemyTag::Regular, std::string progressionId = {}) {
        EnemyCharacteristics characteristics;
        characteristics.maxHealth = 100;
        Enemy& enemy = context.SpawnEnemy(std::move(name), characteristics, Faction::Enemy, tag);
        enemy.enemyProgressionConfigId = std::move(progressionId);
        return enemy;
    }
    // The providers are raw pointers that the caller must keep alive. A new container has no
    // remembered provider effects, so call counts start afresh.
    EnemiesEffectsContainer Make(std::vector<IEnemyEffectsProvider*> providers = {}) {
        return EnemiesEffectsContainer(std::move(providers), context.Definitions(), context.Locks());
    }

    UnitsTestContext context;
    ParamModificatorBoosterData* damage = nullptr;
    ParamModificatorBoosterData* hp = nullptr;
    ParamModificatorBoosterData* distance = nullptr;
    FakeBoosterData* toxic = nullptr;
    FakeBoosterData* buffer = nullptr;
    // Shared with the config entry, so a test can close that very lock by its address.
    std::shared_ptr<Lock> chairLock;
};

}  // namespace

// Damage, health above the enemy's own maximum, the chair's reach, then the row's extra ability.
TEST_F(EnemiesEffectsContainerTests, AProgressionRowGivesItsBoostersInOrderWithTheExtraAbilityLast) {
    RegisterFakeTypes();
    EnemiesEffectsContainer container = Make();
    Enemy& zombie = Spawn("Zombie");
    struct Case {
        int wave;
        const BoosterEffectData* extra;
        float extraStacks;
    };
    for (const Case& c : {Case{0, distance, 7}, Case{1, toxic, 1}, Case{2, buffer, 1}}) {
        const EnemyBoosterData* row = container.GetEnemyBoosterData(zombie, c.wave);
        ASSERT_NE(row, nullptr);
        // For wave 2 this is damage 12, health 170 - 100 = 70, reach 2.5 and one stack of the
        // buffer booster. In wave 0 the extra entry is a second distance effect whose 7 stacks are
        // the row's Range.
        const std::vector<BoosterEffectInfo> expected{
            {damage, 10.0f + c.wave}, {hp, 50.0f + 10 * c.wave}, {distance, 2.5f}, {c.extra, c.extraStacks}};
        EXPECT_EQ(container.GetEnemyProgressionBoosters(zombie, row), expected) << "wave " << c.wave;
    }
    // A closed first chair falls through to the next entry whose lock is open.
    context.Locks().closed.insert(chairLock.get());
    // Index 2 is the chair's reach. The same container gave 2.5 before the lock closed, so the
    // reach must be worked out on each call and not be remembered.
    EXPECT_EQ(container.GetEnemyProgressionBoosters(zombie, container.GetEnemyBoosterData(zombie, 0))[2],
              BoosterEffectInfo(distance, 1.5f));
}

TEST_F(EnemiesEffectsContainerTests, ARangedEnemyTakesItsReachOnlyFromItsRangeParameters) {
    RegisterFakeTypes();
    EnemiesEffectsContainer container = Make();
    Enemy& archer = Spawn("Archer", EnemyTag::Ranged, "Zombie");
    // Three entries, not four: the chair's 2.5 is absent and the distance of 7 comes from the
    // Range of row 0.
    const std::vector<BoosterEffectInfo> expected{{damage, 10}, {hp, 50}, {distance, 7}};
    EXPECT_EQ(container.GetEnemyProgressionBoosters(archer, container.GetEnemyBoosterData(archer, 0)),
              expected);
}

TEST_F(EnemiesEffectsContainerTests, NoTableOrAWavePastItsEndLogsTheErrorAndGivesNothing) {
    RegisterFakeTypes();
    EnemiesEffectsContainer container = Make();
    LoggedProblems log;
    // An id of blanks finds no table, and the error names the enemy itself.
    Enemy& stranger = Spawn("Stranger", EnemyTag::Regular, "  ");
    Enemy& zombie = Spawn("Zombie");
    EXPECT_EQ(container.GetEnemyBoosterData(stranger, 0), nullptr);
    // The rows cover waves 0 to 2, so 3 is the first wave past the end and -1 lies before the
    // start.
    EXPECT_EQ(container.GetEnemyBoosterData(zombie, 3), nullptr);
    EXPECT_EQ(container.GetEnemyBoosterData(zombie, -1), nullptr);
    // Each failed lookup logs its own error, so the zombie's two bad waves give the same text
    // twice.
    EXPECT_EQ(log.errors, (std::vector<std::string>{"No config for Stranger", "No config for Zombie",
                                                    "No config for Zombie"}));
    // A null row is accepted, so the result of a failed lookup can be passed straight on.
    EXPECT_TRUE(container.GetEnemyProgressionBoosters(zombie, nullptr).empty());
}

TEST_F(EnemiesEffectsContainerTests, AnUnknownExtraParameterKindIsAnOutOfRangeError) {
    RegisterFakeTypes();
    EnemiesEffectsContainer container = Make();
    Enemy& zombie = Spawn("Zombie");
    // Built outside the table, since the container takes any row it is handed and does not look it
    // up again.
    EnemyBoosterData row;
    row.ExtraParameters = std::make_unique<UnknownProgressionParameters>();
    EXPECT_THROW(container.GetEnemyProgressionBoosters(zombie, &row), engine::ArgumentOutOfRangeException);
}

TEST_F(EnemiesEffectsContainerTests, ProvidersAreAskedOncePerTagForTheWholeBattle) {
    RegisterFakeTypes();
    CountingEnemyProvider first(toxic);
    CountingEnemyProvider second(buffer);
    EnemiesEffectsContainer container = Make({&first, &second});
    // The effects follow the order of the providers, and the 3 stacks are the number of the Tank
    // tag.
    const std::vector<BoosterEffectInfo> tanks{{toxic, 3}, {buffer, 3}};
    EXPECT_EQ(container.GetEffectsProvidersBoosters(EnemyTag::Tank), tanks);
    EXPECT_EQ(container.GetEffectsProvidersBoosters(EnemyTag::Tank), tanks);
    EXPECT_EQ(container.GetEffectsProvidersBoosters(EnemyTag::Swarm).size(), 2u);
    // Three requests for two tags make two calls: the second Tank request is answered from the
    // remembered list. Without that memory the count would be 3.
    EXPECT_EQ(first.calls, 2);
    EXPECT_EQ(second.calls, 2);
}
