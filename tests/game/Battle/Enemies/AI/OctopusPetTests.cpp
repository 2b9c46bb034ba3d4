/*
 * Drives an octopus pet's movement state, and the helper that fires its ultimate, inside a test
 * battle context with the player at the origin. A test first adds waves to the state's record
 * through Wave, then calls Octopus, which spawns the pet with a helper built from JSON beneath it
 * and steps two frames so that the state is current. The wave count passed to Octopus has to equal
 * the number of Wave calls, because the helper refuses a mismatch. Firing is then started by hand
 * on the helper or left to the state's own timer as frames pass. Heals are read from the effect
 * log, buffs from the player's holder and the state's ally count.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Exceptions.h"
#include "engine/di_scene/SceneInjection.h"
#include "engine/scene/SceneDocument.h"
#include "engine/scene/SceneSystem.h"
#include "engine/serialization/JsonValue.h"
#include "game/Battle/Enemies/AI/Pets/OctopusPetMovementAIState.h"
#include "game/Battle/Enemies/AI/Pets/OctopusUltimateWeaponHelper.h"
#include "game/Battle/Enemies/AI/StatesData/OctopusPetMovementAIStateData.h"
#include "game/Battle/Player/PlayerBoosterEffectsHolder.h"
#include "game/Data/Booster/ModifyingParameters/ParamModificatorBoosterData.h"
#include "game/Data/Weapons/BaseWeaponCharacteristics.h"
#include "tests/game/Battle/Enemies/AI/AiTestContext.h"
#include "tests/game/Battle/Units/Support/LoggedProblems.h"
#include "tests/game/Battle/Units/Support/TestBoosters.h"

namespace {

using namespace game;

// The JSON of an ultimate helper with `waves` wave areas, each a tweaker over an area of its own.
std::string OctopusUltimateJson(int waves) {
    // Both strings grow in step, one reference and one child object per wave, and the separator
    // goes before an entry so that none trails. With 2 waves refs becomes {"ref": "Wave1"},
    // {"ref": "Wave2"}. The names have to match those of the children, since the helper's list is
    // resolved through them.
    std::string refs;
    std::string children;
    for (int i = 1; i <= waves; ++i) {
        const std::string wave = "Wave" + std::to_string(i);
        refs += std::string(i > 1 ? ", " : "") + R"({"ref": ")" + wave + R"("})";
        // The tweaker takes its area from the child path, such as Wave1/Area, and its hub from the
        // wave object itself.
        children += std::string(i > 1 ? ", " : "") + R"({"name": ")" + wave + R"(", "components": [
            {"type": "DamageAreaTweaker", "fields": {"_damageArea": {"ref": ")" +
                    wave + R"(/Area"}, "_weaponDamageAreaHub": {"ref": ")" + wave + R"("}}},
            {"type": "WeaponDamageAreaHub", "fields": {}}],
            "children": [{"name": "Area", "components": [
                {"type": "SphereCollider", "fields": {"isTrigger": true, "radius": 0.1}},
                {"type": "DamageArea", "fields": {"_radius": 0.1}}]}]})";
    }
    return R"({"name": "Ultimate", "components": [{"type": "OctopusUltimateWeaponHelper", "fields": {
        "_waveAreaTweakers": [)" +
           refs + R"(]}}], "children": [)" + children + "]}";
}

// An octopus beside the player at the origin: a search range of 10 from a booster, a 1 s skill
// cooldown (so its first ultimate comes 2/3 s after it reaches its point), an ultimate of `waves`
// waves, a damage buff and a heal for the player.
class OctopusPetTests : public ::testing::Test {
protected:
    OctopusPetTests() {
        units_test::RegisterFakeTypes();
        // The log is filled by this fake kind, to which both the damage buff and the heal belong,
        // so its counters do not tell the two apart.
        units_test::AddFakeKind(context.Units(), HeldEffectRule::Reactivate, log);
        ink.SetAssetName("Ink");
        ink._attackDistance = 1;
        // The deleter does nothing because ink is a member of the fixture; a normal one would
        // delete memory that was never allocated on its own.
        context.Units().Definitions().Add("Ink", std::shared_ptr<IDefinition>(&ink, [](auto*) {}));
        range.parameterType = ParamType::SearchTargetRange;
        range.modificationType = ModificatorType::Abs;
        range.value = 10;
        // The record lives in the graph's one node, so what a test sets through this pointer
        // before spawning is what the pet's state works from.
        record = &ai_test::AddNode<OctopusPetMovementAIStateData>(context.Graph("Octopus"), 1, {}, true);
        record->DefaultWeapon = DefinitionReference<BaseWeaponCharacteristics>(&ink);
        record->DamageBooster = DefinitionReference<BoosterEffectData>(&damage);
        record->HealBooster = DefinitionReference<BoosterEffectData>(&heal);
        record->MinMovementRadiusValue = 3;
    }
    // Appends one wave to the record and has to run before Octopus, as the helper is matched
    // against the waves when it is initialised. The delay is waited after the last wave too, so it
    // also decides how long the helper counts as firing.
    UltWeaponCharacteristicsData& Wave(float lifetime, float delayToNext) {
        UltWeaponCharacteristicsData& wave = record->UltWeapon.emplace_back();
        wave.WeaponCharacteristics = DefinitionReference<BaseWeaponCharacteristics>(&ink);
        wave.Speed = 2;
        wave.Lifetime = lifetime;
        wave.DelayToNext = delayToNext;
        return wave;
    }
    // The helper's object, built from its JSON as a child of the pet.
    void AddUltimate(engine::SceneObject& owner, int waves) {
        // Kept in a member so that the parsed document outlives this call, as the prototype built
        // from it does.
        documents.push_back(engine::JsonDocument::Parse(OctopusUltimateJson(waves), "Ultimate"));
        const engine::SceneObject& prototype = engine::SceneDocument::BuildTemplate(
            documents.back().Root(), engine::SceneSystem::Current().AssetStorage(), "Ultimate", nullptr);
        // Instantiated through the units' container and then hung under the pet, where Helper
        // looks for it.
        engine::SceneObject& ultimate = engine::Instantiate(context.Units().Root(), prototype);
        ultimate.GetTransform().SetParent(&owner.GetTransform(), false);
    }
    // `speed` 0: it never reaches its point, so it never fires by itself.
    OctopusPetMovementAIState& Octopus(engine::Vector3 at, int waves, float speed = 20) {
        EnemyCharacteristics characteristics;
        characteristics.moveSpeed = speed;
        characteristics.rotationSpeed = 5;
        // The callback attaches the ultimate before the frames below run the state, which throws
        // when it finds no helper.
        pet = &context.SpawnPet("Octopus", "Octopus", at, characteristics, "Ink",
                                [&](engine::SceneObject& o) { AddUltimate(o, waves); });
        // One stack of an absolute 10 gives the search range the fixture promises.
        pet->AddEffect(&range, 1, EquipType::None);
        // The first frame is not enough: a new component gets its first update in the frame after
        // it was made.
        context.Frames(2);
        auto* state = dynamic_cast<OctopusPetMovementAIState*>(pet->AI()->CurrentState());
        EXPECT_NE(state, nullptr);
        return *state;
    }
    // Needs a pet, so Octopus has to be called first.
    OctopusUltimateWeaponHelper& Helper() const {
        return *pet->GetComponentInChildren<OctopusUltimateWeaponHelper>(true);
    }
    // The flags follow the order of the helper's tweakers, so index 0 is Wave1.
    std::vector<bool> WavesActive() const {
        std::vector<bool> active;
        for (const auto& wave : Helper()._waveAreaTweakers) active.push_back(wave->IsActive());
        return active;
    }
    // Compares addresses, not contents: an effect counts when it was made from this very
    // definition object.
    bool PlayerHolds(const BoosterEffectData& data) {
        for (const auto& effect : context.Units().PlayerHolder().Effects())
            if (&effect->Data() == &data) return true;
        return false;
    }
    // Sums first and repeated applications, because a heal given while the last one is still held
    // is logged as a reactivation. The damage buff lands in the same log, so the number means
    // something only as a difference from a baseline taken once the buff is in place.
    int HealsGiven() const { return log.activations + log.reactivations; }

    // Order matters among these members. The log is declared before the context, hence destroyed
    // after it, and the booster references below are initialised from the context's definitions,
    // so the context has to exist by then.
    units_test::EffectLog log;
    ai_test::AiTestContext context;
    MeleeWeaponCharacteristic ink;
    ParamModificatorBoosterData& range =
        context.Units().Definitions().Add<ParamModificatorBoosterData>("Range");
    units_test::FakeBoosterData& damage =
        context.Units().Definitions().Add<units_test::FakeBoosterData>("Damage");
    units_test::FakeBoosterData& heal =
        context.Units().Definitions().Add<units_test::FakeBoosterData>("Heal");
    OctopusPetMovementAIStateData* record = nullptr;
    std::vector<engine::JsonDocument> documents;
    Enemy* pet = nullptr;
};

// With a lifetime of 2 s and a delay of 0.5 s the waves start at 0, 0.5 and 1.0 s, and firing ends
// at 1.5 s, after the last delay. The checks fall just past these moments, at 0.6, 1.1, 1.6 and
// 2.1 s; at 2.1 s the first wave has passed its 2 s while the second still has 0.4 s to go.
TEST_F(OctopusPetTests, WavesStartOneDelayApartAndOverlapWhileTheirLifetimesLast) {
    for (int i = 0; i < 3; ++i) Wave(2, 0.5f);
    Octopus({8, 0, 0}, 3, 0);
    OctopusUltimateWeaponHelper& helper = Helper();
    EXPECT_EQ(WavesActive(), (std::vector<bool>{false, false, false})) << "switched off at initialisation";
    std::vector<int> fired;
    const auto counted = helper.OnWaveFired.Subscribe(
        [&](const UltWeaponCharacteristicsData&) { fired.push_back(static_cast<int>(fired.size())); });
    // The call runs up to its first wait before it returns, so the first wave is already on
    // without a frame having passed.
    helper.Fire().Forget();
    EXPECT_TRUE(helper.IsFiring());
    EXPECT_EQ(WavesActive(), (std::vector<bool>{true, false, false}));
    context.Units().World().Seconds(0.6);
    EXPECT_EQ(WavesActive(), (std::vector<bool>{true, true, false}));
    context.Units().World().Seconds(0.5);
    EXPECT_EQ(WavesActive(), (std::vector<bool>{true, true, true})) << "all three at once for a while";
    EXPECT_EQ(fired.size(), 3u);
    // At 1.1 s the first wave has been growing for 1.1 s and the third for about 0.1 s.
    EXPECT_GT(helper._waveAreaTweakers[0]->CurrentAreaSize(), helper._waveAreaTweakers[2]->CurrentAreaSize())
        << "the first has grown longer";
    context.Units().World().Seconds(0.5);
    EXPECT_FALSE(helper.IsFiring()) << "done after the last pause";
    context.Units().World().Seconds(0.5);
    EXPECT_EQ(WavesActive(), (std::vector<bool>{false, true, true})) << "the first wave's lifetime is over";

    units_test::LoggedProblems problems;
    // A new row may start although two old waves are still active, since firing ended with the
    // last delay. The second call meets a row in progress and is answered with a logged error, not
    // an exception.
    helper.Fire().Forget();
    helper.Fire().Forget();
    EXPECT_EQ(problems.errors, std::vector<std::string>{"Already firing a wave"});
    EXPECT_FLOAT_EQ(helper._waveAreaTweakers[0]->CurrentAreaSize(), 0) << "a new row starts from nothing";
}

// The wave keeps the pet firing for 0.2 s but heals after 0.3 s, so when the ultimate ends the
// heal is still about 0.1 s away. That gap is where the pet dies and is initialised again.
TEST_F(OctopusPetTests, APooledPetsNextLifeDropsTheHealItsLastLifeStillWaitedFor) {
    Wave(0.2f, 0.2f).IsHealWave = true;
    record->UltWeapon[0].HealDelay = 0.3f;
    auto& state = Octopus({8, 0, 0}, 1, 20);
    // The bounds of 600 and 120 frames, 10 s and 2 s at 60 frames a second, turn a state that
    // never starts or never ends its ultimate into a failed assertion instead of a hang.
    for (int i = 0; i < 600 && !state.IsUsingUltimate(); ++i) context.Frames(1);
    ASSERT_TRUE(state.IsUsingUltimate());
    for (int i = 0; i < 120 && state.IsUsingUltimate(); ++i) context.Frames(1);
    ASSERT_FALSE(state.IsUsingUltimate());

    // The last life's state goes with its next life (whose first frame buffs the player anew); the
    // heal it still waited for must not come after it.
    pet->Die();
    pet->Initialize();
    context.Frames(1);
    // Taken after the frame above, so the new life's damage buff is already in the count. The 0.5
    // s that follow outlast the old heal's remaining wait but stay below the 2/3 s before a first
    // ultimate, so a rise could not come from the new life.
    const int before = HealsGiven();
    context.Units().World().Seconds(0.5);
    EXPECT_EQ(HealsGiven(), before);
    // This life was started by hand, not by the allies' spawn, which would end it with the battle.
    pet->Die();
}

// Covers the edges of the helper: a lifetime of zero, a wave list of the wrong length and use
// before initialisation. The wrong length throws, while the missing initialisation is logged and
// Fire returns.
TEST_F(OctopusPetTests, AWaveWithoutLifetimeIsOffTheFrameItStartsAndMismatchedWavesAreRefused) {
    Wave(0, 0);
    Octopus({8, 0, 0}, 1, 0);
    Helper().Fire().Forget();
    EXPECT_EQ(WavesActive(), (std::vector<bool>{false}));

    // Two wave records against the single tweaker this pet's helper was built with.
    std::vector<UltWeaponCharacteristicsData> two(2);
    EXPECT_THROW(Helper().Initialize(two, {}, *pet), engine::ArgumentException);
    units_test::LoggedProblems problems;
    engine::SceneObject& lone = engine::SceneObject::Create("Lone");
    lone.AddComponent<OctopusUltimateWeaponHelper>().Fire().Forget();
    EXPECT_EQ(problems.errors, std::vector<std::string>{"Can't use without initialization"});
}

// The skill cooldown is 1 s, so the first ultimate is due 1 / 1.5, about 0.667 s, after arrival,
// and the following one a full second after the first has ended.
TEST_F(OctopusPetTests, ItBuffsThePlayerWhileCurrentAndUltsTwoThirdsOfACooldownAfterReachingItsPoint) {
    Wave(0.2f, 0.2f).IsHealWave = true;
    record->UltWeapon[0].HealDelay = 0.3f;
    auto& state = Octopus({8, 0, 0}, 1, 0.5f);
    const int before = HealsGiven();
    EXPECT_TRUE(PlayerHolds(damage)) << "the damage buff with the pet's skill value of stacks";
    // The pet stands at (8, 0, 0), so the direction from the player is (1, 0, 0), and 3 times that
    // is the point.
    EXPECT_EQ(state.Destination(), engine::Vector3(3, 0, 0))
        << "its minimum distance, toward where it stands";
    EXPECT_FALSE(pet->GetComponent<engine::NavigationAgent>()->ReachedDestination());

    // The timer runs only once it stands at its point.
    const double frame = 1.0 / 60;
    double now = 0;
    double arrived = -1;
    double ulted = -1;
    for (; now < 5 && ulted < 0; now += frame) {
        context.Frames(1);
        auto* agent = pet->GetComponent<engine::NavigationAgent>();
        if (arrived < 0 && agent->ReachedDestination()) arrived = now;
        if (arrived < 0) {
            EXPECT_NEAR(state.UltDelay(), 1.0f / 1.5f, 1e-4f) << "not counted while walking";
        }
        if (state.IsUsingUltimate()) ulted = now;
    }
    ASSERT_GE(arrived, 0);
    ASSERT_GE(ulted, 0);
    // Arrival and ultimate are sampled once a frame, so either can be seen late; 2.5 frames, about
    // 0.04 s, allow for that.
    EXPECT_NEAR(ulted - arrived, 1.0 / 1.5, 2.5 * frame) << "two thirds of the cooldown after it arrived";
    for (int i = 0; i < 120 && state.IsUsingUltimate(); ++i) context.Frames(1);
    EXPECT_FALSE(state.IsUsingUltimate()) << "done with its one wave";
    // The wave lasts 0.2 s, or 12 frames, and the tolerance is 3, so this would fail if the
    // countdown had already run during the ultimate.
    EXPECT_NEAR(state.UltDelay(), 1, 1.0 / 20) << "the next one a full cooldown after";
    EXPECT_EQ(HealsGiven(), before) << "the heal waits its delay";
    // The heal delay counts from the wave's start: 0.2 s have passed by now, and these 0.2 s carry
    // it beyond 0.3 s.
    context.Units().World().Seconds(0.2);
    EXPECT_EQ(HealsGiven(), before + 1) << "the heal wave heals the player after its delay";

    state.OnExit(nullptr);
    EXPECT_FALSE(PlayerHolds(damage)) << "the buff ends with the state";
}

// Allies become known to the state through the spawn event, which the test publishes itself after
// creating them. The count therefore follows the events, the deaths and the state's exit.
TEST_F(OctopusPetTests, AlliesWearItsBuffUntilTheyDieOrItLeaves) {
    Wave(1, 0);
    auto& state = Octopus({3, 0, 0}, 1);
    EXPECT_EQ(state.BuffedAllies(), 0u);
    Enemy& first = context.SpawnPet("Ally", "", {2, 0, 0}, {}, "");
    Enemy& second = context.SpawnPet("Ally", "", {-2, 0, 0}, {}, "");
    context.Units().Publisher<TemporaryAllySpawnEvent>().Publish(TemporaryAllySpawnEvent{&first});
    context.Units().Publisher<TemporaryAllySpawnEvent>().Publish(TemporaryAllySpawnEvent{&second});
    EXPECT_EQ(state.BuffedAllies(), 2u);
    first.Die();
    EXPECT_EQ(state.BuffedAllies(), 1u) << "a dead ally loses it at once";
    state.OnExit(nullptr);
    EXPECT_EQ(state.BuffedAllies(), 0u);
    Enemy& late = context.SpawnPet("Ally", "", {0, 0, 2}, {}, "");
    context.Units().Publisher<TemporaryAllySpawnEvent>().Publish(TemporaryAllySpawnEvent{&late});
    EXPECT_EQ(state.BuffedAllies(), 0u) << "no longer listening";
}

// The pet is spawned without the callback that would attach a helper. Both the spawn and the
// frames sit inside the try, so the error may surface in either, and its text has to carry the
// object's name.
TEST_F(OctopusPetTests, AnOctopusWithoutItsUltimateFailsNamingItself) {
    try {
        context.SpawnPet("Octopus", "Octopus", {3, 0, 0}, {}, "Ink");
        context.Frames(2);
        FAIL() << "no error";
    } catch (const engine::InvalidOperationException& e) {
        EXPECT_EQ(std::string(e.what()), "The octopus Octopus has no ultimate helper");
    }
}

}  // namespace
