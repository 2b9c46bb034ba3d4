/*
 * Checks effects that modify one unit parameter, from their lifetime and stack count to the value
 * they contribute and the queries they answer. Definitions are created in the test context and
 * adjusted before use. Effects that need a holder, its events or its clock are put on a spawned
 * enemy and fetched back by definition; those that only answer queries are built directly. The
 * contributed value is read again after locks change or pushback events arrive, without adding the
 * effect anew. The specialised kinds filter by slot, count occupied slots, or scale with the
 * latest pushback.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/Battle/Boosters/BoosterEffects/ModifyingParametersBoosters/BySlotParamModificatorBooster.h"
#include "game/Battle/Boosters/BoosterEffects/ModifyingParametersBoosters/MultipliedParamModificatorBooster.h"
#include "game/Battle/Boosters/BoosterEffects/ModifyingParametersBoosters/ParamModificatorBooster.h"
#include "game/Battle/Enemies/EnemyBoosterEffectsHolder.h"
#include "game/Battle/Units/PlayerEvents.h"
#include "game/Data/Booster/ModifyingParameters/BySlotParamModificatorBoosterData.h"
#include "game/Data/Booster/ModifyingParameters/MultipliedParamModificatorBoosterData.h"
#include "game/Data/Locks/ByCompletedWavesLock.h"
#include "tests/game/Battle/Units/Support/TestBoosters.h"

using namespace game;
using namespace units_test;

namespace {

struct ParamModificatorBoosterTests : testing::Test {
    template <class T>
    T& Definition(std::string id, ParamType type, ModificatorType kind, float value) {
        // The returned reference is to the registered definition itself, so tests can set time,
        // cap, conditions or slots on it. They do so before the effect is created.
        auto& data = context.Definitions().Add<T>(std::move(id));
        data.parameterType = type;
        data.modificationType = kind;
        data.value = value;
        return data;
    }
    // The effect the enemy holds for `definition`, as its family.
    template <class T>
    T& Held(const BoosterEffectData& definition) {
        for (const auto& effect : enemy.BoosterEffectsHolder()->Effects()) {
            // Matches by the definition's address, not by its id. The cast is to a reference, so
            // an effect of another family throws std::bad_cast instead of yielding null.
            if (&effect->Data() == &definition) return dynamic_cast<T&>(*effect);
        }
        // Throwing lets callers use the result without a check: the test fails here with the id of
        // the missing effect.
        throw std::runtime_error("not held: " + definition.Id());
    }

    UnitsTestContext context;
    Enemy& enemy = context.SpawnEnemy("Target");
};

}  // namespace

// A 1 s effect seen frame by frame: whole seconds left rounded up, the fraction left, and gone on the
// first tick that takes it below 0.
TEST_F(ParamModificatorBoosterTests, ATimedEffectCountsDownAndLeavesOnceItsTimeIsBelowZero) {
    auto& timed =
        Definition<ParamModificatorBoosterData>("Timed", ParamType::MoveSpeed, ModificatorType::Abs, 1);
    // Set before AddEffect, so the effect starts with its full second.
    timed.time = 1;
    enemy.AddEffect(&timed, 1, EquipType::None);
    auto& effect = Held<ParamModificatorBooster>(timed);
    EXPECT_EQ(effect.TimeLeft(), 1);
    EXPECT_FLOAT_EQ(effect.NormalizedTime(), 1);
    // The holder is ticked directly rather than through the world, which gives the test exact
    // control over each step.
    EnemyBoosterEffectsHolder& holder = *enemy.BoosterEffectsHolder();
    holder.Tick(0.25f);
    // 0.75 s are left, and rounding up still shows 1.
    EXPECT_EQ(effect.TimeLeft(), 1);
    EXPECT_FLOAT_EQ(effect.NormalizedTime(), 0.75f);
    // 0.25 + 0.75 is exact in binary, so the time left is exactly 0 and the effect is still held.
    // Timed stacks of a ConfigurableBooster differ here: they expire at exactly 0.
    holder.Tick(0.75f);
    // An ASSERT, because the next line uses the effect through a reference that is only good while
    // the holder keeps it.
    ASSERT_EQ(holder.Effects().size(), 1u);
    EXPECT_EQ(effect.TimeLeft(), 0);
    holder.Tick(0.01f);
    // Only the holder is asked from here on; the earlier reference to the effect must not be used
    // once it has left.
    EXPECT_TRUE(holder.Effects().empty());
}

TEST_F(ParamModificatorBoosterTests, StacksClampToTheCapOnlyWhenOneIsSet) {
    auto& capped =
        Definition<ParamModificatorBoosterData>("Capped", ParamType::Armor, ModificatorType::Abs, 1);
    // The other definition keeps its default, which means no cap.
    capped.maxStackCount = 3;
    auto& open = Definition<ParamModificatorBoosterData>("Open", ParamType::Armor, ModificatorType::Abs, 1);
    enemy.AddEffect(&capped, 2, EquipType::None);
    enemy.AddEffect(&open, 2, EquipType::None);
    auto& cappedEffect = Held<ParamModificatorBooster>(capped);
    auto& openEffect = Held<ParamModificatorBooster>(open);
    // 2 + 5 = 7 is cut to the cap of 3.
    cappedEffect.ChangeStackCount(5);
    EXPECT_EQ(cappedEffect.StackCount(), 3);
    // 3 - 7 = -4 is raised to 0, so a cap brings a lower bound with it as well.
    cappedEffect.ChangeStackCount(-7);
    EXPECT_EQ(cappedEffect.StackCount(), 0);
    // Without a cap there is no lower bound either: 2 - 5 stays at -3.
    openEffect.ChangeStackCount(-5);
    EXPECT_EQ(openEffect.StackCount(), -3);
    // A negative stack count contributes nothing rather than the opposite modifier.
    EXPECT_EQ(openEffect.GetModifier(), 0);
}

// The modifier follows the conditions each time it is asked: a lock that opens later makes it count.
TEST_F(ParamModificatorBoosterTests, AModifierCountsFromTheMomentItsConditionsHold) {
    // Held by a shared pointer because the definition's conditions and the test both refer to the
    // same lock.
    auto lock = std::make_shared<ByCompletedWavesLock>();
    auto& conditional =
        Definition<ParamModificatorBoosterData>("Late", ParamType::Damage, ModificatorType::Abs, 2);
    conditional.applyConditions.push_back(lock);
    // A lock is closed while its address is in this set, so it has to be the very object listed in
    // the conditions, not an equal one.
    context.Locks().closed.insert(lock.get());
    enemy.AddEffect(&conditional, 3, EquipType::None);
    auto& effect = Held<ParamModificatorBooster>(conditional);
    EXPECT_EQ(effect.GetModifier(), 0);
    context.Locks().closed.clear();
    // 3 stacks of 2 each.
    EXPECT_EQ(effect.GetModifier(), 6);
}

// The tests of applicability in their order, one failing condition per row.
TEST_F(ParamModificatorBoosterTests, ApplicabilityTestsKindWeaponTagEnemyTagAndWeaponsInOrder) {
    // The configure function changes a definition that starts as a plain Damage and Pct modifier.
    // The fields from type to weapon are the arguments of the query, and expected is its answer.
    struct Case {
        const char* name;
        std::function<void(ParamModificatorBoosterData&)> configure;
        ParamType type;
        ModificatorType kind;
        const char* enemyTag;
        WeaponTagSet tags;
        EquipType slot;
        WeaponType weapon;
        bool expected;
    };
    // For rows that test the unchanged definition, which has no tags and no limits on weapons or
    // slots.
    const auto none = [](ParamModificatorBoosterData&) {};
    const Case cases[] = {
        {"matching",
         none,
         ParamType::Damage,
         ModificatorType::Pct,
         "",
         {},
         EquipType::None,
         WeaponType::None,
         true},
        {"other parameter",
         none,
         ParamType::Armor,
         ModificatorType::Pct,
         "",
         {},
         EquipType::None,
         WeaponType::None,
         false},
        {"other stage",
         none,
         ParamType::Damage,
         ModificatorType::Abs,
         "",
         {},
         EquipType::None,
         WeaponType::None,
         false},
        {"tag asked, none configured",
         none,
         ParamType::Damage,
         ModificatorType::Pct,
         "Swarm",
         {},
         EquipType::None,
         WeaponType::None,
         false},
        {"configured tag asked",
         [](ParamModificatorBoosterData& d) { d.enemyTag = "Swarm"; },
         ParamType::Damage,
         ModificatorType::Pct,
         "Swarm",
         {},
         EquipType::None,
         WeaponType::None,
         true},
        {"configured tag not asked",
         [](ParamModificatorBoosterData& d) { d.enemyTag = "Swarm"; },
         ParamType::Damage,
         ModificatorType::Pct,
         "",
         {},
         EquipType::None,
         WeaponType::None,
         false},
        {"weapon tag missing",
         [](ParamModificatorBoosterData& d) { d.weaponTag = "Fire"; },
         ParamType::Damage,
         ModificatorType::Pct,
         "",
         {"Ice"},
         EquipType::None,
         WeaponType::None,
         false},
        {"weapon tag present",
         [](ParamModificatorBoosterData& d) { d.weaponTag = "Fire"; },
         ParamType::Damage,
         ModificatorType::Pct,
         "",
         {"Fire", "Ice"},
         EquipType::None,
         WeaponType::None,
         true},
        {"other weapon kind",
         [](ParamModificatorBoosterData& d) {
             // Some restricts the effect to the kinds listed in WeaponTypes, and the NailGun asked
             // for below is not among them.
             d._equipmentBoosterEffect.ApplyToWeapons = WeaponSelectionType::Some;
             d._equipmentBoosterEffect.WeaponTypes = {WeaponType::Minigun};
         },
         ParamType::Damage,
         ModificatorType::Pct,
         "",
         {},
         EquipType::None,
         WeaponType::NailGun,
         false},
        {"chosen weapon kind",
         [](ParamModificatorBoosterData& d) {
             // The same restriction as in the row before; only the weapon asked for differs.
             d._equipmentBoosterEffect.ApplyToWeapons = WeaponSelectionType::Some;
             d._equipmentBoosterEffect.WeaponTypes = {WeaponType::Minigun};
         },
         ParamType::Damage,
         ModificatorType::Pct,
         "",
         {},
         EquipType::None,
         WeaponType::Minigun,
         true},
        {"source only, other slot",
         [](ParamModificatorBoosterData& d) { d._equipmentBoosterEffect.OnlyApplyToSource = true; },
         ParamType::Damage,
         ModificatorType::Pct,
         "",
         {},
         EquipType::SecondWeapon,
         WeaponType::None,
         false},
        {"source only, its slot",
         [](ParamModificatorBoosterData& d) { d._equipmentBoosterEffect.OnlyApplyToSource = true; },
         ParamType::Damage,
         ModificatorType::Pct,
         "",
         {},
         EquipType::MainWeapon,
         WeaponType::None,
         true},
    };
    // Gives each row its own definition id.
    int index = 0;
    for (const Case& c : cases) {
        // A new definition per row, so that what one row configures cannot leak into the next.
        auto& data = Definition<ParamModificatorBoosterData>("Case" + std::to_string(index++),
                                                             ParamType::Damage, ModificatorType::Pct, 0.1f);
        c.configure(data);
        // The last argument is the slot the effect comes from, the same for every row. The two
        // "source only" rows compare the queried slot with it: MainWeapon matches, SecondWeapon
        // does not. The other rows ask with no slot and are not affected by it.
        ParamModificatorBooster effect(data, context.Locks(), 1, EquipType::MainWeapon);
        EXPECT_EQ(effect.ShouldApply(c.type, c.kind, c.enemyTag, c.tags, c.slot, c.weapon, nullptr),
                  c.expected)
            << c.name;
    }
}

TEST_F(ParamModificatorBoosterTests, ABySlotModifierCountsOnlyForItsSlots) {
    auto& data =
        Definition<BySlotParamModificatorBoosterData>("BySlot", ParamType::Damage, ModificatorType::Abs, 1);
    // The queried slot is compared with this list. The effect's own source slot is None, so it
    // plays no part in the match.
    data.Slots = {EquipType::SecondWeapon};
    BySlotParamModificatorBooster effect(data, context.Locks(), 1, EquipType::None);
    const WeaponTagSet noTags;
    EXPECT_TRUE(effect.ShouldApply(ParamType::Damage, ModificatorType::Abs, "", noTags,
                                   EquipType::SecondWeapon, WeaponType::None, nullptr));
    EXPECT_FALSE(effect.ShouldApply(ParamType::Damage, ModificatorType::Abs, "", noTags,
                                    EquipType::MainWeapon, WeaponType::None, nullptr));
}

// The last pushback counts, bounded by MaxValue; the default bound of 0 keeps a negative one at 0.
TEST_F(ParamModificatorBoosterTests, APushedEnemyModifierFollowsTheLastPushbackWithinItsBound) {
    auto& bounded = Definition<PerPushedEnemyParamModificatorBoosterData>("Pushed", ParamType::Damage,
                                                                          ModificatorType::Pct, 0.1f);
    // The cap applies to the total over all stacks and pushed enemies, not to the value of a
    // single stack.
    bounded.MaxValue = 0.5f;
    auto& negative = Definition<PerPushedEnemyParamModificatorBoosterData>("Slowed", ParamType::MoveSpeed,
                                                                           ModificatorType::Pct, -0.1f);
    enemy.AddEffect(&bounded, 2, EquipType::None);
    enemy.AddEffect(&negative, 1, EquipType::None);
    std::vector<ParamType> reported;
    // Subscribed after both effects were added, so whatever adding them reports is not counted.
    // The callback writes to a vector declared earlier, which therefore outlives the subscription.
    auto affected = enemy.BoosterEffectsHolder()->OnParamAffected().Subscribe(
        [&reported](ParamType type) { reported.push_back(type); });
    auto& pushed = Held<PerPushedEnemyParamModificatorBooster>(bounded);
    // No pushback has happened yet, so there is nothing to multiply.
    EXPECT_FLOAT_EQ(pushed.GetModifier(), 0);
    context.Publisher<PushbackUsedEvent>().Publish(PushbackUsedEvent{2});
    // 0.1 x 2 stacks x 2 enemies.
    EXPECT_FLOAT_EQ(pushed.GetModifier(), 0.4f);
    context.Publisher<PushbackUsedEvent>().Publish(PushbackUsedEvent{5});
    // 0.1 x 2 x 5 would be 1, which the bound cuts to 0.5.
    EXPECT_FLOAT_EQ(pushed.GetModifier(), 0.5f);
    context.Publisher<PushbackUsedEvent>().Publish(PushbackUsedEvent{1});
    // 0.1 x 2 x 1: each push replaces the count of the one before instead of adding to it.
    EXPECT_FLOAT_EQ(pushed.GetModifier(), 0.2f);
    EXPECT_FLOAT_EQ(Held<PerPushedEnemyParamModificatorBooster>(negative).GetModifier(), 0);
    // One report per pushback, the bounded one included. Only Damage is counted, because the
    // second effect concerns MoveSpeed and shares the same stream.
    EXPECT_EQ(std::count(reported.begin(), reported.end(), ParamType::Damage), 3);
}

TEST_F(ParamModificatorBoosterTests, APerSlotModifierCountsTheListedSlotsThatHoldAnItem) {
    auto& data =
        Definition<PerSlotParamModificatorBoosterData>("PerSlot", ParamType::Damage, ModificatorType::Abs, 2);
    // SecondWeapon2 is listed twice but counts once, and Gadget1 is listed but left empty.
    data.Slots = {EquipType::SecondWeapon, EquipType::SecondWeapon2, EquipType::SecondWeapon2,
                  EquipType::Gadget1};
    context.Equip(EquipType::SecondWeapon, PartType::Weapon, {});
    context.Equip(EquipType::SecondWeapon2, PartType::Weapon, {});
    // Filled but not listed, so it adds nothing.
    context.Equip(EquipType::SecondWeapon3, PartType::Weapon, {});
    enemy.AddEffect(&data, 1, EquipType::None);
    // Two slots count, at 2 each. Counting the repeated slot twice would give 6.
    EXPECT_FLOAT_EQ(Held<PerSlotParamModificatorBooster>(data).GetModifier(), 4);
}
