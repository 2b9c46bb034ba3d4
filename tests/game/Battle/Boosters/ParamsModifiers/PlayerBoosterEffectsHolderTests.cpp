/*
 * Changes the effects a spawned player holds and checks what the holder keeps and which messages
 * go out. Effects arrive by two routes, direct calls on the player and published ad buff messages,
 * and both end in the same added and removed events. The tests subscribe before changing anything,
 * since a message sent earlier would be missed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/Battle/Units/Parameters/BoosterEffect.h"
#include "game/Battle/Units/Parameters/UnitParameters.h"
#include "game/Progress/AdBuffEvents/AdBuffEvents.h"
#include "tests/game/Battle/Units/Support/TestBoosters.h"

using namespace game;
using namespace units_test;

namespace {

struct PlayerBoosterEffectsHolderTests : testing::Test {
    // Finds the effect by the address of its definition, not by id, and takes the first match. A
    // result of 0 stands for "not held". An effect that is not stackable makes the reference cast
    // throw std::bad_cast, which fails the test.
    float HeldStacks(const BoosterEffectData& definition) {
        for (const auto& effect : holder.Effects()) {
            if (&effect->Data() == &definition)
                return dynamic_cast<const IStackableBooster&>(*effect).StackCount();
        }
        return 0;
    }

    // The order of these members matters: the player, its holder and the definition are all drawn
    // from the context, so it has to be built first and destroyed last.
    UnitsTestContext context;
    PlayerCore& player = context.SpawnPlayer();
    PlayerBoosterEffectsHolder& holder = player.PlayerBoosterEffectsHolder();
    ParamModificatorBoosterData& haste =
        ParamDefinition(context, "Haste", ParamType::MoveSpeed, ModificatorType::Abs, 1);
};

}  // namespace

// A subscriber of the messages reads values already folded with the change: the report comes first.
TEST_F(PlayerBoosterEffectsHolderTests, SubscribersReadTheNewValuesWhenTheMessagesArrive) {
    UnitParameters& parameters = player.Parameters();
    // Declared before the subscriptions because their handlers write to it by reference; it is
    // destroyed after them.
    std::vector<std::string> seen;
    auto added = context.Subscriber<EffectAddedEvent>().Subscribe([&](const EffectAddedEvent& e) {
        seen.push_back("added " + e.BoosterEffect->Data().Id() + " " +
                       std::to_string(int(parameters.MoveSpeed())) +
                       (e.Unit == &player ? " by the player" : ""));
    });
    auto removed = context.Subscriber<EffectRemovedEvent>().Subscribe([&](const EffectRemovedEvent& e) {
        seen.push_back("removed " + e.BoosterEffect->Data().Id() + " " +
                       std::to_string(int(parameters.MoveSpeed())));
    });
    // Base speed 1 plus two stacks of 1 gives the 3 in the first message; removal brings back the
    // 1 in the second.
    EXPECT_EQ(parameters.MoveSpeed(), 1);
    player.AddEffect(&haste, 2, EquipType::None);
    player.RemoveEffect(&haste);
    EXPECT_EQ(seen, (std::vector<std::string>{"added Haste 3 by the player", "removed Haste 1"}));
}

// The ad buff's stacks are those of its level: the same count leaves the held effect alone, another
// one replaces it; expiry removes it.
TEST_F(PlayerBoosterEffectsHolderTests, AnAdBuffIsReplacedOnlyWhenItsStacksChange) {
    int added = 0;
    int removed = 0;
    auto addedSub =
        context.Subscriber<EffectAddedEvent>().Subscribe([&](const EffectAddedEvent&) { ++added; });
    auto removedSub =
        context.Subscriber<EffectRemovedEvent>().Subscribe([&](const EffectRemovedEvent&) { ++removed; });
    auto& publish = context.Publisher<AdBuffAddedEvent>();
    publish.Publish(AdBuffAddedEvent{&haste, 2});
    publish.Publish(AdBuffAddedEvent{&haste, 2});
    EXPECT_EQ(HeldStacks(haste), 2);
    EXPECT_EQ(added, 1);
    EXPECT_EQ(removed, 0);
    // Replacing counts as one removal and one addition, and the new stacks do not add to the old:
    // 3 are held, not 2 + 3 = 5.
    publish.Publish(AdBuffAddedEvent{&haste, 3});
    EXPECT_EQ(HeldStacks(haste), 3);
    EXPECT_EQ(added, 2);
    EXPECT_EQ(removed, 1);
    context.Publisher<AdBuffExpiredEvent>().Publish(AdBuffExpiredEvent{&haste});
    EXPECT_EQ(HeldStacks(haste), 0);
    EXPECT_EQ(removed, 2);
}
