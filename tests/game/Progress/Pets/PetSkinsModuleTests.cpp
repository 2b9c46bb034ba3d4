#include <gtest/gtest.h>

#include <optional>

#include "game/Data/GameResources/ResourceDefinitions.h"
#include "game/Data/Idle/Pets/PetConfig.h"
#include "game/Progress/Pets/PetSkinsModule.h"

namespace game {

// Tokens go into the record, under the skin's pet, and mark it changed; a copy of a skin at its last
// level leaves the record as it was.
TEST(PetSkinsModuleTests, TokensAreKeptInTheRecordUnderTheSkinsPet) {
    PetSkinsModule skins;
    PetSkinConfig gold;
    gold.PetId = "Pet_Doge";
    gold.Rarity = PetSkinRarity::Legendary;
    PetSkinConfig plain;
    plain.PetId = "Pet_Doge";
    skins.Skins["Skin_DogeGold"] = PetSkinWrapper{{}, {}, 0, 0, &gold};
    skins.Skins["Skin_DogePlain"] = PetSkinWrapper{{}, {}, 0, 0, &plain};
    CoinsResource coins;
    skins.DupeCompensation = RewardWrapper(coins, 10);
    int raised = 0;
    auto subscription = skins.OnStateChanged.Subscribe([&] { ++raised; });

    std::optional<RewardWrapper> compensation;
    ASSERT_TRUE(skins.AddSkinCopy("Skin_DogeGold", "summon", compensation, 2));
    ASSERT_TRUE(skins.AddSkinCopy("Skin_DogeGold", "summon", compensation, 1));
    EXPECT_FALSE(compensation);
    EXPECT_EQ(raised, 2);
    EXPECT_TRUE(skins.State().IsChanged());
    PetSkinState record;
    ASSERT_TRUE(skins.TryGetPetSkinState("Pet_Doge", "Skin_DogeGold", record));
    EXPECT_EQ(record.TokenCount, 3);
    EXPECT_EQ(record.Level, 0);
    EXPECT_EQ(skins.GetSkinWrapper("Skin_DogeGold")->TokenCount, 3);
    EXPECT_EQ(skins.Skins["Skin_DogeGold"].TokenCount, 0) << "the known skins are not the record";
    EXPECT_FALSE(skins.TryGetPetSkinState("Pet_Doge", "Skin_DogePlain", record));
    // The pet's default skin reads the record too.
    skins.DefaultSkins["Pet_Doge"] = skins.Skins["Skin_DogeGold"];
    PetConfig doge;
    doge.SetAssetName("Pet_Doge");
    EXPECT_EQ(skins.GetDefaultSkin(doge).TokenCount, 3);

    // The plain skin has one level only: at it, copies are compensated and the record stays.
    skins.State().PetSkinCollection["Pet_Doge"].SkinsState["Skin_DogePlain"].Level = 1;
    skins.State().AcceptChanges();
    EXPECT_FALSE(skins.AddSkinCopy("Skin_DogePlain", "summon", compensation, 3));
    ASSERT_TRUE(compensation);
    EXPECT_EQ(compensation->Count, 30);
    EXPECT_FALSE(skins.State().IsChanged());
    EXPECT_EQ(raised, 2);
    EXPECT_EQ(skins.GetSkinsUnlockedCount().Legendary, 0) << "tokens alone unlock nothing";
}

}  // namespace game
