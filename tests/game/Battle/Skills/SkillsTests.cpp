/*
 * Runs each skill in a small test battle whose definitions, part levels and boosters are made up
 * by the tests. A test adds skill data and upgrade rows, equips parts that grant the skills, and
 * then builds a controller, which reads the equipment, tier and level at that moment. Activating a
 * skill is checked through its published events, the units it touches and the shared effect log.
 * Time is stepped by hand in frames or seconds, so durations and cooldowns can be probed just
 * before and just after they end. A derived fixture adds what is needed to summon a turret.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/di/ContainerBuilder.h"
#include "game/Battle/Boosters/BoosterEffects/Abstractions/StateBooster.h"
#include "game/Battle/Enemies/AI/Pets/PlayerSummonedAlliesController.h"
#include "game/Battle/Skills/ActiveSkillsController.h"
#include "game/Battle/Skills/AoeDamageActiveSkill.h"
#include "game/Battle/Skills/AttachBoosterActiveSkill.h"
#include "game/Battle/Skills/DiscoActiveSkill.h"
#include "game/Battle/Skills/HealActiveSkill.h"
#include "game/Battle/Skills/PassiveSkillsController.h"
#include "game/Battle/Skills/PushbackActiveSkill.h"
#include "game/Battle/Skills/ShieldedHealthPassiveSkill.h"
#include "game/Battle/Skills/SpawnUnitActiveSkill.h"
#include "game/Battle/Units/Health.h"
#include "game/Battle/Units/SpawnPoint.h"
#include "game/Core/App/ResourceSystem/ResourceProviders/IResourceProvider.h"
#include "game/Data/Booster/Abstractions/StateBoosterData.h"
#include "game/Data/Idle/Parts/PartDataConfig.h"
#include "game/Data/Idle/Parts/PartInventoryData.h"
#include "game/Data/Idle/SkillUpgradesConfig.h"
#include "game/Data/Skills/ActiveSkillsData.h"
#include "game/Data/Skills/AttachBoosterActiveSkillData.h"
#include "game/Progress/Equipment/Parts/PartsUpgradeModule.h"
#include "tests/game/Battle/Enemies/AI/AiTestContext.h"
#include "tests/game/Battle/Player/Support/DocumentTemplates.h"
#include "tests/game/Battle/Units/Support/LoggedProblems.h"
#include "tests/game/Battle/Units/Support/TestBoosters.h"

namespace {

using namespace game;

// Levels by part definition (0 for the others).
class FakeUpgrades final : public PartsUpgradeModule {
public:
    // Looks the level up by definition id and not by the single part, so two parts with one
    // definition would share a level.
    int GetCurrentLevel(const IPartInventoryData& part) const override {
        const auto found = levels.find(part.DefId());
        return found == levels.end() ? 0 : found->second;
    }
    std::map<std::string, int> levels;
};

// A stun-like state booster: the disco booster of the tests.
class FakeDanceData final : public StateBoosterData {
public:
    static constexpr std::string_view TypeName = "Tests.FakeDanceData";
};

// Does nothing on entering or leaving, because the tests ask only whether a unit is affected by a
// state booster.
class FakeDance final : public StateBooster<FakeDanceData> {
public:
    using StateBooster::StateBooster;
    void OnEnter(Unit*) override {}
    void OnExit(Unit*) override {}
};

// A battle with the player at the origin, its unit registry, the allies' controller and templates made
// from documents; the skills' resolver is a scope over the units' root that adds the last two.
class SkillsTests : public ::testing::Test {
protected:
    // The fake types are registered before any test adds definitions of them, and their effects
    // are tied to the log that the tests count activations in.
    SkillsTests() {
        units_test::RegisterFakeTypes();
        RegisterDefinitionType<FakeDanceData>();
        units_test::AddFakeKind(units, HeldEffectRule::Reactivate, log);
        // Tells the booster factory how to build the dance effect, so that the disco skill can put
        // it on enemies through the ordinary path.
        units.Factory().Kinds().Add<FakeDanceData, FakeDance>(
            HeldEffectRule::Reactivate, [](const BoosterBuild& b, const FakeDanceData& d) {
                return std::make_unique<FakeDance>(d, b.locksResolver, b.casterSlot);
            });
        allies = std::make_unique<PlayerSummonedAlliesController>(
            nullptr, units.Root(), context.Registry(), nullptr, std::vector<IAllyEffectsProvider*>{}, nullptr,
            units.Publisher<TemporaryAllySpawnEvent>(), nullptr, units.Subscriber<DamageReceiveEvent>(),
            units.Publisher<PlayerSummonDamageDealtEvent>(), units.Publisher<TemporaryPetDamageDealtEvent>());
        // Skills that summon need a source of templates and the allies' controller; the child
        // scope supplies both on top of the units' root.
        scope = units.Root().CreateChild([this](engine::ContainerBuilder& builder) {
            builder.RegisterInstance(templates).As<IResourceProvider>();
            builder.RegisterInstance(*allies).As<ISummonedAllies>();
        });
    }
    // The time scale is global to the process. Resetting it here protects the following tests even
    // when a test stops early while the game is paused.
    ~SkillsTests() override { engine::Time::SetTimeScale(1); }

    // A part of `tier` in `slot` whose definition (gadget or gamepad by the slot) grants `skill`.
    void Equip(EquipType slot, const BasePartSkillData& skill, PartTier tier = PartTier::Tier1,
               int level = 0) {
        // The definition id comes from the slot number, so each slot gets a definition of its own.
        const std::string id = "Part" + std::to_string(static_cast<int>(slot));
        const bool gamepad = slot == EquipType::PartGamepad;
        // The slot decides both the class of the definition and, below, the type of the part, and
        // the two have to agree.
        if (gamepad) {
            units.Definitions().Add<GamepadPartDataConfig>(id).ActiveSkill = &skill;
        } else {
            units.Definitions().Add<GadgetPartDataConfig>(id).ActiveSkill = &skill;
        }
        auto part = std::make_shared<PartInventoryData>(
            id, gamepad ? PartType::Gamepad : PartType::Gadget, tier, 0, std::string(), RarityType::Common,
            std::map<RarityType, std::string>(), engine::DateTime());
        units.Equipment().PutInSlot(slot, UnStackableGameResourceItem(engine::Guid::NewGuid(), part));
        // The fake upgrades are asked by definition id, so the level is stored under it. A
        // controller built earlier does not pick it up for its skills.
        upgrades.levels[id] = level;
    }
    // Returns the stored definition, so a test can fill in fields such as the booster or the range
    // before it builds a controller.
    template <class TData>
    TData& Skill(std::string id) {
        return units.Definitions().Add<TData>(std::move(id));
    }
    // Adds a row that the next controller can find. Rows of one type and tier are numbered by the
    // order of these calls: the first serves level 0, the second level 1.
    template <class TRow, class... A>
    TRow& Row(A... values) {
        auto& row = units.Definitions().Add<TRow>("row" + std::to_string(++rows));
        row = TRow(values...);
        return row;
    }
    // Builds a new controller from the present equipment and rows, so both must be ready before
    // the call.
    std::unique_ptr<ActiveSkillsController> Active() {
        return std::make_unique<ActiveSkillsController>(units.Equipment(), units.Definitions(), upgrades,
                                                        *scope, context.Player());
    }
    // The one active skill of the equipment, as T.
    template <class T>
    T& Only(ActiveSkillsController& controller) {
        EXPECT_EQ(controller.Skills().size(), 1u);
        T* skill = nullptr;
        EXPECT_TRUE(controller.TryGetSkill(skill));
        return *skill;
    }
    Enemy& Foe(std::string name, engine::Vector3 at) { return context.SpawnEnemy(std::move(name), "", at); }
    units_test::FakeBoosterData& Booster(std::string id) {
        return units.Definitions().Add<units_test::FakeBoosterData>(std::move(id));
    }
    // Compares the address of the data, so another booster with equal values does not count as
    // this one.
    bool PlayerHas(const BoosterEffectData& data) {
        for (const auto& effect : context.Player().PlayerBoosterEffectsHolder().Effects())
            if (&effect->Data() == &data) return true;
        return false;
    }

    // Declared first and so destroyed last, after the battle whose fake effects were set up with
    // it.
    units_test::EffectLog log;
    ai_test::AiTestContext context;
    units_test::UnitsTestContext& units = context.Units();
    units_test::DocumentTemplates templates;
    FakeUpgrades upgrades;
    std::unique_ptr<PlayerSummonedAlliesController> allies;
    std::unique_ptr<engine::Container> scope;
    int rows = 0;
};

TEST_F(SkillsTests, TheGamepadSkillComesFirstAndEachControllerTakesOnlyItsKind) {
    auto& heal = Skill<HealActiveSkillData>("Heal");
    auto& push = Skill<PushbackActiveSkillData>("Push");
    auto& shield = Skill<ShieldedHealthPassiveSkillData>("Shield");
    Row<HealSkillUpgradesConfig>(20.0f, 10.0f, 5.0f, PartTier::Tier1);
    Row<ImpulseSkillUpgradesConfig>(10.0f, 1.5f, 0.5f, PartTier::Tier1);
    Row<ShieldedHealthSkillUpgradesConfig>(4, PartTier::Tier1);
    // Built while no slot is filled, to show that empty equipment gives an empty list and not an
    // error.
    EXPECT_TRUE(Active()->Skills().empty()) << "no skill-carrying part";
    Equip(EquipType::Gadget1, heal);
    Equip(EquipType::Gadget2, shield);
    // Equipped last on purpose: the gamepad's skill must still come first, so the order cannot
    // stem from the order of equipping.
    Equip(EquipType::PartGamepad, push);

    auto active = Active();
    // Three parts are equipped, but the shield is passive and is not listed here.
    ASSERT_EQ(active->Skills().size(), 2u);
    EXPECT_EQ(&active->Skills()[0]->Data(), &push);
    EXPECT_EQ(active->Skills()[0]->Source(), EquipType::PartGamepad);
    EXPECT_EQ(&active->Skills()[1]->Data(), &heal);
    EXPECT_EQ(active->Skills()[1]->Source(), EquipType::Gadget1);
    // Asking for a kind that is not equipped returns false and leaves the pointer null.
    DiscoActiveSkill* none = nullptr;
    EXPECT_FALSE(active->TryGetSkill(none));
    EXPECT_EQ(none, nullptr);

    PassiveSkillsController passive(units.Equipment(), units.Definitions(), upgrades, *scope,
                                    context.Player());
    ShieldedHealthPassiveSkill* shielded = nullptr;
    ASSERT_TRUE(passive.TryGetSkill(shielded));
    EXPECT_EQ(passive.Skills().size(), 1u);
    EXPECT_FLOAT_EQ(shielded->Hp(), 4);
    EXPECT_EQ(shielded->Source, EquipType::Gadget2);
}

TEST_F(SkillsTests, APartsTierAndLevelChooseTheRowAndAMissingRowOrUnitLeavesTheSkillOutWithAnError) {
    auto& heal = Skill<HealActiveSkillData>("Heal");
    auto& turret = Skill<SpawnUnitActiveSkillData>("Turret");
    // Tier 1 has one heal row and tier 2 has two, so tier 2 at level 0 has a cooldown of 20 and at
    // level 1 of 15.
    Row<HealSkillUpgradesConfig>(30.0f, 1.0f, 1.0f, PartTier::Tier1);
    Row<HealSkillUpgradesConfig>(20.0f, 1.0f, 1.0f, PartTier::Tier2);
    Row<HealSkillUpgradesConfig>(15.0f, 1.0f, 1.0f, PartTier::Tier2);
    Row<TurretSkillUpgradesConfig>(15.0f, 5.0f, 1.0f, PartTier::Tier1);
    Equip(EquipType::Gadget1, heal, PartTier::Tier2, 1);
    // Level 2 would need a third tier 2 row, and there is none.
    Equip(EquipType::Gadget2, heal, PartTier::Tier2, 2);
    // The turret has a matching row, but its data names no unit for the tier, which is the second
    // way for a skill to be left out.
    Equip(EquipType::Gadget3, turret, PartTier::Tier1, 0);
    // Must exist before the controller is built, because that is when the errors are logged.
    units_test::LoggedProblems problems;
    auto active = Active();
    ASSERT_EQ(active->Skills().size(), 1u);
    EXPECT_FLOAT_EQ(active->Skills()[0]->Cooldown(), 15);
    ASSERT_EQ(problems.errors.size(), 2u);
    // The errors follow the order of the slots, Gadget2 before Gadget3. A faulty part drops its
    // own skill and leaves the others working.
    EXPECT_EQ(problems.errors[0],
              "The skill Heal is left out: its upgrade table has no row for tier Tier2 at level 2");
    EXPECT_EQ(problems.errors[1],
              "The skill Turret is left out: its definition has no unit for tier Tier1 at level 0");
}

TEST_F(SkillsTests, TheCooldownRunsOnTheGameClockFromEachUseAndEveryUseIsAnnounced) {
    auto& heal = Skill<HealActiveSkillData>("Heal");
    // A cooldown of 4 seconds and a heal of nothing, so the test sees the timing alone.
    Row<HealSkillUpgradesConfig>(4.0f, 0.0f, 0.0f, PartTier::Tier1);
    Equip(EquipType::Gadget1, heal);
    auto active = Active();
    auto& skill = *active->Skills()[0];
    int uses = 0;
    const engine::Subscription sub =
        units.Subscriber<SkillUsedEvent>().Subscribe([&](const SkillUsedEvent& e) {
            EXPECT_EQ(e.ActiveSkill, &skill);
            ++uses;
        });
    context.Frames(1);
    skill.Activate();
    EXPECT_NEAR(skill.RemainingCooldown().TotalSeconds(), 4, 0.02);
    units.World().Seconds(3);
    EXPECT_NEAR(skill.RemainingCooldown().TotalSeconds(), 1, 0.05);
    // One second of cooldown is left, yet the use goes through and counts. Activate itself does
    // not wait for the cooldown; a caller that wants that has to look at the remaining time.
    skill.Activate();
    EXPECT_NEAR(skill.RemainingCooldown().TotalSeconds(), 4, 0.02) << "the second use restarts the cooldown";
    // With the scale at zero the game clock stands still while the world is stepped on.
    engine::Time::SetTimeScale(0);
    units.World().Seconds(10);
    EXPECT_NEAR(skill.RemainingCooldown().TotalSeconds(), 4, 0.02) << "a pause holds it";
    engine::Time::SetTimeScale(1);
    // Slightly more than the 4 seconds, so the cooldown is surely over; the remainder then reads
    // exactly zero and does not go negative.
    units.World().Seconds(4.1);
    EXPECT_EQ(skill.RemainingCooldown(), engine::TimeSpan::Zero);
    EXPECT_EQ(uses, 2);
}

TEST_F(SkillsTests, TheVisualEffectsAreTheLastEntryAtOrBelowTheTier) {
    auto& push = Skill<PushbackActiveSkillData>("Push");
    // With entries for tiers 1 and 3, tier 2 falls back to A, since C lies above it, and tier 7
    // takes C, the highest entry below it.
    push.VisualEffects = {TierVisualEffect{PartTier::Tier1, {}, {}, "A"},
                          TierVisualEffect{PartTier::Tier3, {}, {}, "C"}};
    struct Case {
        PartTier tier;
        const char* expected;
    };
    for (const Case c : {Case{PartTier::Tier1, "A"}, Case{PartTier::Tier2, "A"}, Case{PartTier::Tier3, "C"},
                         Case{PartTier::Tier7, "C"}}) {
        // Built directly, without equipment or a controller, because the choice depends on the
        // data and the tier alone.
        PushbackActiveSkill skill(push, 1, context.Player(), 1, 1, c.tier, EquipType::Gadget1, nullptr,
                                  nullptr);
        ASSERT_NE(skill.GetVisualEffects(), nullptr);
        EXPECT_EQ(skill.GetVisualEffects()->EffectTransformName, c.expected);
    }
    auto& bare = Skill<PushbackActiveSkillData>("Bare");
    // The lowest entry is for tier 2, so at tier 1 nothing lies at or below and the result is
    // null.
    bare.VisualEffects = {TierVisualEffect{PartTier::Tier2, {}, {}, "B"}};
    PushbackActiveSkill low(bare, 1, context.Player(), 1, 1, PartTier::Tier1, EquipType::Gadget1, nullptr,
                            nullptr);
    EXPECT_EQ(low.GetVisualEffects(), nullptr);
}

TEST_F(SkillsTests, TheAreaSkillHitsByGroundDistanceWithTheSkillsSourceText) {
    auto& aoe = Skill<AoeDamageActiveSkillData>("Coke");
    Row<CokeSkillUpgradesConfig>(5.0f, 5.0f, 30.0f, PartTier::Tier1);
    Equip(EquipType::Gadget1, aoe);
    // Height must not count. On the ground this enemy is 4.9 away, inside the reach of 5, though
    // its straight distance is about 9.4. The other one stands 5.1 away on the ground and is
    // missed.
    Enemy& near = Foe("Near", {4.9f, 8, 0});
    Enemy& far = Foe("Far", {0, -3, 5.1f});
    std::vector<std::string> hits;
    const engine::Subscription sub =
        units.Subscriber<DamageReceiveEvent>().Subscribe([&](const DamageReceiveEvent& e) {
            // The damage is cut to a whole number so that the text compares simply.
            hits.push_back(e.Owner->Name() + " " + std::string(e.SourceName) + " " +
                           std::to_string(static_cast<int>(e.DamageValue)));
        });
    auto active = Active();
    Only<AoeDamageActiveSkill>(*active).Activate();
    // A single entry also proves that the near enemy is hit once per use.
    EXPECT_EQ(hits, std::vector<std::string>{"Near Skill_Coke 30"});
    EXPECT_FLOAT_EQ(far.Health()->Value(), far.Health()->MaxValue());
    EXPECT_LT(near.Health()->Value(), near.Health()->MaxValue());
}

TEST_F(SkillsTests, TheAttachedBoosterIsAddedOnceAndLeavesDurationSecondsAfterTheLastUse) {
    auto& attach = Skill<AttachBoosterActiveSkillData>("Haste");
    auto& booster = Booster("HasteBooster");
    attach.Booster = &booster;
    attach.GoogleTableSheetId = "Skill_Speedup";
    // A cooldown of 1 second, a duration of 3 seconds and 2 stacks.
    Row<SpeedupSkillUpgradesConfig>(1.0f, 3.0f, 2, PartTier::Tier1);
    Equip(EquipType::Gadget1, attach);
    auto active = Active();
    auto& skill = Only<AttachBoosterActiveSkill>(*active);
    skill.Activate();
    EXPECT_TRUE(PlayerHas(booster));
    units.World().Seconds(2);
    // Used again at 2 seconds, which moves the end from 3 to 5. The checks below fall at 4.5
    // seconds, where the booster is still on, and at 5.1, where it is gone.
    skill.Activate();
    EXPECT_EQ(log.activations, 1) << "a use while it runs adds no stacks";
    units.World().Seconds(2.5);
    EXPECT_TRUE(PlayerHas(booster)) << "the second use restarted the time";
    units.World().Seconds(0.6);
    EXPECT_FALSE(PlayerHas(booster));
    EXPECT_FALSE(skill.IsRunning());
    // A use after the end starts afresh and adds the booster again.
    skill.Activate();
    EXPECT_TRUE(PlayerHas(booster));
    active->Dispose();
    EXPECT_FALSE(PlayerHas(booster)) << "disposing the skills takes the booster off the player";
    // Runs past the 3 second duration, so anything still waiting on the third use would come due
    // after the skills were disposed.
    units.World().Seconds(4);
}

TEST_F(SkillsTests, TheDiscoBoosterFollowsTheRadiusEveryFrameUntilTheDurationEnds) {
    auto& disco = Skill<DiscoActiveSkillData>("Disco");
    auto& dance = units.Definitions().Add<FakeDanceData>("Dance");
    disco.DiscoBooster = &dance;
    Row<DiscoSkillUpgradesConfig>(1.0f, 2.0f, PartTier::Tier1);
    Equip(EquipType::Gadget1, disco);
    auto active = Active();
    auto& skill = Only<DiscoActiveSkill>(*active);
    // 0.7 * 2.5 is 1.75, and the enemies below stand just inside it at 1.7 and just outside at
    // 1.8.
    EXPECT_FLOAT_EQ(skill.Radius(), 0.7f * 2.5f) << "no main weapon";
    Enemy& inside = Foe("Inside", {1.7f, 0, 0});
    Enemy& outside = Foe("Outside", {0, 0, 1.8f});
    skill.Activate();
    // The radius is applied as frames run, so one frame has to pass before the enemies are
    // checked.
    context.Frames(1);
    EXPECT_TRUE(inside.IsAffectedByStateBooster());
    EXPECT_FALSE(outside.IsAffectedByStateBooster());
    // The two swap roles while the skill is running: 3 is beyond the radius of 1.75 and 1 is
    // within it.
    inside.GetTransform().SetPosition({3, 0, 0});
    outside.GetTransform().SetPosition({0, 0, 1});
    context.Frames(1);
    EXPECT_FALSE(inside.IsAffectedByStateBooster()) << "it left the radius";
    EXPECT_TRUE(outside.IsAffectedByStateBooster()) << "it came in";
    // The row's duration is 2 seconds. The enemy that came in late loses the booster at the same
    // end, without any time of its own.
    units.World().Seconds(2.1);
    EXPECT_FALSE(skill.IsRunning());
    EXPECT_FALSE(outside.IsAffectedByStateBooster()) << "the end takes the booster off every enemy";
}

TEST_F(SkillsTests, TheHealIsAShareOfTheMaximumPlusPoints) {
    auto& heal = Skill<HealActiveSkillData>("Heal");
    Row<HealSkillUpgradesConfig>(1.0f, 10.0f, 50.0f, PartTier::Tier1);
    Equip(EquipType::Gadget1, heal);
    Health& health = *context.Player().Health();
    // Starts low so the heal is not cut off at the maximum: 1 + 10 + 50 makes 61 of 100.
    health.SetValue(1);
    // The player's maximum is 100 in this battle: 10 % of it plus 50.
    auto active = Active();
    auto& skill = Only<HealActiveSkill>(*active);
    EXPECT_FLOAT_EQ(skill.HealAmount(), health.MaxValue() * 0.1f + 50);
    skill.Activate();
    EXPECT_FLOAT_EQ(health.Value(), 1 + health.MaxValue() * 0.1f + 50);
}

TEST_F(SkillsTests, APushbackCountsWhomItPushedAndAFakeOneAnnouncesNothing) {
    auto& push = Skill<PushbackActiveSkillData>("Push");
    // The enemies below stand at 2 and 2.9, within this range, and at 3.1, beyond it.
    push.DefaultRange = 3;
    Row<ImpulseSkillUpgradesConfig>(8.0f, 1.5f, 0.5f, PartTier::Tier1);
    Equip(EquipType::Gadget1, push);
    std::vector<int> counts;
    int uses = 0;
    const engine::Subscription pushes = units.Subscriber<PushbackUsedEvent>().Subscribe(
        [&](const PushbackUsedEvent& e) { counts.push_back(e.PushedEnemiesCount); });
    const engine::Subscription used =
        units.Subscriber<SkillUsedEvent>().Subscribe([&](const SkillUsedEvent&) { ++uses; });
    auto active = Active();
    auto& skill = Only<PushbackActiveSkill>(*active);
    // Used before any enemy is there: a push that reaches nobody is still announced, with a count
    // of 0.
    skill.Activate();
    Foe("A", {2, 0, 0});
    Foe("B", {0, 0, -2.9f});
    Foe("Beyond", {3.1f, 0, 0});
    units.World().Seconds(9);
    skill.Activate();
    EXPECT_EQ(counts, (std::vector<int>{0, 2}));
    // Lets the 8 second cooldown of the second use run out, so the zero checked at the end shows
    // that the fake push started none.
    units.World().Seconds(9);
    skill.ActivateFake();
    EXPECT_EQ(counts.size(), 2u);
    EXPECT_EQ(uses, 2);
    EXPECT_EQ(skill.RemainingCooldown(), engine::TimeSpan::Zero) << "a fake push starts no cooldown";
}

// Adds what a summon needs: a template for the unit, a spawn point with the same tag, and a skill
// equipped in the first gadget slot. The upgrade row is left to each test, because the lifetime
// differs.
class SpawnSkillTests : public SkillsTests {
protected:
    SpawnSkillTests() {
        templates.Add("Turret", R"({"name": "Turret", "components": [{"type": "Enemy",
            "fields": {"tag": "Turret", "faction": "Allies", "disablePooling": true}}]})");
        auto& point = engine::SceneObject::Create("TurretPoint").AddComponent<SpawnPoint>();
        point.SetTags({EnemyTag::Turret});
        point.GetTransform().SetPosition({2, 0, 2});
        // A unit is given for tier 1 alone, the tier at which the part is equipped.
        turret.Units[PartTier::Tier1] = AssetReference<engine::SceneObject>("Turret");
        turret.DamageBooster = &Booster("TurretDamage");
        Equip(EquipType::Gadget1, turret);
    }
    // Gives the turret a row of `lifetime` and `damage` and summons one; null when none came.
    IEnemy* Summon(float lifetime, float damage) {
        // The row has to be in the table before the controller is built. The part stays at level
        // 0, which picks the first row added, so a second call in one test would still use the
        // first call's values.
        Row<TurretSkillUpgradesConfig>(1.0f, lifetime, damage, PartTier::Tier1);
        // Kept in the fixture so the skill lives on after this method returns.
        summoner = Active();
        auto& skill = Only<SpawnUnitActiveSkill>(*summoner);
        skill.Activate();
        return skill.LastUnit();
    }

    // The base fixture is complete before this member is set up, and the member before the
    // constructor body, so the definition can be added here and filled in there.
    SpawnUnitActiveSkillData& turret = Skill<SpawnUnitActiveSkillData>("Turret");
    std::unique_ptr<ActiveSkillsController> summoner;
};

TEST_F(SpawnSkillTests, ASummonedUnitFightsForItsSlotAndBlowsUpWhenItsLifetimeEnds) {
    Row<TurretSkillUpgradesConfig>(1.0f, 3.0f, 4.9f, PartTier::Tier1);
    auto active = Active();
    auto& skill = Only<SpawnUnitActiveSkill>(*active);
    EXPECT_EQ(skill.UnitTag(), EnemyTag::Turret);
    skill.Activate();
    IEnemy* unit = skill.LastUnit();
    ASSERT_NE(unit, nullptr);
    EXPECT_TRUE(unit->IsAlive());
    // The unit appears where the spawn point stands, not at the player.
    EXPECT_EQ(unit->GetTransform().Position(), engine::Vector3(2, 0, 2));
    EXPECT_EQ(allies->GetAvailableAllies(), std::vector<Enemy*>{dynamic_cast<Enemy*>(unit)});
    // The damage of 4.9 becomes 4 stacks; the log counts the activation once, not once per stack.
    EXPECT_EQ(log.activations, 1) << "the damage booster, with the row's damage truncated as stacks";
    std::vector<std::pair<EquipType, float>> dealt;
    const engine::Subscription sub = units.Subscriber<PlayerSummonDamageDealtEvent>().Subscribe(
        [&](const PlayerSummonDamageDealtEvent& e) { dealt.emplace_back(e.SourceSlot, e.DamageValue); });
    Enemy& foe = Foe("Foe", {5, 0, 5});
    // Damage that names the summoned unit and its slot as the source is announced again as summon
    // damage, credited to that slot.
    foe.GetDamage(7, 0, false, DamageType::Weapon, "Turret", "Turret", nullptr, engine::Ref<Unit>(unit),
                  EquipType::Gadget1);
    EXPECT_EQ(dealt, (std::vector<std::pair<EquipType, float>>{{EquipType::Gadget1, 7.0f}}));
    // Disposed before the 3 second lifetime is over, to show that the end of the unit does not
    // depend on its skill.
    active->Dispose();
    units.World().Seconds(3.1);
    EXPECT_FALSE(unit->IsAlive()) << "a disposed skill's unit still ends";
    EXPECT_TRUE(allies->GetAvailableAllies().empty());
}

// A pooled summon killed early takes its lifetime wait with it: in its next life (the pool initialises the
// same object again) the old wait does not blow it up.
TEST_F(SpawnSkillTests, ASummonKilledEarlyIsNotBlownUpInItsNextLife) {
    IEnemy* unit = Summon(3.0f, 4.9f);
    ASSERT_NE(unit, nullptr);
    units.World().Seconds(1);
    unit->Die();
    // Starts the second life of the same object, so the pointer held by the test stays the right
    // one.
    unit->Initialize();
    ASSERT_TRUE(unit->IsAlive());
    // 1 + 2.5 is 3.5 seconds since the summon, past the first life's 3, so a wait left over from
    // that life would have come due by now.
    units.World().Seconds(2.5);
    EXPECT_TRUE(unit->IsAlive()) << "the first life's wait ended at its death";
}

TEST_F(SpawnSkillTests, AUnitWhoseLifetimeModifiersLeaveNoTimeIsNeverBlownUpByTheSkill) {
    // A lifetime of 0 means no time limit here, not an immediate end.
    IEnemy* unit = Summon(0.0f, 1.0f);
    ASSERT_NE(unit, nullptr);
    units.World().Seconds(30);
    EXPECT_TRUE(unit->IsAlive());
}

}  // namespace
