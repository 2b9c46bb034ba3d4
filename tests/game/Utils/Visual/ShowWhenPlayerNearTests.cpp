/*
 * Places a player at chosen distances from a prop with a reveal distance of 5 and checks its
 * state, the active flags and the scales as frames pass. The state changes at once when the player
 * crosses, whereas the objects follow through an animation that is over within 0.6 seconds, so
 * tests look both right after a crossing and after that time.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "game/Battle/Player/PlayerCore.h"
#include "game/Utils/Visual/ShowWhenPlayerNear.h"
#include "tests/support/HeadlessWorld.h"

using engine::SceneObject;
using engine::Vector3;
using game::ShowWhenPlayerNear;
using State = game::ShowWhenPlayerNear::State;

class ShowWhenPlayerNearTests : public testing::Test {
protected:
    ShowWhenPlayerNearTests() {
        engine::Log::SetConsoleEnabled(false);
        SceneObject& object = SceneObject::Create("Bunker");
        // The object stays inactive while the component is added and its fields are filled, so its
        // start-up runs at the final activation and sees the complete setup.
        object.SetActive(false);
        main = &SceneObject::Create("Door", &object.GetTransform());
        extra = &SceneObject::Create("Sign", &object.GetTransform());
        prop = &object.AddComponent<ShowWhenPlayerNear>();
        prop->distance = 5;
        prop->transformToShow = main->GetTransform();
        prop->additionalTransformsToShow.emplace_back(extra->GetTransform());
        object.SetActive(true);
    }
    ~ShowWhenPlayerNearTests() override { engine::Log::SetConsoleEnabled(true); }

    SceneObject& Player(Vector3 position) {
        SceneObject& player = SceneObject::Create("Player");
        player.GetTransform().SetPosition(position);
        player.AddComponent<game::PlayerCore>();
        return player;
    }

    testing_support::HeadlessWorld world;
    SceneObject* main = nullptr;
    SceneObject* extra = nullptr;
    ShowWhenPlayerNear* prop = nullptr;
};

TEST_F(ShowWhenPlayerNearTests, ListedObjectsStartHiddenAtTheHiddenScale) {
    for (SceneObject* o : {main, extra}) {
        EXPECT_FALSE(o->ActiveSelf());
        EXPECT_EQ(o->GetTransform().LocalScale(), Vector3(0.3f));
    }
    // Only the sign was listed; the second entry is the main transform, which the component adds
    // itself.
    EXPECT_EQ(prop->additionalTransformsToShow.size(), 2u);
}

// At distance 4 the objects become active at once and grow to scale 1. At 6 the state turns to
// Disabled in the next frame, but the objects stay active until they have shrunk to 0.3.
TEST_F(ShowWhenPlayerNearTests, APlayerComingNearRevealsThemAndLeavingHidesThem) {
    SceneObject& player = Player({4, 0, 0});
    world.Frames(3);
    EXPECT_EQ(prop->CurrentState(), State::Showed);
    EXPECT_TRUE(main->ActiveSelf());
    EXPECT_TRUE(extra->ActiveSelf());
    EXPECT_TRUE(prop->IsAnimating());
    world.Seconds(0.6);
    EXPECT_FALSE(prop->IsAnimating());
    EXPECT_NEAR(main->GetTransform().LocalScale().x, 1.0f, 1e-4f);

    player.GetTransform().SetPosition({6, 0, 0});
    world.Frames(1);
    EXPECT_EQ(prop->CurrentState(), State::Disabled);
    EXPECT_TRUE(main->ActiveSelf());
    world.Seconds(0.6);
    EXPECT_FALSE(main->ActiveSelf());
    EXPECT_FALSE(extra->ActiveSelf());
    EXPECT_NEAR(extra->GetTransform().LocalScale().x, 0.3f, 1e-4f);
}

// The offset (0, 3, 4) has a length of exactly 5, so the reveal needs a distance strictly below
// the limit.
TEST_F(ShowWhenPlayerNearTests, ExactlyAtTheDistanceNothingChanges) {
    Player({0, 3, 4});
    world.Seconds(0.5);
    EXPECT_EQ(prop->CurrentState(), State::Disabled);
    EXPECT_FALSE(main->ActiveSelf());
}

TEST_F(ShowWhenPlayerNearTests, WithoutAPlayerItKeepsLookingAndNeverShows) {
    world.Seconds(0.5);
    EXPECT_EQ(prop->CurrentState(), State::Disabled);
    // A player that turns up later is found.
    Player({1, 0, 0});
    world.Frames(3);
    EXPECT_EQ(prop->CurrentState(), State::Showed);
}

// While an animation runs the distance is not acted on: the player is already 9 away, yet the
// state stays Showed until the reveal ends, and only then flips.
TEST_F(ShowWhenPlayerNearTests, ACrossingDuringTheAnimationIsSeenAfterIt) {
    SceneObject& player = Player({1, 0, 0});
    world.Frames(3);
    ASSERT_TRUE(prop->IsAnimating());
    player.GetTransform().SetPosition({9, 0, 0});
    world.Frames(5);
    EXPECT_EQ(prop->CurrentState(), State::Showed);
    world.Seconds(0.6);
    EXPECT_EQ(prop->CurrentState(), State::Disabled);
}
