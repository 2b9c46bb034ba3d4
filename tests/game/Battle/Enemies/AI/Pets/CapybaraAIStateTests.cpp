/*
 * Runs a capybara pet's state in a simulated battle and checks its sweeps, its orbit, its walk
 * back to the orbit and its failure when a child object is missing. Capybara() spawns the pet,
 * adds the range booster and runs two frames, so the state it returns is already current and `pet`
 * is set for the later checks. The tests then advance the world by frames or seconds and read the
 * state, the pet's position and the published ring events.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Exceptions.h"
#include "engine/core/Time.h"
#include "game/Battle/Enemies/AI/Pets/CapybaraAIState.h"
#include "game/Battle/Enemies/AI/StatesData/CapybaraAIStateData.h"
#include "game/Battle/Units/BoosterEvents.h"
#include "game/Data/Booster/ModifyingParameters/ParamModificatorBoosterData.h"
#include "game/Data/Weapons/BaseWeaponCharacteristics.h"
#include "tests/game/Battle/Enemies/AI/AiTestContext.h"

namespace {

using namespace game;
using ai_test::AddNode;

// A capybara around the player at the origin: an orbit of 10 (its search range from a booster), sweeps
// of a 1 s skill duration and a 1 s skill cooldown, an angular speed of 1 and a radial speed of 2.
class CapybaraAIStateTests : public ::testing::Test {
protected:
    CapybaraAIStateTests() {
        tusk.SetAssetName("Tusk");
        tusk._attackDistance = 1;
        // The deleter does nothing because tusk is a member of the fixture; a deleting shared_ptr
        // would free an object that was never allocated on its own.
        context.Units().Definitions().Add("Tusk", std::shared_ptr<IDefinition>(&tusk, [](auto*) {}));
        range.parameterType = ParamType::SearchTargetRange;
        range.modificationType = ModificatorType::Abs;
        range.value = 10;
        record = &AddNode<CapybaraAIStateData>(context.Graph("Capybara"), 1, {}, true);
        record->AttackRotationSpeedModifier = 1;
        record->CatchUpRotationSpeedModifier = 1;
        record->EpicVFXScale = {0.5f, 2};
        record->PlayerAttackDistance = {2, 6};
    }

    // The children are built in the spawn callback so that DamageArea exists when the state looks
    // for it; passing false leaves them out and makes the start fail. The booster is added before
    // the two frames run, because the orbit of 10 comes from it.
    CapybaraAIState& Capybara(engine::Vector3 at, bool withDamageArea = true) {
        EnemyCharacteristics characteristics;
        characteristics.moveSpeed = 1;
        characteristics.rotationSpeed = 2;
        pet = &context.SpawnPet("Capybara", "Capybara", at, characteristics, "Tusk",
                                [&](engine::SceneObject& o) {
                                    if (!withDamageArea) return;
                                    engine::SceneObject& body = engine::SceneObject::Create("Body");
                                    body.GetTransform().SetParent(&o.GetTransform(), false);
                                    engine::SceneObject& area = engine::SceneObject::Create("DamageArea");
                                    area.GetTransform().SetParent(&body.GetTransform(), false);
                                });
        pet->AddEffect(&range, 1, EquipType::None);
        context.Frames(2);
        auto* state = dynamic_cast<CapybaraAIState*>(pet->AI()->CurrentState());
        EXPECT_NE(state, nullptr);
        return *state;
    }
    Enemy& Foe(engine::Vector3 at, EnemyTag tag = EnemyTag::Regular) {
        return context.SpawnEnemy("Foe", "", at, {}, {}, tag);
    }
    // Searches by path from `pet`, so Capybara() must have run first. Returns null when the path
    // does not exist.
    engine::SceneObject* DamageArea() const {
        engine::Transform* found = pet->GetTransform().Find("Body/DamageArea");
        return found ? &found->GetObject() : nullptr;
    }

    ai_test::AiTestContext context;
    MeleeWeaponCharacteristic tusk;
    // Initialised through context, so it must stay declared after it: members are built in
    // declaration order.
    ParamModificatorBoosterData& range =
        context.Units().Definitions().Add<ParamModificatorBoosterData>("Range");
    CapybaraAIStateData* record = nullptr;
    Enemy* pet = nullptr;
};

TEST_F(CapybaraAIStateTests, EveryThirdSweepIsASuperSweepThatLaysARingInItsNewDirection) {
    std::vector<MultiSpawnDamageAreaEvent> rings;
    const engine::Subscription sub = context.Units().Subscriber<MultiSpawnDamageAreaEvent>().Subscribe(
        [&](const MultiSpawnDamageAreaEvent& e) { rings.push_back(e); });
    auto& state = Capybara({10, 0, 0});
    Foe({0, 0, 10});  // always on the orbit ring
    EXPECT_FALSE(DamageArea()->ActiveSelf()) << "hidden until a sweep";
    EXPECT_TRUE(state.CooldownActive()) << "the first sweep waits one cooldown";

    struct Sweep {
        int count;
        float direction;
        double start;
        std::size_t rings;
    };
    std::vector<Sweep> sweeps;
    bool was = false;
    // At 60 frames a second this allows seven seconds. With a first sweep near 1 s, the others
    // start near 2, 3, 5.33 and 6.33 s, so five fit.
    for (int frame = 0; frame < 60 * 7 && sweeps.size() < 5; ++frame) {
        context.Frames(1);
        // Records a sweep only on the frame where the attack turns on. Two sweeps with no inactive
        // frame seen between them would be recorded as one.
        if (state.AttackActive() && !was) {
            // The ring count is read on the sweep's first frame, so the check on the third sweep
            // also shows that its ring is published by then.
            sweeps.push_back({state.AttackCount(), state.MovementDirection(), engine::Time::TimeSinceStart(),
                              rings.size()});
            EXPECT_TRUE(DamageArea()->ActiveSelf());
        }
        was = state.AttackActive();
    }
    ASSERT_GE(sweeps.size(), 5u);
    const int counts[] = {0, 1, 2, 0, 1};
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(sweeps[i].count, counts[i]) << "sweep " << i;
        EXPECT_EQ(sweeps[i].direction, i % 2 == 0 ? -1.0f : 1.0f) << "each sweep turns the pet about";
    }
    EXPECT_EQ(sweeps[2].rings, 1u) << "only the third sweep lays a ring";
    EXPECT_EQ(sweeps[3].rings, 1u);
    ASSERT_EQ(rings.size(), 1u);
    EXPECT_EQ(rings[0].Owner.Get(), pet);
    EXPECT_FALSE(rings[0].Clockwise) << "the third sweep runs with decreasing angle";
    EXPECT_NEAR(sweeps[1].start - sweeps[0].start, 1.0, 0.05) << "a regular sweep lasts one skill duration";
    EXPECT_NEAR(sweeps[3].start - sweeps[2].start, 7.0 / 3, 0.05) << "a super sweep 2 1/3 of it";
}

TEST_F(CapybaraAIStateTests, TheOrbitStaysAtTheSearchRangeAndSteersTowardAnEliteAtTheRadialSpeed) {
    auto& state = Capybara({10, 0, 0});
    context.Units().World().Seconds(0.5);
    EXPECT_NEAR(state.CurrentRadius(), 10, 1e-4f) << "no elite or boss: the search range";
    const engine::Vector3 at = pet->Transform().Position();
    EXPECT_NEAR(std::hypot(at.x, at.z), 10, 1e-3f) << "the pet stands on its orbit";

    Foe({0, 0, -4}, EnemyTag::Elite);
    // One frame passes before the baseline is read, so the elite is present for the whole half
    // second measured. At 2 per second the radius should fall by 1, from about 10 to 9.
    context.Frames(1);
    const float before = state.CurrentRadius();
    context.Units().World().Seconds(0.5);
    EXPECT_NEAR(before - state.CurrentRadius(), 1.0f, 0.1f) << "at most 2 per second toward the elite";
    // Going from about 9 down to 4 takes 2.5 s at the radial speed, so 4 s is enough to arrive.
    context.Units().World().Seconds(4);
    const float width = pet->Mover()->Radius();
    EXPECT_GE(state.CurrentRadius(), 4 - 1e-3f) << "it closes in on the elite";
    EXPECT_LE(state.CurrentRadius(), 4 + width + 1e-3f)
        << "until a sweep locks it with the elite on its ring";
}

TEST_F(CapybaraAIStateTests, APetOffItsOrbitWalksStraightToItFirst) {
    auto& state = Capybara({16, 0, 0});
    EXPECT_TRUE(state.IsMovingToValidPosition());
    EXPECT_NEAR(state.CurrentRadius(), 10, 1e-4f) << "clamped to the search range";
    const float start = pet->Transform().Position().x;
    // The pet starts 6 outside its orbit, at 16 against 10. At a move speed of 1 it covers 1 in
    // this second and the remaining 5 within the 6 seconds run below.
    context.Units().World().Seconds(1);
    EXPECT_NEAR(start - pet->Transform().Position().x, 1, 0.1f) << "at its move speed, along a straight line";
    EXPECT_NEAR(pet->Transform().Position().z, 0, 1e-4f);
    context.Units().World().Seconds(6);
    EXPECT_FALSE(state.IsMovingToValidPosition());
    const engine::Vector3 at = pet->Transform().Position();
    EXPECT_NEAR(std::hypot(at.x, at.z), 10, 1e-2f);
}

TEST_F(CapybaraAIStateTests, ACapybaraWithoutItsDamageAreaFailsNamingItself) {
    try {
        Capybara({10, 0, 0}, false);
        // Reached only if the helper returned without throwing. FAIL records the failure and
        // leaves the test, so the handler below does not hide it.
        FAIL() << "no error";
    } catch (const engine::InvalidOperationException& e) {
        EXPECT_EQ(std::string(e.what()), "The capybara Capybara has no child named DamageArea");
    }
}

}  // namespace
