/*
 * Checks how a unit's holder keeps its booster effects and folds them into parameter values. The
 * first tests cover the arithmetic of parameter modifiers, the next ones what happens when a held
 * definition is added again, and the rest removal, clearing and ticking. Fake effects count their
 * calls, write them into a journal and run hooks that call back into the holder, so that changes
 * made in the middle of a walk can be followed step by step. The journal is often emptied after
 * the setup, which leaves just the calls under test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Exceptions.h"
#include "game/Battle/Boosters/BoosterEffects/ModifyingParametersBoosters/ParamModificatorBooster.h"
#include "game/Battle/Enemies/EnemyBoosterEffectsHolder.h"
#include "game/Battle/Units/Parameters/UnitParameters.h"
#include "game/Data/Booster/ModifyingParameters/AdditionalParamModificatorBoosterData.h"
#include "game/Data/Booster/ModifyingParameters/OverrideParameterBoosterData.h"
#include "tests/game/Battle/Units/Support/TestBoosters.h"
#include "tests/game/Utils/Support/LogCapture.h"
#include "tests/support/AllocationCounter.h"

using namespace game;
using namespace units_test;

namespace {

// The member initialisers run before the constructor body, so the context and the enemy exist by
// the time the fake types are registered. That is early enough, since the fake definitions are
// added later, in the tests.
struct HolderTests : testing::Test {
    HolderTests() { RegisterFakeTypes(); }

    static EnemyBoosterEffectsHolder& HolderOf(Enemy& unit) { return *unit.BoosterEffectsHolder(); }

    // Before the context: effects still held when the scene ends write into them.
    EffectLog log;
    std::vector<std::string> journal;
    UnitsTestContext context;
    // The enemy needs the context and the holder reference needs the enemy, so these three must
    // stay in this order.
    Enemy& enemy = context.SpawnEnemy("Target");
    EnemyBoosterEffectsHolder& holder = HolderOf(enemy);
};

// The holder changes the value in place through a reference; working on the by-value parameter
// lets a test compare the result without touching its own number.
float Fold(BoosterEffectsHolder& holder, ParamType type, float value) {
    holder.ProcessParam(type, value, true, nullptr, EquipType::None);
    return value;
}

}  // namespace

// 100 with Abs +20 and +5, PctStack 0.1 and 0.2, Pct 0.5 then -0.2 and InversePlus 0.25: 125, 162.5,
// 243.75 and 195, 156. The modifiers are added in an order that mixes the kinds.
TEST_F(HolderTests, TheFourStagesFoldInTheirFixedOrderWithoutRoundingBetween) {
    const ParamType type = ParamType::DamageDistance;
    holder.AddEffect(&ParamDefinition(context, "Pct1", type, ModificatorType::Pct, 0.5f), nullptr, 1,
                     EquipType::None);
    holder.AddEffect(&ParamDefinition(context, "Inv", type, ModificatorType::InversePlus, 0.25f), nullptr, 1,
                     EquipType::None);
    holder.AddEffect(&ParamDefinition(context, "Abs1", type, ModificatorType::Abs, 20), nullptr, 1,
                     EquipType::None);
    holder.AddEffect(&ParamDefinition(context, "Stack1", type, ModificatorType::PctStack, 0.1f), nullptr, 1,
                     EquipType::None);
    holder.AddEffect(&ParamDefinition(context, "Pct2", type, ModificatorType::Pct, -0.2f), nullptr, 1,
                     EquipType::None);
    holder.AddEffect(&ParamDefinition(context, "Abs2", type, ModificatorType::Abs, 5), nullptr, 1,
                     EquipType::None);
    holder.AddEffect(&ParamDefinition(context, "Stack2", type, ModificatorType::PctStack, 0.2f), nullptr, 1,
                     EquipType::None);

    // The two additive kinds are read as sums, 20 + 5 and 0.1 + 0.2, which the fold applies as 100
    // + 25 and then times 1.3. The other two kinds work on a running value passed by reference.
    EXPECT_EQ(
        holder.GetAbsModifier(type, BoosterEffectsHolder::EmptyTags(), EquipType::None, WeaponType::None),
        25);
    EXPECT_FLOAT_EQ(holder.GetPctStackModifier(type, BoosterEffectsHolder::EmptyTags(), EquipType::None,
                                               WeaponType::None),
                    0.3f);
    // Each Pct multiplies by one plus its value: 162.5 x 1.5 is 243.75, and x 0.8 is 195.
    float pct = 162.5f;
    holder.ProcessPct(type, BoosterEffectsHolder::EmptyTags(), EquipType::None, pct, WeaponType::None);
    EXPECT_EQ(pct, 195.0f);
    // InversePlus divides by one plus its value: 195 / 1.25 is 156.
    float inverse = 195;
    holder.ProcessInversePlus(type, BoosterEffectsHolder::EmptyTags(), EquipType::None, inverse,
                              WeaponType::None);
    EXPECT_EQ(inverse, 156.0f);
    // The full fold must agree exactly with the stages run by hand above, so a change of order or
    // a rounding step between them shows up here.
    EXPECT_EQ(Fold(holder, type, 100), 156.0f);
    // Nothing else is touched.
    EXPECT_EQ(Fold(holder, ParamType::AoeRadius, 100), 100);
}

struct FoldCase {
    const char* name;
    std::vector<std::pair<ModificatorType, float>> modifiers;
    float base;
    float expected;
};

// Equal modifiers tell summing from compounding. Two PctStack of 0.1 give 100 x 1.2 = 120, while
// two Pct of 0.1 give 100 x 1.1 x 1.1 = 121. Two InversePlus of 1 halve twice, 100 to 50 to 25; a
// summed divisor of 3 would give about 33.3. A zero base stays zero through the three relative
// kinds and moves with Abs alone.
TEST_F(HolderTests, AdditiveKindsAddUpAndPercentagesCompound) {
    const std::vector<FoldCase> cases = {
        {"none", {}, 37.5f, 37.5f},
        {"zero base through the percentages",
         {{ModificatorType::PctStack, 0.5f},
          {ModificatorType::Pct, 0.5f},
          {ModificatorType::InversePlus, 0.5f}},
         0,
         0},
        {"zero base moved by Abs", {{ModificatorType::Abs, 3}}, 0, 3},
        {"two PctStack of 0.1",
         {{ModificatorType::PctStack, 0.1f}, {ModificatorType::PctStack, 0.1f}},
         100,
         120},
        {"two Pct of 0.1", {{ModificatorType::Pct, 0.1f}, {ModificatorType::Pct, 0.1f}}, 100, 121},
        {"two InversePlus of 1",
         {{ModificatorType::InversePlus, 1}, {ModificatorType::InversePlus, 1}},
         100,
         25},
    };
    for (const FoldCase& c : cases) {
        // A fresh context for each case keeps the modifiers of one case out of the next.
        UnitsTestContext local;
        Enemy& unit = local.SpawnEnemy(c.name);
        int n = 0;
        // The counter gives each modifier its own definition name. Adding one definition twice
        // would stack on the held effect instead of making a second one, which is a different path
        // from the one tested here.
        for (const auto& [kind, value] : c.modifiers)
            unit.BoosterEffectsHolder()->AddEffect(
                &ParamDefinition(local, std::string(c.name) + std::to_string(n++), ParamType::SprayLength,
                                 kind, value),
                nullptr, 1, EquipType::None);
        EXPECT_FLOAT_EQ(Fold(*unit.BoosterEffectsHolder(), ParamType::SprayLength, c.base), c.expected)
            << c.name;
    }
}

TEST_F(HolderTests, AModifierKindOutsideTheFourIsOutOfRange) {
    auto& data = ParamDefinition(context, "Odd", ParamType::SprayLength, static_cast<ModificatorType>(7), 1);
    // The effect is built directly, without the holder, so the error can come from nothing but the
    // static Process call.
    ParamModificatorBooster effect(data, context.Locks(), 1, EquipType::None);
    float value = 1;
    EXPECT_THROW(ParamModificatorBooster::Process(1, effect.ModificationType(), value),
                 engine::ArgumentOutOfRangeException);
}

// The rule for a held definition, by the kind's rule and the caster slot (the source slot column).
TEST_F(HolderTests, ReAddingFollowsTheRuleOfTheDefinitionsKind) {
    // The expected columns describe the state after the second add: how many effects are held, how
    // often one was reactivated, the stacks of the first one, and whether the second add raised an
    // event.
    struct Case {
        HeldEffectRule rule;
        EquipType secondSlot;
        bool sameDefinition;
        std::size_t effects;
        int reactivations;
        float stacksOfFirst;
        bool secondReported;
    };
    // Reactivate and Stack match on definition and slot, so a second slot gives a second effect;
    // Stack also adds the stacks, 2 + 3 = 5, where Reactivate leaves 2. SameId ignores the slot.
    // OneAtATime keeps the held effect even against another definition, and then reports nothing.
    // New makes another effect each time.
    const std::vector<Case> cases = {
        {HeldEffectRule::Reactivate, EquipType::None, true, 1, 1, 2, true},
        {HeldEffectRule::Reactivate, EquipType::Gadget1, true, 2, 0, 2, true},
        {HeldEffectRule::Stack, EquipType::None, true, 1, 1, 5, true},
        {HeldEffectRule::Stack, EquipType::Gadget1, true, 2, 0, 2, true},
        {HeldEffectRule::SameId, EquipType::Gadget1, true, 1, 1, 2, true},
        {HeldEffectRule::OneAtATime, EquipType::Gadget1, false, 1, 0, 2, false},
        {HeldEffectRule::OneAtATime, EquipType::Gadget1, true, 1, 1, 2, true},
        {HeldEffectRule::New, EquipType::None, true, 2, 0, 2, true},
    };
    for (const Case& c : cases) {
        // Declared before the context so that it is destroyed after it; effects still held at that
        // point write into it.
        EffectLog counts;
        UnitsTestContext local;
        AddFakeKind(local, c.rule, counts);
        Enemy& unit = local.SpawnEnemy("Unit");
        EnemyBoosterEffectsHolder& target = *unit.BoosterEffectsHolder();
        std::vector<bool> reactivatedRecords;
        auto sub = target.EffectAddedSub().Subscribe(
            [&](const EffectAddedEvent& e) { reactivatedRecords.push_back(e.Reactivated); });
        auto& first = local.Definitions().Add<FakeBoosterData>("Fake");
        auto& other = local.Definitions().Add<FakeBoosterData>("Other");
        BoosterEffect* held = target.AddEffect(&first, nullptr, 2, EquipType::None);
        BoosterEffect* second =
            target.AddEffect(c.sameDefinition ? &first : &other, nullptr, 3, c.secondSlot);
        const std::string label =
            std::to_string(static_cast<int>(c.rule)) + "/" + std::to_string(static_cast<int>(c.secondSlot));
        EXPECT_EQ(target.Effects().size(), c.effects) << label;
        EXPECT_EQ(counts.reactivations, c.reactivations) << label;
        EXPECT_EQ(dynamic_cast<FakeEffect&>(*held).StackCount(), c.stacksOfFirst) << label;
        // The first add always gives one record, so a silent second add leaves the count at 1.
        EXPECT_EQ(reactivatedRecords.size(), c.secondReported ? 2u : 1u) << label;
        // With one effect left, the second add must return the held one. This includes the
        // OneAtATime row in which the new definition was turned away, so a non-null result does
        // not prove that the definition passed in is the one held.
        if (c.effects == 1) {
            EXPECT_EQ(second, held) << label;
        }
        if (c.reactivations == 1) {
            EXPECT_TRUE(reactivatedRecords.back()) << label;
        }
    }
}

// Both effects start with 2 stacks and 5 seconds, and 3 seconds pass. Adding 3 stacks to the timed
// one gives 5 stacks and a full 5 seconds again. The one marked dontReactivate keeps its 2 stacks
// and the 2 seconds left, and raises no event, which is why a single report is counted for two
// adds.
TEST_F(HolderTests, ARepeatedParameterDefinitionStacksAndRestartsUnlessItMustNotReactivate) {
    auto& timed = ParamDefinition(context, "Timed", ParamType::MoveSpeed, ModificatorType::Abs, 1);
    timed.time = 5;
    auto& fixed = ParamDefinition(context, "Fixed", ParamType::RotationSpeed, ModificatorType::Abs, 1);
    fixed.time = 5;
    fixed.dontReactivate = true;
    auto* stacked =
        dynamic_cast<ParamModificatorBooster*>(holder.AddEffect(&timed, nullptr, 2, EquipType::None));
    auto* kept =
        dynamic_cast<ParamModificatorBooster*>(holder.AddEffect(&fixed, nullptr, 2, EquipType::None));
    holder.Tick(3);
    int reports = 0;
    auto sub = holder.EffectAddedSub().Subscribe([&](const EffectAddedEvent&) { ++reports; });
    EXPECT_EQ(holder.AddEffect(&timed, nullptr, 3, EquipType::None), stacked);
    EXPECT_EQ(holder.AddEffect(&fixed, nullptr, 3, EquipType::None), kept);
    EXPECT_EQ(stacked->StackCount(), 5);
    EXPECT_EQ(stacked->TimeLeft(), 5);
    EXPECT_EQ(kept->StackCount(), 2);
    EXPECT_EQ(kept->TimeLeft(), 2);
    EXPECT_EQ(reports, 1);
}

// Three failures with three outcomes: a kind nobody registered throws with the type's name in the
// message, a parameter kind that has no effect to build gives null, and a null definition gives
// null and logs one error naming the unit. None of them may leave an effect in the holder.
TEST_F(HolderTests, AnUnknownKindIsOutOfRangeNamingItsTypeAndAnUnbuiltParameterKindGivesNone) {
    auto& unknown = context.Definitions().Add<FakeBoosterData>("Unknown");
    try {
        holder.AddEffect(&unknown, nullptr, 1, EquipType::None);
        FAIL() << "no error";
    } catch (const engine::ArgumentOutOfRangeException& e) {
        EXPECT_NE(std::string(e.what()).find("FakeBoosterData"), std::string::npos) << e.what();
    }
    auto& configurable = context.Definitions().Add<FakeConfigurableData>("Configurable");
    // The short form of AddEffect does not accept this configurable definition while its kind is
    // unregistered.
    EXPECT_THROW(holder.AddEffect(&configurable, nullptr, 1, EquipType::None),
                 engine::ArgumentOutOfRangeException);
    // A local type derived from the parameter base, so it is recognised as a parameter kind yet
    // matches no concrete one.
    struct UnbuiltParameterData final : ModifyingParametersBoosterData {};
    UnbuiltParameterData unbuilt;
    EXPECT_EQ(holder.AddEffect(&unbuilt, nullptr, 1, EquipType::None), nullptr);
    EXPECT_TRUE(holder.Effects().empty());
    game::test::LogCapture capture;
    EXPECT_EQ(holder.AddEffect(nullptr, nullptr, 1, EquipType::None), nullptr);
    ASSERT_EQ(capture.Count(engine::LogType::Error), 1);
    EXPECT_EQ(capture.Entries().back().message, "Try to add null effect for Target");
}

TEST_F(HolderTests, TheConfigurableFormAddsStacksToTheHeldEffectOfTheSameDefinitionAndSlot) {
    // The kind is registered with the New rule, yet the second add below returns the held effect:
    // the longer form of AddEffect matches on definition and slot whatever this rule says.
    context.Factory().ConfigurableKinds().Add<FakeConfigurableData, FakeConfigurableEffect>(
        HeldEffectRule::New, [](const BoosterBuild& b, const FakeConfigurableData& d) {
            return std::make_unique<FakeConfigurableEffect>(d, b.locksResolver, b.casterSlot);
        });
    auto& data = context.Definitions().Add<FakeConfigurableData>("Warm");
    int reports = 0;
    auto sub = holder.EffectAddedSub().Subscribe([&](const EffectAddedEvent&) { ++reports; });
    auto* effect =
        dynamic_cast<FakeConfigurableEffect*>(holder.AddEffect(&data, nullptr, 2, 5, 1.5f, EquipType::None));
    ASSERT_NE(effect, nullptr);
    // Stacks of 2 and 4 end at 5, the fourth argument, and not at 6. The later duration, 2.5,
    // replaces 1.5. The held effect is neither activated nor reactivated by this.
    EXPECT_EQ(holder.AddEffect(&data, nullptr, 4, 5, 2.5f, EquipType::None), effect);
    EXPECT_NE(holder.AddEffect(&data, nullptr, 1, 5, 1, EquipType::Gadget2), effect);
    EXPECT_EQ(effect->stacks, 5);
    EXPECT_EQ(effect->lastDuration, 2.5f);
    EXPECT_EQ(effect->activations, 1);
    EXPECT_EQ(effect->reactivations, 0);
    // Three adds, two reports: one for each effect that was created, none for the added stacks.
    EXPECT_EQ(reports, 2);
    // A definition of another kind takes the first form.
    auto& param = ParamDefinition(context, "Param", ParamType::MoveSpeed, ModificatorType::Abs, 1);
    EXPECT_NE(
        dynamic_cast<ParamModificatorBooster*>(holder.AddEffect(&param, nullptr, 1, -1, -1, EquipType::None)),
        nullptr);
}

// The effect starts with 3 stacks. Taking 1 leaves 2, reports the parameter type and raises no
// removal event; taking the last 2 removes the effect and raises that event once.
TEST_F(HolderTests, RemovingStacksReportsTheTypeOnlyUntilTheLastStackRemovesTheEffect) {
    auto& data = ParamDefinition(context, "Speed", ParamType::MoveSpeed, ModificatorType::Abs, 1);
    auto* effect =
        dynamic_cast<ParamModificatorBooster*>(holder.AddEffect(&data, nullptr, 3, EquipType::Gadget1));
    std::vector<ParamType> reported;
    auto affected = holder.OnParamAffected().Subscribe([&](ParamType type) { reported.push_back(type); });
    int removed = 0;
    auto sub = holder.EffectRemovedSub().Subscribe([&](const EffectRemovedEvent&) { ++removed; });
    holder.RemoveStacks(&data, 1, EquipType::None);  // another slot: not this effect
    holder.RemoveStacks(&data, 1, EquipType::Gadget1);
    // The effect is read here, before the second removal; once its last stack is taken the holder
    // no longer keeps it, and the pointer must not be used.
    EXPECT_EQ(effect->StackCount(), 2);
    EXPECT_EQ(reported, std::vector<ParamType>{ParamType::MoveSpeed});
    EXPECT_EQ(removed, 0);
    holder.RemoveStacks(&data, 2, EquipType::Gadget1);
    EXPECT_TRUE(holder.Effects().empty());
    EXPECT_EQ(removed, 1);
}

TEST_F(HolderTests, RemovalsBySlotSourceAndClearStopEachEffectOnceAndReportIt) {
    AddFakeKind(context, HeldEffectRule::New, log);
    auto& data = context.Definitions().Add<FakeBoosterData>("Fake");
    // The New rule lets one definition be held three times, told apart by slot alone.
    holder.AddEffect(&data, nullptr, 1, EquipType::Gadget1);
    holder.AddEffect(&data, nullptr, 1, EquipType::None);
    holder.AddEffect(&data, nullptr, 1, EquipType::MainWeapon);
    int removed = 0;
    auto sub = holder.EffectRemovedSub().Subscribe([&](const EffectRemovedEvent&) { ++removed; });
    holder.Remove(EquipType::Gadget1);
    EXPECT_EQ(holder.Effects().size(), 2u);
    // Takes out the effects that have a source slot. Gadget1 is already gone, so this removes the
    // MainWeapon one and leaves the one with slot None for Clear.
    holder.RemoveEffectsWithSource();
    ASSERT_EQ(holder.Effects().size(), 1u);
    EXPECT_EQ(holder.Effects().front()->SourceSlot(), EquipType::None);
    holder.Clear();
    EXPECT_TRUE(holder.Effects().empty());
    EXPECT_EQ(log.stops, 3);
    EXPECT_EQ(removed, 3);
    // Removing a definition that is no longer held does nothing, so the stop count stays at 3.
    holder.Remove(&data);
    EXPECT_EQ(log.stops, 3);
}

// Clearing walks the effects held when it began, oldest first: one removed by another's stop is stopped
// once, one added by a stop stays. A clear of what was added allocates nothing (a death clears it).
TEST_F(HolderTests, ClearingStopsTheHeldEffectsOldestFirstAndKeepsWhatTheirStopsAdd) {
    log.journal = &journal;
    auto& added = context.Definitions().Add<FakeBoosterData>("Added");
    auto& first = context.Definitions().Add<FakeBoosterData>("First");
    auto& second = context.Definitions().Add<FakeBoosterData>("Second");
    auto& third = context.Definitions().Add<FakeBoosterData>("Third");
    // The hooks are chosen by the address of the definition. First adds an effect while it is
    // being stopped, and Second removes Third before the walk has reached it.
    AddFakeKind(context, HeldEffectRule::New, log, [&](const FakeBoosterData& d) {
        FakeHooks hooks;
        if (&d == &first)
            hooks.onStop = [&](Unit*) { holder.AddEffect(&added, nullptr, 1, EquipType::None); };
        if (&d == &second) hooks.onStop = [&](Unit*) { holder.Remove(&third); };
        return hooks;
    });
    for (const FakeBoosterData* d : {&first, &second, &third})
        holder.AddEffect(d, nullptr, 1, EquipType::None);
    journal.clear();
    holder.Clear();
    // First stops and Added is activated inside that stop; Second stops, and its hook stops Third.
    // The walk then finds Third already gone and does not stop it again. Added was not held when
    // the clear began, so it survives.
    EXPECT_EQ(journal,
              (std::vector<std::string>{"First stop", "Added activate", "Second stop", "Third stop"}));
    ASSERT_EQ(holder.Effects().size(), 1u);
    EXPECT_EQ(&holder.Effects().front()->Data(), &added);
    holder.Clear();
    EXPECT_TRUE(holder.Effects().empty());

    // The journal is switched off because its strings would allocate and be counted below.
    log.journal = nullptr;
    // First is left out, since its stop adds an effect and the holder would not end up empty.
    for (const FakeBoosterData* d : {&second, &third, &added})
        holder.AddEffect(d, nullptr, 1, EquipType::None);
    // Created after the adds, so that it counts the allocations of Clear alone.
    testing_support::AllocationCounter allocations;
    holder.Clear();
    EXPECT_EQ(allocations.Count(), 0u);
    EXPECT_TRUE(holder.Effects().empty());
    // Four stops from the two clears above (First, Second, Third, Added) and three from this one.
    EXPECT_EQ(log.stops, 7);
}

TEST_F(HolderTests, AnEffectThatExpiresOnItsFirstTickIsStoppedOnceAndGoneThatFrame) {
    AddFakeKind(context, HeldEffectRule::New, log);
    auto& data = context.Definitions().Add<FakeBoosterData>("Short");
    // The fake effect reports at its first tick that it is finished, and the holder has to remove
    // it within the same Tick call.
    data.staysAlive = false;
    holder.AddEffect(&data, nullptr, 1, EquipType::None);
    holder.Tick(0.016f);
    EXPECT_TRUE(holder.Effects().empty());
    EXPECT_EQ(log.ticks, 1);
    EXPECT_EQ(log.stops, 1);
}

// The newest effect kills the unit from inside its tick: the unit's death clears the holder mid-walk.
// Nothing freed or shifted is touched, no effect is ticked twice or after its removal, each is stopped
// once.
TEST_F(HolderTests, AnEffectKillingItsOwnerMidTickEndsTheWalkSafely) {
    log.journal = &journal;
    AddFakeKind(context, HeldEffectRule::New, log, [this](const FakeBoosterData& d) {
        FakeHooks hooks;
        if (d.Id() == "Killer")
            hooks.onTick = [this](Unit*) {
                enemy.GetDamage(1000, 0, false, DamageType::Weapon, "Killer", "Test", nullptr, {},
                                EquipType::None);
            };
        return hooks;
    });
    holder.AddEffect(&context.Definitions().Add<FakeBoosterData>("Old"), nullptr, 1, EquipType::None);
    holder.AddEffect(&context.Definitions().Add<FakeBoosterData>("Middle"), nullptr, 1, EquipType::None);
    holder.AddEffect(&context.Definitions().Add<FakeBoosterData>("Killer"), nullptr, 1, EquipType::None);
    journal.clear();
    holder.Tick(0.016f);
    EXPECT_FALSE(enemy.IsAlive());
    EXPECT_TRUE(holder.Effects().empty());
    // The walk starts at the newest effect, so Killer ticks first. The death then clears the
    // holder oldest first, which stops Old and Middle before they were ever ticked, and Killer
    // last, while its own tick is still running.
    EXPECT_EQ(journal, (std::vector<std::string>{"Killer tick", "Old stop", "Middle stop", "Killer stop"}));
}

// An effect that needs no tick is never ticked (so one that would end on a tick stays held), while the
// others around it tick newest first; once the last effect that ticks is gone, none is ticked.
TEST_F(HolderTests, EffectsThatNeedNoTickAreSkippedAndTheRestTickInTheirOrder) {
    log.journal = &journal;
    AddFakeKind(context, HeldEffectRule::New, log);
    auto& idle = context.Definitions().Add<FakeBoosterData>("Idle");
    idle.needsTick = false;
    // This effect would end on a tick, so a tick given to it by mistake shows up twice: in the
    // journal and as a missing effect in the count of 4.
    idle.staysAlive = false;
    auto& ticking = context.Definitions().Add<FakeBoosterData>("Ticking");
    auto& alsoIdle = context.Definitions().Add<FakeBoosterData>("AlsoIdle");
    alsoIdle.needsTick = false;
    auto& newest = context.Definitions().Add<FakeBoosterData>("Newest");
    for (FakeBoosterData* data : {&idle, &ticking, &alsoIdle, &newest})
        holder.AddEffect(data, nullptr, 1, EquipType::None);
    journal.clear();
    holder.Tick(0.016f);
    EXPECT_EQ(journal, (std::vector<std::string>{"Newest tick", "Ticking tick"}));
    EXPECT_EQ(holder.Effects().size(), 4u);

    // With both ticking effects removed just the two idle ones are left, and Tick must then do
    // nothing to them.
    holder.Remove(&ticking);
    holder.Remove(&newest);
    journal.clear();
    holder.Tick(0.016f);
    EXPECT_TRUE(journal.empty());
    ASSERT_EQ(holder.Effects().size(), 2u);
    // A ticking effect added to the idle ones ticks again.
    holder.AddEffect(&ticking, nullptr, 1, EquipType::None);
    journal.clear();
    holder.Tick(0.016f);
    EXPECT_EQ(journal, (std::vector<std::string>{"Ticking tick"}));
}

TEST_F(HolderTests, EffectsRemovedOrAddedDuringAWalkAreNeitherTickedTwiceNorSkipped) {
    log.journal = &journal;
    auto& late = context.Definitions().Add<FakeBoosterData>("Late");
    AddFakeKind(context, HeldEffectRule::New, log, [this, &late](const FakeBoosterData& d) {
        FakeHooks hooks;
        // Index 0 is the oldest effect, First, so everything above it moves down one place while
        // the walk is still on Remover.
        if (d.Id() == "Remover") hooks.onTick = [this](Unit*) { holder.Remove(holder.Effects()[0].get()); };
        if (d.Id() == "Adder")
            hooks.onTick = [this, &late](Unit*) { holder.AddEffect(&late, nullptr, 1, EquipType::None); };
        return hooks;
    });
    holder.AddEffect(&context.Definitions().Add<FakeBoosterData>("First"), nullptr, 1, EquipType::None);
    holder.AddEffect(&context.Definitions().Add<FakeBoosterData>("Adder"), nullptr, 1, EquipType::None);
    holder.AddEffect(&context.Definitions().Add<FakeBoosterData>("Second"), nullptr, 1, EquipType::None);
    holder.AddEffect(&context.Definitions().Add<FakeBoosterData>("Remover"), nullptr, 1, EquipType::None);
    journal.clear();
    holder.Tick(0.016f);
    // The walk goes from newest to oldest. After First is removed, Second and Adder have moved
    // down but are still ticked once each. Late is added at the end of the list, behind the walk,
    // so it is activated now and not ticked in this call.
    EXPECT_EQ(journal, (std::vector<std::string>{"Remover tick", "First stop", "Second tick", "Adder tick",
                                                 "Late activate"}));
}

TEST_F(HolderTests, AnEffectRemovedDuringItsOwnActivationIsNotReportedAdded) {
    AddFakeKind(context, HeldEffectRule::New, log, [this](const FakeBoosterData&) {
        FakeHooks hooks;
        // The effect is already in the list when it is activated, so back() is the effect itself.
        // AddEffect must notice that it is gone afterwards and return null instead of a pointer to
        // it.
        hooks.onActivate = [this](Unit*) { holder.Remove(holder.Effects().back().get()); };
        return hooks;
    });
    int added = 0;
    auto sub = holder.EffectAddedSub().Subscribe([&](const EffectAddedEvent&) { ++added; });
    EXPECT_EQ(
        holder.AddEffect(&context.Definitions().Add<FakeBoosterData>("Gone"), nullptr, 1, EquipType::None),
        nullptr);
    EXPECT_EQ(added, 0);
    // The effect was activated, so it is still stopped once even though it was never reported as
    // added.
    EXPECT_EQ(log.stops, 1);
    EXPECT_TRUE(holder.Effects().empty());
}

TEST_F(HolderTests, AnEffectWhoseStopRemovesItAgainIsStoppedAndReportedOnce) {
    AddFakeKind(context, HeldEffectRule::New, log, [this](const FakeBoosterData& d) {
        FakeHooks hooks;
        // The stop asks for the same definition again while its removal is under way. The inner
        // call must not stop the effect a second time, or the two would call each other without
        // end.
        hooks.onStop = [this, &d](Unit*) { holder.Remove(&d); };
        return hooks;
    });
    int removed = 0;
    auto sub = holder.EffectRemovedSub().Subscribe([&](const EffectRemovedEvent&) { ++removed; });
    auto& data = context.Definitions().Add<FakeBoosterData>("Echo");
    holder.AddEffect(&data, nullptr, 1, EquipType::None);
    holder.Remove(&data);
    EXPECT_EQ(log.stops, 1);
    EXPECT_EQ(removed, 1);
    EXPECT_TRUE(holder.Effects().empty());
}

TEST_F(HolderTests, RebindingTellsEveryEffectAndVisualsAreReportedAgain) {
    auto& data = ParamDefinition(context, "Speed", ParamType::MoveSpeed, ModificatorType::Abs, 1);
    holder.AddEffect(&data, nullptr, 2, EquipType::None);
    std::vector<float> stacks;
    auto sub =
        holder.EffectAddedSub().Subscribe([&](const EffectAddedEvent& e) { stacks.push_back(e.StackCount); });
    // Raises the added event again for the held effect, with a stack count of 0 although it has 2,
    // so a listener that sums the counts does not count them twice. The effect itself stays and
    // still modifies its parameter.
    holder.ResetVisualEffects();
    EXPECT_EQ(stacks, std::vector<float>{0});
    EXPECT_TRUE(holder.HasEffectsThatModify(ParamType::MoveSpeed));
    EXPECT_FALSE(holder.HasEffectsThatModify(ParamType::Damage));
}
