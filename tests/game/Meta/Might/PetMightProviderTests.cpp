/*
 * Checks the might share of pets and their skins against a roster and a skin collection filled by
 * hand. The fixture gives every rate its own value and includes entries that must add nothing, so
 * a wrong rate or a missed filter changes the sum. The share is cached, and only a published
 * change of the Pets feature makes the provider compute it again.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/messaging/MessageBroker.h"
#include "game/Meta/Might/PetMightProvider.h"
#include "game/Progress/Pets/PetController.h"
#include "game/Progress/Pets/PetSkinsModule.h"
#include "tests/game/Progress/Pets/Support/PetWrappers.h"

namespace game {
namespace {

class PetMightProviderTests : public ::testing::Test {
protected:
    PetMightProviderTests() {
        config.MightForOpenedPet = 150;
        config.MightForEachPetLevel = 40;
        config.MightForEpicSkinUnlocked = 200;
        config.MightForEpicSkinUpgraded = 60;
        config.MightForLegendarySkinUnlocked = 400;
        config.MightForLegendarySkinUpgraded = 120;
        Pet("Bear", 3);
        Pet("Cat", 1);
        Pet("Doge", 0);  // not opened
        Skin("BearGold", PetSkinRarity::Epic, 2);
        Skin("CatGold", PetSkinRarity::Epic, 0);  // not unlocked
        Skin("DogeStar", PetSkinRarity::Legendary, 3);
        Skin("BearPlain", PetSkinRarity::Base, 5);  // no share
    }
    void Pet(const std::string& id, int level) {
        (void)id;
        // Each call adds another pet and the id is not used, so calling it again with a known name
        // does not raise that pet's level.
        pets.AddToRoster(pets_test::Pet(nullptr, level));
    }
    void Skin(const std::string& id, PetSkinRarity rarity, int level) {
        // The wrapper keeps a pointer to this entry; a std::map does not move its entries when
        // more are added.
        PetSkinConfig& skinConfig = skinConfigs[id];
        skinConfig.Rarity = rarity;
        skinConfig.PetId = "Pet" + id;
        PetSkinWrapper wrapper;
        wrapper.Config = &skinConfig;
        skins.Skins[id] = wrapper;
        skins.State().PetSkinCollection[skinConfig.PetId].SkinsState[id].Level = level;
    }

    engine::MessageBroker<FeatureChangeEvent> changes;
    PetMightConfig config;
    PetController pets;
    PetSkinsModule skins;
    std::map<std::string, PetSkinConfig> skinConfigs;
    // Declared last, because it is built from the members above.
    PetMightProvider provider{changes, config, pets, skins};
};

TEST_F(PetMightProviderTests, OpenedPetsAndUnlockedRareSkinsCountOnceThenPerFurtherLevel) {
    // 150 x 2 pets + 40 x (4 - 2) levels + 200 x 1 + 60 x (2 - 1) + 400 x 1 + 120 x (3 - 1)
    EXPECT_FLOAT_EQ(provider.GetMight(), 1280);
    EXPECT_EQ(provider.Feature(), GameFeature::Pets);
}

TEST_F(PetMightProviderTests, TheShareIsKeptUntilThePetsFeatureChanges) {
    const float before = provider.GetMight();
    Pet("Doge", 2);
    EXPECT_FLOAT_EQ(provider.GetMight(), before) << "cached";
    changes.Publish(FeatureChangeEvent{GameFeature::Parts});
    EXPECT_FLOAT_EQ(provider.GetMight(), before) << "another feature's change keeps it";
    changes.Publish(FeatureChangeEvent{GameFeature::Pets});
    // The new pet has level 2: 150 for opening it and 40 for one further level.
    EXPECT_FLOAT_EQ(provider.GetMight(), before + 150 + 40);
}

}  // namespace
}  // namespace game
