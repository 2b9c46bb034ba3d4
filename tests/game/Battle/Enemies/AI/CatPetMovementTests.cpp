/*
 * Checks how the cat pet's movement state chooses where to go and which unit to attack. The
 * fixture files the weapon, the range booster and the graph first; Cat then spawns the pet and
 * returns its live state, and the foe helpers place targets around it. Tests move units and either
 * let frames pass or call the state's own methods to get a single decision.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/di_scene/SceneInjection.h"
#include "engine/scene/SceneDocument.h"
#include "engine/scene/SceneSystem.h"
#include "engine/serialization/JsonValue.h"
#include "game/Battle/Enemies/AI/Pets/CatPetMovementAIState.h"
#include "game/Battle/Enemies/AI/StatesData/CatPetMovementAIStateData.h"
#include "game/Battle/Weapons/Weapon.h"
#include "game/Data/Booster/ModifyingParameters/ParamModificatorBoosterData.h"
#include "game/Data/Weapons/BaseWeaponCharacteristics.h"
#include "tests/game/Battle/Enemies/AI/AiTestContext.h"

namespace {

using namespace game;

// A cat whose one-node graph holds its roaming state, a search range of 10 from a booster, an attack
// distance of 2 and the player at the origin.
class CatPetMovementTests : public ::testing::Test {
protected:
    CatPetMovementTests() {
        scratch.SetAssetName("Scratch");
        scratch._attackDistance = 2;
        // The deleter does nothing because the fixture owns scratch as a member.
        context.Units().Definitions().Add("Scratch", std::shared_ptr<IDefinition>(&scratch, [](auto*) {}));
        range.parameterType = ParamType::SearchTargetRange;
        range.modificationType = ModificatorType::Abs;
        range.value = 10;
        // A single entry node without connections, so the machine has no other state to go to.
        record = &ai_test::AddNode<CatPetMovementAIStateData>(context.Graph("Cat"), 1, {}, true);
        record->TimePerDirection = 1;
    }
    CatPetMovementAIState& Cat(engine::Vector3 at) {
        cat = &context.SpawnPet("Cat", "Cat", at, {}, "Scratch");
        cat->AddEffect(&range, 1, EquipType::None);
        // The booster is on before these frames run; they give the machine time to enter the
        // roaming state.
        context.Frames(2);
        auto* state = cat->AI() ? dynamic_cast<CatPetMovementAIState*>(cat->AI()->CurrentState()) : nullptr;
        EXPECT_NE(state, nullptr);
        return *state;
    }
    // A foe of the enemies' faction whose hit point carries a collider of radius 0.5 on its layer.
    Enemy& FoeWithBody(engine::Vector3 at) {
        documents.push_back(engine::JsonDocument::Parse(R"({"name": "Body", "components": [
            {"type": "Enemy", "fields": {"tag": "Regular", "_size": 1, "_hitPoint": {"ref": "HitPoint"}}}],
            "children": [{"name": "HitPoint", "layer": 10,
                          "components": [{"type": "SphereCollider", "fields": {"radius": 0.5}}]}]})",
                                                        "Body"));
        const engine::SceneObject& prototype = engine::SceneDocument::BuildTemplate(
            documents.back().Root(), engine::SceneSystem::Current().AssetStorage(), "Body", nullptr);
        Enemy& foe = engine::Instantiate(context.Units().Root(), *prototype.GetComponent<Enemy>());
        foe.GetTransform().SetPosition(at);
        // This foe does not come from SpawnEnemy, so it has to be initialised and registered here,
        // in the same order.
        foe.Initialize();
        context.Registry().TryAddEnemy(foe);
        return foe;
    }
    // The empty graph id means no state machine, so the foe stays where the test puts it.
    Enemy& Foe(engine::Vector3 at) { return context.SpawnEnemy("Foe", "", at); }
    // The target is kept by the cat's main weapon, so Cat must have been called first.
    Unit* Target() { return cat->MainWeapon()->Target(); }

    ai_test::AiTestContext context;
    MeleeWeaponCharacteristic scratch;
    // This initialiser uses context, which therefore has to be declared above it.
    ParamModificatorBoosterData& range =
        context.Units().Definitions().Add<ParamModificatorBoosterData>("Range");
    CatPetMovementAIStateData* record = nullptr;
    std::vector<engine::JsonDocument> documents;
    Enemy* cat = nullptr;
};

TEST_F(CatPetMovementTests, ACatBeyondItsSearchRangeIsCalledBackToThePlayerEveryFrame) {
    // 15 away from the player, beyond the range of 10.
    auto& state = Cat({15, 0, 0});
    for (int frame = 0; frame < 3; ++frame) {
        context.Frames(1);
        EXPECT_EQ(state.Destination(), engine::Vector3(0, 0, 0))
            << "the player at the world origin is a place to come back to, frame " << frame;
    }
    cat->GetTransform().SetPosition({4, 0, 0});
    // Longer than the 1 s per direction, so the state has had time to choose a new point.
    context.Units().World().Seconds(1.1);
    EXPECT_NE(state.Destination(), engine::Vector3(0, 0, 0)) << "within range it roams on";
}

TEST_F(CatPetMovementTests, ItRoamsToAFarRandomPointAndPicksAnotherAfterEachDirectionsTime) {
    auto& state = Cat({1, 0, 0});
    const engine::Vector3 first = state.Destination();
    // The direction is random but the distance is not, so only the length is checked.
    EXPECT_NEAR(glm::length(first), 100, 1e-3) << "far out from the world origin (no navigation graph here)";
    state.OnUpdate();
    EXPECT_EQ(state.Destination(), first) << "kept within the direction's time";
    context.Units().World().Seconds(1.1);
    EXPECT_NE(state.Destination(), first);
    EXPECT_NEAR(glm::length(state.Destination()), 100, 1e-3);
}

TEST_F(CatPetMovementTests, ItKeepsATargetOnlyWithinItsAttackDistanceOfThePlayer) {
    auto& state = Cat({1, 0, 0});
    // 1.5 from the player, within the attack distance of 2.
    Enemy& close = Foe({1.5f, 0, 0});
    state.UpdateTarget();
    ASSERT_EQ(Target(), &close);
    // Now 5 from the player: too far to be kept, but still inside the search range of 10 and so a
    // valid candidate.
    close.GetTransform().SetPosition({0, 0, 5});
    EXPECT_TRUE(state.CanEnterMoveState()) << "a target beyond the attack distance needs replacing";
    state.UpdateTarget();
    EXPECT_EQ(Target(), &close) << "still the only unit within the search range, so chosen again";
    Enemy& other = Foe({0, 0, -1});
    // The draw is random and can return the stray unit again, so it is repeated until the other
    // one comes up. If both are equally likely, 20 misses in a row have a chance of about one in a
    // million.
    for (int i = 0; i < 20 && Target() == &close; ++i) state.UpdateTarget();
    EXPECT_EQ(Target(), &other) << "the stray one is given up as soon as another is drawn";
    // The new target is 1 from the player, so no further draw takes place.
    state.UpdateTarget();
    EXPECT_EQ(Target(), &other) << "one within the attack distance is kept";
}

TEST_F(CatPetMovementTests, StandingInsideItsTargetItStepsPastIt) {
    auto& state = Cat({0, 0, 0});
    // The identity rotation makes the cat face along positive z, towards the body placed in front
    // of it.
    cat->GetTransform().SetPositionAndRotation({0, 0, 0}, engine::Quaternion());
    Enemy& body = FoeWithBody({0, 0, 0.5f});
    context.Frames(1);
    state.UpdateTarget();
    ASSERT_EQ(Target(), &body);
    EXPECT_TRUE(state.IsInsideTarget());
    EXPECT_TRUE(state.CanEnterMoveState());
    const engine::Vector3 before = state.Destination();
    state.OnUpdate();
    // The body's size is 1, and it is added on both x and z to the destination held before the
    // update.
    EXPECT_EQ(state.Destination(), before + engine::Vector3(1, 0, 1)) << "moved on by the target's size";

    // The collider of radius 0.5 now spans z from -2 to -1, entirely behind the cat.
    body.GetTransform().SetPosition({0, 0, -1.5f});
    context.Frames(1);
    EXPECT_FALSE(state.IsInsideTarget()) << "behind the cat, outside the ray";
}

}  // namespace
