/*
 * Checks how skill upgrade rows are stored in binary and how a part's skill finds its row. The
 * first group writes rows directly and through base-class pointers, reads them back, and feeds in
 * short, oversized and unknown data to see what is accepted and what the errors name. The second
 * group fills a definitions table by hand and asks for rows by skill data, level and tier. There
 * the expected rows are compared by address, so an equal-looking row from another place in the
 * table does not pass.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/serialization/Binary.h"
#include "engine/serialization/BinaryErrors.h"
#include "game/Contexts/Installers/GameTypes.h"
#include "game/Data/Idle/SkillUpgradesConfig.h"
#include "game/Data/Skills/ActiveSkillsData.h"
#include "game/Data/Skills/AttachBoosterActiveSkillData.h"
#include "game/Data/Skills/PartSkillExtensions.h"
#include "tests/game/Battle/Units/Support/UnitsTestContext.h"

namespace {

using namespace game;
using Bytes = std::vector<std::uint8_t>;

// Returns the message of the exception the action throws, or a placeholder when it throws none.
// The placeholder contains none of the names the tests search for, so an action that wrongly
// succeeds fails those checks and shows up in their output.
template <class F>
std::string ErrorOf(F&& action) {
    try {
        action();
    } catch (const std::exception& e) {
        return e.what();
    }
    return "<no error>";
}

class SkillRowsTests : public ::testing::Test {
protected:
    // The types are registered before any row is written or read.
    SkillRowsTests() { GameTypes::Register(); }
};

TEST_F(SkillRowsTests, RowsAreWrittenByteForByteWithTheirUnionTags) {
    // A row written by value has no union tag: it starts with a header that counts its members.
    // The tier comes next although the constructor takes it last, then the numbers. Four members
    // of four bytes plus the header make 17 bytes.
    const ImpulseSkillUpgradesConfig impulse(10, 1.5f, 0.5f, PartTier::Tier3);
    EXPECT_EQ(engine::ToBinary(impulse),
              (Bytes{0x04, 0x02, 0, 0, 0, 0, 0, 0x20, 0x41, 0, 0, 0xC0, 0x3F, 0, 0, 0, 0x3F}));
    // Two members make 1 + 2 * 4 = 9 bytes, and 500, which is 0x1F4, is stored low byte first.
    const ShieldedHealthSkillUpgradesConfig shield(500, PartTier::Tier1);
    EXPECT_EQ(engine::ToBinary(shield), (Bytes{0x02, 0, 0, 0, 0, 0xF4, 0x01, 0, 0}));

    // One kind of row held through the base pointer, with the union tag and the member count its
    // bytes should begin with.
    struct Case {
        std::unique_ptr<ActiveSkillUpgradesConfig> row;
        std::uint8_t tag;
        std::uint8_t header;
    };
    std::vector<Case> cases;
    cases.push_back({std::make_unique<SpeedupSkillUpgradesConfig>(1, 2, 3, PartTier::Tier1), 0, 4});
    cases.push_back({std::make_unique<ImpulseSkillUpgradesConfig>(1, 2, 3, PartTier::Tier1), 1, 4});
    cases.push_back({std::make_unique<TurretSkillUpgradesConfig>(1, 2, 3, PartTier::Tier1), 2, 4});
    cases.push_back({std::make_unique<HealSkillUpgradesConfig>(1, 2, 3, PartTier::Tier1), 3, 4});
    // This kind has one number fewer than its neighbours, so its header is 3 while theirs is 4.
    cases.push_back({std::make_unique<DiscoSkillUpgradesConfig>(1, 2, PartTier::Tier1), 4, 3});
    cases.push_back({std::make_unique<CokeSkillUpgradesConfig>(1, 2, 3, PartTier::Tier1), 5, 4});
    cases.push_back({std::make_unique<CritChanceUpSkillUpgradesConfig>(1, 2, 3, PartTier::Tier1), 6, 4});
    cases.push_back({std::make_unique<DamageUpSkillUpgradesConfig>(1, 2, 3, PartTier::Tier1), 7, 4});
    for (const Case& c : cases) {
        // Writing through a pointer to the base puts the tag before the header, because the reader
        // has to know which class to create.
        const Bytes bytes = engine::ToBinary(c.row);
        ASSERT_GE(bytes.size(), 2u);
        EXPECT_EQ(bytes[0], c.tag);
        EXPECT_EQ(bytes[1], c.header);
        const auto back = engine::FromBinary<std::unique_ptr<ActiveSkillUpgradesConfig>>(bytes);
        // Must stop the test on null, since typeid on a dereferenced null pointer throws.
        ASSERT_TRUE(back);
        // typeid looks at the object and not at the pointer's type, so this proves the tag brought
        // back the same derived class. The comparison of bytes below then covers the values.
        EXPECT_EQ(typeid(*back), typeid(*c.row));
        EXPECT_EQ(engine::ToBinary(back), bytes);
    }
    // A null pointer takes a single byte and has neither tag nor header, so it is distinct from
    // the tags 0 to 7 above.
    EXPECT_EQ(engine::ToBinary(std::unique_ptr<ActiveSkillUpgradesConfig>()), Bytes{0xFF});
    // Passive rows have a tag space of their own: 0 means the shield here and the speedup row
    // among the active ones. The base type of the pointer decides which space applies.
    const std::unique_ptr<PassiveSkillUpgradesConfig> passive =
        std::make_unique<ShieldedHealthSkillUpgradesConfig>(500, PartTier::Tier1);
    EXPECT_EQ(engine::ToBinary(passive), (Bytes{0x00, 0x02, 0, 0, 0, 0, 0xF4, 0x01, 0, 0}));
}

TEST_F(SkillRowsTests, AShortRowLeavesItsLastMembersZeroAndBadRowsAreRefusedNamingTheirKind) {
    // Header 3 in a four-member kind: PushHeight is not stored.
    const auto shortRow = engine::FromBinary<ImpulseSkillUpgradesConfig>(
        Bytes{0x03, 0x02, 0, 0, 0, 0, 0, 0x20, 0x41, 0, 0, 0xC0, 0x3F});
    EXPECT_EQ(shortRow.Tier, PartTier::Tier3);
    EXPECT_FLOAT_EQ(shortRow.Cooldown, 10);
    EXPECT_FLOAT_EQ(shortRow.PushDistance, 1.5f);
    EXPECT_FLOAT_EQ(shortRow.PushHeight, 0);

    // The opposite case: a header of 4 for a kind with three members is refused, and the error
    // names the kind.
    const std::string oversize = ErrorOf([] {
        engine::FromBinary<DiscoSkillUpgradesConfig>(
            Bytes{0x04, 0, 0, 0, 0, 0, 0, 0x20, 0x41, 0, 0, 0, 0, 0, 0, 0, 0});
    });
    EXPECT_NE(oversize.find("DiscoSkillUpgradesConfig"), std::string::npos) << oversize;
    // Tag 9 lies outside the known 0 to 7, so there is no class to create; the error gives both
    // the tag and the base type.
    const std::string unknownTag = ErrorOf([] {
        engine::FromBinary<std::unique_ptr<ActiveSkillUpgradesConfig>>(Bytes{0x09, 0x02, 0, 0, 0, 0});
    });
    EXPECT_NE(unknownTag.find("union tag 9"), std::string::npos) << unknownTag;
    EXPECT_NE(unknownTag.find("ActiveSkillUpgradesConfig"), std::string::npos) << unknownTag;
    // The shared base of the booster rows can be created but has no tag, so the failure comes on
    // writing. The message must name the object's own class, not the pointer's.
    const std::unique_ptr<ActiveSkillUpgradesConfig> untagged =
        std::make_unique<AttachBoosterSkillUpgradesConfigBase>(1, 2, 3, PartTier::Tier1);
    const std::string notInUnion = ErrorOf([&] { engine::ToBinary(untagged); });
    EXPECT_NE(notInUnion.find("AttachBoosterSkillUpgradesConfigBase"), std::string::npos) << notInUnion;
}

class PartSkillTablesTests : public ::testing::Test {
protected:
    units_test::UnitsTestContext context;
    units_test::TestDefinitions& definitions = context.Definitions();
    // Adds a default row under a fresh id and then assigns the values into it, so the returned
    // reference is the stored row itself. The order of calls is the table order that levels are
    // counted in.
    template <class TRow, class... A>
    TRow& Row(A... values) {
        auto& row = definitions.Add<TRow>("row" + std::to_string(++_rows));
        row = TRow(values...);
        return row;
    }

private:
    // Counts across all row types, which keeps the ids unique.
    int _rows = 0;
};

// The table order is t2a, a tier 1 row, t2b, t1b. Tier 2 at level 1 passes over the tier 1 row in
// between and gives t2b; tier 1 at level 2 would need a third row of that tier and gives null. A
// tier without rows and null skill data give null as well.
TEST_F(PartSkillTablesTests, ARowIsTheLevelthOfItsTierInTableOrderEvenWithTiersInterleaved) {
    auto& data = definitions.Add<PushbackActiveSkillData>("Push");
    const auto& t2a = Row<ImpulseSkillUpgradesConfig>(5.0f, 1.0f, 1.0f, PartTier::Tier2);
    Row<ImpulseSkillUpgradesConfig>(9.0f, 1.0f, 1.0f, PartTier::Tier1);
    const auto& t2b = Row<ImpulseSkillUpgradesConfig>(4.0f, 1.0f, 1.0f, PartTier::Tier2);
    const auto& t1b = Row<ImpulseSkillUpgradesConfig>(8.0f, 1.0f, 1.0f, PartTier::Tier1);
    EXPECT_EQ(PartSkillExtensions::GetSkillUpgradeConfigByLevel(&data, definitions, 0, PartTier::Tier2),
              &t2a);
    EXPECT_EQ(PartSkillExtensions::GetSkillUpgradeConfigByLevel(&data, definitions, 1, PartTier::Tier2),
              &t2b);
    EXPECT_EQ(PartSkillExtensions::GetSkillUpgradeConfigByLevel(&data, definitions, 1, PartTier::Tier1),
              &t1b);
    EXPECT_EQ(PartSkillExtensions::GetSkillUpgradeConfigByLevel(&data, definitions, 2, PartTier::Tier1),
              nullptr)
        << "past the last row of the tier";
    EXPECT_EQ(PartSkillExtensions::GetSkillUpgradeConfigByLevel(&data, definitions, 0, PartTier::Tier3),
              nullptr);
    EXPECT_EQ(PartSkillExtensions::GetSkillUpgradeConfigByLevel(nullptr, definitions, 0, PartTier::Tier1),
              nullptr);
}

TEST_F(PartSkillTablesTests, EachKindReadsItsOwnTableAndTheSheetIdIsComparedExactly) {
    // One row for each table, all of the same tier, so reading the wrong table returns a different
    // address and fails.
    const auto& speed = Row<SpeedupSkillUpgradesConfig>(1.0f, 5.0f, 2, PartTier::Tier1);
    const auto& crit = Row<CritChanceUpSkillUpgradesConfig>(1.0f, 5.0f, 2, PartTier::Tier1);
    const auto& damage = Row<DamageUpSkillUpgradesConfig>(1.0f, 5.0f, 2, PartTier::Tier1);
    const auto& coke = Row<CokeSkillUpgradesConfig>(1.0f, 5.0f, 2.0f, PartTier::Tier1);
    const auto& heal = Row<HealSkillUpgradesConfig>(1.0f, 10.0f, 50.0f, PartTier::Tier1);
    const auto& disco = Row<DiscoSkillUpgradesConfig>(1.0f, 5.0f, PartTier::Tier1);
    const auto& turret = Row<TurretSkillUpgradesConfig>(1.0f, 5.0f, 3.0f, PartTier::Tier1);
    const auto& shield = Row<ShieldedHealthSkillUpgradesConfig>(3, PartTier::Tier1);
    auto& attach = definitions.Add<AttachBoosterActiveSkillData>("Attach");
    struct Case {
        const BasePartSkillData* data;
        const SkillUpgradesConfig* row;
    };
    // The three booster skills share one data class and differ in their sheet id. The id is moved
    // from only after it has served as part of the definition's id.
    auto sheet = [&](std::string id) -> const BasePartSkillData* {
        auto& data = definitions.Add<AttachBoosterActiveSkillData>("Attach" + id);
        data.GoogleTableSheetId = std::move(id);
        return &data;
    };
    // For the other kinds the data class picks the table; the area and projectile skills both read
    // the coke rows.
    for (const Case& c : {Case{sheet("Skill_Speedup"), &speed}, Case{sheet("Skill_CritChanceup"), &crit},
                          Case{sheet("Skill_Damageup"), &damage},
                          Case{&definitions.Add<AoeDamageActiveSkillData>("Aoe"), &coke},
                          Case{&definitions.Add<ProjectileActiveSkillData>("Shot"), &coke},
                          Case{&definitions.Add<HealActiveSkillData>("Heal"), &heal},
                          Case{&definitions.Add<DiscoActiveSkillData>("Disco"), &disco},
                          Case{&definitions.Add<SpawnUnitActiveSkillData>("Turret"), &turret},
                          Case{&definitions.Add<ShieldedHealthPassiveSkillData>("Shield"), &shield}}) {
        EXPECT_EQ(PartSkillExtensions::GetSkillUpgradeConfigByLevel(c.data, definitions, 0, PartTier::Tier1),
                  c.row)
            << c.data->Id();
    }
    // Differs from "Skill_Speedup" in case alone, and that is enough to make both lookups throw
    // rather than return null.
    attach.GoogleTableSheetId = "skill_speedup";
    EXPECT_THROW(PartSkillExtensions::GetSkillUpgradeConfigByLevel(&attach, definitions, 0, PartTier::Tier1),
                 engine::ArgumentOutOfRangeException);
    EXPECT_THROW(PartSkillExtensions::GetAttachBoosterConfigs(definitions, attach),
                 engine::ArgumentOutOfRangeException);
    // The whole table comes back as pointers to the common base, here a single row.
    attach.GoogleTableSheetId = "Skill_Damageup";
    EXPECT_EQ(PartSkillExtensions::GetAttachBoosterConfigs(definitions, attach),
              (std::vector<const AttachBoosterSkillUpgradesConfigBase*>{&damage}));
}

}  // namespace
