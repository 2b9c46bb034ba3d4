/*
 * Puts one pet movement state at a time into a one-node graph and checks how it picks targets,
 * blends its walk, roams and keeps its cooldown. A test sets up the record from OneNodeGraph,
 * places foes and calls Pet, which spawns the unit, extends its search range and steps two frames.
 * Those frames already choose a target, so foes meant for the first choice have to be placed
 * before Pet. Afterwards the test calls the state's methods directly or lets the world's time run.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "engine/core/Exceptions.h"
#include "game/Battle/Enemies/AI/Pets/BearMovementAiState.h"
#include "game/Battle/Enemies/AI/Pets/DogePetMovementAIState.h"
#include "game/Battle/Enemies/AI/Pets/PepinoPetMovementAIState.h"
#include "game/Battle/Enemies/AI/StatesData/BearMovementStateData.h"
#include "game/Battle/Enemies/AI/StatesData/DogePetMovementAIStateData.h"
#include "game/Battle/Enemies/AI/StatesData/PepinoPetMovementAIStateData.h"
#include "game/Battle/Weapons/Weapon.h"
#include "game/Data/Booster/ModifyingParameters/ParamModificatorBoosterData.h"
#include "game/Data/Weapons/BaseWeaponCharacteristics.h"
#include "tests/game/Battle/Enemies/AI/AiTestContext.h"

namespace {

using namespace game;
using ai_test::AddNode;

// Pets whose one-node graphs hold the state under test, a search range of 10 from a booster, foes of
// the enemies' faction and the player at the origin.
class PetMovementStatesTests : public ::testing::Test {
protected:
    PetMovementStatesTests() {
        bite.SetAssetName("Bite");
        bite._attackDistance = 1;
        // The weapon belongs to the fixture, hence the deleter that does nothing.
        context.Units().Definitions().Add("Bite", std::shared_ptr<IDefinition>(&bite, [](auto*) {}));
        range.parameterType = ParamType::SearchTargetRange;
        range.modificationType = ModificatorType::Abs;
        range.value = 10;
    }

    // Returns the graph's own record, not a copy. The bear test changes it after the pet has
    // spawned, and the running state sees the change.
    template <class TRecord>
    TRecord& OneNodeGraph(const std::string& id) {
        return AddNode<TRecord>(context.Graph(id), 1, {}, true);
    }
    // The graph has to be registered under this name first, through OneNodeGraph. A pet without an
    // AI yields null here and is reported by the expectation.
    template <class TState>
    TState& Pet(const std::string& graph, engine::Vector3 at) {
        Enemy& pet = context.SpawnPet("Pet", graph, at, {}, "Bite");
        pet.AddEffect(&range, 1, EquipType::None);
        // A new component's first update comes in the frame after it was made.
        context.Frames(2);
        auto* state = pet.AI() ? dynamic_cast<TState*>(pet.AI()->CurrentState()) : nullptr;
        EXPECT_NE(state, nullptr);
        pets.push_back(&pet);
        return *state;
    }
    Enemy& Foe(engine::Vector3 at, EnemyTag tag = EnemyTag::Regular) {
        return context.SpawnEnemy("Foe", "", at, {}, {}, tag);
    }
    // Pets are numbered in the order they were spawned; at() throws for a number not yet reached.
    Unit* TargetOf(int pet = 0) { return pets.at(static_cast<std::size_t>(pet))->MainWeapon()->Target(); }

    ai_test::AiTestContext context;
    MeleeWeaponCharacteristic bite;
    ParamModificatorBoosterData& range =
        context.Units().Definitions().Add<ParamModificatorBoosterData>("Range");
    std::vector<Enemy*> pets;
};

// Range is measured from the player, not the pet. The boss is 9 from the player, inside the 10,
// yet about 10.05 from the pet's spawn point at (1, 0, 1). The foe at 14 is out of reach and must
// not turn up among the random picks.
TEST_F(PetMovementStatesTests, AnAlliedPetTakesTheBossFirstThenARandomUnitInRangeOfThePlayer) {
    auto& doge = OneNodeGraph<DogePetMovementAIStateData>("Doge");
    doge.MovementRadiusConstraintModifier = {1, 1};
    Enemy& near = Foe({2, 0, 0});
    Enemy& far = Foe({0, 0, 8});
    Foe({14, 0, 0});  // beyond the search range from the player
    Enemy& boss = Foe({-9, 0, 0}, EnemyTag::Boss);
    auto& state = Pet<DogePetMovementAIState>("Doge", {1, 0, 1});
    EXPECT_FLOAT_EQ(state.SearchTargetRange(), 10) << "from the range booster";
    EXPECT_EQ(TargetOf(), &boss) << "the boss comes first, however far within range";

    // With the boss gone no priority target is left, and the choice falls to the two foes at 2 and
    // 8.
    boss.Explode(false);
    std::set<Unit*> picked;
    for (int i = 0; i < 40; ++i) {
        // Needed before each draw, because UpdateTarget keeps a live target in range. If both foes
        // are equally likely, 40 draws miss one of them about twice in 10^12 runs.
        state.ClearTarget();
        state.UpdateTarget();
        picked.insert(TargetOf());
    }
    EXPECT_EQ(picked, (std::set<Unit*>{&near, &far})) << "a random selectable unit, not the nearest";

    state.ClearTarget();
    state.UpdateTarget();
    Unit* kept = TargetOf();
    state.UpdateTarget();
    EXPECT_EQ(TargetOf(), kept) << "a live target in range is kept";
    kept->Transform().SetPosition({0, 0, -20});
    state.UpdateTarget();
    EXPECT_NE(TargetOf(), kept) << "one that strays beyond the search range from the player is dropped";
    EXPECT_NE(TargetOf(), nullptr);
}

// The blend is 1 - angle / 90, held at 0 from 90 degrees on: 30 degrees give 1 - 1/3 = 2/3, and
// 135 would be negative and gives 0.
TEST_F(PetMovementStatesTests, TheBearsWalkBlendFallsWithTheAngleItMustStillTurn) {
    auto& bear = OneNodeGraph<BearMovementStateData>("Bear");
    bear.AnimSpeedMultiplier = 1;
    Enemy& foe = Foe({0, 0, 9});
    auto& state = Pet<BearMovementAiState>("Bear", {0, 0, 0});
    const struct {
        float degrees;
        float blend;
    } cases[] = {{0, 1}, {30, 2.0f / 3}, {45, 0.5f}, {90, 0}, {135, 0}};
    for (const auto& c : cases) {
        // Facing is reset for each case, as an earlier update may have turned the bear and the
        // angle is measured from where it looks.
        pets[0]->Transform().SetPositionAndRotation({0, 0, 0}, engine::Quaternion());
        const float a = glm::radians(c.degrees);
        // Places the foe 5 away at the wanted angle from the z axis, which an unrotated pet faces.
        foe.Transform().SetPosition(engine::Vector3(std::sin(a), 0, std::cos(a)) * 5.0f);
        state.OnUpdate();
        EXPECT_NEAR(state.MoveBlend(), c.blend, 1e-4f) << c.degrees << " degrees";
    }
}

// The rest starts with OnExit, not with the spawn, and blocks both entering and leaving. Waiting
// 1.05 s leaves a small margin over the 1 s cooldown.
TEST_F(PetMovementStatesTests, TheBearRestsASkillCooldownAfterLeavingAndRefusesUnknownDelayKinds) {
    auto& bear = OneNodeGraph<BearMovementStateData>("Bear");
    bear.UseDelayBeforeNextState = true;
    auto& state = Pet<BearMovementAiState>("Bear", {0, 0, 0});
    EXPECT_TRUE(state.CanEnterNext()) << "never left yet";
    context.Units().World().Seconds(0.1);
    state.OnExit(nullptr);
    EXPECT_FALSE(state.CanEnterNext());
    EXPECT_FALSE(state.CanExit(nullptr));
    context.Units().World().Seconds(1.05);
    EXPECT_TRUE(state.CanEnterNext()) << "after the pet's skill cooldown of a 1 s base";

    // The delay's kind is read when CanEnterNext is called, so changing the record now is enough
    // to reach the refusal.
    bear.DelayValueParamType = ParamType::Damage;
    EXPECT_THROW(state.CanEnterNext(), engine::NotImplementedException);
}

// Both ends of the modifier are 0.5, which makes the drawn share certain: 4 * 0.5 = 2 is the
// distance from the player.
TEST_F(PetMovementStatesTests, ADogeWithoutARangedPlayerRoamsAtItsMinimumRadiusTimesTheDrawnShare) {
    auto& doge = OneNodeGraph<DogePetMovementAIStateData>("Doge");
    doge.MinMovementRadiusValue = 4;
    doge.MovementRadiusConstraintModifier = {0.5f, 0.5f};
    doge.TimePerDirection = 0.5f;
    auto& state = Pet<DogePetMovementAIState>("Doge", {1, 0, 0});
    EXPECT_FLOAT_EQ(state.PlayerRange(), 4);
    std::set<std::pair<float, float>> points;
    for (int i = 0; i < 4; ++i) {
        const engine::Vector3 d = state.Destination();
        EXPECT_NEAR(std::hypot(d.x, d.z), 2.0f, 1e-4f);
        points.emplace(d.x, d.z);
        // Slightly more than TimePerDirection, so a new point is due before the next look. Points
        // are random, so the test asks for more than one distinct point, not for four.
        context.Units().World().Seconds(0.55);
    }
    EXPECT_GT(points.size(), 1u) << "a new point every TimePerDirection";
}

// From (30, 0, 0) the untargetable unit is 3 away and the regular one 28, so the nearer wins
// although it is 27 from the player. The elite, 5 from the player, then takes its place because
// the held target is out of range.
TEST_F(PetMovementStatesTests, APepinoChasesTheUnitNearestItselfAndCannotLeaveDuringItsCooldown) {
    OneNodeGraph<PepinoPetMovementAIStateData>("Pepino").TimePerDirection = 2;
    Foe({2, 0, 0});
    Enemy& hidden = Foe({27, 0, 0}, EnemyTag::Untargetable);
    auto& state = Pet<PepinoPetMovementAIState>("Pepino", {30, 0, 0});
    EXPECT_EQ(TargetOf(), &hidden) << "nearest to the pet, beyond range and untargetable alike";
    Enemy& elite = Foe({0, 0, 5}, EnemyTag::Elite);
    state.UpdateTarget();
    EXPECT_EQ(TargetOf(), &elite) << "its target lies beyond the range, so a priority one is taken";

    EXPECT_TRUE(state.CanExit(nullptr));
    state.OnExit(nullptr);
    EXPECT_TRUE(state.CooldownActive());
    EXPECT_FALSE(state.CanExit(nullptr));
    context.Units().World().Seconds(1.05);
    EXPECT_FALSE(state.CooldownActive());
    EXPECT_TRUE(state.CanExit(nullptr));
}

}  // namespace
