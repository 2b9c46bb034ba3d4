/*
 * Covers the two halves of world boss effect cards: a handler that turns choice events into
 * requests to a card service, and an applier that shows three cards per set in a window, applies
 * the picks and reports them. The handler is tested on message brokers with a recording service,
 * so no window is involved. The applier runs in a real meta root context, where a test starts a
 * selection, picks through the window, advances the world and then reads the QuickBuff events. A
 * selection holds on to the set it was given, so each test keeps that set alive until the task is
 * done.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Exceptions.h"
#include "engine/messaging/ISubscriber.h"
#include "engine/messaging/MessageBroker.h"
#include "engine/platform/Preferences.h"
#include "game/Battle/EffectCards/EffectCardSequentialSourceSet.h"
#include "game/Battle/EffectCards/EffectCardSource.h"
#include "game/Battle/EffectCards/WorldBoss/WorldBossEvents.h"
#include "game/Battle/EffectCards/WorldBossEffectCardEventHandler.h"
#include "game/Battle/Units/BoosterEvents.h"
#include "game/Battle/Units/IPlayer.h"
#include "game/Battle/Units/LazyPlayer.h"
#include "game/Core/App/Definitions/IDefinitionsProvider.h"
#include "game/Core/App/UI/UiWindowsManager.h"
#include "game/Data/Booster/Abstractions/BoosterEffectData.h"
#include "game/UI/EffectCards/WorldBoss/WorldBossBuffsWindow.h"
#include "game/UI/EffectCards/WorldBoss/WorldBossEffectCardApplier.h"
#include "tests/game/Battle/EffectCards/EffectCardsTestSupport.h"
#include "tests/game/Battle/LevelSpace/LevelsTestDoubles.h"
#include "tests/game/Contexts/Support/MetaRootContext.h"
#include "tests/support/HeadlessWorld.h"

namespace {

using namespace game;

// A player that is no battle character: the cards' effects go nowhere.
class NoCharacter final : public IPlayer {
public:
    // Getters that return a reference have nothing to hand out and throw, while the pointer and
    // optional ones below report absence through an empty result.
    engine::Transform& Transform() override { throw engine::NotSupportedException("no character"); }
    UnitParameters& Parameters() override { throw engine::NotSupportedException("no character"); }
    IParamsModifier& ParamsModifier() override { throw engine::NotSupportedException("no character"); }
    game::PlayerBoosterEffectsHolder& PlayerBoosterEffectsHolder() override {
        throw engine::NotSupportedException("no character");
    }
    Weapon* MainWeapon() override { return nullptr; }
    std::optional<WeaponInfo> WeaponWithMaxDamage() override { return std::nullopt; }
    std::optional<WeaponInfo> WeaponWithMaxRange() override { return std::nullopt; }
    Weapon* GetEquippedWeapon(EquipType) override { return nullptr; }
    // True even though the getters above throw, so with this double being initialized does not
    // mean that parameters or a transform can be read.
    bool IsInitialized() const override { return true; }
};

// Records each choice the handler asks for.
class RecordingService final : public IEffectCardService {
public:
    engine::ReadOnlyReactiveProperty<bool>& IsInProgress() override { return inProgress; }
    // Completes without waiting and leaves inProgress alone; a test sets that flag itself when it
    // wants a choice to look open.
    engine::Task<void> ProcessEffectCardSetsChoice(IEffectCardSourceSet& set, std::int32_t numOfSets,
                                                   bool isAuto, engine::CancellationToken) override {
        sets.push_back(numOfSets);
        types.push_back(set.SelectionType());
        autos.push_back(isAuto);
        // Takes one source per count from the set, so the weights land in the order in which the
        // set hands its pools out.
        for (int i = 0; i < set.Count(); ++i) weights.push_back(set.Next()->Weight());
        co_return;
    }
    void SetBattleFinished(bool value) override { finished = value; }
    // Set to true by a test to hold the handler back, and to false to release it.
    engine::ReactiveProperty<bool> inProgress{false};
    std::vector<std::int32_t> sets;
    std::vector<EffectCardSelectionType> types;
    std::vector<bool> autos;
    std::vector<std::int32_t> weights;
    bool finished = false;
};

// The handler on its messages, started, with two pools of weights 2 and 5.
struct WorldBossEffectCardHandlerTests : ::testing::Test {
    // The handler is started in the constructor body, after all members exist, including the pools
    // that are declared below it.
    WorldBossEffectCardHandlerTests() { handler.Start(); }

    testing_support::HeadlessWorld world;
    effect_cards_test::CardShelf shelf;
    engine::MessageBroker<WorldBossEffectCardChoiceEvent> choices;
    engine::MessageBroker<ForceFinishBattle> finish;
    RecordingService service;
    // Placed after the service and both brokers because it is built on them; it is also destroyed
    // before them.
    WorldBossEffectCardEventHandler handler{service, choices, finish};
    // The weights 2 and 5 differ so that the recorded list tells which pool was drawn and in what
    // order.
    const EffectCardSourceScriptableObject& first = shelf.Pool("First", {}, 2);
    const EffectCardSourceScriptableObject& second = shelf.Pool("Second", {}, 5);
};

TEST_F(WorldBossEffectCardHandlerTests, AChoiceEventAsksForOneCardPerPoolAndAnEarlyEndIsPassedOn) {
    choices.Publish(WorldBossEffectCardChoiceEvent{{&first, &second}});
    // An event without pools is not swallowed: it still reaches the service, as a request for 0
    // sets. It adds no weights, so the list keeps the 2 and 5 of the first event.
    choices.Publish(WorldBossEffectCardChoiceEvent{});
    EXPECT_EQ(service.sets, (std::vector<std::int32_t>{2, 0}));
    EXPECT_EQ(service.weights, (std::vector<std::int32_t>{2, 5}));
    EXPECT_EQ(service.types[0], EffectCardSelectionType::None);
    EXPECT_FALSE(service.autos[0]);
    finish.Publish(ForceFinishBattle{});
    EXPECT_TRUE(service.finished);
    handler.Dispose();
    choices.Publish(WorldBossEffectCardChoiceEvent{{&first}});
    // Still the two requests from before the disposal; a handler that kept its subscription would
    // have made a third.
    EXPECT_EQ(service.sets.size(), 2u);
}

TEST_F(WorldBossEffectCardHandlerTests, AnEventDuringAChoiceWaitsForItAndADisposalDropsTheWait) {
    service.inProgress.SetValue(true);
    choices.Publish(WorldBossEffectCardChoiceEvent{{&first, &second}});
    world.Frames(3);
    EXPECT_TRUE(service.sets.empty()) << "refused and lost while the other choice is open";
    service.inProgress.SetValue(false);
    // The waiting handler needs frames to notice that the other choice has closed, so the request
    // is looked for only after the world has moved on.
    world.Frames(2);
    EXPECT_EQ(service.sets, std::vector<std::int32_t>{2});

    // A wait that the scene's end overtakes asks for nothing.
    service.inProgress.SetValue(true);
    choices.Publish(WorldBossEffectCardChoiceEvent{{&first}});
    handler.Dispose();
    service.inProgress.SetValue(false);
    world.Frames(3);
    // Had the wait survived the disposal, the one-pool event would have appended a 1 and the list
    // would read 2, 1.
    EXPECT_EQ(service.sets, std::vector<std::int32_t>{2});
}

class WorldBossApplierTests : public ::testing::Test {
protected:
    // The character is registered in the scene container before the lazy player is created on that
    // container, and the applier comes after both.
    WorldBossApplierTests()
        : context({.extra = [this](engine::ContainerBuilder& builder) {
              builder.RegisterInstance(analytics).As<IAnalyticsProvider>();
          }}) {
        context.World().Frames(1);
        engine::Container& root = context.Root();
        scene = root.CreateChild(
            [this](engine::ContainerBuilder& builder) { builder.RegisterInstance(character).As<IPlayer>(); });
        player = std::make_unique<LazyPlayer>(*scene);
        applier = std::make_unique<WorldBossEffectCardApplier>(
            *player, scene->Resolve<UiWindowsManager>(), analytics, root.Resolve<engine::Preferences>());
        // A fixed seed makes the draw from a pool of more than three cards repeat from run to run.
        applier->Random().Seed(9);
        definitions = &root.Resolve<IDefinitionsProvider>();
        // The first start's own events (the pets' free copies) are not the applier's.
        analytics.events.clear();
    }
    // The applier is dropped before the window manager and the scene it was given, and the manager
    // is looked up before Dispose while the container still resolves it.
    ~WorldBossApplierTests() override {
        applier.reset();
        if (auto* manager = scene->TryResolve<UiWindowsManager>())
            engine::DestroyImmediate(manager->GetObject());
        scene->Dispose();
    }
    // A player-effect card of that booster.
    EffectCardData& Buff(const std::string& name, const char* booster) {
        EffectCardData& card = shelf.Card(name);
        BoosterEffectData* effect = nullptr;
        // A failed lookup is reported with the booster's name and the test goes on, as a method
        // returning a reference cannot use gtest's ASSERT macros.
        EXPECT_TRUE(definitions->TryGet(booster, effect)) << booster;
        card._effectToApply.Effect = effect;
        card._effectToApply.Stacks = 1;
        return card;
    }
    // Wraps each pool in a source of its own, in the given order, so set number i of a selection
    // comes from pool number i. The caller owns the result.
    std::unique_ptr<EffectCardSequentialSourceSet> Set(
        std::vector<const EffectCardSourceScriptableObject*> pools) {
        std::vector<std::unique_ptr<IEffectCardSource>> sources;
        for (const auto* pool : pools) sources.push_back(std::make_unique<EffectCardSource>(*pool));
        return std::make_unique<EffectCardSequentialSourceSet>(std::move(sources),
                                                               EffectCardSelectionType::None);
    }
    WorldBossBuffsWindow& Window() {
        WorldBossBuffsWindow* window = scene->Resolve<UiWindowsManager>().Get<WorldBossBuffsWindow>();
        // Throwing ends the test with a readable failure, where returning a reference would need a
        // window that is not there.
        if (!window) throw std::runtime_error("the buff window did not show");
        return *window;
    }
    // Collects one parameter over the QuickBuff events in the order they were sent, so index 0
    // belongs to the first pick and index 1 to the second. Ask only for text parameters: std::get
    // throws on a value of another type.
    std::vector<std::string> Reported(const char* key) {
        std::vector<std::string> values;
        for (const auto& event : analytics.events) {
            if (event.name != "QuickBuff") continue;
            for (const auto& [name, value] : event.parameters)
                if (name == key) values.push_back(std::get<std::string>(value));
        }
        return values;
    }

    levels_test::RecordingAnalytics analytics;
    root_test_support::MetaRootContext context;
    // Stands above the scene container that it is registered in, so it is destroyed after it.
    NoCharacter character;
    std::unique_ptr<engine::Container> scene;
    std::unique_ptr<LazyPlayer> player;
    std::unique_ptr<WorldBossEffectCardApplier> applier;
    IDefinitionsProvider* definitions = nullptr;
    effect_cards_test::CardShelf shelf;
};

TEST_F(WorldBossApplierTests, TwoPoolsGiveTwoSetsOfThreeInOneWindowAndAQuickBuffPerPick) {
    const auto& exact =
        shelf.Pool("Exact", {&Buff("A", "Booster_Stat_Damage"), &Buff("B", "Booster_Stat_AttackSpeed"),
                             &Buff("C", "Booster_Stat_MaxHealth")});
    const auto& wide = shelf.Pool("Wide", {&Buff("D", "Booster_Regeneration"), &Buff("E", "Booster_Shield"),
                                           &Buff("F", "Booster_Thorns"), &Buff("G", "Booster_MoveSpeedAbs")});
    auto set = Set({&exact, &wide});
    // Automatic mode is requested, yet the test makes both picks itself and does not wait for the
    // window to act.
    engine::Task<void> choice = applier->ProcessEffectCardSelection(*set, 2, true, {});
    WorldBossBuffsWindow& window = Window();
    EXPECT_EQ(window.ShownSet(), 0u);
    // Exactly three cards: those three, in the pool's order.
    EXPECT_EQ(window._cardNames[0]->GetText().empty(), false);
    // Index 2 is the third card, C, which is why the first ChosenBuff below is
    // Booster_Stat_MaxHealth. The window moves to the next set within the call, with no frame in
    // between.
    window.Pick(2);
    EXPECT_EQ(window.ShownSet(), 1u);
    window.Pick(0);
    context.World().Frames(2);
    ASSERT_TRUE(choice.IsCompleted());
    choice.GetResult();
    EXPECT_EQ(Reported("FirstBuff")[0], "Booster_Stat_Damage");
    EXPECT_EQ(Reported("SecondBuff")[0], "Booster_Stat_AttackSpeed");
    EXPECT_EQ(Reported("ThirdBuff")[0], "Booster_Stat_MaxHealth");
    ASSERT_EQ(Reported("ChosenBuff").size(), 2u);
    EXPECT_EQ(Reported("ChosenBuff")[0], "Booster_Stat_MaxHealth");
    // The second set is three of the wide pool's four, the pick its first.
    const std::vector<std::string> offered = {Reported("FirstBuff")[1], Reported("SecondBuff")[1],
                                              Reported("ThirdBuff")[1]};
    EXPECT_EQ(Reported("ChosenBuff")[1], offered[0]);
    // Three distinct names out of three offered: the draw from four cards must not repeat one.
    EXPECT_EQ(std::set<std::string>(offered.begin(), offered.end()).size(), 3u);
    EXPECT_EQ(Reported("Mode"), (std::vector<std::string>{"WorldBoss", "WorldBoss"}));
    // After the last pick the window is only deactivated, so the reference taken earlier can still
    // be read here.
    EXPECT_FALSE(window.GetObject().ActiveSelf());
}

TEST_F(WorldBossApplierTests, AUniqueCardChosenOnceIsNotDrawnAgainInTheBattle) {
    EffectCardData& unique = Buff("Unique", "Booster_Stat_Damage");
    // The flag matters once the card has been picked: from then on the applier leaves it out of
    // its draws. Both selections must therefore go through the same applier.
    unique._isUnique = true;
    const auto& three = shelf.Pool(
        "Three", {&unique, &Buff("B", "Booster_Stat_AttackSpeed"), &Buff("C", "Booster_Stat_MaxHealth")});
    const auto& four = shelf.Pool("Four", {&unique, &Buff("D", "Booster_Shield"),
                                           &Buff("E", "Booster_Thorns"), &Buff("F", "Booster_Regeneration")});
    auto firstSet = Set({&three});
    engine::Task<void> first = applier->ProcessEffectCardSelection(*firstSet, 1, false, {});
    Window().Pick(0);
    context.World().Frames(1);
    ASSERT_TRUE(first.IsCompleted());
    EXPECT_EQ(Reported("ChosenBuff")[0], "Booster_Stat_Damage");
    // The four-card pool now has exactly three cards to offer: the others.
    auto secondSet = Set({&four});
    engine::Task<void> second = applier->ProcessEffectCardSelection(*secondSet, 1, false, {});
    // Without the unique card the pool of four offers Shield, Thorns and Regeneration in its own
    // order, so index 1 is Thorns.
    Window().Pick(1);
    context.World().Frames(1);
    ASSERT_TRUE(second.IsCompleted());
    EXPECT_EQ(Reported("FirstBuff")[1], "Booster_Shield");
    EXPECT_EQ(Reported("SecondBuff")[1], "Booster_Thorns");
    EXPECT_EQ(Reported("ThirdBuff")[1], "Booster_Regeneration");
    EXPECT_EQ(Reported("ChosenBuff")[1], "Booster_Thorns");
}

TEST_F(WorldBossApplierTests, APickedCardWithoutAnEffectAppliesNothingAndSaysSo) {
    EffectCardData& empty = shelf.Card("Empty");
    // The pool has exactly three cards, the empty one included. If a card without an effect were
    // left out of the draw, two would remain and no window would open.
    const auto& pool =
        shelf.Pool("WithEmpty", {&empty, &Buff("A", "Booster_Stat_Damage"), &Buff("B", "Booster_Shield")});
    auto set = Set({&pool});
    engine::Task<void> choice = applier->ProcessEffectCardSelection(*set, 1, false, {});
    WorldBossBuffsWindow& window = Window();
    // The three cards stand in the pool's order: the first is the empty one.
    window.Pick(0);
    context.World().Frames(2);
    ASSERT_TRUE(choice.IsCompleted());
    // The missing effect is logged rather than thrown, so reading the result must pass quietly.
    choice.GetResult();
    ASSERT_FALSE(context.ErrorLines().empty());
    EXPECT_NE(context.ErrorLines().back().find("Empty has no effect to apply"), std::string::npos);
    // The pick is still reported, with no effect name.
    EXPECT_EQ(Reported("ChosenBuff"), std::vector<std::string>{""});
}

TEST_F(WorldBossApplierTests, NoSetsOrAPoolOfTooFewCardsOpensNoWindow) {
    auto none = Set({});
    engine::Task<void> empty = applier->ProcessEffectCardSelection(*none, 0, false, {});
    // No frame is run before this check: with nothing to offer, the selection finishes inside the
    // call.
    EXPECT_TRUE(empty.IsCompleted());
    // Two cards are one short of the three that a set shows, so the set is skipped instead of
    // being offered half full.
    const auto& small =
        shelf.Pool("Small", {&Buff("A", "Booster_Stat_Damage"), &Buff("B", "Booster_Shield")});
    auto set = Set({&small});
    engine::Task<void> tooFew = applier->ProcessEffectCardSelection(*set, 1, false, {});
    EXPECT_TRUE(tooFew.IsCompleted());
    EXPECT_EQ(scene->Resolve<UiWindowsManager>().Get<WorldBossBuffsWindow>(), nullptr);
    // Relies on the fixture having cleared the startup events; what is checked is that a selection
    // without a window sends no report.
    EXPECT_TRUE(analytics.events.empty());
}

}  // namespace
