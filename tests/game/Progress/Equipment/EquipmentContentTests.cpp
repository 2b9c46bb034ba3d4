/*
 * Checks the real equipment definitions through the services that consume them instead of through
 * hand-made data. Each test builds its own MetaRootContext, resolves the definitions provider and
 * walks the PartTiersGroup list, so a group added to the content is covered without a change here.
 * The first test looks at the definitions alone; the next two pass them through CheatService,
 * PartsModule and PartsUpgradeModule; the last looks up single configs and text keys. ASSERT
 * stands where a later line dereferences or loops over the result, EXPECT where the walk can go on
 * and report more groups.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/serialization/EnumNames.h"
#include "game/Battle/Boosters/Data/ApplyingBoosters/BoosterApplyingBoosterData.h"
#include "game/Cheats/CheatIds.h"
#include "game/Cheats/CheatService.h"
#include "game/Core/App/Definitions/IDefinitionsProvider.h"
#include "game/Core/App/Localization/Abstractions/ILocalizationManager.h"
#include "game/Data/Booster/ModifyingParameters/ModifyingParametersBoosterData.h"
#include "game/Data/Idle/Collectables/CollectableSetConfig.h"
#include "game/Data/Idle/Parts/DefaultEquipmentData.h"
#include "game/Data/Idle/Parts/PartExpConfig.h"
#include "game/Data/Idle/Parts/PartTiersGroup.h"
#include "game/Data/Idle/Rarity/RarityCraftConfig.h"
#include "game/Data/LootBox/FixedLootBoxConfig.h"
#include "game/Data/LootBox/WaveLootBoxConfig.h"
#include "game/Progress/Equipment/Parts/PartsModule.h"
#include "game/Progress/Equipment/Parts/PartsUpgradeModule.h"
#include "game/Progress/GameResources/GameResourcesModule.h"
#include "tests/game/Contexts/Support/MetaRootContext.h"

// The shipped equipment content as the game and the developer console use it.
namespace game {
namespace {

// The loops run over these two lists and not over the enums, so a new tier or rarity is checked
// only once it is added here.
constexpr PartTier kShippedTiers[] = {PartTier::Tier1, PartTier::Tier2};
constexpr RarityType kRarities[] = {RarityType::Common, RarityType::Uncommon,  RarityType::Rare,
                                    RarityType::Epic,   RarityType::Legendary, RarityType::Ultimate};

// The id has to match an enumerator of PartId letter for letter, because the enumerator names are
// the list it is compared with.
bool IsConsolePartId(std::string_view id) {
    const auto names = engine::EnumMemberNames<PartId>();
    return std::find(names.begin(), names.end(), id) != names.end();
}

// Either sign counts: a body gives energy and the other kinds take it. An effect holding another
// type of data, or none, makes the cast null and the answer false.
bool IsEnergy(const EffectToApply& effect) {
    const auto* data = dynamic_cast<const ModifyingParametersBoosterData*>(effect.Effect.Get());
    return data && (data->parameterType == ParamType::PositiveEnergy ||
                    data->parameterType == ParamType::NegativeEnergy);
}

bool AppliesBoosters(const EffectToApply& effect) {
    return dynamic_cast<const BoosterApplyingBoosterData*>(effect.Effect.Get()) != nullptr;
}

// Only the presence of the stat is checked, so a stat with a value of zero would pass.
bool HasStat(const PartCharacteristics& preset, ParamType type) {
    return std::any_of(preset.Stats.begin(), preset.Stats.end(),
                       [type](const PartStat& stat) { return stat.Parameter == type; });
}

}  // namespace

// Every group is one the console's "Add Part" names; each part kind has its groups, each group its two
// tiers with a preset for one to three stars, the stats of its kind and a rarity pool whose every rarity
// has an entry with an energy effect and a booster-applying one.
TEST(EquipmentContentTests, TheShippedGroupsAreTheConsolesWithTheirTiersPresetsAndPools) {
    root_test_support::MetaRootContext context;
    auto& definitions = context.Root().Resolve<IDefinitionsProvider>();
    std::map<PartType, int> groupsByType;
    for (const PartTiersGroup* group : definitions.GetAllOf<PartTiersGroup>()) {
        SCOPED_TRACE(group->Id());
        EXPECT_TRUE(IsConsolePartId(group->Id())) << "the console lists the group";
        // A kind seen for the first time starts at 0 in the map, and a kind with no group reads as
        // 0 in the counts at the end.
        ++groupsByType[group->GetPartType()];
        // Everything that is not a body takes the else branch below, so weapons, gadgets and
        // gamepads share one rule: they use energy and deal damage.
        const bool body = group->GetPartType() == PartType::Body;
        for (PartTier tier : kShippedTiers) {
            SCOPED_TRACE(engine::EnumToString(tier));
            for (std::int32_t stars = 1; stars <= 3; ++stars) {
                const auto preset =
                    std::find_if(group->Characteristics().begin(), group->Characteristics().end(),
                                 [&](const auto& p) { return p->Tier == tier && p->Stars == stars; });
                // The iterator is dereferenced right after this, so a missing preset has to end
                // the test here.
                ASSERT_NE(preset, group->Characteristics().end()) << stars << " stars";
                if (body) {
                    EXPECT_TRUE(HasStat(**preset, ParamType::PositiveEnergy));
                    EXPECT_TRUE(HasStat(**preset, ParamType::MaxHealth));
                    // Slots exist only on the body's own preset type. A body preset stored as the
                    // plain type would carry the right stats and still fail here, since it could
                    // not say which parts the chair holds.
                    const auto* chair = dynamic_cast<const BodyPartCharacteristics*>(preset->get());
                    ASSERT_NE(chair, nullptr);
                    EXPECT_FALSE(chair->Slots.empty());
                } else {
                    EXPECT_TRUE(HasStat(**preset, ParamType::NegativeEnergy));
                    EXPECT_TRUE(HasStat(**preset, ParamType::Damage));
                }
            }
            const RarityPool* pool = PartsModule::GetRarityPool(group->Tiers(), tier);
            ASSERT_NE(pool, nullptr);
            for (RarityType rarity : kRarities) {
                const auto& entries = (*pool)[rarity];
                // An empty list would let the loop below pass without checking anything, so it is
                // refused first.
                ASSERT_FALSE(entries.empty()) << engine::EnumToString(rarity);
                for (const RarityPoolEntry& entry : entries) {
                    // Both kinds of effect must be in the same entry, since a part that rolls this
                    // entry gets its effects from here; a neighbouring entry cannot make up for a
                    // missing one.
                    EXPECT_TRUE(std::any_of(entry.Effects.begin(), entry.Effects.end(), IsEnergy))
                        << entry.Id;
                    EXPECT_TRUE(std::any_of(entry.Effects.begin(), entry.Effects.end(), AppliesBoosters))
                        << entry.Id;
                }
            }
        }
    }
    // With no definitions loaded the loop above would pass without a single check; these minimums
    // make that case fail.
    EXPECT_GE(groupsByType[PartType::Body], 1);
    EXPECT_GE(groupsByType[PartType::Weapon], 2);
    EXPECT_GE(groupsByType[PartType::Gadget], 2);
    EXPECT_GE(groupsByType[PartType::Gamepad], 1);
    // The streamed message is evaluated only when the check fails, so front() is never called on
    // an empty list.
    EXPECT_TRUE(context.ErrorLines().empty()) << context.ErrorLines().front();
}

// The console's "Add Part" makes a part of every shipped group at each tier and star count.
TEST(EquipmentContentTests, TheConsoleAddsAPartOfEveryShippedGroup) {
    root_test_support::MetaRootContext context;
    CheatService cheats(context.Root());
    auto& wallet = context.Root().Resolve<GameResourcesModule>();
    auto& definitions = context.Root().Resolve<IDefinitionsProvider>();
    for (const PartTiersGroup* group : definitions.GetAllOf<PartTiersGroup>()) {
        for (PartTier tier : kShippedTiers) {
            for (std::int32_t stars = 1; stars <= 3; ++stars) {
                SCOPED_TRACE(group->Id() + " " + std::string(engine::EnumToString(tier)) + " " +
                             std::to_string(stars));
                // The wallet is not emptied between rounds, so each round compares with the size
                // just before its own call.
                const std::size_t before = wallet.GetAllUnStackableResources().size();
                ASSERT_TRUE(IsConsolePartId(group->Id()));
                // The level goes in counted from 1 and is stored counted from 0: the 2 given here
                // is read back as current level 1 below.
                cheats.AddPart(group->Id(), tier, stars, RarityType::Rare, 2);
                ASSERT_EQ(wallet.GetAllUnStackableResources().size(), before + 1);
                // The new part is expected at the back of the list. Casting a reference throws
                // std::bad_cast if the item is not a part, so no null check follows.
                const auto& part = dynamic_cast<const IPartInventoryData&>(
                    *wallet.GetAllUnStackableResources().back()->ItemData);
                EXPECT_EQ(part.Tier(), tier);
                EXPECT_EQ(part.Stars(), stars);
                EXPECT_EQ(part.RarityGrade(), RarityType::Rare);
                EXPECT_EQ(context.Root().Resolve<PartsUpgradeModule>().GetCurrentLevel(part), 1);
            }
        }
    }
}

// One recycled Tier1 part of a group raises another of the same stars to its first level, and every
// preset has its experience row.
TEST(EquipmentContentTests, ARecycledTier1PartReachesTheFirstLevelAndEveryPresetHasItsRow) {
    root_test_support::MetaRootContext context;
    auto& definitions = context.Root().Resolve<IDefinitionsProvider>();
    auto& parts = context.Root().Resolve<PartsModule>();
    auto& upgrade = context.Root().Resolve<PartsUpgradeModule>();
    for (const PartTiersGroup* group : definitions.GetAllOf<PartTiersGroup>()) {
        for (const auto& preset : group->Characteristics()) {
            // The row is looked up by kind, tier and stars, so groups of one kind share rows, and
            // a preset with a new star count needs a row of its own.
            EXPECT_NE(parts.FindExpRow(group->GetPartType(), preset->Tier, preset->Stars), nullptr)
                << preset->PresetName;
        }
        for (std::int32_t stars = 1; stars <= 3; ++stars) {
            SCOPED_TRACE(group->Id() + " " + std::to_string(stars) + " stars");
            // Both parts are built alike, so the result depends only on the group's experience
            // settings and not on a difference in rarity or stars.
            const auto kept = parts.GetPartInventoryData(*group, PartTier::Tier1, stars, RarityType::Common,
                                                         nullptr, false);
            const auto recycled = parts.GetPartInventoryData(*group, PartTier::Tier1, stars,
                                                             RarityType::Common, nullptr, false);
            ASSERT_NE(kept, nullptr);
            ASSERT_NE(recycled, nullptr);
            EXPECT_EQ(upgrade.GetCurrentLevel(*kept), 0);
            // The recycled part is not really consumed: its experience is added to the kept part's
            // total and the level for that sum is asked for. Starting from level 0, the sum must
            // reach at least 1.
            EXPECT_GE(upgrade.GetLevelFromExp(*kept, kept->TotalExp() + upgrade.GetGainedExp(*recycled)), 1);
        }
    }
}

// The roll's prices, the starting set, the boxes, the collectable set and the English texts the
// equipment's screens show.
TEST(EquipmentContentTests, TheCraftTheStartingSetTheBoxesTheCollectablesAndTheTextsAreShipped) {
    root_test_support::MetaRootContext context;
    auto& definitions = context.Root().Resolve<IDefinitionsProvider>();
    const auto& craft = definitions.Get<RarityCraftConfig>();
    ASSERT_NE(craft.RollPrice.Res(), nullptr);
    ASSERT_NE(craft.TransferPrice.Res(), nullptr);
    EXPECT_EQ(craft.RollPrice.Res()->Id(), "Prism_Res");
    EXPECT_EQ(craft.TransferPrice.Res()->Id(), "Prism_Res");

    // If a slot were listed twice, the later entry would replace the earlier one; only the
    // presence of the slot is checked below.
    std::map<EquipType, std::string> starting;
    for (const EquipData& entry : definitions.Get<DefaultEquipmentData>().defaultEquipment)
        starting[entry.type] = entry.item;
    // A chair, a main weapon and a gamepad are required from the start. Gadgets and the second
    // weapon may be absent.
    for (EquipType slot : {EquipType::PartBody, EquipType::MainWeapon, EquipType::PartGamepad})
        EXPECT_TRUE(starting.contains(slot)) << engine::EnumToString(slot);

    EXPECT_FALSE(definitions.GetAllOf<FixedLootBoxConfig>().empty());
    const auto& waveBoxes = definitions.GetAllOf<WaveLootBoxConfig>();
    // One box with exactly three levels is enough, and an empty list fails too, because any_of
    // over nothing is false.
    EXPECT_TRUE(std::any_of(waveBoxes.begin(), waveBoxes.end(),
                            [](const WaveLootBoxConfig* box) { return box->Levels().size() == 3; }));
    const auto& sets = definitions.GetAllOf<CollectableSetConfig>();
    EXPECT_TRUE(std::any_of(sets.begin(), sets.end(),
                            [](const CollectableSetConfig* set) { return set->MaxLvl() == 5; }));

    auto& localization = context.Root().Resolve<ILocalizationManager>();
    for (const PartTiersGroup* group : definitions.GetAllOf<PartTiersGroup>()) {
        // The text keys are derived from the group's id, so renaming a group means renaming both
        // of its keys.
        EXPECT_FALSE(localization.IsTextEmptyInEnglish(group->Id() + "_title")) << group->Id();
        EXPECT_FALSE(localization.IsTextEmptyInEnglish(group->Id() + "_desc")) << group->Id();
    }
    for (RarityType rarity : kRarities) {
        // The key contains the enumerator's name, for example RarityType_Rare_small, so renaming a
        // rarity breaks its text.
        const std::string key = "RarityType_" + std::string(engine::EnumToString(rarity)) + "_small";
        EXPECT_FALSE(localization.IsTextEmptyInEnglish(key)) << key;
    }
}

}  // namespace game
