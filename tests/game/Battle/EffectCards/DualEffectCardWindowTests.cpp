/*
 * Opens the dual card selection window through a real windows manager and checks its rolls,
 * prices, choices and texts. The fixture builds a child container around one battle run and fills
 * three pools with test cards; each window test wraps those pools in a new set and passes it to
 * Open. Tests then call the click handlers directly, step the world so the window's timed work can
 * finish, and read its inner views, counter and price. Balances come from the wallet in the root
 * context, so spending is measured against a count taken beforehand. The expected indexes and
 * skull counts rest on the pool order common, rare, rare.
 */
#include "game/UI/EffectCards/UIDualEffectCardSelectionWindow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/messaging/ISubscriber.h"
#include "engine/scene/SceneObject.h"
#include "game/Battle/EffectCards/DualEffectCardSource.h"
#include "game/Battle/EffectCards/EffectCardSequentialSourceSet.h"
#include "game/Battle/EffectCards/FlavorText.h"
#include "game/Battle/EffectCards/ProgressionModes/HardMode/HardModeConfig.h"
#include "game/Battle/RunRecord/BattleRunData.h"
#include "game/Core/App/Definitions/IDefinitionsProvider.h"
#include "game/Core/App/Localization/LocalizationChanged.h"
#include "game/Core/App/UI/UiWindowsManager.h"
#include "game/Data/GameResources/GameResourceExtensions.h"
#include "game/Data/GameResources/ResourceDefinitions.h"
#include "game/Progress/GameResources/GameResourcesModule.h"
#include "game/Progress/GameResources/ResourceScaling/ResourceScalingModule.h"
#include "game/UI/Framework/Shop/ReplenishWindow.h"
#include "tests/game/Battle/EffectCards/EffectCardsTestSupport.h"
#include "tests/game/Contexts/Support/MetaRootContext.h"

namespace {

using namespace game;

// A localisation over a table the test swaps, announcing each swap as a language change.
class SwitchingLocalization final : public ILocalizationManager {
public:
    using Table = std::map<std::string, std::string, std::less<>>;
    explicit SwitchingLocalization(Table table) : _table(std::move(table)) {}

    // The table is replaced before the push, so a subscriber that localizes in response already
    // reads the new texts.
    void Switch(Table table) {
        _table = std::move(table);
        _channel->Push(LocalizationChanged{});
    }
    // A missing key comes back as "#" and the key, so a wrong key shows up in a failed comparison
    // instead of passing as an empty text.
    std::string Localize(std::string_view key) override {
        const auto found = _table.find(key);
        return found != _table.end() ? found->second : "#" + std::string(key);
    }
    // From here on, the overrides give fixed answers, except SubscribeChanges. ChangeLanguage does
    // nothing, so in these tests a language change happens through Switch.
    std::pair<std::string, std::string> Localize(const ILocalizableItem&) override { return {}; }
    bool TryLocalize(std::string_view, std::string&) override { return false; }
    bool IsLocalizedTextEmpty(std::string_view) override { return false; }
    bool IsTextEmptyInEnglish(std::string_view) override { return false; }
    void ChangeLanguage(LanguageType) override {}
    Subscription SubscribeChanges(MessageHandler<LocalizationChanged> handler) override {
        return _channel->Subscribe(std::move(handler));
    }
    bool HasLanguage(LanguageType) override { return true; }

private:
    Table _table;
    // Each instance has its own channel, so a switch reaches just the handlers subscribed through
    // this object.
    std::shared_ptr<MessageBusChannel<LocalizationChanged>> _channel =
        MessageBusChannel<LocalizationChanged>::Create();
};

class DualEffectCardWindowTests : public ::testing::Test {
protected:
    DualEffectCardWindowTests() {
        context.World().Frames(1);
        engine::Container& root = context.Root();
        // The run data is built by hand from root services and then registered by reference in the
        // child container. The container does not create it, so the fixture must keep it alive for
        // as long as the scene is used.
        run = std::make_unique<BattleRunData>(root.Resolve<engine::ISubscriber<EnemyKilledEvent>>(),
                                              root.Resolve<engine::ISubscriber<AdWatchEvent>>(),
                                              root.Resolve<engine::ISubscriber<AdFailEvent>>(),
                                              root.Resolve<IDefinitionsProvider>(), context.World().Loop());
        scene =
            root.CreateChild([this](engine::ContainerBuilder& builder) { builder.RegisterInstance(*run); });
        config = &root.Resolve<HardModeConfig>();
        // Both generators are reached through their classes and not through an object, so their
        // state carries over between tests. Seeding them here gives each test the same rolls
        // whatever ran before it.
        UIDualEffectCardSelectionWindow::Random().Seed(3);
        DualEffectCardView::Random().Seed(3);
        // Eight good cards and three bad ones per pool, so no roll has to repeat a card.
        for (int p = 0; p < 3; ++p) {
            std::vector<const EffectCardData*> goods;
            std::vector<const EffectCardData*> bads;
            // The names carry the pool and the card number: pool 1 gets Good10 to Good17 and Bad10
            // to Bad12.
            for (int i = 0; i < 8; ++i)
                goods.push_back(&shelf.Card("Good" + std::to_string(p) + std::to_string(i)));
            for (int i = 0; i < 3; ++i)
                bads.push_back(
                    &shelf.Card("Bad" + std::to_string(p) + std::to_string(i), EffectCardType::SpawnEnemy));
            // Pool 0 is common and pools 1 and 2 are rare, which gives the rarities 1, 3 and 3.
            // The skull counts and the automatic choice below depend on this order.
            const auto type = p == 0 ? DualEffectSourceType::Common : DualEffectSourceType::Rare;
            pools.push_back(&shelf.Dual("Pool" + std::to_string(p), type, goods, &shelf.Pool("Sides", bads)));
        }
    }
    // This body runs before the members are destroyed, so the cards, the pools and the run data
    // still exist while the windows and the scene are taken down.
    ~DualEffectCardWindowTests() override {
        // The manager's object goes first, while the container that resolved it is still usable.
        // After Dispose it could no longer be looked up here.
        if (auto* manager = scene->TryResolve<UiWindowsManager>())
            engine::DestroyImmediate(manager->GetObject());
        scene->Dispose();
    }

    // A set of the three pools in turn (common, rare, rare).
    std::unique_ptr<IEffectCardSourceSet> Set() {
        std::vector<std::unique_ptr<IEffectCardSource>> sources;
        // Each call puts new source objects over the same assets. A source remembers which cards
        // it listed as unlocked, and the set remembers its position, so a new set starts without
        // either.
        for (const auto* pool : pools) sources.push_back(std::make_unique<DualEffectCardSource>(*pool));
        return std::make_unique<EffectCardSequentialSourceSet>(std::move(sources),
                                                               EffectCardSelectionType::HardModeWave);
    }
    // The set is passed by reference and stays with the caller, so a test holds it in a local
    // variable for as long as it uses the window.
    UIDualEffectCardSelectionWindow& Open(IEffectCardSourceSet& set, bool endless, bool isAuto) {
        UIDualEffectCardSelectionWindowParameters parameters(set, config->WaveEffectCardSelectionPrefabName(),
                                                             excluded, endless, isAuto, {});
        return scene->Resolve<UiWindowsManager>().Show<UIDualEffectCardSelectionWindow>(std::move(parameters),
                                                                                        true);
    }
    // Collects the main card of each view in view order. The cards are compared by address, so two
    // equal lists mean the same cards in the same places.
    std::vector<const EffectCardData*> Mains(UIDualEffectCardSelectionWindow& window) {
        std::vector<const EffectCardData*> mains;
        for (const auto& view : window._cardViews) mains.push_back(view->CardEffects().first.CardData);
        return mains;
    }
    std::string CounterText(UIDualEffectCardSelectionWindow& window) {
        return window._rerollCounter->GetText();
    }
    // A click starts a reroll that lasts some frames, and clicks during it are ignored. The half
    // second lets it end, so calls in a row each count as a separate tap.
    void Reroll(UIDualEffectCardSelectionWindow& window) {
        window.OnRerollClick();
        context.World().Seconds(0.5);
    }

    // Members are destroyed in reverse order: the scene goes before the run data it refers to, and
    // the context, which holds the root services, goes last.
    root_test_support::MetaRootContext context;
    std::unique_ptr<BattleRunData> run;
    std::unique_ptr<engine::Container> scene;
    // Borrowed from the root container, so it is not deleted here.
    const HardModeConfig* config = nullptr;
    effect_cards_test::CardShelf shelf;
    std::vector<const DualEffectCardSourceScriptableObject*> pools;
    // Stays empty in these tests, so the window is told to leave out no card.
    std::unordered_set<const EffectCardData*> excluded;
};

// Reads the configuration as the root context loads it and uses none of the fixture's own cards,
// so editing the game data can change its outcome.
TEST_F(DualEffectCardWindowTests, TheShippedHardModeHasThreeWaveRaritiesABossPoolAndFlavourLines) {
    ASSERT_EQ(config->DualEffectCardSources().size(), 3u);
    std::vector<DualEffectSourceType> rarities;
    for (const auto& pool : config->DualEffectCardSources()) {
        rarities.push_back(pool->SourceType());
        // A dual source refuses to be built over a pool without a related one, so a gap here would
        // otherwise surface when the source is made.
        EXPECT_NE(pool->RelatedSource(), nullptr) << pool.Id();
    }
    // The comparison is by position, so the same three rarities in another order fail as well.
    EXPECT_EQ(rarities,
              (std::vector<DualEffectSourceType>{DualEffectSourceType::Common, DualEffectSourceType::Uncommon,
                                                 DualEffectSourceType::Rare}));
    EXPECT_FALSE(config->ChallengeDualEffectCardSources().empty());
    FlavorTextScriptableObject* lines = nullptr;
    EXPECT_TRUE(context.Root().Resolve<IDefinitionsProvider>().TryGet("EffectCardFlavorTexts", lines));
    // An ASSERT ends the test here on null, because the next line reads through the pointer.
    ASSERT_NE(lines, nullptr);
    EXPECT_EQ(lines->FlavorTextList.size(), 10u);
}

TEST_F(DualEffectCardWindowTests, PaidRerollsCountDownAndNeverShowTheCardsOfTheRollBefore) {
    auto& wallet = context.Root().Resolve<GameResourcesModule>();
    const GameResourceBase& price = *config->RerollCostResourceType();
    // The 100 is added to whatever the wallet holds, and the count is taken afterwards, so the
    // spending checks do not depend on the starting balance.
    wallet.Add(price, 100, Grade::Common, "test");
    const std::int64_t before = wallet.Count(price);
    auto set = Set();
    UIDualEffectCardSelectionWindow& window = Open(*set, false, false);
    EXPECT_TRUE(window._rerollContainer->ActiveSelf());
    // The counter shows the rerolls left and then the maximum, so a window that has just opened
    // shows both numbers equal.
    EXPECT_EQ(CounterText(window), "3 / 3");
    std::vector<const EffectCardData*> shown = Mains(window);
    // A set drops duplicates, so a size of 3 means that no two views show the same main card.
    EXPECT_EQ(std::set<const EffectCardData*>(shown.begin(), shown.end()).size(), 3u);
    for (int reroll = 1; reroll <= 3; ++reroll) {
        Reroll(window);
        const std::vector<const EffectCardData*> now = Mains(window);
        for (const EffectCardData* card : now) {
            // Only the roll just before is compared, since shown is replaced at the end of each
            // pass. A card from two rolls back may come again.
            EXPECT_EQ(std::count(shown.begin(), shown.end(), card), 0) << "reroll " << reroll;
        }
        // The number stored in the card counts up, 1, 2, 3, while the counter in the window counts
        // down.
        for (const auto& view : window._cardViews) EXPECT_EQ(view->CardEffects().first.RerollNumber, reroll);
        shown = now;
    }
    EXPECT_EQ(wallet.Count(price), before - 3 * config->RerollCostValue());
    // At zero the number sits inside a colour tag, so the check looks for the end of that tag and
    // leaves the colour itself open.
    EXPECT_NE(CounterText(window).find(">0</color> / 3"), std::string::npos) << CounterText(window);
    EXPECT_FALSE(window._rerollButtonImageOn->GetObject().ActiveSelf());
    // No rerolls left: a tap changes nothing.
    Reroll(window);
    EXPECT_EQ(Mains(window), shown);
    EXPECT_EQ(wallet.Count(price), before - 3 * config->RerollCostValue());

    // The tapped view's pair is the result; the window closes.
    auto result = window.GetSelectedBuffs({});
    const DualEffectCard tapped = window._cardViews[1]->CardEffects();
    window.OnSelect(tapped);
    context.World().Seconds(0.5);
    ASSERT_TRUE(result.IsCompleted());
    EXPECT_EQ(result.GetResult(), tapped);
    // View 1 was filled from the second pool, which is rare, so both halves of the pair carry
    // rarity 3.
    EXPECT_EQ(tapped.first.Rarity, 3);
    EXPECT_EQ(tapped.second.Rarity, 3);
    EXPECT_FALSE(window.GetObject().ActiveSelf());
}

TEST_F(DualEffectCardWindowTests, AnUnaffordableRerollOpensTheReplenishWindowAndRefreshesThePriceOnItsClose) {
    auto& wallet = context.Root().Resolve<GameResourcesModule>();
    const GameResourceBase& price = *config->RerollCostResourceType();
    // Empties the wallet so that the price cannot be met. The spend is skipped when nothing is
    // held.
    if (const std::int64_t held = wallet.Count(price); held > 0)
        wallet.TrySpend(price.Id(), held, "test", true);
    auto set = Set();
    UIDualEffectCardSelectionWindow& window = Open(*set, false, false);
    const std::vector<const EffectCardData*> shown = Mains(window);
    // A price that cannot be paid is wrapped in a colour tag. The checks below use the presence of
    // that tag to tell the two states apart.
    EXPECT_NE(window._rerollPrice->GetText().find("<color=#"), std::string::npos);

    Reroll(window);
    // The roll index starts at the maximum and falls by one per reroll, so an unchanged index
    // means that the refused tap used up nothing.
    EXPECT_EQ(window.CurrentRollIndex(), config->MaxRerollCount());
    EXPECT_EQ(Mains(window), shown);
    auto* replenish = scene->Resolve<UiWindowsManager>().Get<ReplenishGemsWindow>();
    ASSERT_NE(replenish, nullptr);
    ASSERT_TRUE(replenish->GetObject().ActiveInHierarchy());

    // Bought meanwhile: the closing shows the price as affordable.
    wallet.Add(price, config->RerollCostValue(), Grade::Common, "test");
    // Adding the resource alone does not redraw the price. It stays coloured until the replenish
    // window closes.
    EXPECT_NE(window._rerollPrice->GetText().find("<color=#"), std::string::npos);
    replenish->Close();
    EXPECT_EQ(window._rerollPrice->GetText().find("<color=#"), std::string::npos)
        << window._rerollPrice->GetText();
    EXPECT_FALSE(replenish->GetObject().ActiveSelf());
    // The next tap pays and rerolls.
    Reroll(window);
    EXPECT_EQ(window.CurrentRollIndex(), config->MaxRerollCount() - 1);
    // Exactly one price was added to an empty wallet, so a single paid reroll brings it back to
    // zero.
    EXPECT_EQ(wallet.Count(price), 0);
}

TEST_F(DualEffectCardWindowTests, EndlessRerollsAreFreeHideTheCounterAndTwoQuickTapsRerollOnce) {
    auto& wallet = context.Root().Resolve<GameResourcesModule>();
    const GameResourceBase& price = *config->RerollCostResourceType();
    const std::int64_t before = wallet.Count(price);
    auto set = Set();
    UIDualEffectCardSelectionWindow& window = Open(*set, true, false);
    EXPECT_FALSE(window._rerollCounter->GetObject().ActiveSelf());
    EXPECT_EQ(window._rerollPrice->GetText(), "");
    // No frame passes between the two clicks. The first one sets the rerolling state, so the
    // second is dropped and the index falls by one, not two.
    window.OnRerollClick();
    EXPECT_TRUE(window.IsRerolling());
    window.OnRerollClick();
    context.World().Seconds(0.5);
    EXPECT_EQ(window.CurrentRollIndex(), config->MaxRerollCount() - 1);
    for (int i = 0; i < 5; ++i) Reroll(window);
    // One reroll above and five here make six. With the maximum of 3 that the paid test shows, the
    // index ends at -3, so endless mode must not stop at zero.
    EXPECT_EQ(window.CurrentRollIndex(), config->MaxRerollCount() - 6);
    EXPECT_EQ(wallet.Count(price), before);
}

TEST_F(DualEffectCardWindowTests, AutomaticChoiceTakesTheFirstRarestViewWithoutATap) {
    auto set = Set();
    UIDualEffectCardSelectionWindow& window = Open(*set, false, true);
    EXPECT_FALSE(window._rerollContainer->ActiveSelf());
    auto result = window.GetSelectedBuffs({});
    // The choice is made after a delay: it is still open at 0.3 seconds and must be done by 1.3
    // seconds of stepped time.
    context.World().Seconds(0.3);
    EXPECT_FALSE(result.IsCompleted());
    context.World().Seconds(1);
    ASSERT_TRUE(result.IsCompleted());
    // Common, rare, rare: the first rare.
    EXPECT_EQ(window.BestCardIndex(), 1);
    EXPECT_EQ(result.GetResult(), window._cardViews[1]->CardEffects());
}

TEST_F(DualEffectCardWindowTests, CardsShowTheirNamesTextsAndRarityMarks) {
    auto set = Set();
    UIDualEffectCardSelectionWindow& window = Open(*set, false, false);
    DualEffectCardView& view = *window._cardViews[2];
    // The skull count equals the rarity of the view's pool: 3 for the last pool and 1 for the
    // first.
    EXPECT_EQ(view.SkullCount(), 3);
    EXPECT_EQ(window._cardViews[0]->SkullCount(), 1);
    // A spawn card's text comes from its tag's key with the count.
    EffectCardData& spawn = shelf.Card("Tanks", EffectCardType::SpawnEnemy);
    // Tag and amount feed the description, while _localeKey feeds the name, so the two texts can
    // be checked apart from each other.
    spawn._enemyTag = EnemyTag::Tank;
    spawn._amountToSpawn = 2;
    EffectCardData& good = shelf.Card("Good");
    good._localeKey = "EffectCard_SharpShots_Name";
    spawn._localeKey = "EffectCard_TankCall_Name";
    view.Setup(good, spawn, 2, 0);
    // The side card's name comes first and the main card's follows: "Heavy" is from the spawn card
    // and "Sharp Shots" from the good one.
    EXPECT_EQ(view._name->GetText(), "Heavy Sharp Shots");
    EXPECT_EQ(view._debuffDescription->GetText(), "+2 tanks join the waves");
    EXPECT_EQ(view.SkullCount(), 2);
    // Only the presence of a line is checked, so its wording can change without breaking the test.
    EXPECT_FALSE(view._flavorText->GetText().empty());
    // The marks are kept between setups: as many shown as the rarity, none made again.
    auto shownMarks = [&view] {
        // Counts the active marks and all child marks separately, which tells marks that are
        // hidden from marks that are gone.
        int shown = 0;
        const engine::Transform& marks = *view._skullContainer;
        for (int i = 0; i < marks.ChildCount(); ++i)
            shown += marks.GetChild(i).GetObject().ActiveSelf() ? 1 : 0;
        return std::pair(shown, marks.ChildCount());
    };
    EXPECT_EQ(shownMarks().first, 2);
    const int made = shownMarks().second;
    // The view opened with three marks, so going from 2 up to 3 and down to 1 needs no new object.
    // The child count must stay as it was, with one mark active.
    view.Setup(good, spawn, 3, 0);
    view.Setup(good, spawn, 1, 0);
    context.World().Frames(1);
    EXPECT_EQ(view.SkullCount(), 1);
    EXPECT_EQ(shownMarks(), std::pair(1, made));
    // A resource card's amount carries the resource's own inline icon, the one its prices show.
    CoinsResource coins;
    EffectCardData& money = shelf.Card("Money", EffectCardType::AddResource);
    money._gameResource = &coins;
    money._resourceAmount = 100;
    view.Setup(money, spawn, 1, 0);
    const std::string text = view._buffDescription->GetText();
    const std::string tag = GameResourceExtensions::GetResourceSpriteTag(coins);
    // The size is checked first because the last check subtracts the two sizes. They are unsigned,
    // so a shorter text would wrap round to a huge start position.
    ASSERT_GE(text.size(), tag.size());
    EXPECT_EQ(text.substr(0, 1), "+");
    EXPECT_EQ(text.substr(text.size() - tag.size()), tag) << text;
}

TEST_F(DualEffectCardWindowTests, AViewsTextsFollowALanguageChange) {
    auto set = Set();
    UIDualEffectCardSelectionWindow& window = Open(*set, false, false);
    DualEffectCardView& view = *window._cardViews[0];
    SwitchingLocalization texts(
        {{"Good_Name", "Sharp Shots"}, {"Side_Name", "Heavy"}, {"EffectCard_SpawnEnemy_Tank", "+{0} tanks"}});
    // Swaps the view's services after the window has set it up. From here its texts come from this
    // small table, and any other key would show with a leading "#".
    view.Inject(texts, scene->Resolve<ResourceScalingModule>(),
                context.Root().Resolve<IDefinitionsProvider>());
    EffectCardData& good = shelf.Card("Good");
    good._localeKey = "Good_Name";
    EffectCardData& spawn = shelf.Card("Tanks", EffectCardType::SpawnEnemy);
    spawn._localeKey = "Side_Name";
    spawn._enemyTag = EnemyTag::Tank;
    spawn._amountToSpawn = 2;
    view.Setup(good, spawn, 1, 0);
    EXPECT_EQ(view._name->GetText(), "Heavy Sharp Shots");
    // The "{0}" in the table entry is filled from _amountToSpawn, here 2.
    EXPECT_EQ(view._debuffDescription->GetText(), "+2 tanks");
    texts.Switch({{"Good_Name", "Tirs précis"},
                  {"Side_Name", "Lourds"},
                  {"EffectCard_SpawnEnemy_Tank", "+{0} chars"}});
    // The same cards are set up again, so the new texts must be read from the table after the
    // switch, not reused from the first setup.
    view.Setup(good, spawn, 1, 0);
    EXPECT_EQ(view._name->GetText(), "Lourds Tirs précis");
    EXPECT_EQ(view._debuffDescription->GetText(), "+2 chars");
    // A main card without a side name shows its own name alone.
    EffectCardData& plainSide = shelf.Card("Plain", EffectCardType::SpawnEnemy);
    // This side card is given no _localeKey, so the name must start with the main card's text,
    // with no prefix or space before it.
    view.Setup(good, plainSide, 1, 0);
    EXPECT_EQ(view._name->GetText(), "Tirs précis");
}

}  // namespace
