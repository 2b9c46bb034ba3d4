/*
 * These tests drive a WeaponDelayController through whole frames and check which weapon fires when
 * and at whom. A test builds weapons with Definition and Arm, hands them to SplitWeaponsIntoGroups
 * once, and then lets Frames give the attack order and advance the world. Results are read back
 * from the weapons themselves, through AttackCount and Target. The split comes before the first
 * frame, because it gives the controller the weapons it drives. The last test bypasses the
 * controller and asks WeaponDelayComparer for its ordering directly.
 */
#include "game/Battle/Player/WeaponDelayController.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/SceneObject.h"
#include "game/Battle/Player/WeaponDelayComparer.h"
#include "game/Battle/Player/WeaponGroup.h"
#include "game/Battle/Weapons/Weapon.h"
#include "game/Data/Weapons/BaseWeaponCharacteristics.h"
#include "tests/game/Battle/Units/Support/UnitsTestContext.h"

namespace {

using namespace game;

// Weapons of a gunner at the origin, each in its own slot (parameters are kept per slot), driven by a
// controller every frame as the player drives its own. The definitions fire no projectiles: only the
// attack cycle runs.
struct FireGroupFixture : ::testing::Test {
    units_test::UnitsTestContext context;
    Enemy* gunner = &context.SpawnEnemy("Gunner");
    WeaponDelayController controller;
    int definitions = 0;
    int slots = 0;

    // Slots start again at 0 because they belong to one unit's parameters. The definitions counter
    // runs on, so ids stay unique in the context, which is shared by the whole test.
    void NewGunner() {
        gunner = &context.SpawnEnemy("Gunner");
        slots = 0;
    }

    // Each call registers a new definition under a fresh id, so two calls with equal numbers still
    // give two separate definitions.
    BaseWeaponCharacteristics& Definition(float attackSpeed, float distance = 10, bool spray = false) {
        const std::string id = "Gun" + std::to_string(++definitions);
        BaseWeaponCharacteristics* weapon = nullptr;
        if (spray) {
            weapon = &context.Definitions().Add<SprayWeaponCharacteristic>(id);
        } else {
            auto& ranged = context.Definitions().Add<RangeWeaponCharacteristic>(id);
            ranged._projectileCount = 0;
            weapon = &ranged;
        }
        weapon->attackSpeed = attackSpeed;
        weapon->_attackDistance = distance;
        weapon->_damageDistance = -1;
        return *weapon;
    }
    // The slot is the running counter cast to EquipType and raised after use: the first weapon
    // gets 0, the second 1. Weapons armed from one definition therefore still have separate slots.
    Weapon& Arm(const BaseWeaponCharacteristics& definition) {
        engine::SceneObject& object = engine::SceneObject::Create("GunBody", &gunner->GetTransform());
        Weapon& weapon = object.AddComponent<Weapon>();
        weapon.Initialize(gunner->Parameters(), &definition, gunner, nullptr, nullptr, definition.Id(),
                          nullptr, nullptr, static_cast<EquipType>(slots++));
        weapon.SetIsEnable(true);
        return weapon;
    }
    // The gunner stands at the origin, so z is the distance to the target and can be compared with
    // a weapon's attack distance.
    Enemy& Target(const char* name, float z) {
        Enemy& target = context.SpawnEnemy(name, {}, Faction::Player);
        target.GetTransform().SetPosition({0, 0, z});
        return target;
    }
    // Frames of 1/60 s, each with the controller's step first.
    void Frames(int count, Unit* target) {
        // The target is passed again in each frame, so two calls of Frames with different units
        // make a target switch exactly between those frames.
        for (int i = 0; i < count; ++i) {
            controller.SetTargetAndAttack(target, {0, 0, 0});
            context.World().Frames(1);
        }
    }
    // Counts follow the order of the given list, not the order of firing, so {1, 1, 0} tells which
    // weapons have fired.
    static std::vector<int> Counts(const std::vector<Weapon*>& weapons) {
        std::vector<int> counts;
        for (Weapon* weapon : weapons) counts.push_back(weapon->AttackCount());
        return counts;
    }
};

TEST_F(FireGroupFixture, ThreeLikeWeaponsFireInTurnASixthOfASecondApart) {
    const BaseWeaponCharacteristics& kind = Definition(2);
    // A braced list is evaluated from left to right, so weapons[0] is armed first and takes slot
    // 0.
    const std::vector<Weapon*> weapons{&Arm(kind), &Arm(kind), &Arm(kind)};
    controller.SplitWeaponsIntoGroups(weapons);
    ASSERT_EQ(controller.Groups().size(), 1u);
    EXPECT_TRUE(weapons[0]->IsControlledByPlayer());
    Enemy& target = Target("Target", 5);
    // The first fires in the first frame; 10 frames make the 1/6 s to the next shot.
    Frames(1, &target);
    EXPECT_EQ(Counts(weapons), (std::vector<int>{1, 0, 0}));
    // Each shot is bracketed by two checks that leave room for rounding of the frame time. The
    // second shot is due 10 frames after the first, in frame 11: the checks come after 9 and 11
    // frames. The third is due in frame 21, checked after 19 and 21.
    Frames(8, &target);
    EXPECT_EQ(Counts(weapons), (std::vector<int>{1, 0, 0}));
    Frames(2, &target);
    EXPECT_EQ(Counts(weapons), (std::vector<int>{1, 1, 0}));
    Frames(8, &target);
    EXPECT_EQ(Counts(weapons), (std::vector<int>{1, 1, 0}));
    Frames(2, &target);
    EXPECT_EQ(Counts(weapons), (std::vector<int>{1, 1, 1}));
    // The volley lasts a full period of one weapon (0.5 s, 30 frames): then the first fires again.
    Frames(7, &target);
    EXPECT_EQ(Counts(weapons), (std::vector<int>{1, 1, 1}));
    Frames(4, &target);
    EXPECT_EQ(Counts(weapons), (std::vector<int>{2, 1, 1}));
}

TEST_F(FireGroupFixture, WeaponsGroupByEqualSpeedAndDistanceUpToFloatPrecisionAndSprayStaysAlone) {
    struct Case {
        float speed;
        float distance;
        bool spray;
        bool joins;
    };
    // Each case is compared with a weapon of speed 1 and distance 10. The first speed differs from
    // 1 by a single float step and still joins; a difference of one percent does not.
    const Case cases[] = {{1.0000001f, 10, false, true},
                          {1.01f, 10, false, false},
                          {1, 10.5f, false, false},
                          {1, 10, true, false}};
    for (const Case& c : cases) {
        NewGunner();
        const std::vector<Weapon*> weapons{&Arm(Definition(1)),
                                           &Arm(Definition(c.speed, c.distance, c.spray))};
        // The same controller is split again in each case. The expected sizes hold only if a split
        // replaces the earlier groups instead of adding to them.
        controller.SplitWeaponsIntoGroups(weapons);
        EXPECT_EQ(controller.Groups().size(), c.joins ? 1u : 2u) << c.speed << " " << c.distance;
    }
    // The tolerance scales with the values: zero is close to zero, but even 1e-30 is not close to
    // zero. A fixed epsilon would accept both.
    EXPECT_TRUE(WeaponGroup::IsClose(0, 0));
    EXPECT_FALSE(WeaponGroup::IsClose(0, 1e-30f));
}

TEST_F(FireGroupFixture, ANewTargetCancelsTheRestOfTheVolley) {
    const BaseWeaponCharacteristics& kind = Definition(2);
    const std::vector<Weapon*> weapons{&Arm(kind), &Arm(kind), &Arm(kind)};
    controller.SplitWeaponsIntoGroups(weapons);
    Enemy& first = Target("First", 5);
    Enemy& second = Target("Second", 6);
    Frames(1, &first);
    // Only 4 frames have run by the next check, while the old volley would bring its second shot
    // in frame 11. A second shot this early proves that a new volley began. The first weapon,
    // still in its 0.5 s reload, is passed over.
    Frames(3, &second);
    // The cancelled volley is over; the next one starts at once at the new target with the ready members.
    EXPECT_EQ(Counts(weapons), (std::vector<int>{1, 1, 0}));
    EXPECT_EQ(weapons[1]->Target(), &second);
    Frames(12, &second);
    EXPECT_EQ(Counts(weapons), (std::vector<int>{1, 1, 1}));
}

TEST_F(FireGroupFixture, AUnitOutOfReachKeepsItsPreviousTarget) {
    // The differing distances put the two weapons into separate groups, so each group can take or
    // keep a target by its own reach.
    const std::vector<Weapon*> weapons{&Arm(Definition(1, 10)), &Arm(Definition(1, 4))};
    controller.SplitWeaponsIntoGroups(weapons);
    Enemy& near = Target("Near", 3);
    Enemy& far = Target("Far", 8);
    Frames(1, &near);
    // At distance 8 the new unit is within the first weapon's 10 but beyond the second's 4.
    Frames(1, &far);
    EXPECT_EQ(weapons[0]->Target(), &far);
    ASSERT_EQ(controller.Groups().size(), 2u);
    EXPECT_EQ(weapons[1]->Target(), &near) << "the second reaches 4 only";
}

TEST_F(FireGroupFixture, AReloadingMemberIsOrderedAfterTheReadyOnes) {
    const BaseWeaponCharacteristics& kind = Definition(1);
    Weapon& reloading = Arm(kind);
    Weapon& ready = Arm(kind);
    reloading.delayTime = 0.3f;
    const WeaponDelayComparer comparer;
    // A positive result places the first argument later. Swapping the arguments must flip the sign
    // and equal weapons must give 0, or a sort with this comparer would have no consistent order.
    // Null sorts before a weapon.
    EXPECT_GT(comparer.Compare(&reloading, &ready), 0);
    EXPECT_LT(comparer.Compare(&ready, &reloading), 0);
    EXPECT_EQ(comparer.Compare(&ready, &ready), 0);
    EXPECT_LT(comparer.Compare(nullptr, &ready), 0);
    EXPECT_GT(comparer.Compare(&ready, nullptr), 0);
}

}  // namespace
