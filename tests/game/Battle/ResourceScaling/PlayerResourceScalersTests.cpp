/*
 * Checks that percentage modifiers on the player scale coin and experience amounts, that a
 * resource of another kind gets no scalers, and that a missing player leaves amounts as they are.
 * The test fills a container the way a scene does, with the player, a lazy player, the factory and
 * the installer's rows, then asks the factory for the scalers of a resource and applies them in
 * turn to one amount.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/di/ContainerBuilder.h"
#include "game/Battle/ResourceScaling/PlayerResourceScalers.h"
#include "game/Battle/ResourceScaling/PlayerResourceScalersInstaller.h"
#include "game/Battle/Units/LazyPlayer.h"
#include "game/Data/GameResources/ResourceDefinitions.h"
#include "game/Progress/GameResources/ResourceScaling/ResourceScalerFactory.h"
#include "game/Utils/Installation/FeatureRows.h"
#include "tests/game/Battle/Units/Support/TestBoosters.h"
#include "tests/game/Battle/Units/Support/UnitsTestContext.h"

using namespace game;
using namespace units_test;

TEST(PlayerResourceScalersTests, CoinsAndExperienceGrowWithThePlayersModifiersAndStayWithoutAPlayer) {
    UnitsTestContext context;
    PlayerCore& player = context.SpawnPlayer();
    // Adds half on top of the base amount: 100 * (1 + 0.5) = 150 coins. The quarter below gives
    // 125 experience in the same way.
    player.AddEffect(&ParamDefinition(context, "Coins", ParamType::CoinModifier, ModificatorType::Pct, 0.5f),
                     1, EquipType::None);
    player.AddEffect(
        &ParamDefinition(context, "Exp", ParamType::ExperienceModifier, ModificatorType::Pct, 0.25f), 1,
        EquipType::None);
    CoinsResource coins;
    ExperienceResource experience;
    FollowersResources followers;

    // The scene's rows, with the player character.
    engine::ContainerBuilder builder;
    builder.RegisterInstance(player).As<IPlayer>();
    builder.Register<LazyPlayer>(engine::Lifespan::Scoped).AsSelf();
    builder.Register<ResourceScalerFactory>(engine::Lifespan::Scoped).AsSelf();
    // The rows have to be in the builder before Build, because the factory is resolved from the
    // finished container.
    PlayerResourceScalersInstaller::InstallPlayerResourceScalers(
        FeatureRows(FeatureRows::List::MetaScene, builder));
    auto scene = builder.Build();
    auto& factory = scene->Resolve<ResourceScalerFactory>();

    double amount = 100;
    for (IResourceScaler* scaler : factory.GetScalers(&coins)) scaler->Scale(amount);
    EXPECT_DOUBLE_EQ(amount, 150);
    amount = 100;
    for (IResourceScaler* scaler : factory.GetScalers(&experience)) scaler->Scale(amount);
    EXPECT_DOUBLE_EQ(amount, 125);
    EXPECT_TRUE(factory.GetScalers(&followers).empty());

    // A scene without a player character scales nothing.
    amount = 100;
    // Both scalers work on the same amount, so one check at the end covers the two.
    CoinsResourceScaler(nullptr).Scale(amount);
    ExpResourceScaler(nullptr).Scale(amount);
    EXPECT_DOUBLE_EQ(amount, 100);
}
