/*
 * Follows reward objects from lying on the ground to being collected, expired or tapped, and
 * checks that each amount is credited once. The tests take objects straight from the pool through
 * Drop, without the spawner, then run frames of the headless world or call Step directly. An
 * object may leave through its pick-up, a forced collection or its lifetime, and returns to the
 * pool in each case. The heap tests cover the other path, where a tap gathers coins near a screen
 * point and CollectHeap credits them together.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/InputSystem.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SceneObject.h"
#include "game/Battle/Drops/ClickableResourceObject.h"
#include "game/Data/Booster/ModifyingParameters/ParamModificatorBoosterData.h"
#include "tests/game/Battle/Drops/DropTestContext.h"

using namespace game;
using namespace drop_test;

namespace {

// The player stands at the origin with a pick-up radius of 2.
struct ResourcePickUpTests : testing::Test {
    // Changes the templates before anything is taken from the pool, so the objects made from them
    // start with these values. Round numbers keep the timings below easy to follow: a speed of 1,
    // a life of 3 seconds and a half-second pick-up delay for experience.
    ResourcePickUpTests() {
        auto& coin = drops.Template("Coin", drops.coins, false);
        coin.moveSpeed = 1;
        coin.lifeTime = 3;
        drops.Template("Xp", drops.exp, true).pickupDelay = 0.5f;
    }

    // The object may be a reused one, so count and position are set on every call. When Drop
    // returns, a coin has already been logged as lying and experience has already been granted.
    GameResourceObject& Drop(const std::string& name, engine::Vector3 at, float count) {
        auto& object = drops.pool->Get<GameResourceObject>(
            name, nullptr, drops.shelf.byName[name]->GetComponent<GameResourceObject>());
        object.SetCount(count);
        object.GetTransform().SetPosition(at);
        return object;
    }
    // A collected or expired object is switched off and kept by the pool, not destroyed, so a
    // reference to it can still be asked.
    bool Alive(const GameResourceObject& object) const { return object.GetObject().ActiveSelf(); }

    DropTestContext drops;
};

}  // namespace

TEST_F(ResourcePickUpTests, ExperienceInsideTheRadiusGoesOnTheFirstFrameAfterItsDelayWithoutCredit) {
    GameResourceObject& xp = Drop("Xp", {1, 0, 0}, 7);
    // The experience is granted in full at the drop. The later pick-up only removes the object,
    // which is why the log stays empty.
    EXPECT_FLOAT_EQ(drops.experience.granted, 7);
    // At distance 1 the object is well inside the radius of 2, so only the 0.5 second delay holds
    // it: still there at 0.45, gone by 0.55.
    drops.units.World().Seconds(0.45);
    EXPECT_TRUE(Alive(xp));
    drops.units.World().Seconds(0.1);
    EXPECT_FALSE(Alive(xp));
    EXPECT_TRUE(drops.resources.log.empty());
}

TEST_F(ResourcePickUpTests, AnUntappedCoinOutsideTheRadiusStaysPutAndExpiresUncredited) {
    GameResourceObject& coin = Drop("Coin", {5, 0, 0}, 4);
    // The lifetime is 3 seconds: the coin is still there at 2.9 and gone at 3.1. At distance 5 it
    // is never pulled, and expiry adds neither an "add" nor a "collected" entry.
    drops.units.World().Seconds(2.9);
    EXPECT_TRUE(Alive(coin));
    EXPECT_FLOAT_EQ(coin.GetTransform().Position().x, 5);
    drops.units.World().Seconds(0.2);
    EXPECT_FALSE(Alive(coin));
    EXPECT_EQ(drops.resources.log, std::vector<std::string>{"lying Coins_Res 4"});
}

TEST_F(ResourcePickUpTests, AnExpiredOrCollectedObjectIsHandedOutAgainByTheNextDrop) {
    GameResourceObject& coin = Drop("Coin", {5, 0, 0}, 4);
    drops.units.World().Seconds(3.1);  // expires
    ASSERT_FALSE(Alive(coin));
    EXPECT_EQ(drops.pool->PooledComponentCount("Coin"), 1u);
    GameResourceObject& again = Drop("Coin", {6, 0, 0}, 2);
    // The same address shows that the pool reused the object instead of making a second one. Being
    // alive again after its expiry shows that its old age was reset.
    EXPECT_EQ(&again, &coin);
    EXPECT_TRUE(Alive(again));
    EXPECT_EQ(drops.pool->PooledComponentCount("Coin"), 0u);

    GameResourceObject& xp = Drop("Xp", {1, 0, 0}, 7);
    drops.units.World().Seconds(0.6);  // collected at once after its delay
    ASSERT_FALSE(Alive(xp));
    EXPECT_EQ(&Drop("Xp", {1, 0, 0}, 1), &xp);
}

// Arrival times follow from a speed of 2: the nearer coin needs 3 / 2 = 1.5 seconds and the
// farther 6 / 2 = 3, so the credits are logged in that order.
TEST_F(ResourcePickUpTests, AForcedCollectionPullsAtTwiceTheSpeedAndCreditsEachOnArrival) {
    GameResourceObject& near = Drop("Coin", {3, 0, 0}, 4);
    GameResourceObject& far = Drop("Coin", {0, 0, 6}, 5);
    drops.units.World().Frames(1);
    drops.force.Publish(ForceCollectResourceEvent{true});
    drops.units.World().Seconds(1);
    // 2 x moveSpeed for a second.
    EXPECT_NEAR(near.GetTransform().Position().x, 1, 0.05f);
    EXPECT_NEAR(far.GetTransform().Position().z, 4, 0.05f);
    // Five seconds have now passed in all, more than the lifetime of 3.
    drops.units.World().Seconds(4);
    // Forced objects never expire: both arrived and were credited once each.
    EXPECT_FALSE(Alive(near));
    EXPECT_FALSE(Alive(far));
    EXPECT_EQ(drops.resources.log, (std::vector<std::string>{"lying Coins_Res 4", "lying Coins_Res 5",
                                                             "add Coins_Res 4", "collected Coins_Res 4",
                                                             "add Coins_Res 5", "collected Coins_Res 5"}));
}

TEST_F(ResourcePickUpTests, AnAmountAlreadyCreditedIsNotCreditedAgainOnArrival) {
    GameResourceObject& tapped = Drop("Coin", {3, 0, 0}, 4);
    GameResourceObject& lying = Drop("Coin", {0, 0, 3}, 5);
    drops.units.World().Frames(1);
    // The heap took the first; then the wave ended, which credited what still lay there.
    drops.heap->AddToHeap(tapped);
    // The heap is driven by hand here, so the steps of a tap are repeated one by one: into the
    // heap, marked as credited, reported as collected.
    tapped.MarkCredited();
    drops.resources.OnDropCollected(drops.coins, 4);
    drops.heap->CollectHeap();
    drops.newWave.Publish(NewWaveEvent{2, false});
    // The credits given so far are dropped from the log, so whatever it holds at the end would be
    // a second payment.
    drops.resources.log.clear();
    drops.force.Publish(ForceCollectResourceEvent{true});
    // Both lie 3 away and arrive after 1.5 seconds at the doubled speed, so 3 seconds are plenty.
    drops.units.World().Seconds(3);
    EXPECT_FALSE(Alive(tapped));
    EXPECT_FALSE(Alive(lying));
    // The streamed text is evaluated only when the check fails, and then the log has a first entry
    // to show.
    EXPECT_TRUE(drops.resources.log.empty()) << drops.resources.log.front();
}

TEST_F(ResourcePickUpTests, TheDistanceIsTakenBeforeTheFramesMove) {
    GameResourceObject& coin = Drop("Coin", {0.25f, 0, 0}, 1);
    // Set on this object alone: a step of about 0.33 is longer than the 0.25 to go, and the move
    // stops at the player instead of passing by.
    coin.moveSpeed = 10;
    drops.units.World().Frames(1);
    drops.force.Publish(ForceCollectResourceEvent{true});
    // One frame moves it onto the player (2 x 10 / 60 > 0.25) but it was 0.25 away when measured.
    coin.Step(1.0f / 60);
    EXPECT_TRUE(Alive(coin));
    EXPECT_FLOAT_EQ(coin.GetTransform().Position().x, 0);
    // Only this second step measures a distance of 0 and collects the coin.
    coin.Step(1.0f / 60);
    EXPECT_FALSE(Alive(coin));
}

TEST_F(ResourcePickUpTests, TheRadiusAndPlayerPositionAreReadOncePerFrame) {
    PlayerPickUpHelper& helper = drops.scope->Resolve<PlayerPickUpHelper>();
    // This first question fixes the frame's values, radius 2 and the player at the origin. The new
    // effect and the move below come later in the same frame and must not show yet.
    EXPECT_FLOAT_EQ(helper.GetPlayerPickUpRadius(), 2);
    auto& wider = drops.units.Definitions().Add<ParamModificatorBoosterData>("Wider");
    wider.parameterType = ParamType::PickUpRadius;
    wider.modificationType = ModificatorType::Abs;
    wider.value = 3;
    drops.player.AddEffect(&wider, 1, EquipType::None);
    drops.player.GetTransform().SetPosition({10, 0, 0});
    float radius = 0;
    float distance = 0;
    // Measured from the remembered origin, the point is 10 away although the player already stands
    // on it. Radius and distance are filled in even when the answer is false.
    EXPECT_FALSE(helper.IsObjectInPickUpRadius({10, 0, 0}, radius, distance));
    EXPECT_FLOAT_EQ(radius, 2);
    EXPECT_FLOAT_EQ(distance, 10);
    drops.units.World().Frames(1);
    // Height is ignored.
    EXPECT_TRUE(helper.IsObjectInPickUpRadius({10, 7, 4.5f}, radius, distance));
    EXPECT_FLOAT_EQ(radius, 5);
    EXPECT_FLOAT_EQ(distance, 4.5f);
}

TEST_F(ResourcePickUpTests, TheHeapTakesScreenPointsWithin200PixelsDepthIncluded) {
    drops.units.World().Engine().GetPlatform().GetScreen().SetSize(1000, 2000);
    engine::SceneObject& cameraObject = engine::SceneObject::Create("Camera");
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    cameraObject.GetTransform().SetPosition({0, 0, -10});
    drops.heap->SetCamera(&camera);
    // The z of a screen point is its depth from the camera, which counts towards the distance just
    // like the pixels do.
    const engine::Vector3 centre = camera.WorldToScreenPoint({0, 0, 0});
    drops.heap->SetPoint(centre);
    EXPECT_TRUE(drops.heap->CanBeAddedToHeap({0, 0, 0}));
    // Nearly the same pixel but 250 units deeper: too far.
    EXPECT_FALSE(drops.heap->CanBeAddedToHeap({0, 0, 250}));
    const engine::Vector3 right = camera.WorldToScreenPoint({1, 0, 0});
    // Points with z = 0 all have the same depth, so one scale turns pixels into world units there.
    // It lets the checks below sit just inside and just outside the limit, at 199 and 201 pixels.
    const float pixelsPerUnit = right.x - centre.x;
    ASSERT_GT(pixelsPerUnit, 0);
    EXPECT_TRUE(drops.heap->CanBeAddedToHeap({199 / pixelsPerUnit, 0, 0}));
    EXPECT_FALSE(drops.heap->CanBeAddedToHeap({201 / pixelsPerUnit, 0, 0}));
    drops.heap->SetCamera(nullptr);
    // Without a camera there is no screen point to compare, so even the centre is refused.
    EXPECT_FALSE(drops.heap->CanBeAddedToHeap({0, 0, 0}));
}

TEST_F(ResourcePickUpTests, ACollectedHeapIsCreditedOnceByResource) {
    GameResourceObject& a = Drop("Coin", {3, 0, 0}, 4);
    GameResourceObject& b = Drop("Coin", {3, 0, 1}, 6);
    // Removes the two "lying" entries, so the log shows only what the heap credits.
    drops.resources.log.clear();
    drops.heap->AddToHeap(a);
    drops.heap->AddToHeap(b);
    drops.heap->CollectHeap();
    // The first collection empties the heap. The second finds nothing, which leaves the single
    // entry of 4 + 6 = 10.
    drops.heap->CollectHeap();
    EXPECT_EQ(drops.resources.log, std::vector<std::string>{"add Coins_Res 10"});
}

// Presses reach the input system at the start of the frame after they are given; the drop reads the
// press in that frame's late update.
TEST_F(ResourcePickUpTests, OnlyTheFirstTapOnAResourceLyingStillGathersItAndCreditsIt) {
    enum class Press { None, MouseDown, TouchBegan };
    struct Case {
        const char* name;
        Press press;
        bool moving;
        bool secondTap;
        const char* drop = "Coin";
        std::vector<std::string> expected = {};
    };
    // The tap itself logs "collected", and the "add" follows when the heap is collected at the end
    // of the case. A second tap that counted would put another "collected" in between.
    const std::vector<std::string> gathered = {"collected Coins_Res 4", "add Coins_Res 4"};
    const Case cases[] = {
        {"no press, resting", Press::None, false, false},
        {"no press, resting, twice", Press::None, false, true},
        {"no press, moving", Press::None, true, false},
        {"no press, moving, twice", Press::None, true, true},
        {"mouse, resting", Press::MouseDown, false, false, "Coin", gathered},
        {"mouse, resting, twice", Press::MouseDown, false, true, "Coin", gathered},
        {"mouse, moving", Press::MouseDown, true, false},
        {"mouse, moving, twice", Press::MouseDown, true, true},
        {"touch, resting", Press::TouchBegan, false, false, "Coin", gathered},
        {"touch, resting, twice", Press::TouchBegan, false, true, "Coin", gathered},
        {"touch, moving", Press::TouchBegan, true, false},
        {"touch, moving, twice", Press::TouchBegan, true, true},
        {"experience, mouse, resting", Press::MouseDown, false, false, "Xp"},
    };

    testing_support::HeadlessWorld& world = drops.units.World();
    world.Engine().GetPlatform().GetScreen().SetSize(1000, 2000);
    engine::SceneObject& cameraObject = engine::SceneObject::Create("Camera");
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    cameraObject.GetTransform().SetPosition({0, 0, -10});
    drops.heap->SetCamera(&camera);
    // Outside the pick-up radius, so only a tap moves it.
    const engine::Vector3 at{5, 0, 0};
    drops.heap->SetPoint(camera.WorldToScreenPoint(at));

    std::vector<engine::PlatformInputEvent> pending;
    // Feeds the waiting presses at the platform stage of a frame and then clears them, so each
    // reaches the input system once.
    const auto hook =
        world.Loop().AddHook(engine::FrameStage::PlatformEvents, engine::HookOrder::PlatformPump, [&] {
            for (const auto& e : pending) world.Engine().Input().Feed(e);
            pending.clear();
        });
    auto press = [&](Press kind, bool down) {
        engine::PlatformInputEvent e;
        // The middle of the 1000 x 2000 screen. The drop at x = 5 is not drawn there; the heap's
        // point was placed on it above.
        e.x = 500;
        e.y = 1000;
        if (kind == Press::MouseDown) {
            e.type = down ? engine::PlatformInputType::PointerDown : engine::PlatformInputType::PointerUp;
            e.button = engine::PointerButton::Left;
        } else if (kind == Press::TouchBegan) {
            e.type = down ? engine::PlatformInputType::TouchDown : engine::PlatformInputType::TouchUp;
            e.fingerId = 1;
            e.pressure = 1;
        } else {
            return;
        }
        pending.push_back(e);
    };
    // Press and release go into separate frames, so a second tap is a new press and not a held
    // one. With Press::None the two frames still run, which keeps the timing of the cases alike.
    auto tap = [&](Press kind) {
        press(kind, true);
        world.Frames(1);
        press(kind, false);
        world.Frames(1);
    };

    for (const Case& c : cases) {
        GameResourceObject& drop = Drop(c.drop, at, 4);
        ClickableResourceObject* clickable = drop.GetObject().GetComponent<ClickableResourceObject>();
        // The pool hands the same object out again in later cases, so the component may already be
        // there and must not be added twice.
        if (!clickable) clickable = &drop.GetObject().AddComponent<ClickableResourceObject>();
        clickable->Inject(*drops.heap, drops.resources, world.Engine().Input());
        // Set by hand to stand for an object already on its way to the player, which a tap must
        // leave alone.
        drop.IsMoving = c.moving;
        drops.resources.log.clear();
        tap(c.press);
        if (c.secondTap) tap(c.press);
        const bool taken = drop.IsMoving;
        // Also empties the heap, so nothing gathered in this case is credited in the next one.
        drops.heap->CollectHeap();
        EXPECT_EQ(drops.resources.log, c.expected) << c.name;
        // A gathered object flies to the player; an untapped one still lies where it fell.
        EXPECT_EQ(taken, c.moving || c.press != Press::None) << c.name;
        // Returned by hand, since the few frames of a case neither let it expire nor bring it to
        // the player.
        drops.pool->Release(static_cast<engine::Component*>(&drop));
    }
    // The hook refers to local variables of this test, so it must not stay in the loop after they
    // are gone.
    world.Loop().RemoveHook(hook);
    drops.heap->SetCamera(nullptr);
}
