/*
 * Tests how equipment parts are made from configured groups, looked up in the catalogue and
 * restored from JSON. The fixture registers a weapon group, a body group and their experience
 * rows, then builds the world, whose parts module serves both as factory and as the catalogue used
 * in reading. New parts draw a preset and their rarity entries; saved parts look theirs up again
 * by id. Where a saved id no longer resolves, the tests separate two outcomes: a lost rarity entry
 * is redrawn, while a lost definition, preset or experience row leaves the part unusable but
 * intact.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/Core/App/Meta/Serialization/JsonStatesSerializer.h"
#include "game/Data/Idle/Parts/IPartsCatalog.h"
#include "game/Data/Idle/Parts/PartInventoryData.h"
#include "game/Progress/Equipment/Parts/PartsModule.h"
#include "tests/game/Battle/Units/Support/LoggedProblems.h"
#include "tests/game/Progress/Equipment/Support/EquipmentWorld.h"

namespace game {
namespace {

using equipment_test::Flat;

// A saw over two tiers: three presets of Tier1 one star, one of Tier2 three stars; a chair of Tier1.
struct PartsModuleTests : testing::Test {
    // Groups and rows are added before the build, which checks them. Each row has three steps, so
    // stats need four values, for levels 0 to 3. The one-star saw presets start at damage 10, 20
    // and 30, so the damage of a new part tells which preset it was drawn from.
    PartsModuleTests() {
        world.AddWeaponGroup(
            "Saw_Group", {{PartTier::Tier1, "Saw_T1"}, {PartTier::Tier2, "Saw_T2"}},
            {{"Saw_A", PartTier::Tier1, 1, {Damage(10), Flat(ParamType::NegativeEnergy, 3, 4)}},
             {"Saw_B", PartTier::Tier1, 1, {Damage(20)}},
             {"Saw_C", PartTier::Tier1, 1, {Damage(30)}},
             {"Saw_Big", PartTier::Tier2, 3, {Damage(50)}}});
        world.AddBodyGroup(
            "Chair_Group", {{PartTier::Tier1, "Chair_T1"}},
            {{"Chair_A", PartTier::Tier1, 1, {Flat(ParamType::MaxHealth, 100, 4)}, {PartType::Weapon}}});
        world.AddRow(PartType::Weapon, PartTier::Tier1, 1, 10, {10, 30, 60});
        world.AddRow(PartType::Weapon, PartTier::Tier2, 3, 10, {10, 30, 60});
        world.AddRow(PartType::Body, PartTier::Tier1, 1, 10, {10, 30, 60});
        world.Build();
    }
    // Damage starting at `base`, one more per level.
    static PartStat Damage(float base) {
        // Values differ by level, so a wrong level shows in the stat: Damage(20) gives 20, 21, 22
        // and 23.
        return PartStat{ParamType::Damage, {base, base + 1, base + 2, base + 3}};
    }
    const PartTiersGroup& Group(const std::string& id) {
        return world.Records().Provider().Get<PartTiersGroup>(id);
    }
    // The parts are Rare and not a bonus; without ids, the rarity entries are left to be drawn.
    std::shared_ptr<PartInventoryData> Make(const std::string& group, PartTier tier, std::int32_t stars,
                                            const PartsModule::RarityIds* ids = nullptr) {
        return world.Parts().GetPartInventoryData(Group(group), tier, stars, RarityType::Rare, ids, false);
    }

    equipment_test::EquipmentWorld world;
};

}  // namespace

TEST_F(PartsModuleTests, ANewPartDrawsOnePresetOfItsTierAndStarsUniformlyAndStartsAtLevelZero) {
    std::map<std::string, int> presets;
    // With three presets about 1000 draws each are expected. The tolerance of 0.04 allows roughly
    // 880 to 1120, more than four standard deviations, so a fair draw hardly ever fails.
    for (int i = 0; i < 3000; ++i) {
        const auto part = Make("Saw_Group", PartTier::Tier1, 1);
        ASSERT_NE(part, nullptr);
        ++presets[part->Preset()];
        EXPECT_EQ(part->TotalExp(), 0);
        EXPECT_EQ(part->DefId(), "Saw_T1");
        EXPECT_EQ(part->Type(), PartType::Weapon) << "the definition's kind";
        const float first = part->Preset() == "Saw_A" ? 10 : part->Preset() == "Saw_B" ? 20 : 30;
        EXPECT_EQ(part->Stats().at(ParamType::Damage), first) << "the first level's value";
    }
    // Exactly three names means the three-star Tier2 preset of the same group was never drawn.
    ASSERT_EQ(presets.size(), 3u);
    for (const auto& [name, count] : presets) EXPECT_NEAR(count / 3000.0, 1.0 / 3, 0.04) << name;
    // The last argument marks the part as a bonus. The receipt date is compared with the test
    // clock, so it must come from that clock and not from the system time.
    const auto chair = world.Parts().GetPartInventoryData(Group("Chair_Group"), PartTier::Tier1, 1,
                                                          RarityType::Common, nullptr, true);
    ASSERT_NE(chair, nullptr);
    EXPECT_NE(dynamic_cast<BodyPartInventoryData*>(chair.get()), nullptr) << "a chair's own record kind";
    EXPECT_TRUE(chair->IsBonus());
    EXPECT_EQ(chair->ReceiptDate(), world.Scope().Clock().Now);
}

TEST_F(PartsModuleTests, AGroupWithoutThePresetOrTierMakesNoPartAndSaysSo) {
    units_test::LoggedProblems problems;
    std::vector<std::string> infos;
    const int id =
        engine::Log::Subscribe([&infos](std::string_view message, std::string_view, engine::LogType type) {
            if (type == engine::LogType::Log) infos.emplace_back(message);
        });
    // The two requests fail for different reasons: the saw has Tier1 but no two-star preset there,
    // and the chair has no Tier2 at all. Both give null instead of throwing.
    EXPECT_EQ(Make("Saw_Group", PartTier::Tier1, 2), nullptr);
    EXPECT_EQ(Make("Chair_Group", PartTier::Tier2, 1), nullptr);
    engine::Log::Unsubscribe(id);
    EXPECT_NE(std::find(infos.begin(), infos.end(),
                        "No parts with specified parameters group: Saw_Group, tier: Tier1, stars: 2"),
              infos.end());
}

TEST_F(PartsModuleTests, EveryStepGetsTheEntryItsIdNamesOrADrawnOneAndTheIdsComeBackComplete) {
    // Rare names an entry that exists, Epic names one that does not, and the other steps are not
    // given. The first is kept and the rest are drawn. Exact ids can be expected for the draws as
    // long as the pool offers a single entry per step.
    const PartsModule::RarityIds given = {{RarityType::Rare, "Saw_Group_Tier1_Rare"},
                                          {RarityType::Epic, "Gone"}};
    const auto part = Make("Saw_Group", PartTier::Tier1, 1, &given);
    ASSERT_NE(part, nullptr);
    EXPECT_EQ(part->RarityIds(), (PartsModule::RarityIds{{RarityType::Uncommon, "Saw_Group_Tier1_Uncommon"},
                                                         {RarityType::Rare, "Saw_Group_Tier1_Rare"},
                                                         {RarityType::Epic, "Saw_Group_Tier1_Epic"},
                                                         {RarityType::Legendary, "Saw_Group_Tier1_Legendary"},
                                                         {RarityType::Ultimate, "Saw_Group_Tier1_Ultimate"}}))
        << "a common part carries every step too";
    const RarityPool& pool = Group("Saw_Group").Tiers()[0].Rarity;
    // Addresses are compared, not contents: the part refers to the list inside the configuration,
    // so the records must outlive it.
    EXPECT_EQ(&part->Rarity().GetEffectForRarity(RarityType::Rare), &pool.Rare[0].Effects)
        << "the pool's own list";
}

TEST_F(PartsModuleTests, CatalogQueriesFilterByTypeTierAndStarsAndSortGroupsAtANewTier) {
    std::vector<const PartTiersGroup*> all = {&Group("Chair_Group"), &Group("Saw_Group")};
    EXPECT_EQ(PartsModule::FilterAvailableParts(all, PartType::Weapon, PartTier::Tier2, 3),
              (std::vector<const PartTiersGroup*>{&Group("Saw_Group")}));
    // The saw has one-star presets and it has Tier2, but no preset with both. Tier and stars must
    // match on the same preset.
    EXPECT_TRUE(PartsModule::FilterAvailableParts(all, PartType::Weapon, PartTier::Tier2, 1).empty());
    // A tier's definition id leads back to the group that holds it.
    EXPECT_EQ(&world.Parts().GetPartGroup("Saw_T2"), &Group("Saw_Group"));
    EXPECT_EQ(world.Parts().GetPartDataConfig(Group("Saw_Group"), PartTier::Tier2).Id(), "Saw_T2");
    std::vector<const PartTiersGroup*> newParts;
    std::vector<const PartTiersGroup*> upgraded;
    // Moving from Tier1 to Tier2, the saw counts as upgraded because it already had a Tier1 part.
    // The chair has nothing at Tier2 and appears in neither list.
    world.Parts().GetNewParts(PartTier::Tier1, PartTier::Tier2, newParts, upgraded);
    EXPECT_TRUE(newParts.empty());
    EXPECT_EQ(upgraded, (std::vector<const PartTiersGroup*>{&Group("Saw_Group")}));
}

// A saved part is read back with its stats at the level its experience gives and its rarity effects;
// ids lost from the pool are drawn anew, and the new draw is kept for the next save.
TEST_F(PartsModuleTests, ASavedPartIsRestoredWithItsLevelStatsAndItsRarityEntries) {
    engine::SerializationContext context;
    // Reading a part needs the catalogue, which reaches it through the serialization context.
    // Binding it to the interface first makes Set receive a pointer of that type.
    IPartsCatalog& catalog = world.Parts();
    context.Set(&catalog);
    const auto read = [&](const std::string& json) {
        PartInventoryData part;
        engine::JsonReadOptions options;
        options.context = &context;
        engine::ReadJson(engine::JsonDocument::Parse(json, "part").Root(), part, options);
        return part;
    };
    // The experience of 30 reaches the steps 10 and 30 of the row but not 60, which gives level 2,
    // and Saw_B has 20 + 2 = 22 damage there. The saved Lvl of 0 does not decide the level.
    const std::string saved =
        R"({"DefId":"Saw_T1","Lvl":0,"Grade":0,"ReceiptDate":"2024-05-06T12:30:00Z","Type":1,"Tier":0,"Stars":1,)"
        R"("TotalExp":30,"Preset":"Saw_B","RarityGrade":2,"RarityIds":{"Uncommon":"Saw_Group_Tier1_Uncommon",)"
        R"("Rare":"Saw_Group_Tier1_Rare","Epic":"Saw_Group_Tier1_Epic","Legendary":"Saw_Group_Tier1_Legendary",)"
        R"("Ultimate":"Saw_Group_Tier1_Ultimate"}})";
    const PartInventoryData part = read(saved);
    EXPECT_TRUE(part.IsUsable());
    EXPECT_EQ(part.Stats().at(ParamType::Damage), 22) << "level 2 of Saw_B";
    EXPECT_EQ(&part.Rarity().GetEffectForRarity(RarityType::Epic),
              &Group("Saw_Group").Tiers()[0].Rarity.Epic[0].Effects);

    // Collecting starts after the sound record was read, so the single warning expected below
    // belongs to the lost id.
    units_test::LoggedProblems problems;
    std::string lost = saved;
    const std::string epic = "Saw_Group_Tier1_Epic";
    // Only the epic id is swapped for one the pool does not have; the rest of the record stays
    // valid.
    lost.replace(lost.find(epic), epic.size(), "Saw_Group_OldEpic");
    const PartInventoryData redrawn = read(lost);
    EXPECT_EQ(redrawn.RarityIds().at(RarityType::Epic), "Saw_Group_Tier1_Epic") << "the redraw is kept";
    ASSERT_EQ(problems.warnings.size(), 1u);
    EXPECT_NE(problems.warnings[0].find("Saw_T1"), std::string::npos) << problems.warnings[0];
    EXPECT_NE(problems.warnings[0].find("Saw_Group_OldEpic"), std::string::npos) << problems.warnings[0];

    // The ids are the last field, so the text is cut before them and closed again with a brace.
    std::string old = saved.substr(0, saved.find(",\"RarityIds\"")) + "}";
    const std::string receipt = R"("ReceiptDate":"2024-05-06T12:30:00Z",)";
    // The trailing comma goes with the field, which keeps the text valid JSON.
    old.erase(old.find(receipt), receipt.size());
    const PartInventoryData older = read(old);
    EXPECT_EQ(older.RarityIds().size(), 5u) << "a record saved before parts had ids gets them";
    EXPECT_EQ(older.ReceiptDate(), world.Scope().Clock().Now) << "a missing receipt date is the load time";
    EXPECT_FALSE(older.IsBonus());
}

TEST_F(PartsModuleTests, ASavedPartWhoseConfigurationIsGoneIsKeptAsSavedUnusableAndWarnedOnce) {
    engine::SerializationContext context;
    IPartsCatalog& catalog = world.Parts();
    context.Set(&catalog);
    units_test::LoggedProblems problems;
    struct Case {
        const char* what;
        const char* defId;
        const char* preset;
        int stars;
    };
    // Each row breaks one lookup: no definition Saw_T9, no preset Saw_Gone, and no experience row
    // for a two-star Tier1 weapon.
    for (const Case& c : std::vector<Case>{{"definition", "Saw_T9", "Saw_A", 1},
                                           {"preset", "Saw_T1", "Saw_Gone", 1},
                                           {"experience row", "Saw_T1", "Saw_A", 2}}) {
        // Every broken record is read twice, so six reads must give three warnings, one for each
        // distinct problem.
        for (int copy = 0; copy < 2; ++copy) {
            const std::string json = std::string(R"({"DefId":")") + c.defId +
                                     R"(","Type":1,"Tier":0,"Stars":)" + std::to_string(c.stars) +
                                     R"(,"TotalExp":5,"Preset":")" + c.preset +
                                     R"(","RarityIds":{"Rare":"Lost"}})";
            PartInventoryData part;
            engine::JsonReadOptions options;
            options.context = &context;
            engine::ReadJson(engine::JsonDocument::Parse(json, "part").Root(), part, options);
            EXPECT_FALSE(part.IsUsable()) << c.what;
            // The unknown rare id is not redrawn here, unlike for a part whose configuration is
            // found. The saved values stay as they were, so writing the part again need not lose
            // them.
            EXPECT_EQ(part.RarityIds(), (PartsModule::RarityIds{{RarityType::Rare, "Lost"}}))
                << "kept as saved";
            EXPECT_EQ(part.TotalExp(), 5);
        }
    }
    EXPECT_EQ(problems.warnings.size(), 3u) << "one warning each";
}

}  // namespace game
