/*
 * Follows an artifact through the module: a roll spends a token and earns roulette experience, and
 * the caller then attunes the result or demolishes it into a bin from which it can be bought back.
 * The module reports outwards through the world's message brokers, its own events and an analytics
 * log, and the tests listen on all three. Balances are read from the world's wallet. The last
 * tests cover the auto-roll filter, which decides whether a rolled artifact is worth keeping and
 * how many points it gets.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/Data/GameResources/Grade.h"
#include "game/Progress/GameResources/GameResourcesModule.h"
#include "tests/game/Progress/Artifacts/ArtifactsWorld.h"

namespace {

using artifacts_test::ArtifactsWorld;
using game::ArtifactType;
using game::RarityType;

// Collects what a broker publishes so that a test can count and inspect it. Tests create a log
// after their set-up steps, which keeps the messages of the set-up out of the counts.
template <class T>
struct MessageLog {
    // The callback captures this, so a log has to stay at the address where it was built; copying
    // or moving it would leave the callback writing to the old object.
    explicit MessageLog(engine::MessageBroker<T>& broker)
        : subscription(broker.Subscribe([this](const T& m) { messages.push_back(m); })) {}
    engine::Subscription subscription;
    std::vector<T> messages;
};

struct ArtifactsModuleTests : ::testing::Test {
    ArtifactsWorld a;
    void Give(const char* id, std::int64_t count) {
        a.world.Wallet().Add(id, count, game::Grade::Common, "test");
    }
    std::int64_t Count(const char* id) { return a.world.Wallet().Count(id); }
};

TEST_F(ArtifactsModuleTests, ARollSpendsOneTokenAndWithoutTokensRollsNothing) {
    auto& module = a.Module();
    std::shared_ptr<game::ArtifactData> artifact;
    // The wallet holds no tokens yet. A refused roll must leave the output pointer null and the
    // experience untouched, so a caller can rely on the return value alone.
    EXPECT_FALSE(module.RollArtefact(artifact));
    EXPECT_EQ(artifact, nullptr);
    EXPECT_EQ(module.State().Experience, 0) << "a failed roll earns nothing";
    Give(ArtifactsWorld::Tokens, 1);
    ASSERT_TRUE(module.RollArtefact(artifact));
    ASSERT_NE(artifact, nullptr);
    EXPECT_EQ(Count(ArtifactsWorld::Tokens), 0);
    // The slots are consecutive enum values, so two comparisons cover all six and also exclude
    // None, which is 0.
    EXPECT_GE(artifact->ArtifactType, ArtifactType::Slot1);
    EXPECT_LE(artifact->ArtifactType, ArtifactType::Slot6);
    EXPECT_TRUE(module.AttunedList().empty()) << "the caller decides";
    // The roll hands the artifact out through the argument and does not record it in the state
    // itself.
    EXPECT_EQ(module.State().RolledArtifact, nullptr);
}

// A roll raises the level by one at most, even when its experience would pay for more. The first
// roll brings 5, pays 2 and leaves 3 at level 2; the second makes 8, pays 2 and leaves 6 at level
// 3; the third makes 11 and reaches level 4, the top.
TEST_F(ArtifactsModuleTests, RouletteLevelRisesOneLevelPerRollCarriesTheRestAndStopsAtTheTop) {
    a.main.ExperiencePerRoll = 5;  // needs 2 at level 1, 2 at level 2, 3 at level 3; top level 4
    auto& module = a.Module();
    Give(ArtifactsWorld::Tokens, 10);
    int levelUps = 0;
    auto subscription = module.OnRouletteLvlUp.Subscribe([&levelUps] { ++levelUps; });
    std::shared_ptr<game::ArtifactData> artifact;
    ASSERT_TRUE(module.RollArtefact(artifact));
    EXPECT_EQ(module.RouletteLvl(), 2) << "one level although the roll is worth two";
    EXPECT_EQ(module.State().Experience, 3);
    ASSERT_TRUE(module.RollArtefact(artifact));
    ASSERT_TRUE(module.RollArtefact(artifact));
    EXPECT_EQ(module.RouletteLvl(), 4);
    EXPECT_TRUE(module.IsRouletteMaxedOut());
    // The value is captured and not written out, because the rule is that a roll at the top adds
    // nothing, whatever was left over.
    const std::int32_t experience = module.State().Experience;
    ASSERT_TRUE(module.RollArtefact(artifact));
    EXPECT_EQ(module.State().Experience, experience) << "no experience at the top";
    // Four rolls were made but the last one happened at the top, so three events are expected.
    EXPECT_EQ(levelUps, 3);
    // At the top there is no next level to measure against, so progress reads as zero and not as a
    // full bar. Callers must ask IsRouletteMaxedOut first to tell this from a fresh level.
    EXPECT_EQ(module.GetRouletteLevelProgress(), (std::pair<float, std::int32_t>{0.0f, 0}));
    // The most recent analytics event still belongs to the third roll, and it carries the level
    // that was reached, not the one left behind.
    const auto& event = a.analytics.Events.back();
    EXPECT_EQ(event.name, "ArtifactLevelUp");
    EXPECT_EQ(event.At("LevelType"), "roulette_lvl");
    EXPECT_EQ(event.At("RouletteLevel"), "4");
}

TEST_F(ArtifactsModuleTests, AttuningPublishesEachPlayerEffectFollowedByAFeatureChange) {
    auto& module = a.Module();
    MessageLog<game::ApplyBoosterEffectEvent> applied(a.apply);
    MessageLog<game::FeatureChangeEvent> features(a.featureChanged);
    std::vector<ArtifactType> attunedSlots;
    auto subscription =
        module.OnArtifactAttuned.Subscribe([&](ArtifactType t) { attunedSlots.push_back(t); });
    // One base stat and two extra stats are attuned, but X_Enemy acts on enemies, so two of the
    // three effects go out as player effects.
    module.AttuneArtifact(
        a.Make(ArtifactType::Slot2, RarityType::Rare, 3, "Base_Damage", {"X_Armor", "X_Enemy"}));
    ASSERT_EQ(applied.messages.size(), 2u) << "base and armour; the enemy stat is not the player's";
    EXPECT_EQ(applied.messages[0].BoosterEffectData, a.Booster("B_Damage"));
    EXPECT_FLOAT_EQ(applied.messages[0].StackCount, 5.0f) << "2 + 3 levels x 1";
    // One feature change is published per applied effect, not one per artifact.
    EXPECT_EQ(features.messages.size(), 2u);
    EXPECT_EQ(attunedSlots, std::vector<ArtifactType>{ArtifactType::Slot2});

    // Besides the published messages, the same effects can be collected on demand. Both routes
    // must agree, so a change to what counts as a player effect has to reach both.
    std::vector<game::BoosterEffectInfo> player;
    module.AddEffectsForPlayer(player);
    EXPECT_EQ(player.size(), 2u);
    // A default tag and an arbitrary other one are tried, to show that the tag does not filter
    // artifact effects.
    for (game::EnemyTag tag : {game::EnemyTag{}, static_cast<game::EnemyTag>(3)}) {
        std::vector<game::BoosterEffectInfo> enemies;
        module.AddEffectsForEnemyByTag(enemies, tag);
        ASSERT_EQ(enemies.size(), 1u) << "every tag gets the enemy stat";
        EXPECT_EQ(enemies[0].Booster, a.Booster("X_Enemy"));
    }
}

TEST_F(ArtifactsModuleTests, DemolishingAnAttunedArtifactWithdrawsItsEffectsBinsItAndGrantsEssence) {
    auto& module = a.Module();
    auto old = a.Make(ArtifactType::Slot1, RarityType::Uncommon, 1, "Base_Health", {"X_Crit"});
    // Attuning comes before the logs are created, so the two feature changes counted below come
    // from the withdrawal alone.
    module.AttuneArtifact(old);
    MessageLog<game::RemoveBoosterEffectEvent> removed(a.remove);
    MessageLog<game::FeatureChangeEvent> features(a.featureChanged);
    const std::int64_t before = Count(ArtifactsWorld::Essence);
    module.DemolishArtefact(old, true);
    EXPECT_TRUE(module.AttunedList().empty());
    EXPECT_EQ(removed.messages.size(), 2u);
    EXPECT_EQ(features.messages.size(), 2u);
    ASSERT_EQ(module.GetArtifactsBinContent().size(), 1u);
    EXPECT_EQ(module.GetArtifactsBinContent().front(), old);
    const std::int64_t granted = Count(ArtifactsWorld::Essence) - before;
    // Equality alone would also hold if both sides were zero, which is why the next line demands a
    // positive grant.
    EXPECT_EQ(granted, module.ScaledEssenceDrop(RarityType::Uncommon));
    EXPECT_GT(granted, 0);

    // Again while in the bin: nothing moves and nothing is granted.
    module.DemolishArtefact(old, true);
    EXPECT_EQ(module.GetArtifactsBinContent().size(), 1u);
    EXPECT_EQ(Count(ArtifactsWorld::Essence) - before, granted);
    // A null artifact is refused.
    module.DemolishArtefact(nullptr, true);
    EXPECT_EQ(module.GetArtifactsBinContent().size(), 1u);
}

TEST_F(ArtifactsModuleTests, AFullBinDropsItsOldestAndTellsArtifactsApartByIdentity) {
    auto& module = a.Module();
    // The test keeps its own shared pointers, so an artifact dropped from the bin stays alive and
    // can still be asked about.
    std::vector<std::shared_ptr<game::ArtifactData>> made;
    for (int i = 0; i < 4; ++i) {
        made.push_back(a.Make(ArtifactType::Slot3, RarityType::Common, 1));
        module.DemolishArtefact(made.back(), true);
    }
    const auto& bin = module.GetArtifactsBinContent();
    ASSERT_EQ(bin.size(), 3u) << "capacity 3";
    // After four demolitions the bin holds made[3], made[2] and made[1], and made[0] has been
    // pushed out.
    EXPECT_EQ(bin.front(), made[3]) << "newest first";
    EXPECT_FALSE(module.IsInBin(made[0]));
    // The twin has the same contents at another address. Lookup goes by pointer, so callers must
    // pass the very object they got from the module.
    const auto twin = std::make_shared<game::ArtifactData>(*made[3]);
    EXPECT_FALSE(module.IsInBin(twin)) << "an equal copy is another artifact";
}

TEST_F(ArtifactsModuleTests, RestoringCostsExactlyWhatDemolishingGrantedSoBinSwapsMakeNoEssence) {
    auto& module = a.Module();
    auto artifact = a.Make(ArtifactType::Slot4, RarityType::Epic, 2);
    EXPECT_FALSE(module.RestoreArtifact(artifact)) << "not in the bin";
    const std::int64_t start = Count(ArtifactsWorld::Essence);
    // The grant here and the price of restoring must come from the same amount. If restoring were
    // cheaper, repeating the pair would create essence.
    module.DemolishArtefact(artifact, true);
    ASSERT_TRUE(module.RestoreArtifact(artifact));
    EXPECT_EQ(Count(ArtifactsWorld::Essence), start);
    EXPECT_FALSE(module.IsInBin(artifact));
    EXPECT_TRUE(module.AttunedList().empty()) << "restoring does not attune";

    module.DemolishArtefact(artifact, true);
    // All essence is spent, including the fresh grant, so the price cannot be paid. The refusal
    // must leave the artifact in the bin, or it would be lost.
    a.world.Wallet().TrySpend(ArtifactsWorld::Essence, Count(ArtifactsWorld::Essence), "test");
    EXPECT_FALSE(module.RestoreArtifact(artifact)) << "too little essence";
    EXPECT_TRUE(module.IsInBin(artifact));
}

TEST_F(ArtifactsModuleTests, TheReceivedEventListsItsParametersInOrderWithTheExtraStatsSorted) {
    auto& module = a.Module();
    // The extra stats are given with speed first. The expected array starts with armour, since the
    // short texts are sorted: ParamType_Armor+ comes before ParamType_AttackSpeed+.
    auto artifact = a.Make(ArtifactType::Slot5, RarityType::Rare, 2, "Base_Damage", {"X_Speed", "X_Armor"});
    module.TrackArtifactReceivedFromRoulette(*artifact, false, false, 7);
    const auto& event = a.analytics.Events.back();
    EXPECT_EQ(event.name, "ArtifactReceived");
    std::vector<std::string> names;
    // Names are copied in the order they were added, because the test pins their sequence as well
    // as their presence.
    for (const auto& [name, value] : event.parameters) names.push_back(name);
    const std::vector<std::string> expected{"Slot",          "MainStat",     "Rarity",       "GainFrom",
                                            "IsEquipped",    "IsAuto",       "IsAutoChoose", "EssenceGain",
                                            "RouletteLevel", "QualityLevel", "AddStatsArray"};
    EXPECT_EQ(names, expected);
    EXPECT_EQ(event.At("MainStat"), "ParamType_Damage%");
    EXPECT_EQ(event.At("AddStatsArray"), "ParamType_Armor+, ParamType_AttackSpeed+");
    EXPECT_EQ(event.At("GainFrom"), "roulette");
    EXPECT_EQ(event.At("EssenceGain"), "7");
    EXPECT_EQ(event.At("IsEquipped"), "true");
    EXPECT_EQ(event.networks, game::AnalyticsNetworkType::Tenjin);
}

// Auto-roll filter: rarity, base options and wanted extra stats.
TEST_F(ArtifactsModuleTests, TheAutoRollFilterAndPoints) {
    auto& module = a.Module();
    // The reference leads to the module's live filter, so each change below counts from the next
    // call on, without a separate step to apply it.
    auto& filter = module.AutoRollState();
    auto artifact = a.Make(ArtifactType::Slot1, RarityType::Rare, 3, "Base_Damage", {"X_Armor", "X_Speed"});
    artifact->ExtraStats[0].RarityType = RarityType::Rare;
    artifact->ExtraStats[1].RarityType = RarityType::Epic;
    EXPECT_TRUE(module.ArtefactFitsAutoSettings(*artifact)) << "the empty filter keeps any parameter stat";
    // The level gives its own value, 3. A Rare extra stat is worth 4 and an Epic one 6, and a
    // wanted stat counts double, which gives 8 and 12 and a total of 23.
    EXPECT_EQ(module.ArtifactAutoRollPoints(*artifact), 3 + 8 + 12) << "empty wanted list: every stat wanted";

    const game::CompactParamStat armor(game::ParamType::Armor, game::Faction::Player,
                                       game::ModificatorType::Abs, false, std::nullopt);
    // With armour as the single wanted stat, the Rare armour still counts 8 but the Epic speed
    // falls back to 6, for a total of 17.
    filter.ExtraStat = {armor};
    EXPECT_EQ(module.ArtifactAutoRollPoints(*artifact), 3 + 8 + 6) << "fitting Rare doubled, Epic not";
    // One of the two extra stats is wanted, so a minimum of 2 refuses the artifact and a minimum
    // of 1 accepts it.
    filter.ExtraStatMinCount = 2;
    EXPECT_FALSE(module.ArtefactFitsAutoSettings(*artifact));
    filter.ExtraStatMinCount = 1;
    EXPECT_TRUE(module.ArtefactFitsAutoSettings(*artifact));
    // The filter's rarity is a lower bound: a Rare artifact fails against Epic.
    filter.ChangeRarity(RarityType::Epic);
    EXPECT_FALSE(module.ArtefactFitsAutoSettings(*artifact));
    // The bound is lowered again so that the base stat is the one remaining reason for a refusal.
    filter.ChangeRarity(RarityType::Common);
    filter.BaseStat = {game::CompactParamStat(game::ParamType::MaxHealth, game::Faction::Player,
                                              game::ModificatorType::Pct, false, std::nullopt)};
    EXPECT_FALSE(module.ArtefactFitsAutoSettings(*artifact)) << "damage is not an accepted base stat";
}

TEST(ArtifactsFilterTests, OverridesAgreeByTheirTextAndNoneOnlyWithNone) {
    game::ParamModificatorBoosterData booster;
    booster.parameterType = game::ParamType::Damage;
    booster.modificationType = game::ModificatorType::Pct;
    booster.value = 0.1f;
    // The effect is built once around the booster's address. Changing the booster inside the loop
    // therefore changes what the effect shows, and the booster must outlive the effect.
    const game::EffectToApply effect(&booster, 1);
    // Options differ in the override text alone; parameter, side and modification type agree with
    // the booster, so the text decides each case.
    auto option = [](std::optional<std::string> text) {
        return game::CompactParamStat(game::ParamType::Damage, game::Faction::Player,
                                      game::ModificatorType::Pct, false, std::move(text));
    };
    struct Case {
        std::optional<std::string> boosterOverride;
        std::optional<std::string> optionOverride;
        bool fits;
    };
    // An override on one side only is a mismatch in either direction. A text of blanks counts as
    // no override, so the last case fits an option without one.
    const Case cases[] = {
        {std::nullopt, std::nullopt, true},
        {std::nullopt, "Fire", false},
        {"Fire", std::nullopt, false},
        {"Fire", "Fire", true},
        {"Fire", "Ice", false},
        {"  ", std::nullopt, true},
    };
    for (const Case& c : cases) {
        booster.OverrideDisplayParamType = game::Optional<std::string>(c.boosterOverride.value_or(""), false);
        EXPECT_EQ(game::ArtifactsModule::CheckEffectFitsAutoRoll(effect, {option(c.optionOverride)}), c.fits)
            << c.boosterOverride.value_or("<none>") << " vs " << c.optionOverride.value_or("<none>");
    }
    // An empty option list accepts any parameter stat, yet an effect without a booster is still
    // refused, so the booster check does not depend on the list.
    EXPECT_FALSE(game::ArtifactsModule::CheckEffectFitsAutoRoll(game::EffectToApply(), {}))
        << "no parameter booster never fits";
}

}  // namespace
