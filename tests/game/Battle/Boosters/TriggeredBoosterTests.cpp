/*
 * Tests for boosters that act on a trigger: a death, a hit dealt, a skill used, or their own
 * activation, which ends a world boss battle early. Some are added through a unit's effect holder;
 * others are built directly, to pass in a chosen container, reviver or window manager. Events
 * travel through the publishers and subscribers of a UnitsTestContext, so a booster must be active
 * before the event is published. The last part fills description patterns from a fake text table
 * and needs no battle.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/di_scene/ContainerScope.h"
#include "engine/scene/SceneObject.h"
#include "game/Battle/Boosters/BoosterEffects/EventBoosters/TriggeredBoosters.h"
#include "game/Battle/Boosters/BoosterEffects/WorldBoss/WorldBossEarlyFinishBooster.h"
#include "game/Battle/Boosters/Data/EventBoosters/TriggeredBoosterData.h"
#include "game/Battle/Boosters/Data/WorldBoss/WorldBossEarlyFinishBoosterData.h"
#include "game/Battle/Enemies/EnemyBoosterEffectsHolder.h"
#include "game/Battle/Player/PlayerBoosterEffectsHolder.h"
#include "game/Battle/RunRecord/BattleRunData.h"
#include "game/Battle/Units/Health.h"
#include "game/Battle/Units/IBattleContext.h"
#include "game/Battle/Units/IReviveController.h"
#include "game/Core/App/UI/UiWindowsManager.h"
#include "game/Data/Skills/ActiveSkillsData.h"
#include "game/Progress/Levels/Loading/IdleLevelDataHolder.h"
#include "tests/game/Battle/Units/Support/LoggedProblems.h"
#include "tests/game/Battle/Units/Support/TestBoosters.h"
#include "tests/game/Utils/Support/CultureScope.h"
#include "tests/game/Utils/Support/FakeLocalizationManager.h"

using namespace game;
using namespace units_test;

namespace {

// A container scope that also serves as the battle context. The cooldown booster arms with this
// scope's container and stays unarmed with the root one.
class TriggeredBattleScope final : public engine::ContainerScope, public IBattleContext {};

// Revives on the spot, as the battle's service does, and counts the revives; offers no window.
class TriggeredFakeReviver final : public IReviveController {
public:
    engine::Task<bool> TryRevive(IPlayer&, engine::CancellationToken) override { co_return false; }
    // The share is recorded before the player is touched, and the revive happens inside the call,
    // so a test can read the health right after the hit. The cast by reference throws
    // std::bad_cast for a player that is not a PlayerCore.
    void Revive(IPlayer& player, float hpPercent) override {
        shares.push_back(hpPercent);
        dynamic_cast<PlayerCore&>(player).Revive(hpPercent);
    }
    std::vector<float> shares;
};

// A skill made in code: only its definition matters here.
class TriggeredFakeSkill final : public IPartActiveSkill<PartActiveSkillData> {
public:
    explicit TriggeredFakeSkill(const PartActiveSkillData& data) : _data(data) {}
    const PartActiveSkillData& Data() const override { return _data; }
    float Cooldown() const override { return 1; }
    void Activate() override {}

private:
    const PartActiveSkillData& _data;
};

// Member order matters: context's setup callback registers reviver, so reviver comes first, and
// armour is created once context exists.
struct TriggeredBoosterTests : testing::Test {
    TriggeredBoosterTests()
        : context([this](engine::ContainerBuilder& builder) {
              builder.RegisterInstance(reviver).As<IReviveController>();
          }) {
        scope.Build();
    }
    Enemy& Spawn(const std::string& name) {
        EnemyCharacteristics config;
        config.maxHealth = 100;
        return context.SpawnEnemy(name, config);
    }
    // Players and enemies keep their effects in different holders. A unit that is neither makes
    // the reference cast throw std::bad_cast.
    static const BoosterEffectList& EffectsOf(Unit& unit) {
        if (auto* player = dynamic_cast<PlayerBase*>(&unit))
            return player->PlayerBoosterEffectsHolder().Effects();
        return dynamic_cast<Enemy&>(unit).BoosterEffectsHolder()->Effects();
    }
    // Looks an effect up by the address of its definition, not by name, and stops at the first
    // match. Zero stands for an absent effect; a match that cannot stack throws std::bad_cast
    // instead of giving a number.
    static float Stacks(Unit& unit, const BoosterEffectData& definition) {
        for (const auto& effect : EffectsOf(unit)) {
            if (&effect->Data() == &definition)
                return dynamic_cast<const IStackableBooster&>(*effect).StackCount();
        }
        return 0;
    }
    static bool Holds(Unit& unit, const BoosterEffectData& definition) {
        for (const auto& effect : EffectsOf(unit))
            if (&effect->Data() == &definition) return true;
        return false;
    }
    static void Hit(Unit& target, Unit& attacker, float damage = 1) {
        target.GetDamage(damage, 0, false, DamageType::Weapon, "Gun", "Tag", nullptr,
                         engine::Ref<Unit>(&attacker), EquipType::MainWeapon);
    }

    TriggeredFakeReviver reviver;
    UnitsTestContext context;
    TriggeredBattleScope& scope = engine::SceneObject::Create("Battle").AddComponent<TriggeredBattleScope>();
    ParamModificatorBoosterData& armour =
        ParamDefinition(context, "Armour", ParamType::Armor, ModificatorType::Abs, 1);
};

}  // namespace

// Two usages revive the first two deaths with the definition's share; the booster then leaves at the
// next tick and the third death is a death.
TEST_F(TriggeredBoosterTests, AnAutomaticReviveSavesTheFirstUsagesDeathsThenLeaves) {
    auto& data = context.Definitions().Add<AutoReviveBoosterData>("SecondWind");
    data.HpPercentAfterRevival = 0.3f;
    data.Usages = 2;
    PlayerCore& player = context.SpawnPlayer(100);
    player.AddEffect(&data, 1, EquipType::None);
    ASSERT_TRUE(Holds(player, data));

    // A second apart: the player is not hurt again sooner.
    Hit(player, player, 500);
    EXPECT_TRUE(player.IsAlive());
    // 0.3 of the maximum of 100, restored within the hit itself.
    EXPECT_FLOAT_EQ(player.Health()->Value(), 30);
    context.World().Seconds(1);
    Hit(player, player, 500);
    EXPECT_TRUE(player.IsAlive());
    EXPECT_EQ(reviver.shares, (std::vector<float>{0.3f, 0.3f}));
    context.World().Seconds(1);
    // Both usages are gone, and the second that just passed gave the booster its tick to leave.
    // The same second also lets the next hit count.
    EXPECT_FALSE(Holds(player, data));
    Hit(player, player, 500);
    EXPECT_FALSE(player.IsAlive());
    EXPECT_EQ(reviver.shares.size(), 2u);
}

TEST_F(TriggeredBoosterTests, AnAutomaticReviveOnAnEnemyOrUnderLockedConditionsRevivesNothing) {
    auto& data = context.Definitions().Add<AutoReviveBoosterData>("SecondWind");
    Enemy& enemy = Spawn("Enemy");
    // A working reviver is passed and no lock is set, so the kind of unit is what prevents the
    // revive.
    AutoReviveBooster onEnemy(data, context.Locks(), &reviver, EquipType::None);
    onEnemy.Activate(&enemy);
    Hit(enemy, enemy, 500);
    EXPECT_FALSE(enemy.IsAlive());

    auto lock = std::make_shared<Lock>();
    auto& locked = context.Definitions().Add<AutoReviveBoosterData>("LockedWind");
    locked.applyConditions.push_back(lock);
    // The closed locks are keyed by address, so this must be the same object that the definition
    // holds.
    context.Locks().closed.insert(lock.get());
    PlayerCore& player = context.SpawnPlayer(100);
    AutoReviveBooster idle(locked, context.Locks(), &reviver, EquipType::None);
    idle.Activate(&player);
    EXPECT_FALSE(idle.Tick(&player, 0.1f));
    EXPECT_TRUE(reviver.shares.empty());
}

// Cooldown 2 after an effect of 3 s: armed again only about 5 s after the hit, then it applies again.
TEST_F(TriggeredBoosterTests, AnOnHitWithCooldownBoosterWaitsForItsEffectsToLeaveThenForTheCooldown) {
    ParamModificatorBoosterData& chill =
        ParamDefinition(context, "Chill", ParamType::MoveSpeed, ModificatorType::Abs, -1);
    chill.time = 3;
    auto& data = context.Definitions().Add<OnHitWithCooldownBoosterData>("FrostNova");
    data.Cooldown = 2;
    data.AppliedBoosters.push_back({DefinitionReference<BoosterEffectData>(&chill), 1});
    Enemy& attacker = Spawn("Attacker");
    Enemy& target = Spawn("Target");
    Enemy& other = Spawn("Other");
    // The 2 is the stack count: it multiplies the entry's 1 and gives the 2 stacks of chill seen
    // below. The test does not call Tick; the booster rearms while the world clock runs.
    OnHitWithCooldownBooster booster(data, context.Locks(), &scope.GetContainer(), 2, EquipType::None);
    booster.Activate(&attacker);
    ASSERT_TRUE(booster.IsArmed());

    Hit(target, attacker);
    EXPECT_FALSE(booster.IsArmed());
    EXPECT_EQ(Stacks(target, chill), 2);
    // The booster is spent until it rearms, even for a target it has not touched yet.
    Hit(other, attacker);
    EXPECT_FALSE(Holds(other, chill));

    // Times after the hit: at 3.2 s the 3 s chill is gone, at 4.7 s the cooldown still runs, and
    // at 5.2 s it has passed (3 + 2 = 5). A cooldown counted from the hit would have ended at 2 s,
    // before the first check.
    context.World().Seconds(3.2);
    EXPECT_FALSE(Holds(target, chill));
    EXPECT_FALSE(booster.IsArmed());
    context.World().Seconds(1.5);
    EXPECT_FALSE(booster.IsArmed());
    context.World().Seconds(0.5);
    EXPECT_TRUE(booster.IsArmed());
    Hit(other, attacker);
    EXPECT_EQ(Stacks(other, chill), 2);

    // Stopping takes back what it put on.
    booster.Stop(&attacker);
    EXPECT_FALSE(Holds(other, chill));
}

TEST_F(TriggeredBoosterTests, AnOnHitWithCooldownBoosterOutsideABattleSceneNeverArms) {
    auto& data = context.Definitions().Add<OnHitWithCooldownBoosterData>("FrostNova");
    data.AppliedBoosters.push_back({DefinitionReference<BoosterEffectData>(&armour), 1});
    Enemy& attacker = Spawn("Attacker");
    Enemy& target = Spawn("Target");
    // The root container takes the place of the battle scope's here. Activation still goes
    // through, but the booster stays unarmed and the hit applies nothing.
    OnHitWithCooldownBooster booster(data, context.Locks(), &context.Root(), 1, EquipType::None);
    booster.Activate(&attacker);
    Hit(target, attacker);
    EXPECT_FALSE(booster.IsArmed());
    EXPECT_FALSE(Holds(target, armour));
}

// Only the definition's skill counts; the stacks added on the holder multiply the entries, up to the
// ceiling.
TEST_F(TriggeredBoosterTests, AnOnSkillUsedBoosterAddsItsEntriesForItsOwnSkillOnly) {
    auto& push = context.Definitions().Add<PushbackActiveSkillData>("Skill_Push");
    auto& heal = context.Definitions().Add<HealActiveSkillData>("Skill_Heal");
    auto& data = context.Definitions().Add<OnSkillUsedBoosterData>("Rage");
    // Ceiling for the stacks of this booster, not for the armour it hands out, which reaches 10
    // below.
    data._maxStackCount = 3;
    data.Skill = DefinitionReference<PartActiveSkillData>(&push);
    data.AppliedBoosters.push_back({DefinitionReference<BoosterEffectData>(&armour), 2});
    Enemy& enemy = Spawn("Enemy");
    enemy.AddEffect(&data, 1, EquipType::None);
    enemy.AddEffect(&data, 1, EquipType::None);
    ASSERT_EQ(Stacks(enemy, data), 2);

    auto& skills = context.Publisher<SkillUsedEvent>();
    const TriggeredFakeSkill pushing(push);
    const TriggeredFakeSkill healing(heal);
    skills.Publish(SkillUsedEvent{&healing});
    EXPECT_EQ(Stacks(enemy, armour), 0);
    skills.Publish(SkillUsedEvent{&pushing});
    // The entry's 2 times the booster's 2 stacks.
    EXPECT_EQ(Stacks(enemy, armour), 4);
    enemy.AddEffect(&data, 5, EquipType::None);
    skills.Publish(SkillUsedEvent{&pushing});
    // 2 + 5 stacks are cut to the ceiling of 3, so this use adds 2 * 3 = 6. It comes on top of the
    // 4 already held and does not replace them.
    EXPECT_EQ(Stacks(enemy, armour), 4 + 6);
}

namespace {

// Writes both finishing steps into one list, each with the score at that moment, so one comparison
// checks their order and when the score was multiplied.
struct WorldBossFinishTests : testing::Test {
    WorldBossFinishTests() {
        data.ScoreMultiplier = 1.5f;
        levelData.Mode = LevelMode::WorldBoss;
        // Stands in for the end of the run. The text gains a suffix if the booster passes a window
        // manager other than the fixture's, which would break the expected string.
        levelData.FinishRun = [this](UiWindowsManager& shown, BattleRunData& finished, RunEndType end) {
            steps.push_back("finish " + std::to_string(static_cast<int>(finished.DamageDealt.Value())) +
                            (end == RunEndType::Win ? " win" : " other") +
                            (&shown == &windows ? "" : " elsewhere"));
        };
        // Starting score: 2000 * 1.5 gives the 3000 expected after a world boss finish.
        run.SetDealtDamage(2000);
    }
    // The booster gets the address of levelData, so a test can change the mode up to the moment it
    // builds and activates the booster.
    WorldBossEarlyFinishBooster Booster() {
        return WorldBossEarlyFinishBooster(data, context.Locks(), run,
                                           &context.Publisher<ForceFinishBattle>(), &levelData, &windows,
                                           EquipType::None);
    }

    UnitsTestContext context;
    BattleRunData run{context.Subscriber<EnemyKilledEvent>(), context.Subscriber<AdWatchEvent>(),
                      context.Subscriber<AdFailEvent>(), context.Definitions(), context.World().Loop()};
    IdleLevelDataHolder levelData;
    UiWindowsManager& windows = engine::SceneObject::Create("Windows").AddComponent<UiWindowsManager>();
    WorldBossEarlyFinishBoosterData& data =
        context.Definitions().Add<WorldBossEarlyFinishBoosterData>("Finisher");
    std::vector<std::string> steps;
    // Declared last, so it is destroyed first, while run and steps, which the callback uses, still
    // exist.
    engine::Subscription finishSub =
        context.Subscriber<ForceFinishBattle>().Subscribe([this](const ForceFinishBattle&) {
            steps.push_back("force " + std::to_string(static_cast<int>(run.DamageDealt.Value())));
        });
};

}  // namespace

// The score is multiplied before the finish is announced, and the run ends as a win after that.
TEST_F(WorldBossFinishTests, AnEarlyFinishMultipliesTheScoreThenFinishesAsAWin) {
    WorldBossEarlyFinishBooster booster = Booster();
    booster.Activate(nullptr);
    EXPECT_EQ(steps, (std::vector<std::string>{"force 3000", "finish 3000 win"}));
    EXPECT_FALSE(booster.Tick(nullptr, 0.1f));
}

TEST_F(WorldBossFinishTests, OutsideAWorldBossBattleAnEarlyFinishChangesNothingAndSaysWhy) {
    levelData.Mode = LevelMode::Main;
    // Has to exist before Activate to collect the error logged there.
    LoggedProblems problems;
    WorldBossEarlyFinishBooster booster = Booster();
    booster.Activate(nullptr);
    EXPECT_TRUE(steps.empty());
    EXPECT_FLOAT_EQ(run.DamageDealt.Value(), 2000);
    EXPECT_EQ(problems.errors.size(), 1u);
}

namespace {

// Some keys start with a type name and serve definitions without text of their own; others start
// with an asset name, such as Wind or Finisher, and belong to one definition. The revive pattern
// ends with a comma and a space because the usages text is put straight after it.
std::map<std::string, std::string, std::less<>> TriggeredTexts() {
    return {
        {"ParamType_MoveSpeed", "Move speed"},
        {"ParamModificatorFormat_ValueOnly", "{1} {0}"},
        {"AutoReviveBoosterData_FormatDesc", "Revives with {0} health, "},
        {"HealthDependentBooster_Usages", "{0} times per battle"},
        {"Wind_FormatDesc", "Back with {0}"},
        {"OnHitWithCooldownBoosterData_FormatDesc", "On hit: {0}, then {1} s of rest"},
        {"OnHitWithCooldownAndChanceBoosterData_FormatDesc", "On hit, {1} chance: {0}, then {2} s of rest"},
        {"OnSkillUsedFormat", "On skill use: {0}"},
        {"Finisher_FormatDesc", "Ends the battle, the score times {0}"}};
}

}  // namespace

// Each pattern takes its arguments in its own order; the revive's usages follow without a separator.
TEST(TriggeredBoosterDescriptionTests, EachKindFillsItsPatternInItsOwnOrder) {
    // Pins the number format: in a culture with a decimal comma the last expectation would read
    // 1,5.
    game::test::CultureScope culture("en-US");
    game::test::FakeLocalizationManager localization(TriggeredTexts());
    ParamModificatorBoosterData haste;
    haste.SetAssetName("Haste");
    haste.parameterType = ParamType::MoveSpeed;
    haste.modificationType = ModificatorType::Pct;
    haste.value = 0.25f;
    const EffectToApply entry{DefinitionReference<BoosterEffectData>(&haste), 1};

    AutoReviveBoosterData revive;
    revive.SetAssetName("SecondWind");
    revive.HpPercentAfterRevival = 0.3f;
    revive.Usages = 2;
    EXPECT_EQ(revive.GetFormattedInfoForLevel(1, localization),
              "Revives with 30% health, 2 times per battle");
    AutoReviveBoosterData own;
    own.SetAssetName("Wind");
    own.HpPercentAfterRevival = 0.3f;
    // Zero usages drop the second part of the text. The pattern under the asset's own name also
    // wins over the one for the type, which the table holds as well.
    own.Usages = 0;
    EXPECT_EQ(own.GetFormattedInfoForLevel(1, localization), "Back with 30%");

    OnHitWithCooldownBoosterData nova;
    nova.SetAssetName("Nova");
    nova.Cooldown = 2;
    nova.AppliedBoosters.push_back(entry);
    EXPECT_EQ(nova.GetFormattedInfoForLevel(1, localization), "On hit: Move speed +25%, then 2 s of rest");
    // Setting a chance switches to another pattern, in which the chance takes {1} and the rest
    // time moves to {2}.
    nova.Chance = 0.5f;
    EXPECT_EQ(nova.GetFormattedInfoForLevel(1, localization),
              "On hit, 50% chance: Move speed +25%, then 2 s of rest");

    OnSkillUsedBoosterData rage;
    rage.SetAssetName("Rage");
    rage.AppliedBoosters.push_back(entry);
    // Level 2 doubles the entry: 2 * 25% = 50%.
    EXPECT_EQ(rage.GetFormattedInfoForLevel(2, localization), "On skill use: Move speed +50%");

    WorldBossEarlyFinishBoosterData finisher;
    finisher.SetAssetName("Finisher");
    finisher.ScoreMultiplier = 1.5f;
    EXPECT_EQ(finisher.GetFormattedInfoForLevel(1, localization), "Ends the battle, the score times 1.5");
}
