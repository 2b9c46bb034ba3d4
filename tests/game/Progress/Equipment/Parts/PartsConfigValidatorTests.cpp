/*
 * Runs a table of equipment configurations through a world build and checks the error text. Each
 * case starts from the same sound weapon group and experience row, adds one defect, and then
 * builds, which is when the configuration is checked. The caught message must contain the
 * fragments listed for the case, while the sound case must build without an error.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Exceptions.h"
#include "game/Core/App/Definitions/IDefinitionsProvider.h"
#include "game/Progress/Equipment/Parts/PartsConfigValidator.h"
#include "tests/game/Progress/Equipment/Support/EquipmentWorld.h"

namespace game {

using equipment_test::Flat;

// Each broken configuration fails the start with the record, its id and the field; the sound one passes.
TEST(PartsConfigValidatorTests, AConfigurationThePartsCannotWorkWithFailsNamingRecordIdAndField) {
    // An empty message list means the build must succeed; otherwise each fragment has to occur
    // somewhere in the error, in any order.
    struct Case {
        const char* name;
        std::function<void(equipment_test::EquipmentWorld&)> setUp;
        std::vector<std::string> message;
    };
    const std::vector<Case> cases = {
        {"sound", [](equipment_test::EquipmentWorld&) {}, {}},
        {"a stat without a value per level",
         [](equipment_test::EquipmentWorld& w) {
             // The experience row of the base world has three steps, 10, 20 and 30, which makes
             // four levels counting level zero. Three values leave the last level without one.
             w.AddWeaponGroup("Short_Group", {{PartTier::Tier1, "Short_T1"}},
                              {{"Short_A", PartTier::Tier1, 1, {Flat(ParamType::Damage, 1, 3)}}});
         },
         {"Data.Idle.Parts.WeaponPartTiersGroup Short_Group",
          "_presets[0] (Short_A).Stats[0] (Damage).Values", "3 values", "4 levels"}},
        {"a parameter twice in a preset",
         [](equipment_test::EquipmentWorld& w) {
             // Both stats have the four values needed, so the repeated parameter is the defect,
             // and the second entry, index 1, is the one reported.
             w.AddWeaponGroup("Twice_Group", {{PartTier::Tier1, "Twice_T1"}},
                              {{"Twice_A",
                                PartTier::Tier1,
                                1,
                                {Flat(ParamType::Damage, 1, 4), Flat(ParamType::Damage, 2, 4)}}});
         },
         {"Twice_Group", "Stats[1] (Damage)", "given twice"}},
        {"a preset without an experience row",
         [](equipment_test::EquipmentWorld& w) {
             // The base world has a row for one star, not for five, so this preset has no
             // experience to level by.
             w.AddWeaponGroup("Rowless_Group", {{PartTier::Tier1, "Rowless_T1"}},
                              {{"Rowless_A", PartTier::Tier1, 5, {Flat(ParamType::Damage, 1, 4)}}});
         },
         {"Rowless_Group", "_presets[0] (Rowless_A)", "Data.Idle.Parts.PartExpConfig",
          "Weapon Tier1 5 stars"}},
        {"a tier without its pool",
         [](equipment_test::EquipmentWorld& w) {
             w.EffectsOf = nullptr;
             auto& group = w.AddWeaponGroup("Poolless_Group", {{PartTier::Tier1, "Poolless_T1"}}, {});
             // The group is changed in place through the returned reference, which works because
             // the build has not yet read it.
             group._tiers[0].Rarity.Legendary.clear();
         },
         {"Poolless_Group", "_tiers[0].Rarity.Legendary", "Tier1"}},
        {"craft weights missing a rarity",
         [](equipment_test::EquipmentWorld& w) {
             RarityCraftConfig craft;
             craft.RollPrice = PriceElement(w.Prism(), 1);
             craft.TransferPrice = PriceElement(w.Prism(), 1);
             // Rare is left out of the loop, and it is the rarity the message must name.
             for (RarityType r :
                  {RarityType::Common, RarityType::Uncommon, RarityType::Epic, RarityType::Legendary})
                 craft.RarityWeightsByRarity.Set(r, RarityWeights{});
             w.Records().Add(std::move(craft));
         },
         {"Data.Idle.Rarity.RarityCraftConfig", "RarityWeightsByRarity", "Rare"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new world for each case keeps one defect from showing up in the next.
        equipment_test::EquipmentWorld world;
        world.AddWeaponGroup("Saw_Group", {{PartTier::Tier1, "Saw_T1"}},
                             {{"Saw_A", PartTier::Tier1, 1, {Flat(ParamType::Damage, 1, 4)}}});
        world.AddRow(PartType::Weapon, PartTier::Tier1, 1, 10, {10, 20, 30});
        // The defect goes in after the sound records and before the build.
        c.setUp(world);
        std::string error;
        try {
            world.Build();
        } catch (const engine::InvalidOperationException& e) {
            error = e.what();
        }
        // For a broken case that builds without throwing, the error is empty and the fragment
        // search below fails.
        if (c.message.empty()) {
            EXPECT_EQ(error, "");
            continue;
        }
        for (const std::string& part : c.message) EXPECT_NE(error.find(part), std::string::npos) << error;
    }
}

}  // namespace game
