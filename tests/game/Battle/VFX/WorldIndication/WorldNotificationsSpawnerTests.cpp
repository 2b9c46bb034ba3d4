/*
 * Publishes damage and kill messages and checks the floating numbers that the spawner shows for
 * them: their text, which hits add up, how long they stay and where they go afterwards. The
 * fixture builds a spawner with small ready-made stacks, Hit publishes a message without touching
 * any health, and Shown collects the texts that are up. Numbers end only as world time advances,
 * so the tests step the clock and compare free and live counts before and after. Two tests also
 * call Setup on a notification themselves, to cover a lost owner and the turn towards the camera.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/async/detail/FramePool.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/math/Quaternions.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneSystem.h"
#include "game/Battle/Enemies/Enemy.h"
#include "game/Battle/Player/PlayerCore.h"
#include "game/Battle/Units/EnemyEvents.h"
#include "game/Battle/Units/UnitEvents.h"
#include "game/Battle/VFX/WorldIndication/WorldNotificationObj.h"
#include "game/Battle/VFX/WorldIndication/WorldNotificationsSpawner.h"
#include "tests/game/Battle/Units/Support/UnitsTestContext.h"
#include "tests/support/AllocationCounter.h"

using namespace game;

namespace {

// A spawner with two notifications of each kind made in advance; damage numbers last a second and
// an addition keeps them at least 0.5 s more.
struct WorldNotificationsSpawnerTests : testing::Test {
    // The root stays inactive while templates, pool, settings and dependencies are put in place,
    // since the spawner needs them all once it starts. The frame at the end lets it start before a
    // test publishes anything.
    WorldNotificationsSpawnerTests() {
        engine::SceneObject& root = engine::SceneObject::Create("WorldNotifications");
        root.SetActive(false);
        spawner = &root.AddComponent<WorldNotificationsSpawner>();
        spawner->_damageTextProto = NotificationTemplate("DamageText");
        spawner->_critTextProto = NotificationTemplate("CritText");
        spawner->_expTextProto = NotificationTemplate("ExpText");
        // Two for each of the three templates give the six free notifications that the tests count
        // from.
        spawner->_poolInitialSize = 2;
        spawner->_pool = engine::SceneObject::Create("Pool", &root.GetTransform()).GetTransform();
        for (WorldNotificationSettings* s :
             {&spawner->_damageSettings, &spawner->_critSettings, &spawner->_expSettings}) {
            s->duration = 1;
            s->lifetimeExtension = 0.5f;
            s->moveDistance = 2;
        }
        context.Root().Inject(*spawner);
        root.SetActive(true);
        context.World().Frames(1);
    }

    // The template is made in the asset storage and not in the scene; what appears on screen is a
    // copy of it.
    WorldNotificationObj& NotificationTemplate(const std::string& name) {
        engine::SceneObject& proto = engine::SceneSystem::Current().AssetStorage().CreateObject(name);
        auto& notification = proto.AddComponent<WorldNotificationObj>();
        engine::SceneObject& text = engine::SceneObject::Create("Text", &proto.GetTransform());
        notification._text = text.AddComponent<engine::TextRenderer>();
        // The mesh renderer field points at the same component as the text field.
        notification._meshRenderer = notification._text.Get();
        notification._img =
            engine::SceneObject::Create("Icon", &proto.GetTransform()).AddComponent<engine::SpriteRenderer>();
        return notification;
    }

    // Goes straight to the publisher, past the unit's own damage handling, so applied and
    // unclamped damage can be chosen freely and the same unit can be hit any number of times.
    void Hit(Unit& owner, float applied, float unclamped, bool critical = false) {
        DamageReceiveEvent message;
        message.DamageValue = applied;
        message.UnclampedDamage = unclamped;
        message.Owner = &owner;
        message.IsCritical = critical;
        context.Publisher<DamageReceiveEvent>().Publish(message);
    }

    // The live notifications under the pool, with their texts.
    std::vector<std::string> Shown() {
        std::vector<std::string> texts;
        for (WorldNotificationObj* n :
             spawner->_pool.Get()->GetComponentsInChildren<WorldNotificationObj>()) {
            if (n->IsShown()) texts.push_back(n->Text());
        }
        return texts;
    }

    units_test::UnitsTestContext context;
    WorldNotificationsSpawner* spawner = nullptr;
};

}  // namespace

TEST_F(WorldNotificationsSpawnerTests, HitsOnOneUnitAddUpAndKeepTheNumberUpAfterTheLastHit) {
    EXPECT_EQ(spawner->FreeCount(), 6u) << "made in advance";
    EXPECT_TRUE(Shown().empty());
    Enemy& enemy = context.SpawnEnemy("Zombie");
    Hit(enemy, 10, 10);
    context.World().Seconds(0.4);
    // Applied and unclamped damage differ here, so the sum tells which one is used: 10 + 25 + 30 =
    // 65, where the applied values would give 60.
    Hit(enemy, 20, 25);
    context.World().Seconds(0.4);
    Hit(enemy, 30, 30);
    EXPECT_EQ(Shown(), std::vector<std::string>{"65"}) << "one number: the sum of the unclamped damage";
    EXPECT_EQ(spawner->LiveDamageCount(), 1u);

    // The clock stands at 1.25 s, past the first hit's full second. The last hit came at 0.8 s
    // with only 0.2 s left, so the end moved to 0.8 + 0.5 = 1.3 s.
    context.World().Seconds(0.45);
    EXPECT_EQ(Shown().size(), 1u) << "still up within the extension after the last hit";
    // At 1.65 s the extended time is over as well.
    context.World().Seconds(0.4);
    EXPECT_TRUE(Shown().empty());
    EXPECT_EQ(spawner->LiveDamageCount(), 0u);
    EXPECT_EQ(spawner->FreeCount(), 6u) << "back on its stack";

    // The finished sum of 65 must not linger with the unit: the next hit shows 5, not 70.
    Hit(enemy, 5, 5);
    EXPECT_EQ(Shown(), std::vector<std::string>{"5"}) << "a new number starts from the new hit";
}

TEST_F(WorldNotificationsSpawnerTests, CriticalAndNormalHitsAreCountedApartAndUnitsApart) {
    Enemy& first = context.SpawnEnemy("First");
    Enemy& second = context.SpawnEnemy("Second");
    Hit(first, 10, 10);
    Hit(first, 40, 40, true);
    Hit(second, 7, 7);
    // Adds to the first unit's normal number, 10 + 1 = 11, and leaves its critical 40 alone.
    Hit(first, 1, 1);
    std::vector<std::string> shown = Shown();
    // The sort compares text and not numbers, so "7" comes last.
    std::sort(shown.begin(), shown.end());
    EXPECT_EQ(shown, (std::vector<std::string>{"11", "40", "7"}));
    EXPECT_EQ(spawner->LiveDamageCount(), 2u);
    EXPECT_EQ(spawner->LiveCritCount(), 1u);

    Enemy& third = context.SpawnEnemy("Third");
    // Both ready damage notifications are in use by the first two units, so this hit needs a newly
    // made one.
    Hit(third, 3, 3);
    EXPECT_EQ(Shown().size(), 4u) << "an empty stack makes another notification";
}

// Each ended number goes back to its own kind's stack and its owner's entry goes: the next round of
// hits and kills takes them again and makes nothing.
TEST_F(WorldNotificationsSpawnerTests, EndedNumbersGoBackToTheirOwnStacksAndLaterRoundsAllocateNothing) {
    Enemy& first = context.SpawnEnemy("First");
    Enemy& second = context.SpawnEnemy("Second");
    const std::size_t free = spawner->FreeCount();
    // One round covers every kind: a normal number, two critical ones and two for experience. The
    // kills are only published, so both enemies stay usable for the next round.
    const auto round = [&] {
        Hit(first, 10, 10);
        Hit(first, 40, 40, true);
        Hit(second, 7, 7, true);
        context.Publisher<EnemyKilledEvent>().Publish(EnemyKilledEvent{&second, false});
        context.Publisher<EnemyKilledEvent>().Publish(EnemyKilledEvent{&first, false});
        EXPECT_EQ(spawner->LiveDamageCount(), 1u);
        EXPECT_EQ(spawner->LiveCritCount(), 2u);
        // Five are in use. Adding them to the free count avoids a subtraction that could wrap
        // around in an unsigned type.
        EXPECT_EQ(spawner->FreeCount() + 5, free);
        // Each number got a single hit and so lasts its plain duration of 1 s.
        context.World().Seconds(1.1);
        EXPECT_EQ(spawner->LiveDamageCount(), 0u);
        EXPECT_EQ(spawner->LiveCritCount(), 0u);
    };
    // The first round runs before counting starts, so that whatever is allocated on first use does
    // not count against the later rounds.
    round();
    EXPECT_TRUE(Shown().empty());

    testing_support::AllocationCounter allocations;
    for (int i = 0; i < 3; ++i) round();
    // Sanitizer builds give every task frame to the heap.
    if (engine::detail::FramePoolEnabled()) {
        EXPECT_EQ(allocations.Count(), 0u);
    }
    EXPECT_EQ(spawner->FreeCount(), free);
}

TEST_F(WorldNotificationsSpawnerTests, TheNumberIsRoundedBelowTenThousandAndShortenedAbove) {
    // Each case gets a new enemy, so the damages do not add up. Earlier numbers are still up,
    // hence the search instead of a comparison of the whole list.
    struct Case {
        float damage;
        const char* shown;
    };
    // The limit is applied before rounding: 9999.6 is below ten thousand, so it is written out as
    // 10000 and not shortened, while 12500 becomes 12.5K.
    const Case cases[] = {{9999.6f, "10000"}, {12500, "12.5K"}, {3.4f, "3"}};
    for (const Case& c : cases) {
        Enemy& enemy = context.SpawnEnemy("Target");
        Hit(enemy, c.damage, c.damage);
        std::vector<std::string> shown = Shown();
        EXPECT_NE(std::find(shown.begin(), shown.end(), c.shown), shown.end()) << c.damage;
    }
}

TEST_F(WorldNotificationsSpawnerTests, ThePlayerShowsTheDamageItTookAndAnEnemyTheDamageItWasDealt) {
    PlayerCore& player = context.SpawnPlayer();
    Enemy& enemy = context.SpawnEnemy("Zombie");
    // Both units get the same message values, 8 applied and 50 unclamped, so the texts show which
    // one each kind of unit displays: 8 for the player, 50 for the enemy.
    Hit(player, 8, 50);
    Hit(enemy, 8, 50);
    std::vector<std::string> shown = Shown();
    std::sort(shown.begin(), shown.end());
    EXPECT_EQ(shown, (std::vector<std::string>{"50", "8"}));
}

TEST_F(WorldNotificationsSpawnerTests, AKilledEnemyShowsItsExperienceWithAPlusAndNumbersDoNotAddUp) {
    Enemy& enemy = context.SpawnEnemy("Zombie");
    enemy.GetTransform().SetPosition({3, 0, 4});
    context.Publisher<EnemyKilledEvent>().Publish(EnemyKilledEvent{&enemy, false});
    // The same enemy is reported twice on purpose: unlike damage, the second number appears beside
    // the first instead of being added to it.
    context.Publisher<EnemyKilledEvent>().Publish(EnemyKilledEvent{&enemy, false});
    std::vector<std::string> shown = Shown();
    ASSERT_EQ(shown.size(), 2u);
    // Only the plus sign is checked; the test does not set the amount of experience.
    for (const std::string& text : shown) EXPECT_EQ(text.substr(0, 1), "+");
    context.World().Seconds(1.1);
    EXPECT_TRUE(Shown().empty());
    EXPECT_EQ(spawner->FreeCount(), 6u);
}

TEST_F(WorldNotificationsSpawnerTests, ANotificationRisesFromTheOwnerAndEndsAtOnceWhenTheOwnerIsGone) {
    Enemy& enemy = context.SpawnEnemy("Zombie");
    enemy.GetTransform().SetPosition({1, 0, 2});
    Hit(enemy, 10, 10);
    // Half of the 1 s duration, so the number has covered half of moveDistance 2 and stands 1
    // above the owner's height of 0.
    context.World().Seconds(0.5);
    WorldNotificationObj* live = nullptr;
    for (WorldNotificationObj* n : spawner->_pool.Get()->GetComponentsInChildren<WorldNotificationObj>()) {
        if (n->IsShown()) live = n;
    }
    ASSERT_NE(live, nullptr);
    EXPECT_NEAR(live->GetTransform().Position().y, 1, 0.05f)
        << "half way up moveDistance at half the duration";
    EXPECT_NEAR(live->GetTransform().Position().x, 1, 1e-4f);
    // Now 1.1 s after the hit. The ended notification is hidden but not destroyed, so the pointer
    // can be used again below.
    context.World().Seconds(0.6);
    ASSERT_FALSE(live->IsShown()) << "ended";

    engine::SceneObject& gone = engine::SceneObject::Create("Gone");
    WorldNotificationObj& notification = *live;
    bool called = false;
    WorldNotificationObj::SetupData data;
    // The owner is stored while it still exists and destroyed before Setup, so Setup receives a
    // reference to something that is gone.
    data.Owner = gone.GetTransform();
    engine::DestroyImmediate(gone);
    data.Callback = [&called] { called = true; };
    // Setup has to notice the missing owner itself: it calls the callback and stays hidden at
    // once, with no frame in between.
    notification.Setup(std::move(data));
    EXPECT_TRUE(called);
    EXPECT_FALSE(notification.IsShown());
}

// A shown number faces the camera's heading less 45 degrees, following every turn of the camera, a
// half turn's signed zero included; a hidden one is left as it was.
TEST_F(WorldNotificationsSpawnerTests, AShownNumberFollowsTheCameraHeadingEveryFrame) {
    engine::SceneObject& cameraObject = engine::SceneObject::Create("Camera");
    // The tag marks this camera as the main one, whose heading the notifications follow.
    cameraObject.SetTag(std::string(engine::Camera::MainCameraTag));
    cameraObject.AddComponent<engine::Camera>();
    WorldNotificationObj& notification = NotificationTemplate("Facing");
    engine::SceneObject& live = engine::Instantiate(notification.GetObject());
    WorldNotificationObj& shown = *live.GetComponent<WorldNotificationObj>();
    Enemy& enemy = context.SpawnEnemy("Zombie");
    WorldNotificationObj::SetupData data;
    // Long enough to stay shown through all the frames of the loop.
    data.Settings.duration = 10;
    data.Owner = enemy.GetTransform();
    data.Count = 1;
    shown.Setup(std::move(data));
    ASSERT_TRUE(shown.IsShown());
    // The repeated 30 covers a frame without a turn, and 180 followed by -180 gives the same
    // heading with different signs.
    const float headings[] = {0, 30, 30, 180, -180, 90, 0};
    for (float heading : headings) {
        cameraObject.GetTransform().SetRotation(engine::Euler(20, heading, 0));
        context.World().Frames(1);
        // The heading is read back from the camera's rotation instead of taken from the list, so
        // the expectation uses the angle that the rotation really yields.
        const engine::Quaternion expected =
            engine::Euler(0, engine::ToEulerAngles(engine::Euler(20, heading, 0)).y - 45, 0);
        const engine::Quaternion actual = shown.GetTransform().Rotation();
        // A quaternion and its negative describe the same rotation, so the dot product may be 1 or
        // -1.
        EXPECT_NEAR(std::abs(glm::dot(actual, expected)), 1, 1e-5f) << heading;
    }
    shown.Disable();
    const engine::Quaternion before = shown.GetTransform().Rotation();
    cameraObject.GetTransform().SetRotation(engine::Euler(0, 77, 0));
    context.World().Frames(1);
    EXPECT_EQ(shown.GetTransform().Rotation(), before) << "hidden: not turned";
}
