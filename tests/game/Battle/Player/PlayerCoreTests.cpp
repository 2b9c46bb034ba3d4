/*
 * Checks how a player takes hits, dies or is revived, and what passes from one chapter's player to
 * the next. The fixture registers a scripted revive, a wave-lock config and a run record in the
 * test container; the run record carries health and the boosters-applied mark between players, so
 * a chapter change is played by destroying one player and creating another. Time moves only when a
 * test advances the world by frames or seconds, which lets it look at the state between a hit and
 * its outcome. The last two tests use a weapons sandbox instead and cover the upgrade effect shown
 * at the player's booster anchor.
 */
#include "game/Battle/Player/PlayerCore.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "engine/async/FrameAwaiters.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/physics/RigidBody.h"
#include "engine/random/Random.h"
#include "engine/scene/SceneObject.h"
#include "game/Battle/Boosters/ParamsModifiers/WeaponHitBoosters.h"
#include "game/Battle/Player/DefaultPlayerMover.h"
#include "game/Battle/Player/PlayerBoosterEffectsHolder.h"
#include "game/Battle/RunRecord/BattleRunData.h"
#include "game/Battle/Units/Health.h"
#include "game/Battle/Units/IReviveController.h"
#include "game/Battle/Units/Parameters/UnitParameters.h"
#include "game/Data/Booster/ModifyingParameters/BySlotParamModificatorBoosterData.h"
#include "game/Data/Idle/WaveLocksHUDConfig.h"
#include "game/Data/Skills/ActiveSkillsData.h"
#include "tests/game/Battle/Units/Support/TestBoosters.h"
#include "tests/game/Battle/Units/Support/UnitsTestContext.h"
#include "tests/game/Battle/Units/Support/WeaponsSandbox.h"

namespace {

using game::EquipType;
using game::ParamType;
using game::PlayerCore;

// Answers each offer after a frame with the answer set by the test; revives as the real one does.
class ScriptedRevive final : public game::IReviveController {
public:
    bool answer = false;
    int offers = 0;
    engine::Task<bool> TryRevive(game::IPlayer& player, engine::CancellationToken cancellation) override {
        ++offers;
        // The wait leaves a gap between the lethal hit and the answer, in which a test can check
        // that nobody has died yet or destroy the player.
        co_await engine::NextFrame(cancellation);
        // Health is restored before the answer is returned, so the caller finds a living player
        // when it resumes.
        if (answer) Revive(player, 0.5f);
        co_return answer;
    }
    void Revive(game::IPlayer& player, float hpPercent) override {
        // The cast holds only because the players offered here are PlayerCore objects.
        static_cast<PlayerCore&>(player).ReviveSilently(hpPercent);
    }
};

struct PlayerCoreFixture : ::testing::Test {
    // The revive, the config and the run pointer come before the context because the context's
    // setup callback refers to them.
    ScriptedRevive revive;
    game::WaveLocksHUDConfig waveLocks;
    std::unique_ptr<game::BattleRunData> run;
    units_test::UnitsTestContext context{[this](engine::ContainerBuilder& builder) {
        builder.RegisterInstance(revive).As<game::IReviveController>();
        builder.RegisterInstance(waveLocks);
        // A factory rather than an instance: the run record needs the context's subscribers, so it
        // does not exist yet while the container is built. It must not be resolved before the
        // constructor body has filled the pointer.
        builder.RegisterFactory(engine::Lifespan::Singleton,
                                [this](engine::Container&) -> game::BattleRunData& { return *run; });
    }};
    int deaths = 0;
    engine::Subscription deathSubscription;

    PlayerCoreFixture() {
        run = std::make_unique<game::BattleRunData>(
            context.Subscriber<game::EnemyKilledEvent>(), context.Subscriber<game::AdWatchEvent>(),
            context.Subscriber<game::AdFailEvent>(), context.Definitions(), context.World().Loop());
        deathSubscription = context.Subscriber<game::PlayerStartDeathEvent>().Subscribe(
            [this](const game::PlayerStartDeathEvent&) { ++deaths; });
    }
    // The run record stops its timer on the world's frame loop, so it goes before the world.
    ~PlayerCoreFixture() override { run.reset(); }
    // Returns whether the hit was accepted; false means it was dropped and took no health.
    bool Hit(PlayerCore& player, float damage) {
        return player.GetDamage(damage, 0, false, game::DamageType::Weapon, "Gun", "Enemy", nullptr, {},
                                EquipType::MainWeapon);
    }
};

TEST_F(PlayerCoreFixture, SettingUpAgainReplacesTheHealthAndParametersWithoutBreakingEffects) {
    PlayerCore& player = context.SpawnPlayer(100);
    auto& bonus =
        units_test::ParamDefinition(context, "Tough", ParamType::MaxHealth, game::ModificatorType::Abs, 50);
    // SpawnPlayer has already set the player up once, so this is the second setup. The effect
    // added next must act on the new parameters and the new health: 100 + 50 = 150 in both.
    context.Root().Inject(player);
    player.AddEffect(&bonus, 1, EquipType::None);
    context.World().Seconds(1.5);
    EXPECT_FLOAT_EQ(player.Parameters().MaxHealth(), 150);
    EXPECT_FLOAT_EQ(player.Health()->MaxValue(), 150);
    EXPECT_TRUE(Hit(player, 20));
}

TEST_F(PlayerCoreFixture, TheHurtIntervalFollowsModifiersOfTheMainWeaponSlot) {
    context.Globals().playerHurtInterval = 0.25f;
    PlayerCore& player = context.SpawnPlayer(100);
    auto& longer = context.Definitions().Add<game::BySlotParamModificatorBoosterData>("LongerForMain");
    longer.parameterType = ParamType::InvulnerabilityTimeAfterHit;
    longer.modificationType = game::ModificatorType::Abs;
    longer.value = 1;
    longer.Slots = {EquipType::MainWeapon};
    EXPECT_TRUE(Hit(player, 10));
    // 0.2 s is inside the interval of 0.25. The further 0.1 s makes 0.3 s since the accepted hit,
    // so the next one lands.
    context.World().Seconds(0.2);
    EXPECT_FALSE(Hit(player, 1000)) << "a lethal hit inside the interval is dropped";
    context.World().Seconds(0.1);
    EXPECT_TRUE(Hit(player, 10));
    // Added without a source slot, so the booster's own Slots list is what ties it to the main
    // weapon. The interval becomes 0.25 + 1 = 1.25 s.
    player.AddEffect(&longer, 1, EquipType::None);
    context.World().Seconds(0.5);
    EXPECT_FALSE(Hit(player, 10));
    // 0.5 + 0.8 = 1.3 s since the last accepted hit, just past 1.25. Three hits of 10 were
    // accepted in all, which leaves 70 of 100.
    context.World().Seconds(0.8);
    EXPECT_TRUE(Hit(player, 10));
    EXPECT_FLOAT_EQ(player.Health()->Value(), 70);
}

TEST_F(PlayerCoreFixture, ADroppedHitPublishesNothingAndDoesNotRestartTheInterval) {
    PlayerCore& player = context.SpawnPlayer(100);
    int received = 0;
    auto subscription = context.Subscriber<game::DamageReceiveEvent>().Subscribe(
        [&received](const game::DamageReceiveEvent&) { ++received; });
    // No hit came before, so the refusal below comes from this time alone and not from the hurt
    // interval.
    player.InvulnerabilityTime = 1;
    EXPECT_FALSE(Hit(player, 10));
    EXPECT_EQ(received, 0);
    context.World().Seconds(1.05);
    EXPECT_TRUE(Hit(player, 10)) << "the dropped hit did not count as the last hit";
    EXPECT_EQ(received, 1);
}

TEST_F(PlayerCoreFixture, ADeclinedReviveKillsOnceAndATakenOneKillsNever) {
    struct Case {
        bool answer;
        int deaths;
        float health;
    };
    for (const Case c : {Case{false, 1, 0}, Case{true, 0, 50}}) {
        deaths = 0;
        revive.answer = c.answer;
        // Without this the second case would start with the 0 health that the first one left in
        // the run record.
        run->health.reset();
        PlayerCore& player = context.SpawnPlayer(100);
        Hit(player, 500);
        EXPECT_EQ(deaths, 0) << "the revive is offered first";
        // The scripted answer takes one frame; the others give the player time to act on it.
        context.World().Frames(3);
        EXPECT_EQ(deaths, c.deaths);
        // A taken revive restores half of the maximum: 0.5 * 100 = 50.
        EXPECT_FLOAT_EQ(player.Health()->Value(), c.health);
        EXPECT_EQ(run->health, std::optional<float>(c.health)) << "the run record follows the health";
        engine::DestroyImmediate(player.GetObject());
    }
    // One offer for each of the two lethal hits, whichever answer was given.
    EXPECT_EQ(revive.offers, 2);
}

TEST_F(PlayerCoreFixture, APlayerDestroyedWhileTheReviveIsOfferedDoesNotDie) {
    PlayerCore& player = context.SpawnPlayer(100);
    Hit(player, 500);
    // The scripted answer is a refusal, so an offer that ran to its end would raise the death
    // event. Destroying the player during the wait has to stop that.
    engine::DestroyImmediate(player.GetObject());
    context.World().Frames(3);
    EXPECT_EQ(deaths, 0);
}

TEST_F(PlayerCoreFixture, TheNextChapterStartsWithTheHealthTheLastOneEndedWith) {
    PlayerCore& first = context.SpawnPlayer(100);
    Hit(first, 35);
    EXPECT_EQ(run->health, std::optional<float>(65));
    engine::DestroyImmediate(first.GetObject());
    engine::SceneObject& object = engine::SceneObject::Create("Player");
    PlayerCore& next = object.AddComponent<PlayerCore>();
    // Health is read straight after Inject, with no frame in between: the stored 65 is taken over
    // during setup, not on a later update.
    context.Root().Inject(next);
    EXPECT_FLOAT_EQ(next.Health()->Value(), 65);
}

TEST_F(PlayerCoreFixture, ALaterChapterKeepsTheEffectsOfTheEarlierOnes) {
    auto& chapterBonus =
        units_test::ParamDefinition(context, "Bonus", ParamType::Damage, game::ModificatorType::Abs, 5);
    PlayerCore& first = context.SpawnPlayer(100);
    first.AddEffect(&chapterBonus, 1, EquipType::MainWeapon);
    EXPECT_TRUE(run->startBoostersSetup);
    // The effects holder belongs to the context and outlives the player. The mark in the run
    // record tells the second player that the effects are already there.
    engine::DestroyImmediate(first.GetObject());
    PlayerCore& second = context.SpawnPlayer(100);
    EXPECT_TRUE(second.IsInitialized());
    // Exactly one effect: it was neither lost with the first player nor added again by the second.
    EXPECT_EQ(context.PlayerHolder().Effects().size(), 1u)
        << "the second chapter does not re-apply the effects";
}

// The lose screen takes back the run's stat upgrades (the wave-lock boosters) and keeps every other effect.
TEST_F(PlayerCoreFixture, RemovingTheCoreUpgradesLeavesTheOtherEffects) {
    auto& upgrade = units_test::ParamDefinition(context, "DamageUpgrade", ParamType::Damage,
                                                game::ModificatorType::Abs, 5);
    auto& mastery =
        units_test::ParamDefinition(context, "Mastery", ParamType::MaxHealth, game::ModificatorType::Abs, 50);
    // The config entry is what marks a booster as a core upgrade; Mastery has none and therefore
    // stays.
    waveLocks.LocksAndBoostersData.emplace_back();
    waveLocks.LocksAndBoostersData.back().BoosterData =
        game::DefinitionReference<game::ParamModificatorBoosterData>(&upgrade);
    PlayerCore& player = context.SpawnPlayer(100);
    // Added with 3, yet one removal call takes the whole effect away.
    player.AddEffect(&upgrade, 3, EquipType::None);
    player.AddEffect(&mastery, 1, EquipType::None);
    ASSERT_EQ(context.PlayerHolder().Effects().size(), 2u);
    player.RemoveCoreUpgradeEffects();
    ASSERT_EQ(context.PlayerHolder().Effects().size(), 1u);
    EXPECT_EQ(&context.PlayerHolder().Effects().front()->Data(), &mastery);
    EXPECT_FLOAT_EQ(player.Parameters().MaxHealth(), 150);
}

// Each run's first chapter seeds the hit rolls from the seed sequence: the same seed rolls the same again
// whatever an earlier run drew; a later chapter goes on with the run's rolls.
TEST_F(PlayerCoreFixture, EachRunStartsTheHitRollsFromItsSeed) {
    const auto firstRoll = [&](bool newRun) {
        // Clearing the mark makes the next player count as the first chapter of a new run.
        if (newRun) run->startBoostersSetup = false;
        // Resets the seed sequence before every player, so a run that draws its seed here gets the
        // same one each time.
        engine::Random::InitState(31);
        PlayerCore& player = context.SpawnPlayer(100);
        const std::uint64_t roll = game::UnitParameters::SharedRandom().NextUInt64();
        // Moves the shared generator on, so that a repeated first roll can only come from seeding
        // it again.
        for (int i = 0; i < 5; ++i) game::UnitParameters::SharedRandom().NextUInt64();
        engine::DestroyImmediate(player.GetObject());
        return roll;
    };
    const std::uint64_t first = firstRoll(true);
    EXPECT_EQ(firstRoll(true), first);
    // The seed sequence is reset here too, but the mark is still set, so the generator carries on
    // after the earlier draws.
    EXPECT_NE(firstRoll(false), first) << "a later chapter does not start the rolls again";
}

TEST_F(PlayerCoreFixture, TheDeferredStartInitialisesOnceAFrameLater) {
    context.Equip(EquipType::PartBody, game::PartType::Body, {{ParamType::MaxHealth, 100}}, "Body");
    // Put together by hand, because SpawnPlayer hands back a player that is already initialised
    // and would hide the deferred start.
    engine::SceneObject& object = engine::SceneObject::Create("Player");
    object.AddComponent<engine::RigidBody>();
    PlayerCore& player = object.AddComponent<PlayerCore>();
    context.Root().Inject(player);
    // One frame is not enough; the start completes in the second.
    context.World().Frames(1);
    EXPECT_FALSE(player.IsInitialized());
    context.World().Frames(1);
    EXPECT_TRUE(player.IsInitialized());
    EXPECT_TRUE(run->startBoostersSetup);
}

}  // namespace

// A bought stat upgrade shows its effect at the player's booster anchor: one object from the pool, replayed
// on every upgrade.
TEST(PlayerStatUpgradeEffectTests, TheEffectIsTakenOnceAtTheBoosterAnchorAndReplayedOnEachUpgrade) {
    // Declared before the sandbox, whose setup callback captures it by reference.
    game::VFXConfig vfx;
    vfx.PlayerStatUpgrade = game::AssetReference<engine::SceneObject>("StatUpgradeGlow");
    units_test::WeaponsSandbox field(
        [&vfx](engine::ContainerBuilder& builder) { builder.RegisterInstance(vfx); });
    // The template name must match the asset reference above, and the object name inside it is
    // what the search below looks for.
    field.Templates().Add("StatUpgradeGlow", R"({"name": "StatUpgradeGlow", "components": []})");
    PlayerCore& player = field.Context().SpawnPlayer(100);
    // Looks at the anchor's direct children and includes inactive ones, so an effect that has
    // finished playing is still counted.
    const auto glows = [&player] {
        std::vector<engine::SceneObject*> found;
        engine::Transform& anchor = player.BoosterEffectsTransform();
        for (int i = 0; i < anchor.ChildCount(); ++i) {
            if (anchor.GetChild(i).GetObject().Name() == "StatUpgradeGlow")
                found.push_back(&anchor.GetChild(i).GetObject());
        }
        return found;
    };
    EXPECT_TRUE(glows().empty());
    player.SpawnUpgradeStatsEffect();
    ASSERT_EQ(glows().size(), 1u);
    engine::SceneObject& effect = *glows()[0];
    EXPECT_TRUE(effect.ActiveSelf());
    effect.SetActive(false);  // its play ended
    player.SpawnUpgradeStatsEffect();
    // Compares addresses: a second object, or a different one in its place, would fail.
    EXPECT_EQ(glows(), (std::vector<engine::SceneObject*>{&effect})) << "the same object plays again";
    EXPECT_TRUE(effect.ActiveSelf());
}

TEST(PlayerStatUpgradeEffectTests, WithoutAConfiguredEffectAnUpgradeShowsNothing) {
    units_test::WeaponsSandbox field;
    PlayerCore& player = field.Context().SpawnPlayer(100);
    // The count is taken beforehand because the anchor may hold other children.
    const int before = player.BoosterEffectsTransform().ChildCount();
    player.SpawnUpgradeStatsEffect();
    EXPECT_EQ(player.BoosterEffectsTransform().ChildCount(), before);
}
