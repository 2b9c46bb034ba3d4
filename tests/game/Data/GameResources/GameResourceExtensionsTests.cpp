#include "game/Data/GameResources/GameResourceExtensions.h"

#include <gtest/gtest.h>

#include "engine/core/Exceptions.h"
#include "game/Data/GameResources/ResourceDefinitions.h"

namespace game {

class DerivedCoinsResource : public CoinsResource {
public:
    using CoinsResource::CoinsResource;
};

TEST(GameResourceExtensionsTests, SpriteTagsFollowTheTableOrder) {
    EXPECT_EQ(GameResourceExtensions::GetResourceSpriteTag(PrismResource("Prism_Res")), "<sprite=0>");
    EXPECT_EQ(GameResourceExtensions::GetResourceSpriteTag(CrystalsResource("Crystals_Res")), "<sprite=1>");
    EXPECT_EQ(GameResourceExtensions::GetResourceSpriteTag(GameResourceBase("Raffle_Res")), "<sprite=3>");
    EXPECT_EQ(GameResourceExtensions::GetResourceSpriteTag(GameResourceBase("Artifacts_SandsOfTime_Res")),
              "<sprite=4>");
    EXPECT_EQ(GameResourceExtensions::GetResourceSpriteTag(CoinsResource("Coins_Res")), "<sprite=6>");
    EXPECT_EQ(GameResourceExtensions::GetResourceSpriteTag(DerivedCoinsResource("Other")), "<sprite=6>");
    // The class test comes before the id test.
    EXPECT_EQ(GameResourceExtensions::GetResourceSpriteTag(CrystalsResource("Raffle_Res")), "<sprite=1>");
    EXPECT_EQ(GameResourceExtensions::GetResourceSpriteTag(CoffeeResource("Coffee_Res")), "<sprite=7>");
    EXPECT_EQ(GameResourceExtensions::GetResourceSpriteTag(
                  TreeProgressionCoinsResource("TreeProgressionCoins_Res")),
              "<sprite=8>");
    EXPECT_EQ(GameResourceExtensions::GetResourceSpriteTag(ExperienceResource("Exp_Res")), "<sprite=10>");
    EXPECT_EQ(GameResourceExtensions::GetResourceSpriteTag(FollowersResources("Followers_Res")),
              "<sprite=11>");
    EXPECT_EQ(GameResourceExtensions::GetResourceSpriteTag(GameResourceBase("SkinsDelivery_Res")),
              "<sprite=12>");
    EXPECT_THROW(GameResourceExtensions::GetResourceSpriteTag(GameResourceBase("raffle_res")),
                 engine::ArgumentOutOfRangeException);
}

}  // namespace game
