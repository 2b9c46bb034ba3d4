/*
 * Boots the game's start scene, moves past the licence window if there is one and waits until
 * IdleMeta is the active scene. It then checks that the PlayerMeta found in that scene is the same
 * object the scene's container resolves as IPlayer, and that its chair root has content.
 */
#include <gtest/gtest.h>

#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneSystem.h"
#include "engine/scene/Transform.h"
#include "game/Battle/Player/PlayerMeta.h"
#include "game/Battle/Units/IPlayer.h"
#include "game/Contexts/IdleMetaContext.h"
#include "game/Progress/Equipment/EquipmentSystem/EquipmentModule.h"
#include "game/UI/Framework/License/LicenseAgreementWindow.h"
#include "tests/game/Contexts/Support/MetaRootContext.h"

namespace {

// A first launch reaches the shipped meta scene: its player is the meta scope's player, seated on the
// starting chair and kept up to date by the equipment it shows.
TEST(PlayerMetaSceneTests, TheShippedMetaSceneSeatsThePlayerOnTheEquippedChair) {
    root_test_support::MetaRootContext context;
    engine::SceneSystem& scenes = context.World().Engine().Scenes();
    scenes.LoadScene("StartScene");
    context.World().Frames(3);
    // The window is optional: when none is found, the test goes straight on to waiting for
    // IdleMeta.
    if (auto* consent = scenes.FindFirstObjectOfType<game::LicenseAgreementWindow>()) consent->Play();
    ASSERT_TRUE(context.World().FramesUntil([&] { return scenes.ActiveScene().Name() == "IdleMeta"; }, 15));
    context.World().Frames(3);

    game::PlayerMeta* player = scenes.FindFirstObjectOfType<game::PlayerMeta>();
    ASSERT_NE(player, nullptr);
    auto* meta = scenes.FindFirstObjectOfType<game::IdleMetaContext>();
    ASSERT_NE(meta, nullptr);
    EXPECT_EQ(&meta->GetContainer().Resolve<game::IPlayer>(), player);
    // With no body equipped, the child count below would say nothing about the equipped chair.
    ASSERT_TRUE(context.Root().Resolve<game::EquipmentModule>().IsEquipped(game::EquipType::PartBody));
    ASSERT_NE(player->ChairTransform(), nullptr);
    EXPECT_GT(player->ChairTransform()->ChildCount(), 0) << "the chair's body is built under the chair root";
    // The message operand is evaluated only on failure, so front() is not called on an empty list.
    EXPECT_TRUE(context.ErrorLines().empty()) << context.ErrorLines().front();
}

}  // namespace
