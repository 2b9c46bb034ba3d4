/*
 * Checks a pet's attack cycle of dashes through a target followed by a spiral that ends in
 * circling the player, together with the setup errors its state reports. The fixture fills one
 * state record and the definitions it needs; tests then adjust the record or the equipped chair,
 * and after that spawn the pet, which yields its running state. From there simulated time is
 * advanced while the attack counter, the weapon in use and the distance to the player are watched.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Exceptions.h"
#include "engine/scene/SceneObject.h"
#include "engine/serialization/Json.h"
#include "game/Battle/DamageAreas/WeaponDamageAreaWithHitCheck.h"
#include "game/Battle/Enemies/AI/Pets/MonkeyPetMovementAiState.h"
#include "game/Battle/Enemies/AI/StatesData/MonkeyPetMovementAiStateData.h"
#include "game/Battle/Weapons/WeaponWithDamageArea.h"
#include "game/Data/Booster/ModifyingParameters/ParamModificatorBoosterData.h"
#include "game/Data/Idle/Parts/PartInventoryData.h"
#include "game/Data/Weapons/BaseWeaponCharacteristics.h"
#include "tests/game/Battle/Enemies/AI/AiTestContext.h"

namespace {

using namespace game;

// A monkey beside the player at the origin, whose main weapon carries a hit-checking damage area: a
// punch for its dashes and a blender for its spiral, a search range of 10 from a booster, a 1 s skill
// cooldown, a move speed of 4 and its final circle's radius by the chair's tier.
class MonkeyPetMovementTests : public ::testing::Test {
protected:
    // The record uses two basic attacks, so attack 3 is the special one with the blender. The two
    // weapons differ in damage and size so that they can be told apart.
    MonkeyPetMovementTests() {
        Weapon(punch, "Punch", 10, 1.5f);
        Weapon(blender, "Blender", 4, 2.5f);
        range.parameterType = ParamType::SearchTargetRange;
        range.modificationType = ModificatorType::Abs;
        range.value = 10;
        record = &ai_test::AddNode<MonkeyPetMovementAiStateData>(context.Graph("Monkey"), 1, {}, true);
        record->BasicAttackCount = 2;
        record->DefaultWeapon = DefinitionReference<BaseWeaponCharacteristics>(&punch);
        record->SpecialAttackWeapon = DefinitionReference<BaseWeaponCharacteristics>(&blender);
        record->Offset = 1;
        record->BlenderRadialSpeed = 2;
        record->BlenderSize = 0.5f;
        record->CirclesAroundPlayer = 1;
        Radii(R"({"_keyData": [0, 2], "_valueData": [2, 3]})");
    }
    // Registers a fixture-owned weapon under its id, so the shared pointer gets a deleter that
    // does nothing. The size goes to the damage distance; the attack distance is 1 for both
    // weapons.
    void Weapon(MeleeWeaponCharacteristic& weapon, const std::string& id, float damage, float size) {
        weapon.SetAssetName(id);
        weapon.damage = damage;
        weapon._attackDistance = 1;
        weapon._damageDistance = size;
        context.Units().Definitions().Add(id, std::shared_ptr<IDefinition>(&weapon, [](auto*) {}));
    }
    // The JSON holds two parallel arrays, with the key at an index belonging to the value at the
    // same index. A fresh map is made first, so nothing from an earlier call remains and the
    // helper also works after the map was reset.
    void Radii(const std::string& json) {
        record->MinRadius.emplace();
        engine::ReadJson(json, *record->MinRadius);
    }
    // Replaces whatever is in the body slot. The tier is compared with the keys of the radius map,
    // where Tier1 counts as 0 and Tier3 as 2.
    void Chair(PartTier tier) {
        auto part = std::make_shared<PartInventoryData>(
            "Chair", PartType::Body, tier, 0, std::string(), RarityType::Common,
            std::map<RarityType, std::string>(), engine::DateTime());
        context.Units().Equipment().PutInSlot(EquipType::PartBody,
                                              UnStackableGameResourceItem(engine::Guid::NewGuid(), part));
    }
    // `hitChecking`: the main weapon's hub checks its hits; otherwise a plain weapon.
    MonkeyPetMovementAiState& Monkey(engine::Vector3 at, bool hitChecking = true) {
        EnemyCharacteristics characteristics;
        // On a circle of radius 2 this speed gives 4 / 2 = 2 radians per second, the rate the last
        // test's timing relies on.
        characteristics.moveSpeed = 4;
        pet = &context.SpawnPet("Monkey", "Monkey", at, characteristics, "", [&](engine::SceneObject& o) {
            o.GetComponent<Enemy>()->mainWeaponId = "Punch";
            // The names and nesting matter: Area() looks the damage area up by the path
            // Weapon/DamageArea under the pet.
            engine::SceneObject& weapon = engine::SceneObject::Create("Weapon");
            weapon.GetTransform().SetParent(&o.GetTransform(), false);
            if (!hitChecking) {
                // Written with its namespace because the fixture's own Weapon method hides the
                // type's name here.
                weapon.AddComponent<game::Weapon>();
                return;
            }
            auto& body = weapon.AddComponent<WeaponWithDamageArea>();
            engine::SceneObject& area = engine::SceneObject::Create("DamageArea");
            area.GetTransform().SetParent(&weapon.GetTransform(), false);
            body._damageAreaHub = &area.AddComponent<WeaponDamageAreaWithHitCheck>();
        });
        pet->AddEffect(&range, 1, EquipType::None);
        // A new component's first update comes in the frame after it was made.
        context.Frames(2);
        auto* state = dynamic_cast<MonkeyPetMovementAiState*>(pet->AI()->CurrentState());
        EXPECT_NE(state, nullptr);
        return *state;
    }
    // Needs a pet spawned with the hit-checking weapon, since the plain one gets no DamageArea
    // child.
    engine::SceneObject& Area() const { return pet->GetTransform().Find("Weapon/DamageArea")->GetObject(); }
    // Horizontal distance only, and it equals the distance to the player just because the player
    // stands at the origin.
    float FromPlayer() const {
        const engine::Vector3 at = pet->GetTransform().Position();
        return std::hypot(at.x, at.z);
    }
    // Returns the message of the error that spawning or the first two frames raise. The fallback
    // text makes a missing error show up as a readable mismatch, while an exception of another
    // type passes through and fails the test.
    std::string Failure(bool hitChecking) {
        try {
            Monkey({3, 0, 0}, hitChecking);
        } catch (const engine::InvalidOperationException& e) {
            return e.what();
        }
        return "no error";
    }

    ai_test::AiTestContext context;
    MeleeWeaponCharacteristic punch;
    MeleeWeaponCharacteristic blender;
    // Initialized through the context, so it has to stay declared after it; members are built in
    // declaration order.
    ParamModificatorBoosterData& range =
        context.Units().Definitions().Add<ParamModificatorBoosterData>("Range");
    // Points into the context's graph. Tests change it before they call Monkey().
    MonkeyPetMovementAiStateData* record = nullptr;
    // The pet of the latest Monkey() call, null until then; Area() and FromPlayer() read it.
    Enemy* pet = nullptr;
};

TEST_F(MonkeyPetMovementTests, TheFinalCircleTakesTheLastAuthoredRadiusTheChairsTierReaches) {
    // The map is walked in authored order and the last key not above the tier wins. Tier3 (2)
    // reaches both 0 and 2 and takes 3, but with the entries swapped the later key 0 wins and
    // gives 2. Key 1 is out of reach for Tier1 (0), which leaves 0.
    const struct {
        const char* radii;
        PartTier chair;
        float expected;
    } cases[] = {
        {R"({"_keyData": [0, 2], "_valueData": [2, 3]})", PartTier::Tier1, 2},
        {R"({"_keyData": [0, 2], "_valueData": [2, 3]})", PartTier::Tier2, 2},
        {R"({"_keyData": [0, 2], "_valueData": [2, 3]})", PartTier::Tier3, 3},
        {R"({"_keyData": [2, 0], "_valueData": [3, 2]})", PartTier::Tier3, 2},
        {R"({"_keyData": [1], "_valueData": [4]})", PartTier::Tier1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.radii) + " at tier " + std::to_string(static_cast<int>(c.chair)));
        Radii(c.radii);
        Chair(c.chair);
        EXPECT_FLOAT_EQ(Monkey({3, 0, 0}).MinRadius(), c.expected);
        EXPECT_FALSE(Area().ActiveSelf()) << "the damage area is hidden until an attack";
        // Removes the pet at once so the next case starts alone; the pointer must not be used
        // again until Monkey() sets it.
        engine::DestroyImmediate(pet->GetObject());
    }
}

TEST_F(MonkeyPetMovementTests, AMonkeyLackingItsAreaItsRadiiOrAChairFailsNamingItself) {
    EXPECT_EQ(Failure(false), "The monkey Monkey has no main weapon with a hit-checking damage area");
    record->MinRadius.reset();
    EXPECT_EQ(Failure(true), "The monkey Monkey's state has no MinRadius map");
    // The map is put back before the chair is taken away, so that the missing chair is the one
    // fault left to report.
    Radii(R"({"_keyData": [0], "_valueData": [2]})");
    context.Units().Equipment().PutInSlot(EquipType::PartBody, std::nullopt);
    EXPECT_EQ(Failure(true), "The monkey Monkey finds no chair equipped");
}

TEST_F(MonkeyPetMovementTests, TwoDashesThroughTheTargetThenASpiralToTheChairsCircleAndOver) {
    auto& state = Monkey({3, 0, 0});
    Enemy& foe = context.SpawnEnemy("Foe", "", {6, 0, 0});
    // Keeps the target in place, 3 from the monkey and well inside the search range of 10.
    foe.characteristics.moveSpeed = 0;

    // The first dash starts at once and aims past the target.
    context.Frames(1);
    ASSERT_TRUE(state.AttackActive());
    EXPECT_EQ(state.AttacksCount(), 1);
    EXPECT_EQ(pet->MainWeaponData(), &punch);
    EXPECT_TRUE(Area().ActiveSelf());
    EXPECT_TRUE(state.CooldownActive());
    auto& hub = *pet->GetTransform()
                     .Find("Weapon/DamageArea")
                     ->GetObject()
                     .GetComponent<WeaponDamageAreaWithHitCheck>();
    // Starts as true so that the check for false below proves the hub wrote to it.
    bool crit = true;
    EXPECT_FLOAT_EQ(hub.GetDamage(crit), pet->Parameters().GetDamage(&punch, EquipType::MainWeapon))
        << "the punch's damage, never critical";
    EXPECT_FALSE(crit);

    // Holds the first dash already seen above. The loop ends once five entries are in, and the
    // limit of 1200 frames stops it if the cycle stalls.
    std::vector<int> counts{1};
    bool spiralled = false;
    float closest = 100;
    for (int frame = 0; frame < 1200 && counts.size() < 5; ++frame) {
        context.Frames(1);
        if (state.AttackActive() && state.AttacksCount() != counts.back())
            counts.push_back(state.AttacksCount());
        // Attack 3 follows the two basic ones, so the blender and the closest approach are checked
        // only during the spiral.
        if (state.AttackActive() && state.AttacksCount() == 3) {
            spiralled = true;
            EXPECT_EQ(pet->MainWeaponData(), &blender);
            closest = std::min(closest, FromPlayer());
        }
        // The counter's return to 0 is recorded only after the spiral and between attacks, which
        // keeps the reset apart from the next dash's 1.
        if (!state.AttackActive() && counts.back() == 3 && state.AttacksCount() == 0) counts.push_back(0);
    }
    EXPECT_TRUE(spiralled);
    EXPECT_EQ(counts, (std::vector<int>{1, 2, 3, 0, 1})) << "dash, dash, spiral, reset, dash";
    EXPECT_NEAR(closest, 2, 0.05f) << "the spiral ends on the chair's circle and circles it";
}

TEST_F(MonkeyPetMovementTests, ASpiralThatNeverClosesInIsCutAfterTenSecondsAndCirclesOnce) {
    // With no basic attacks the very first attack is the spiral, and the zero blender size keeps
    // its radius at the starting 5.
    record->BasicAttackCount = 0;
    record->BlenderSize = 0;
    auto& state = Monkey({5, 0, 0});
    Enemy& foe = context.SpawnEnemy("Foe", "", {5, 0, 1});
    foe.characteristics.moveSpeed = 0;
    context.Frames(1);
    ASSERT_TRUE(state.AttackActive());
    // Stops just short of the ten-second limit; the 0.7 s that follow bring the attack to about
    // 10.2 s, just past it.
    context.Units().World().Seconds(9.5);
    EXPECT_NEAR(FromPlayer(), 5, 1e-3f) << "still on its first radius";
    context.Units().World().Seconds(0.7);
    EXPECT_NEAR(FromPlayer(), 2, 1e-3f) << "cut: on the chair's circle";
    EXPECT_TRUE(state.AttackActive());
    // Gone, it brings no next attack once this one ends; the circle goes on without it.
    foe.Explode(false);
    // One circle at 2 radians per second takes pi seconds.
    context.Units().World().Seconds(3.3);
    // The circle began at about 10 s and takes 3.14 s, so it is over near 13.1 s, and the clock
    // now stands at about 13.5 s.
    EXPECT_FALSE(state.AttackActive());
    EXPECT_EQ(state.AttacksCount(), 0);
    EXPECT_FALSE(Area().ActiveSelf());
    EXPECT_EQ(pet->MainWeapon()->Target(), nullptr) << "the attack's end clears the target";
}

}  // namespace
