/*
 * Exercises the applier of hard-mode effect cards against a real meta root container, with
 * recording doubles for analytics, resource intake, experience and shown amounts. The fixture
 * builds one battle run record and hands the same object to the child scene container and to the
 * applier, so a test applies cards and then reads the outcome from the run, the card counters or
 * the doubles. Cards applied directly take effect within the call. A choice of cards runs as a
 * task, and an automatic one needs the test world advanced before its result is read.
 */
#include "game/UI/EffectCards/HardMode/HardModeEffectCardApplier.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/messaging/ISubscriber.h"
#include "engine/scene/SceneObject.h"
#include "game/Battle/EffectCards/DualEffectCardSource.h"
#include "game/Battle/EffectCards/EffectCardBattleRunData.h"
#include "game/Battle/EffectCards/EffectCardSequentialSourceSet.h"
#include "game/Battle/EffectCards/ProgressionModes/HardMode/HardModeConfig.h"
#include "game/Battle/EffectCards/ProgressionModes/HardMode/HardModeEnemyEffectsProvider.h"
#include "game/Battle/LevelSpace/Level.h"
#include "game/Battle/RunRecord/BattleRunData.h"
#include "game/Battle/Units/LazyPlayer.h"
#include "game/Core/App/Definitions/IDefinitionsProvider.h"
#include "game/Core/App/UI/UiWindowsManager.h"
#include "game/Data/GameResources/ResourceDefinitions.h"
#include "game/Progress/GameResources/Events/GameResourceEvents.h"
#include "game/Progress/GameResources/GameResourcesModule.h"
#include "game/Progress/GameResources/ResourceScaling/ResourceScalingModule.h"
#include "game/Progress/Statistic/StatisticModule.h"
#include "game/UI/EffectCards/UIDualEffectCardSelectionWindow.h"
#include "tests/game/Battle/EffectCards/EffectCardsTestSupport.h"
#include "tests/game/Battle/LevelSpace/LevelsTestDoubles.h"
#include "tests/game/Battle/LevelSpace/Support/SeededBattle.h"
#include "tests/game/Contexts/Support/MetaRootContext.h"
#include "tests/game/Utils/Support/LogCapture.h"

namespace {

using namespace game;

class HardModeEffectCardApplierTests : public ::testing::Test {
protected:
    // The applier is built last because its arguments include the run, the scene container, the
    // player and the level created in the steps above it.
    HardModeEffectCardApplierTests()
        : context({.extra = [this](engine::ContainerBuilder& builder) {
              builder.RegisterInstance(analytics).As<IAnalyticsProvider>();
          }}) {
        context.World().Frames(1);
        engine::Container& root = context.Root();
        run = std::make_unique<BattleRunData>(root.Resolve<engine::ISubscriber<EnemyKilledEvent>>(),
                                              root.Resolve<engine::ISubscriber<AdWatchEvent>>(),
                                              root.Resolve<engine::ISubscriber<AdFailEvent>>(),
                                              root.Resolve<IDefinitionsProvider>(), context.World().Loop());
        // The run is registered as an existing instance that the fixture owns, so whatever
        // resolves it from the scene gets the very record the tests inspect.
        scene =
            root.CreateChild([this](engine::ContainerBuilder& builder) { builder.RegisterInstance(*run); });
        player = std::make_unique<LazyPlayer>(*scene);
        level = &engine::SceneObject::Create("Level").AddComponent<Level>();
        definitions = &root.Resolve<IDefinitionsProvider>();
        applier = std::make_unique<HardModeEffectCardApplier>(
            analytics, *player, scene->Resolve<UiWindowsManager>(), &root.Resolve<HardModeConfig>(), *run,
            cards, *level, *scene, resources, root.Resolve<GameResourcesModule>(), &experience,
            root.Resolve<ResourceScalingModule>(), shown, root.Resolve<StatisticModule>());
    }
    // The applier goes first because it was built on the scene, the player and the window manager.
    // The manager's object has to be looked up and destroyed while the container can still resolve
    // it, hence before Dispose.
    ~HardModeEffectCardApplierTests() override {
        applier.reset();
        if (auto* manager = scene->TryResolve<UiWindowsManager>())
            engine::DestroyImmediate(manager->GetObject());
        scene->Dispose();
    }

    // Lookup failures are reported with EXPECT_TRUE because gtest's ASSERT macros return void and
    // cannot stand in a method that returns a reference; the test therefore runs on after a failed
    // lookup.
    EffectCardData& ResourceCard(const char* name, const char* resource, float amount) {
        EffectCardData& card = shelf.Card(name, EffectCardType::AddResource);
        GameResource* record = nullptr;
        EXPECT_TRUE(definitions->TryGet(resource, record)) << resource;
        card._gameResource = record;
        card._resourceAmount = amount;
        return card;
    }
    EffectCardData& EnemyCard(const char* name) {
        EffectCardData& card = shelf.Card(name, EffectCardType::ApplyEnemyEffect);
        BoosterEffectData* booster = nullptr;
        EXPECT_TRUE(definitions->TryGet("Booster_Enemy_Damage", booster));
        card._effectToApply.Effect = booster;
        // Two stacks per card keep the stack count distinct from the number of cards applied: one
        // card must give one effect with 2 stacks.
        card._effectToApply.Stacks = 2;
        return card;
    }
    // Finds the first recorded event of that name and points into the recorder's own list. Null
    // means that no such event was sent, so a caller asserts on it before reading.
    const levels_test::RecordingAnalytics::Sent* Sent(std::string_view name) const {
        for (const auto& event : analytics.events)
            if (event.name == name) return &event;
        return nullptr;
    }
    // A key that was not sent yields a default-built value instead of stopping the test.
    static AnalyticsValue Parameter(const levels_test::RecordingAnalytics::Sent& sent, std::string_view key) {
        for (const auto& [name, value] : sent.parameters)
            if (name == key) return value;
        return {};
    }

    // Declared before the context, whose setup registers this object: members are destroyed in
    // reverse order, so the recorder outlives the container that uses it.
    levels_test::RecordingAnalytics analytics;
    root_test_support::MetaRootContext context;
    // Must outlive the scene container it is registered in, so it stands above it.
    std::unique_ptr<BattleRunData> run;
    std::unique_ptr<engine::Container> scene;
    std::unique_ptr<LazyPlayer> player;
    Level* level = nullptr;
    IDefinitionsProvider* definitions = nullptr;
    EffectCardBattleRunData cards;
    levels_test::RecordingResources resources;
    levels_test::RecordingExperience experience;
    levels_test::RecordingPublisher<ShowGameResourceCountChanged> shown;
    effect_cards_test::CardShelf shelf;
    std::unique_ptr<HardModeEffectCardApplier> applier;
};

TEST_F(HardModeEffectCardApplierTests, BothCardsApplyThenThePairCountsByItsRarity) {
    EffectCardData& coins = ResourceCard("Coins", "Coins_Res", 150.7f);
    EffectCardData& fury = EnemyCard("Fury");
    // The counts are running totals, not results of a single call. Rarities 1, 2 and 3 bring the
    // common, uncommon and rare counters to 1 in turn, and -1 moves none of them. A pair adds one
    // at most, although both of its cards carry the rarity.
    const std::vector<std::pair<int, std::array<int, 3>>> rarities = {
        {1, {1, 0, 0}}, {2, {1, 1, 0}}, {3, {1, 1, 1}}, {-1, {1, 1, 1}}};
    for (const auto& [rarity, counts] : rarities) {
        applier->ApplyDualCardEffect({{&coins, rarity, 0}, {&fury, rarity, 0}}, false);
        EXPECT_EQ(cards.AppliedCommonCardCount, counts[0]) << rarity;
        EXPECT_EQ(cards.AppliedUncommonCardCount, counts[1]) << rarity;
        EXPECT_EQ(cards.AppliedRareCardCount, counts[2]) << rarity;
    }
    // Coins go into the run's intake as they are; the enemy effect into the run record.
    ASSERT_EQ(resources.added.size(), 4u);
    EXPECT_EQ(resources.added[0].resource, "Coins_Res");
    EXPECT_FLOAT_EQ(resources.added[0].count, 150.7f);
    EXPECT_EQ(resources.added[0].source, "hardModeEffectCard");
    // Four calls give four effects: the pair of rarity -1 leaves the counters alone, yet both of
    // its cards still apply.
    ASSERT_EQ(run->EnemyAdditionalEffects.size(), 4u);
    EXPECT_EQ(run->EnemyAdditionalEffects[0].Effect.Id(), "Booster_Enemy_Damage");
    EXPECT_EQ(run->EnemyAdditionalEffects[0].Stacks, 2);
}

TEST_F(HardModeEffectCardApplierTests, AWalletCardShowsAndAddsTheWholeAmountAndExperienceIsScaledFirst) {
    auto& wallet = context.Root().Resolve<GameResourcesModule>();
    // The check below is on the difference, so it does not depend on what the wallet holds at the
    // start.
    const std::int64_t before = wallet.Count("Crystals_Res");
    applier->ApplyCard({&ResourceCard("Gems", "Crystals_Res", 150.7f), 1, 0});
    ASSERT_EQ(shown.messages.size(), 1u);
    // The fraction is dropped before the amount is shown: 150.7 becomes 150, and the message
    // carries it without scaling.
    EXPECT_EQ(shown.messages[0].AddAmount, 150);
    EXPECT_EQ(shown.messages[0].Resource->Id(), "Crystals_Res");
    // Scaling starts from the whole 150, not from 150.7, and its result is cut to a whole number
    // for the wallet. Taking the expected value from the same module keeps the test valid for
    // whatever factor applies.
    double scaled = 150;
    context.Root().Resolve<ResourceScalingModule>().ApplyScaling(shown.messages[0].Resource, scaled, true);
    EXPECT_EQ(wallet.Count("Crystals_Res") - before, static_cast<std::int64_t>(scaled));

    EffectCardData& study = ResourceCard("Study", "Exp_Res", 20);
    double expected = 20;
    context.Root().Resolve<ResourceScalingModule>().ApplyScaling(study.GameResource(), expected, true);
    applier->ApplyCard({&study, 1, 0});
    EXPECT_FLOAT_EQ(experience.direct, static_cast<float>(expected));
    // Neither the wallet card nor the experience card may pass through the run's intake, which is
    // where the coins of the previous test went.
    EXPECT_TRUE(resources.added.empty());
}

TEST_F(HardModeEffectCardApplierTests,
       UniqueCardsAreExcludedForTheRunAndAnEmptyCardIsAnErrorItsPartnerSurvives) {
    EffectCardData& unique = EnemyCard("Unique");
    unique._isUnique = true;
    EffectCardData& plain = EnemyCard("Plain");
    EffectCardData& none = shelf.Card("None", EffectCardType::None);
    // Capturing starts once the cards exist, so the single error counted below can only come from
    // applying them.
    test::LogCapture log;
    applier->ApplyDualCardEffect({{&unique, 2, 0}, {&none, 2, 0}}, false);
    applier->ApplyCard({&plain, 1, 0});
    EXPECT_TRUE(cards.ExcludedEffectCards.contains(&unique));
    EXPECT_FALSE(cards.ExcludedEffectCards.contains(&plain));
    // The two effects are those of the unique and the plain card. The None card adds nothing, and
    // its error neither undoes its partner's effect nor blocks the next call.
    EXPECT_EQ(run->EnemyAdditionalEffects.size(), 2u);
    ASSERT_EQ(log.Count(engine::LogType::Error), 1);
    EXPECT_EQ(log.Entries().back().message, "Can't apply effect of type None");
}

TEST_F(HardModeEffectCardApplierTests, AnAutomaticChoiceGoesThroughTheWindowAndReportsItAfterCounting) {
    EffectCardData& good = ResourceCard("Coins", "Coins_Res", 10);
    good._analyticsName = "coins_small";
    EffectCardData& bad = EnemyCard("Fury");
    bad._analyticsName = "enemy_fury";
    auto& sides = shelf.Pool("Sides", {&bad});
    auto& rare = shelf.Dual("Rare", DualEffectSourceType::Rare, {&good}, &sides);
    std::vector<std::unique_ptr<IEffectCardSource>> pools;
    // All three sources share one dual definition with a single buff and a single debuff, so the
    // reported names are the same whichever pair the automatic choice lands on.
    for (int i = 0; i < 3; ++i) pools.push_back(std::make_unique<DualEffectCardSource>(rare));
    EffectCardSequentialSourceSet set(std::move(pools), EffectCardSelectionType::HardModeBoss);
    // Two earlier cards make the order of steps visible: counting the rare pick first gives 2 + 1
    // = 3 for card_number, while a report sent before counting would say 2.
    cards.AppliedCommonCardCount = 2;

    engine::Task<void> choice = applier->ProcessEffectCardSelection(set, 1, true, {});
    context.World().Seconds(2);
    ASSERT_TRUE(choice.IsCompleted());
    // Reading the result rethrows a failure stored in the task, which completion alone would not
    // reveal.
    choice.GetResult();
    EXPECT_EQ(cards.AppliedRareCardCount, 1);
    const auto* sent = Sent("CardChoose");
    ASSERT_NE(sent, nullptr);
    EXPECT_EQ(sent->networks, AnalyticsNetworkType::DefaultNetworks);
    EXPECT_EQ(Parameter(*sent, "mode"), AnalyticsValue(std::string("Hard")));
    EXPECT_EQ(Parameter(*sent, "trigger_type"), AnalyticsValue(std::string("BossChallenge")));
    EXPECT_EQ(Parameter(*sent, "rarity"), AnalyticsValue(3));
    EXPECT_EQ(Parameter(*sent, "buff"), AnalyticsValue(std::string("coins_small")));
    EXPECT_EQ(Parameter(*sent, "debuff"), AnalyticsValue(std::string("enemy_fury")));
    EXPECT_EQ(Parameter(*sent, "card_number"), AnalyticsValue(3));
    EXPECT_EQ(Parameter(*sent, "reroll_count"), AnalyticsValue(0));
    EXPECT_EQ(Parameter(*sent, "is_auto"), AnalyticsValue(true));
    // The boss window was the one shown.
    EXPECT_NE(scene->Resolve<UiWindowsManager>().Get<UIDualEffectCardSelectionWindow>(), nullptr);
}

TEST_F(HardModeEffectCardApplierTests, EnemyCardsReachEveryTagThroughTheProvider) {
    // Built before any card is applied, so the later checks also show that the provider reads the
    // run at each call rather than keeping a copy from its construction.
    HardModeEnemyEffectsProvider provider(*run);
    std::vector<BoosterEffectInfo> boosters;
    provider.AddEffectsForEnemyByTag(boosters, EnemyTag::Tank);
    EXPECT_TRUE(boosters.empty());
    applier->ApplyCard({&EnemyCard("Fury"), 1, 0});
    for (EnemyTag tag : {EnemyTag::Tank, EnemyTag::Boss, EnemyTag::Swarm}) {
        // Emptied for each tag so that the size of 1 counts that tag's effects alone.
        boosters.clear();
        provider.AddEffectsForEnemyByTag(boosters, tag);
        ASSERT_EQ(boosters.size(), 1u);
        EXPECT_EQ(boosters[0].Booster, run->EnemyAdditionalEffects[0].Effect.Get());
        EXPECT_FLOAT_EQ(boosters[0].StackCount, 2);
        EXPECT_EQ(boosters[0].EquipType, EquipType::None);
    }
}

TEST_F(HardModeEffectCardApplierTests, ASetOfAnotherKindFailsTheChoice) {
    EffectCardSequentialSourceSet set({}, EffectCardSelectionType::None);
    // The unsupported selection type does not throw here. The task comes back already completed,
    // without a frame being run, and the exception surfaces when its result is read.
    engine::Task<void> choice = applier->ProcessEffectCardSelection(set, 1, false, {});
    ASSERT_TRUE(choice.IsCompleted());
    EXPECT_THROW(choice.GetResult(), engine::NotImplementedException);
}

}  // namespace
