/*
 * Checks which inline sprite tag each resource gets when it is shown in text. Some resources are
 * recognized by their class and others only by their id, so the cases use both real resource
 * classes and plain records that have nothing but a name. The helper types cover a subclass of a
 * known class and a record that satisfies both tests at once.
 */
#include "game/Data/GameResources/GameResourceExtensions.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Exceptions.h"
#include "game/Data/GameResources/ResourceDefinitions.h"

namespace game {

namespace {

// Adds nothing of its own; it shows that a subclass gets the tag of its base class, 6.
class DerivedCoinsResource : public CoinsResource {};

// A crystals record whose id is also on the id list.
class CrystalsNamedLikeRaffle : public CrystalsResource {
public:
    const std::string& Id() const override {
        // Id returns a reference, so the string is static and outlives the call.
        static const std::string id = "Raffle_Res";
        return id;
    }
};

// The result is a plain GameResource, so no class test can apply and only the id decides the tag.
GameResource Named(std::string id) {
    GameResource resource;
    resource.SetAssetName(std::move(id));
    return resource;
}

}  // namespace

TEST(GameResourceExtensionsTests, SpriteTagsFollowTheTableOrder) {
    EXPECT_EQ(GameResourceExtensions::GetResourceSpriteTag(PrismResource()), "<sprite=0>");
    EXPECT_EQ(GameResourceExtensions::GetResourceSpriteTag(CrystalsResource()), "<sprite=1>");
    EXPECT_EQ(GameResourceExtensions::GetResourceSpriteTag(Named("Raffle_Res")), "<sprite=3>");
    EXPECT_EQ(GameResourceExtensions::GetResourceSpriteTag(Named("Artifacts_SandsOfTime_Res")), "<sprite=4>");
    EXPECT_EQ(GameResourceExtensions::GetResourceSpriteTag(CoinsResource()), "<sprite=6>");
    EXPECT_EQ(GameResourceExtensions::GetResourceSpriteTag(DerivedCoinsResource()), "<sprite=6>");
    // The class test comes before the id test.
    EXPECT_EQ(GameResourceExtensions::GetResourceSpriteTag(CrystalsNamedLikeRaffle()), "<sprite=1>");
    EXPECT_EQ(GameResourceExtensions::GetResourceSpriteTag(CoffeeResource()), "<sprite=7>");
    EXPECT_EQ(GameResourceExtensions::GetResourceSpriteTag(TreeProgressionCoinsResource()), "<sprite=8>");
    EXPECT_EQ(GameResourceExtensions::GetResourceSpriteTag(ExperienceResource()), "<sprite=10>");
    EXPECT_EQ(GameResourceExtensions::GetResourceSpriteTag(FollowersResources()), "<sprite=11>");
    EXPECT_EQ(GameResourceExtensions::GetResourceSpriteTag(Named("SkinsDelivery_Res")), "<sprite=12>");
    // Ids match by exact case: "Raffle_Res" gives tag 3, while the lower-case form is unknown and
    // throws instead of falling back to a default sprite.
    EXPECT_THROW(GameResourceExtensions::GetResourceSpriteTag(Named("raffle_res")),
                 engine::ArgumentOutOfRangeException);
}

}  // namespace game
