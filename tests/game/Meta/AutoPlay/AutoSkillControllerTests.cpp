/*
 * Drives the automatic skill controller with fake skills and counts how often it uses them. A test
 * creates its skills, hands them over with Enable, then publishes damage or kill events and lets
 * the world run some frames or seconds. The rule of a fake decides which of these triggers matters
 * to it. Readiness is set by hand through the fake's remaining time, which nothing counts down.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/TimeSpan.h"
#include "engine/messaging/MessageBroker.h"
#include "game/Battle/Enemies/Enemy.h"
#include "game/Battle/Player/PlayerCore.h"
#include "game/Battle/Units/EnemyEvents.h"
#include "game/Battle/Units/Health.h"
#include "game/Battle/Units/LazyPlayer.h"
#include "game/Battle/Units/UnitEvents.h"
#include "game/Data/Locks/ByCompletedWavesLock.h"
#include "game/Meta/AutoPlay/AutoSkillController.h"
#include "game/Meta/AutoPlay/Data/AutoPlayConfig.h"
#include "game/Progress/Levels/Events/LevelEvents.h"
#include "game/Progress/Levels/Pause/PauseManager.h"
#include "tests/game/Battle/Units/Support/UnitsTestContext.h"
#include "tests/game/Core/App/Meta/Support/MetaFakes.h"
#include "tests/game/Meta/AutoPlay/Support/AutoSkillFake.h"
#include "tests/game/Meta/AutoPlay/Support/AutoSkillRig.h"

namespace {

using namespace game;

using auto_play_test::AutoSkillFake;

struct AutoSkillControllerTests : ::testing::Test, auto_play_test::AutoSkillRig {
    engine::CancellationTokenSource activation;
    std::vector<std::unique_ptr<AutoSkillFake>> skills;

    AutoSkillControllerTests() {
        controller.Inject(lazy, config, pause, damage, killed, nullptr, &context.Locks());
        // The skills report the Regular tag, so in the spawn test the death of a Regular enemy is
        // the one that counts.
        controller.UnitTags = [](const AutoSkillController::ActiveSkill&) { return EnemyTag::Regular; };
    }
    // This body runs before the members are destroyed, so the activation ends while the skills,
    // passed to the controller as raw pointers, are still alive.
    ~AutoSkillControllerTests() override { activation.Cancel(); }
    // The reference stays good when more skills are added: the vector moves its unique_ptrs, not
    // the fakes they own.
    AutoSkillFake& Skill(AutoSkillRule rule, float cooldown = 5) {
        skills.push_back(std::make_unique<AutoSkillFake>(rule, cooldown));
        return *skills.back();
    }
    // Hands over the skills made so far, in order of creation.
    void Enable() {
        std::vector<AutoSkillController::ActiveSkill*> list;
        for (auto& skill : skills) list.push_back(skill.get());
        controller.EnableFor(list, &player, activation.Token());
    }
    // The third value is the unit that was hit; the controller reacts when it is the player.
    void Hit() { damage.Publish(DamageReceiveEvent{1, 1, &player}); }
};

TEST_F(AutoSkillControllerTests, TheHealIsUsedOnlyBelowItsThresholdOfMaximumHealth) {
    AutoSkillFake& heal = Skill(AutoSkillRule::HealWhenHurt);
    const float max = player.Health()->MaxValue();
    // With the rig's 100 health this is 80, which is not below the threshold, so the heal stays
    // unused. The later 50 is below it and gives one use.
    player.Health()->SetValue(max * 0.8f);
    Enable();
    context.World().Frames(2);
    EXPECT_EQ(heal.uses, 0) << "exactly at the threshold";
    player.Health()->SetValue(max * 0.5f);
    Hit();
    context.World().Frames(2);
    EXPECT_EQ(heal.uses, 1);
}

TEST_F(AutoSkillControllerTests, AHitWhileThePushbackIsReadyUsesItAndTheDiscoTakesTheHitsWhileItCools) {
    // The disco is created first on purpose of the check: the pushback still gets the first hit,
    // so list order does not decide between them.
    AutoSkillFake& disco = Skill(AutoSkillRule::DiscoOnDamage);
    AutoSkillFake& pushback = Skill(AutoSkillRule::PushbackOnDamage);
    Enable();
    Hit();
    // No frame runs between the hit and this check, so the damage rules act while the event is
    // being published.
    EXPECT_EQ(pushback.uses, 1);
    EXPECT_EQ(disco.uses, 0);
    // Three seconds left make the pushback not ready, and the next hit falls to the disco.
    pushback.remaining = engine::TimeSpan::FromSeconds(3);
    context.World().Frames(1);
    Hit();
    EXPECT_EQ(pushback.uses, 1);
    EXPECT_EQ(disco.uses, 1);
    // A hit on another unit is no hit of the player's.
    disco.uses = 0;
    damage.Publish(DamageReceiveEvent{1, 1, nullptr});
    EXPECT_EQ(disco.uses, 0);
}

TEST_F(AutoSkillControllerTests, AnOnCooldownSkillKeepsItsFixedIntervalAndAClosedConditionKeepsItUnused) {
    AutoSkillFake& projectile = Skill(AutoSkillRule::OnCooldown, 2);
    Enable();
    context.World().Frames(2);
    EXPECT_EQ(projectile.uses, 1);
    // Used by hand in between: the next tick still comes one period after the first use.
    projectile.remaining = engine::TimeSpan::FromSeconds(2);
    // The 2.1 seconds hold one tick of the 2 second period. The fake still reports 2 seconds
    // remaining at that tick and is used all the same, so the rule goes by its interval and not by
    // the remaining time.
    context.World().Seconds(2.1);
    EXPECT_EQ(projectile.uses, 2);
    // The condition the skill's button tests also holds auto play back.
    auto lock = std::make_shared<ByCompletedWavesLock>();
    projectile.data.Condition = lock;
    // Listing the lock as closed fails the skill's condition; another 2.1 seconds then pass
    // without a third use.
    context.Locks().closed.insert(lock.get());
    context.World().Seconds(2.1);
    EXPECT_EQ(projectile.uses, 2);
}

TEST_F(AutoSkillControllerTests, ASpawnWaitsForAFreePlaceAndAnUnsupportedSkillIsOnlyLogged) {
    int freePlaces = 0;
    // Captured by reference, so raising freePlaces later changes what the controller is told.
    controller.EmptyPoints = [&freePlaces](EnemyTag) { return freePlaces; };
    AutoSkillFake& spawn = Skill(AutoSkillRule::SpawnWhenFree);
    AutoSkillFake& other = Skill(AutoSkillRule::Unsupported);
    Enable();
    context.World().Frames(2);
    EXPECT_EQ(spawn.uses, 0) << "ready, but no free place";
    freePlaces = 1;
    killed.Publish(EnemyKilledEvent{});
    context.World().Frames(2);
    EXPECT_EQ(spawn.uses, 0) << "a unit without an enemy frees no place";
    Enemy& regular = context.SpawnEnemy("Regular");
    killed.Publish(EnemyKilledEvent{&regular});
    context.World().Frames(2);
    EXPECT_EQ(spawn.uses, 1) << "a unit of its kind died";
    EXPECT_EQ(other.uses, 0);
    // Stopping auto play ends the damage rules too.
    AutoSkillFake& pushback = Skill(AutoSkillRule::PushbackOnDamage);
    activation.Cancel();
    Hit();
    EXPECT_EQ(pushback.uses, 0);
}

}  // namespace
