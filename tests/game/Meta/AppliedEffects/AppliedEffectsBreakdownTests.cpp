/*
 * Follows effect records on their way to display rows. A booster definition becomes a record. The
 * breakdown then leaves out records with a closed lock, splits the others per weapon and tag,
 * merges matching ones by adding their values, and sorts the result. Each resulting record prints
 * itself as a description and a value, which the tests compare as text. The comparer tests pin
 * down which records count as the same effect.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Exceptions.h"
#include "game/Data/Booster/ModifyingParameters/OverrideParameterBoosterData.h"
#include "game/Data/Booster/ModifyingParameters/ParamModificatorBoosterData.h"
#include "game/Data/Locks/Lock.h"
#include "game/Meta/AppliedEffects/AppliedEffectsExtension.h"
#include "game/Meta/AppliedEffects/ParamModificatorEffectInfo.h"
#include "game/Meta/AppliedEffects/ParamModificatorEffectInfoComparer.h"
#include "game/Progress/Economy/Locks/ILocksResolver.h"
#include "tests/game/Utils/Support/FakeLocalizationManager.h"

using namespace game;

namespace {

// A lock is open unless its address is in closed, and a null lock counts as open. Tests change the
// set between two breakdowns to see a record appear.
class BreakdownLocks final : public ILocksResolver {
public:
    bool IsUnlocked(const Lock* lock) override { return !lock || !closed.contains(lock); }
    std::set<const Lock*> closed;
};

// A new record already holds its lists behind pointers, so they are filled in place. An empty list
// adds no tag or weapon to the printed text.
ParamModificatorEffectInfo MakeRecord(ParamType type, ModificatorType kind, float value,
                                      Faction faction = Faction::Player, std::vector<EnemyTag> tags = {},
                                      std::vector<WeaponType> weapons = {}) {
    ParamModificatorEffectInfo record;
    record.ParamType = type;
    record.ModificatorType = kind;
    record.Value = value;
    record.UnitFaction = faction;
    *record.EnemyTags = std::move(tags);
    *record.WeaponTypes = std::move(weapons);
    return record;
}

// In the formats {0} is the parameter with its faction and tag, and {1} the weapon. A record for
// the Bat uses the "_To_" form and reads "Damage to Bat"; one without a weapon reads just
// "Damage".
test::FakeLocalizationManager BreakdownTexts() {
    return test::FakeLocalizationManager({{"ParamType_Damage", "Damage"},
                                          {"ParamType_MoveSpeed", "Move speed"},
                                          {"Faction_Enemy", "Enemies"},
                                          {"EnemyTag_Boss", "Boss"},
                                          {"WeaponType_Minigun", "Minigun"},
                                          {"WeaponType_Bat", "Bat"},
                                          {"ParamModificatorFormat_NoValue", "{0}"},
                                          {"ParamModificatorFormat_NoValue_To_", "{0} to {1}"},
                                          {"ParamModificatorFormat_NoValue_If_", "{0} if {2}"}});
}

// Runs the breakdown and prints each record it returns, keeping the order, so a test can check
// splitting, merging, sorting and wording in one comparison. The first text of a pair is the
// description, the second the value.
std::vector<std::pair<std::string, std::string>> BreakdownRows(
    const std::vector<const ParamModificatorEffectInfo*>& records, ILocksResolver& locks) {
    auto localization = BreakdownTexts();
    std::vector<std::pair<std::string, std::string>> rows;
    for (const auto& record : AppliedEffectsExtension::BreakDown(records, locks))
        rows.push_back(record->ToString(localization));
    return rows;
}

using BreakdownRowList = std::vector<std::pair<std::string, std::string>>;

}  // namespace

TEST(AppliedEffectsBreakdownTests, RecordsSplitPerWeaponAndTagMergeTheirValuesAndSortPlayerFirstByParameter) {
    BreakdownLocks locks;
    // This record is passed twice below. The two match in all but identity, so they merge into one
    // row: 0.05 + 0.05 = 0.10, printed as "+10%".
    const auto damage = MakeRecord(ParamType::Damage, ModificatorType::Pct, 0.05f);
    const auto weapons = MakeRecord(ParamType::Damage, ModificatorType::Abs, 3, Faction::Player, {},
                                    {WeaponType::Minigun, WeaponType::Bat});
    const auto boss =
        MakeRecord(ParamType::MoveSpeed, ModificatorType::Pct, -0.1f, Faction::Enemy, {EnemyTag::Boss});
    // With no tag this stays apart from the Boss record of the same parameter, giving rows of -25%
    // and -10% and not one of -35%.
    const auto everyEnemy = MakeRecord(ParamType::MoveSpeed, ModificatorType::Pct, -0.25f, Faction::Enemy);
    // One tag and two weapons give two rows. Each carries the full value of 5; it is not shared
    // out between them.
    const auto bossWeapons = MakeRecord(ParamType::Damage, ModificatorType::Abs, 5, Faction::Enemy,
                                        {EnemyTag::Boss}, {WeaponType::Minigun, WeaponType::Bat});
    // A value of zero still gets a row, and prints as "0" with no sign.
    const auto speed = MakeRecord(ParamType::MoveSpeed, ModificatorType::Abs, 0);
    // The expected rows hold nothing for this record: the breakdown leaves the Allies faction out.
    const auto allies = MakeRecord(ParamType::Damage, ModificatorType::Abs, 1, Faction::Allies);
    // The input is in mixed order, so the result shows the sort: player rows before enemy rows,
    // and Move speed before Damage within each faction.
    EXPECT_EQ(
        BreakdownRows({&bossWeapons, &damage, &boss, &weapons, &everyEnemy, &damage, &speed, &allies}, locks),
        (BreakdownRowList{{"Move speed", "0"},
                          {"Damage", "+10%"},
                          {"Damage to Minigun", "+3"},
                          {"Damage to Bat", "+3"},
                          {"Move speed (Enemies - Boss)", "-10%"},
                          {"Move speed (Enemies)", "-25%"},
                          {"Damage (Enemies - Boss) to Minigun", "+5"},
                          {"Damage (Enemies - Boss) to Bat", "+5"}}));
    // The breakdown shares lists with the records it copied and changes none of their values.
    EXPECT_EQ(damage.Value, 0.05f);
    EXPECT_EQ(weapons.WeaponTypes->size(), 2u);
}

TEST(AppliedEffectsBreakdownTests,
     ALockedRecordIsLeftOutUntilItsLockOpensAndThenFollowsTheUnconditionedOnes) {
    BreakdownLocks locks;
    auto lock = std::make_shared<Lock>();
    auto conditioned = MakeRecord(ParamType::Damage, ModificatorType::Abs, 2);
    conditioned.ApplyConditions->push_back(lock);
    const auto plain = MakeRecord(ParamType::Damage, ModificatorType::Abs, 1);
    // The resolver compares addresses, so this must be the same Lock object that the record holds.
    locks.closed.insert(lock.get());
    auto localization = BreakdownTexts();
    EXPECT_EQ(AppliedEffectsExtension::BreakDown(
                  std::vector<const ParamModificatorEffectInfo*>{&conditioned, &plain}, locks)
                  .size(),
              1u);
    locks.closed.clear();
    const auto shown = AppliedEffectsExtension::BreakDown(
        std::vector<const ParamModificatorEffectInfo*>{&conditioned, &plain}, locks);
    // The two records differ in value and condition alone. They stay two records and do not merge
    // into one of 3, and the unconditioned one comes first although it was passed second.
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0]->Value, 1);
    EXPECT_EQ(shown[1]->Value, 2);
}

TEST(AppliedEffectsBreakdownTests, DisplayAsPctAddsTheSignWithoutScalingAnAbsoluteValue) {
    auto localization = BreakdownTexts();
    auto record = MakeRecord(ParamType::Damage, ModificatorType::Abs, 5);
    // The absolute 5 prints as "+5%". A Pct record is scaled by 100 instead, so there 0.05 would
    // give the same text.
    record.DisplayAsPct = true;
    EXPECT_EQ(record.ToString(localization).second, "+5%");
}

// Lists holding each other's items compare equal both ways, and then hash alike.
TEST(AppliedEffectsBreakdownTests, TheMergeEqualityIsSymmetricAndItsHashAgrees) {
    const auto ab = MakeRecord(ParamType::Damage, ModificatorType::Abs, 1, Faction::Enemy,
                               {EnemyTag::Boss, EnemyTag::Tank});
    // The value is 9 here and 1 above, yet the records are equal: the comparer ignores the value,
    // which is what lets records of different strength merge.
    const auto ba = MakeRecord(ParamType::Damage, ModificatorType::Abs, 9, Faction::Enemy,
                               {EnemyTag::Tank, EnemyTag::Boss});
    const auto a = MakeRecord(ParamType::Damage, ModificatorType::Abs, 1, Faction::Enemy, {EnemyTag::Boss});
    EXPECT_TRUE(ParamModificatorEffectInfoComparer::Equals(&ab, &ba));
    // Equal records need equal hashes, or a hashed lookup would miss the match. The order of the
    // tags must therefore not affect the hash.
    EXPECT_EQ(ParamModificatorEffectInfoComparer::GetHashCode(ab),
              ParamModificatorEffectInfoComparer::GetHashCode(ba));
    // Both directions are checked because {Boss} is contained in {Boss, Tank}: a one-way
    // containment test would call the records equal from one side.
    EXPECT_FALSE(ParamModificatorEffectInfoComparer::Equals(&a, &ab));
    EXPECT_FALSE(ParamModificatorEffectInfoComparer::Equals(&ab, &a));
    EXPECT_FALSE(ParamModificatorEffectInfoComparer::Equals(&a, nullptr));

    auto tree = TreeParamModificatorEffectInfo::CreateFrom(a);
    ASSERT_NE(tree, nullptr);
    // A tree record never merges with the plain record it was made from, and two tree records that
    // differ in Synergy stay apart as well.
    EXPECT_FALSE(ParamModificatorEffectInfoComparer::Equals(tree.get(), &a));
    auto synergy = TreeParamModificatorEffectInfo::CreateFrom(a);
    synergy->Synergy = true;
    EXPECT_FALSE(ParamModificatorEffectInfoComparer::Equals(tree.get(), synergy.get()));
    EXPECT_EQ(tree->EnemyTags, a.EnemyTags);
}

TEST(AppliedEffectsBreakdownTests, ADefinitionGivesItsRecordAndAnythingElseIsNotImplemented) {
    ParamModificatorBoosterData modifier;
    modifier.SetAssetName("Frenzy");
    modifier.parameterType = ParamType::Damage;
    modifier.modificationType = ModificatorType::Pct;
    modifier.value = 0.1f;
    modifier.applyToEnemies = true;
    modifier.enemyTag = "Boss";
    // The second argument multiplies the value: 0.1 at 3 gives 0.3. The enemy switch sets the
    // faction, and the tag's text is turned into an EnemyTag.
    const auto info = AppliedEffectsExtension::GetEffectInfo(modifier, 3);
    EXPECT_EQ(info->UnitFaction, Faction::Enemy);
    EXPECT_FLOAT_EQ(info->Value, 0.3f);
    EXPECT_EQ(*info->EnemyTags, std::vector<EnemyTag>{EnemyTag::Boss});
    EXPECT_TRUE(info->UseSmallIcon);

    // A tag made of spaces counts as no tag, so the list stays empty.
    modifier.enemyTag = "   ";
    EXPECT_TRUE(AppliedEffectsExtension::GetEffectInfo(modifier, 1)->EnemyTags->empty());
    BoosterEffectData other;
    EXPECT_THROW(AppliedEffectsExtension::GetEffectInfo(other, 1), engine::NotImplementedException);
}
