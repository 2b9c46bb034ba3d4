#include "game/UI/Pets/PetWardrobeTab.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace game {
namespace {

// Upgradable skins first, then unlocked ones, then by rarity (legendary first), level (higher first)
// and id.
TEST(PetWardrobeTabTests, SkinsSortUpgradableThenUnlockedThenByRarityLevelAndId) {
    std::vector<PetSkinConfig> configs(7);
    const struct {
        const char* id;
        PetSkinRarity rarity;
        int level, tokens;
    } rows[] = {
        {"A_BaseWorn", PetSkinRarity::Base, 1, 0},          {"B_EpicLocked", PetSkinRarity::Epic, 0, 0},
        {"C_LegendLocked", PetSkinRarity::Legendary, 0, 0}, {"D_EpicLevel3", PetSkinRarity::Epic, 3, 0},
        {"E_EpicLevel1", PetSkinRarity::Epic, 1, 0},        {"F_EpicReady", PetSkinRarity::Epic, 0, 2},
        {"G_BaseFree", PetSkinRarity::Base, 0, 0},
    };
    std::vector<PetSkinWrapper> skins;
    for (std::size_t i = 0; i < configs.size(); ++i) {
        configs[i].SetAssetName(rows[i].id);
        configs[i].Rarity = rows[i].rarity;
        if (rows[i].rarity != PetSkinRarity::Base)
            configs[i].LevelProgression.resize(5, PetSkinEffect({}, 2));
        PetSkinWrapper skin;
        skin.Config = &configs[i];
        skin.Lvl = rows[i].level;
        skin.TokenCount = rows[i].tokens;
        skins.push_back(skin);
    }
    PetWardrobeTab::Sort(skins);
    std::vector<std::string> ids;
    for (const PetSkinWrapper& skin : skins) ids.push_back(skin.Config->Id());
    // A base skin at level 0 costs nothing, so it is upgradable; of the two upgradable ones the epic leads.
    EXPECT_EQ(ids, (std::vector<std::string>{"F_EpicReady", "G_BaseFree", "D_EpicLevel3", "E_EpicLevel1",
                                             "A_BaseWorn", "C_LegendLocked", "B_EpicLocked"}));
}

}  // namespace
}  // namespace game
