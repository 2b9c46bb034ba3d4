/*
 * Exercises stat upgrade buttons and their sorter against a real player and experience counter,
 * while a fake holds prices and levels. The fixture wires these into a child container; a test
 * then sets prices and locks, makes its buttons on an inactive panel, adds the sorter if order
 * matters, and calls Start to wake the panel and bring the player up. Experience, prices and the
 * closed locks are state shared by test and buttons, so a test changes them and the button reacts
 * to the experience change, the press or the published event. Results are read from texts, layer
 * flags and the sibling order of the panel's active children.
 */
#include "game/UI/Battle/HUD/StatUpgradeButton.h"

#include <gtest/gtest.h>
#include <algorithm>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/Battle/ParamAvailability/ParamAvailabilityResolver.h"
#include "game/Battle/Player/PlayerCore.h"
#include "game/Battle/RunRecord/Experience/IdleExperienceController.h"
#include "game/Data/GameResources/GameResource.h"
#include "game/Data/Idle/WaveLocksHUDConfig.h"
#include "game/Data/Locks/ByCompletedWavesLock.h"
#include "game/Data/Prices/PriceData.h"
#include "game/Progress/Levels/Loading/IdleLevelDataHolder.h"
#include "game/UI/Battle/HUD/IStatUpgradeProgression.h"
#include "game/UI/Battle/HUD/UpgradeButtonsSorter.h"
#include "tests/game/Battle/Units/Support/TestBoosters.h"
#include "tests/game/Battle/Units/Support/UnitsTestContext.h"
#include "tests/game/Utils/Support/FakeLocalizationManager.h"

namespace {

using namespace game;

// Each stat's price list in battle experience; the level is the count of prices paid.
class FakeStatProgression final : public IStatUpgradeProgression {
public:
    explicit FakeStatProgression(IdleExperienceController& experience) : _experience(experience) {}
    // Null means there is no next level to sell, either because no prices were set or because the
    // last one is paid. The pointer leads into a map node, so repricing another stat leaves it
    // valid, while selling this stat out erases what it points to.
    const IPriceData* GetNextPrice(const ParamModificatorBoosterData* booster) const override {
        const auto found = _prices.find(booster);
        return found == _prices.end() ? nullptr : &found->second;
    }
    std::int32_t GetLevel(const ParamModificatorBoosterData* booster) const override {
        const auto found = levels.find(booster);
        return found == levels.end() ? 0 : found->second;
    }
    // With prices {10, 15} at level 0 this spends 10, raises the level to 1 and makes 15 the next
    // price. A refusal returns false with experience, level and price untouched.
    bool TryUpgrade(const ParamModificatorBoosterData* booster) override {
        const auto list = lists.find(booster);
        const std::int32_t level = GetLevel(booster);
        // A level equal to the list's size means sold out. The check also keeps the index below in
        // range.
        if (list == lists.end() || level >= static_cast<std::int32_t>(list->second.size())) return false;
        const float price = static_cast<float>(list->second[static_cast<std::size_t>(level)]);
        if (!_experience.Has(price)) return false;
        // Spending announces the new count before the level goes up, so a button that listens
        // still reads the old level and price here and needs a refresh after the purchase.
        _experience.TrySpend(price);
        ++levels[booster];
        Reprice(booster);
        return true;
    }
    std::string GetCurrentValue(const ParamModificatorBoosterData* booster) const override {
        // The text depends on the level alone, ten per level, so level 2 reads "+20%" whatever the
        // booster's own value is.
        return "+" + std::to_string(GetLevel(booster) * 10) + "%";
    }
    // Replaces the prices but keeps the level already reached. exp must be set first, because
    // pricing dereferences it.
    void Set(const ParamModificatorBoosterData* booster, std::vector<std::uint32_t> prices) {
        lists[booster] = std::move(prices);
        Reprice(booster);
    }
    // Brings the stored price in line with the level and must run after a change to either the
    // list or the level. For {10, 15}, level 1 stores 15 and level 2 erases the entry, which
    // GetNextPrice reports as null.
    void Reprice(const ParamModificatorBoosterData* booster) {
        const std::vector<std::uint32_t>& list = lists[booster];
        const auto level = static_cast<std::size_t>(GetLevel(booster));
        if (level >= list.size()) {
            _prices.erase(booster);
        } else {
            _prices[booster] = PriceData({PriceElement(*exp, list[level])});
        }
    }

    // Not owned. The fixture fills it in before a test can call Set.
    const GameResource* exp = nullptr;
    std::map<const ParamModificatorBoosterData*, std::vector<std::uint32_t>> lists;
    std::map<const ParamModificatorBoosterData*, std::int32_t> levels;

private:
    // Not owned. The fixture declares the controller before this fake, so the fake is destroyed
    // first and the reference stays good.
    IdleExperienceController& _experience;
    std::map<const ParamModificatorBoosterData*, PriceData> _prices;
};

// The rect transform lets the layout test size and place the object. The parent must exist
// already, and the new object joins as its child.
engine::SceneObject& StatChild(engine::SceneObject& parent, const std::string& name) {
    engine::SceneObject& object = engine::SceneObject::Create(name, &parent.GetTransform());
    object.AddRectTransform();
    return object;
}

// Stat buttons under a sorter, over a player with a body and a weapon (health and damage matter, attack
// speed does not), with the wave locks and prices each test sets.
class StatUpgradeButtonTests : public ::testing::Test {
protected:
    // The order matters: the equipment and definitions come first, then the experience controller,
    // then the progression that refers to it, and last the container that is given references to
    // them.
    StatUpgradeButtonTests() {
        exp = &context.Definitions().Add<GameResource>("Exp_Res");
        context.Equip(EquipType::PartBody, PartType::Body, {{ParamType::MaxHealth, 100}}, "Body");
        context.Equip(EquipType::MainWeapon, PartType::Weapon, {{ParamType::Damage, 5}}, "Gun");
        health =
            &units_test::ParamDefinition(context, "Health", ParamType::MaxHealth, ModificatorType::Pct, 0.1f);
        damage =
            &units_test::ParamDefinition(context, "Damage", ParamType::Damage, ModificatorType::Pct, 0.1f);
        speed = &units_test::ParamDefinition(context, "Speed", ParamType::AttackSpeed, ModificatorType::Pct,
                                             0.1f);
        scrolling = &units_test::ParamDefinition(context, "Scrolling", ParamType::LevelScrollingSpeed,
                                                 ModificatorType::Pct, 0.1f);
        holder.Mode = LevelMode::Main;
        engine::SceneObject& playerObject = engine::SceneObject::Create("Player");
        player = &playerObject.AddComponent<PlayerCore>();
        context.Root().Inject(*player);
        // The player stays inactive until Ready, which lets a test look at the buttons while they
        // still wait for one.
        playerObject.SetActive(false);
        // The controller publishes through the context, which is how a change in experience
        // reaches the buttons.
        experience = std::make_unique<IdleExperienceController>(context.Publisher<ExperienceCountChanged>());
        progression = std::make_unique<FakeStatProgression>(*experience);
        progression->exp = exp;
        // The container gets the fixture's own objects rather than new ones, so a test can still
        // add to hudLocks or change the localization after this point and the buttons see it.
        scope = context.Root().CreateChild([this](engine::ContainerBuilder& builder) {
            builder.RegisterInstance(holder);
            builder.RegisterInstance(hudLocks);
            builder.Register<ParamAvailabilityResolver>(engine::Lifespan::Singleton).AsSelf();
            builder.RegisterInstance(*experience);
            builder.RegisterInstance(localization).As<ILocalizationManager>();
            builder.RegisterInstance(*progression).As<IStatUpgradeProgression>();
            builder.RegisterInstance(*player).As<IPlayer>();
        });
        panel = &engine::SceneObject::Create("Panel");
        panel->AddRectTransform();
        // Kept inactive while the buttons are put together, since Button adds the component first
        // and fills its fields and injects it afterwards.
        panel->SetActive(false);
    }
    ~StatUpgradeButtonTests() override {
        // The time scale is global. One test sets it to 0, and resetting it here rather than at
        // that test's end also covers a test that stops early on a failed assertion.
        engine::Time::SetTimeScale(1);
        // Disposed by hand while the player, progression and locks it refers to are still alive.
        scope->Dispose();
    }

    // Builds a complete button under the panel and must be called before Start. The object takes
    // the stat's id as its name, which is what Order returns, and creation order is the order
    // before a sort. Without a fixed index the button is ranked by its state alone.
    StatUpgradeButton& Button(const ParamModificatorBoosterData* stat, std::optional<int> fixedIndex = {}) {
        engine::SceneObject& object = StatChild(*panel, stat->Id());
        auto& button = object.AddComponent<StatUpgradeButton>();
        button._booster = DefinitionRef<ParamModificatorBoosterData>(stat);
        button.FixedButtonIndex = fixedIndex;
        // The press gets an object of its own because its scale is animated apart from the rest.
        // The cost text sits under it.
        engine::SceneObject& press = StatChild(object, "Press");
        button._upgradeButton = &press.AddComponent<engine::Button>();
        button._cost = &StatChild(press, "Cost").AddComponent<engine::Text>();
        button._statValue = &StatChild(object, "Value").AddComponent<engine::Text>();
        button._levelStat = &StatChild(object, "Level").AddComponent<engine::Text>();
        button._statParameter = &StatChild(object, "Name").AddComponent<engine::Text>();
        button._statUpgradeLockFormat = &StatChild(object, "LockFormat").AddComponent<engine::Text>();
        button._extraLockText = &StatChild(object, "ExtraLockText").AddComponent<engine::Text>();
        button._waveLockText = &StatChild(object, "WaveLockText").AddComponent<engine::Text>();
        button._likeIcon = &StatChild(object, "Like");
        button._blocker = &StatChild(object, "Blocker");
        button._enabled = &StatChild(object, "Enabled");
        button._disabled = &StatChild(object, "Disabled");
        button._lockDisabled = &StatChild(object, "LockDisabled");
        button._extraLockDisabled = &StatChild(object, "ExtraLockDisabled");
        // Injection comes after the fields are filled. Start-up waits for the panel, so a test may
        // still swap a field such as _booster afterwards.
        scope->Inject(button);
        return button;
    }
    // Wakes the panel and gives the buttons one frame to start. With ready set to false the player
    // stays absent, so the waiting state can be checked before Ready is called.
    void Start(bool ready = true) {
        panel->SetActive(true);
        context.World().Frames(1);
        if (ready) Ready();
    }
    // The player is made active before Init. The two frames let the waiting buttons finish
    // starting and the sorter, which waits for them, put them in order.
    void Ready() {
        player->GetObject().SetActive(true);
        player->Init();
        context.World().Frames(2);
    }
    // Names of the panel's direct children from first to last, leaving out those that hid
    // themselves. The panel must hold nothing but buttons for this to be the button order.
    std::vector<std::string> Order() const {
        std::vector<std::string> names;
        for (int i = 0; i < panel->GetTransform().ChildCount(); ++i) {
            engine::SceneObject& child = panel->GetTransform().GetChild(i).GetObject();
            if (child.ActiveSelf()) names.push_back(child.Name());
        }
        return names;
    }
    // Looks at the object's own flag, so a layer counts as shown even when a parent is hidden.
    static bool Shown(const engine::Ref<engine::SceneObject>& object) { return object->ActiveSelf(); }

    // Declared first and so destroyed last, because the members below use its definitions and
    // publishers.
    units_test::UnitsTestContext context;
    // Just one key has a text here. Others come back as "#" and the key, which is why the tests
    // expect strings such as "#ParamType_MaxHealth".
    test::FakeLocalizationManager localization{{{"StatUpgradeLock", "Upgrade {0}"}}};
    IdleLevelDataHolder holder;
    WaveLocksHUDConfig hudLocks;
    const GameResource* exp = nullptr;
    ParamModificatorBoosterData* health = nullptr;
    ParamModificatorBoosterData* damage = nullptr;
    ParamModificatorBoosterData* speed = nullptr;
    ParamModificatorBoosterData* scrolling = nullptr;
    PlayerCore* player = nullptr;
    std::unique_ptr<IdleExperienceController> experience;
    std::unique_ptr<FakeStatProgression> progression;
    std::unique_ptr<engine::Container> scope;
    engine::SceneObject* panel = nullptr;
};

// A lower number stands nearer the front. A wave lock gives 5 with or without the part and
// outweighs an extra lock, an extra lock's 3 outweighs the 2 of a maxed stat, and a plain
// upgradeable stat gets 1. A fixed index counts for an upgradeable stat, where 3 becomes -3, but a
// maxed one with the same index stays at 2.
TEST(StatUpgradeButtonComparerTests, PrioritiesFollowTheStateOfEachButton) {
    units_test::UnitsTestContext context;
    engine::SceneObject& object = engine::SceneObject::Create("Button");
    StatUpgradeButton& b = object.AddComponent<StatUpgradeButton>();
    struct Case {
        bool equipped, maxed, wave, extra;
        std::optional<int> fixed;
        int priority;
    };
    const std::vector<Case> cases = {
        {false, false, true, false, {}, 5}, {false, true, false, true, {}, 4},
        {true, false, true, true, {}, 5},   {true, true, false, false, {}, 2},
        {true, true, false, true, {}, 3},   {true, false, false, true, {}, 3},
        {true, false, false, false, {}, 1}, {true, false, false, false, 3, -3},
        {true, true, false, false, 3, 2},
    };
    for (const Case& c : cases) {
        // One component serves the whole table, so each row must set all five inputs or it would
        // inherit them from the row before.
        b.IsPartEquipped = c.equipped;
        b.IsMaxedOut = c.maxed;
        b.IsLockedByWave = c.wave;
        b.IsLockedByExtra = c.extra;
        b.FixedButtonIndex = c.fixed;
        EXPECT_EQ(StatUpgradeButtonComparer::Priority(b), c.priority)
            << c.equipped << c.maxed << c.wave << c.extra << c.fixed.value_or(0);
    }
    // A missing button compares as equal instead of being dereferenced.
    EXPECT_EQ(StatUpgradeButtonComparer::Compare(&b, nullptr), 0);
}

TEST_F(StatUpgradeButtonTests, APressBuysTheLevelRefreshesThenAnnouncesIt) {
    progression->Set(health, {10, 15});
    experience->AddExpDirectly(30, false);
    StatUpgradeButton& button = Button(health);
    Start();
    // The text is one above the number of levels bought, so a stat with no purchase reads 1.
    EXPECT_EQ(button._levelStat->GetText(), "1");
    EXPECT_EQ(button._cost->GetText(), "10");
    EXPECT_EQ(button._statParameter->GetText(), "#ParamType_MaxHealth");
    EXPECT_EQ(button._statUpgradeLockFormat->GetText(), "Upgrade #ParamType_MaxHealth");
    std::vector<std::string> seen;
    auto sub = context.Subscriber<StatUpgradedEvent>().Subscribe([&](const StatUpgradedEvent& m) {
        // The texts are copied while the event is being delivered. Reading them after the press
        // could not tell whether the refresh came before or after the announcement.
        seen.push_back(button._levelStat->GetText() + "/" + button._cost->GetText() + "/" +
                       (m.IsMaxedOut ? "max" : "more") + (m.IsAuto ? "/auto" : ""));
        EXPECT_EQ(m.Booster, health);
    });
    button._upgradeButton->Press();
    EXPECT_EQ(seen, (std::vector<std::string>{"2/15/more"})) << "refreshed before the announcement";
    EXPECT_FLOAT_EQ(experience->ExperienceCount(), 20);
    EXPECT_EQ(button._statValue->GetText(), "+10%");
    // The second press takes 15 of the 20 left and pays the last price, so the level reads 3 and
    // the cost turns to MAX.
    button._upgradeButton->Press();
    EXPECT_EQ(seen.back(), "3/MAX/max");
    EXPECT_TRUE(button.IsMaxedOut);
}

// A booster id no record has leaves the button hidden, as a stat the battle lacks, and never blocks the
// sorter.
TEST_F(StatUpgradeButtonTests, AnUnknownBoosterHidesTheButtonWithoutHoldingTheSort) {
    progression->Set(health, {10});
    StatUpgradeButton& known = Button(health);
    StatUpgradeButton& unknown = Button(damage);
    // Swapped before Start, so the button starts up with an id but no record. The object keeps the
    // name "Damage", which would appear in Order if it stayed visible.
    unknown._booster = DefinitionRef<ParamModificatorBoosterData>("NoSuchBooster", nullptr);
    panel->AddComponent<UpgradeButtonsSorter>();
    Start();
    EXPECT_TRUE(known.GetObject().ActiveSelf());
    EXPECT_FALSE(unknown.GetObject().ActiveSelf());
    // The optional must hold false. An empty one would fail this check.
    EXPECT_EQ(unknown.IsInitialized(), std::optional<bool>(false));
    EXPECT_EQ(Order(), (std::vector<std::string>{health->Id()}));
}

TEST_F(StatUpgradeButtonTests, ADestroyedButtonLeavesNoLanguageHandlerBehind) {
    progression->Set(health, {10});
    StatUpgradeButton& button = Button(health);
    Start();
    // Without this check a button that had not subscribed at all would pass the count of zero
    // below.
    ASSERT_EQ(localization.ChangeSubscribers(), 1u);
    engine::DestroyImmediate(button.GetObject());
    EXPECT_EQ(localization.ChangeSubscribers(), 0u);
}

TEST_F(StatUpgradeButtonTests, ARefusedPressStillRefreshesButAnnouncesNothing) {
    progression->Set(health, {50});
    experience->AddExpDirectly(10, false);
    StatUpgradeButton& button = Button(health);
    Start();
    EXPECT_FALSE(button._upgradeButton->Interactable());
    EXPECT_TRUE(Shown(button._blocker));
    int announced = 0;
    auto sub =
        context.Subscriber<StatUpgradedEvent>().Subscribe([&](const StatUpgradedEvent&) { ++announced; });
    // A refused purchase changes no value, so a text is spoiled by hand to make the refresh
    // visible.
    button._statValue->SetText("stale");
    // Called directly because the press itself is disabled with 10 experience against a price of
    // 50.
    button.Upgrade();
    EXPECT_EQ(announced, 0);
    EXPECT_EQ(button._statValue->GetText(), "+0%") << "the button refreshed";
    EXPECT_EQ(button._levelStat->GetText(), "1");
    EXPECT_FLOAT_EQ(experience->ExperienceCount(), 10);
}

TEST_F(StatUpgradeButtonTests, ExperienceRisingPastThePriceEnablesThePressAndSpendingDisablesItAgain) {
    progression->Set(health, {20});
    StatUpgradeButton& button = Button(health);
    Start();
    EXPECT_FALSE(button._upgradeButton->Interactable());
    // 25 covers the price of 20, and spending 10 leaves 15, which does not. No frame is run in
    // between, so the button has to react within the call.
    experience->AddExpDirectly(25, true);
    EXPECT_TRUE(button._upgradeButton->Interactable());
    EXPECT_FALSE(Shown(button._blocker));
    experience->TrySpend(10);
    EXPECT_FALSE(button._upgradeButton->Interactable());
    EXPECT_TRUE(Shown(button._blocker));
}

TEST_F(StatUpgradeButtonTests, AtTheLastLevelThePriceReadsMaxAndTheButtonDropsBelowUpgradeableStats) {
    progression->Set(health, {5});
    progression->Set(damage, {100});
    experience->AddExpDirectly(10, false);
    Button(health);
    Button(damage);
    panel->AddComponent<UpgradeButtonsSorter>();
    Start();
    // Damage costs 100 and cannot be paid, yet it ranks level with the affordable Health, so they
    // stay in the order they were made.
    EXPECT_EQ(Order(), (std::vector<std::string>{"Health", "Damage"}));
    StatUpgradeButton& maxed =
        *panel->GetTransform().GetChild(0).GetObject().GetComponent<StatUpgradeButton>();
    maxed._upgradeButton->Press();
    EXPECT_EQ(maxed._cost->GetText(), "MAX");
    EXPECT_FALSE(Shown(maxed._likeIcon));
    EXPECT_TRUE(Shown(maxed._blocker));
    EXPECT_FALSE(maxed._upgradeButton->Interactable());
    // Health is now maxed with priority 2 and Damage, still too dear, has 1. The order is read
    // without running a frame.
    EXPECT_EQ(Order(), (std::vector<std::string>{"Damage", "Health"})) << "the maxed stat re-sorted at once";
}

// On a panel laid out as a column, as the shipped HUD's, the sort moves the buttons: the first in the
// order stands at the top.
TEST_F(StatUpgradeButtonTests, ASortMovesTheButtonsOnAColumnPanel) {
    progression->Set(health, {5});
    progression->Set(damage, {100});
    experience->AddExpDirectly(10, false);
    panel->AddComponent<engine::Canvas>();
    panel->GetRectTransform()->SetSizeDelta({400, 600});
    auto& column = panel->AddComponent<engine::VerticalLayoutGroup>();
    // The group must leave the heights alone and not spread spare room, or the distance of 130
    // checked below would not come out.
    column.SetChildControlHeight(false);
    column.SetChildForceExpandHeight(false);
    column.SetSpacing(10);
    StatUpgradeButton& first = Button(health);
    StatUpgradeButton& second = Button(damage);
    for (StatUpgradeButton* button : {&first, &second})
        button->GetObject().GetRectTransform()->SetSizeDelta({400, 120});
    panel->AddComponent<UpgradeButtonsSorter>();
    Start();
    const auto top = [](StatUpgradeButton& button) {
        // The corner's y is taken as the top edge. Only differences are compared, so where the
        // panel itself stands does not matter.
        return button.GetObject().GetRectTransform()->GetWorldCorners()[1].y;
    };
    ASSERT_EQ(Order(), (std::vector<std::string>{"Health", "Damage"}));
    // One button's height of 120 plus the spacing of 10. A positive difference means the first
    // stands higher.
    EXPECT_FLOAT_EQ(top(first) - top(second), 130);
    first._upgradeButton->Press();
    // The sibling order changes within the press, but the layout group needs a frame to move the
    // rectangles.
    context.World().Frames(1);
    ASSERT_EQ(Order(), (std::vector<std::string>{"Damage", "Health"}));
    EXPECT_FLOAT_EQ(top(second) - top(first), 130) << "the maxed stat moved below";
}

TEST_F(StatUpgradeButtonTests, TheSorterWaitsForEveryStartUpThenOrdersByPriorityWithFixedIndicesFirst) {
    progression->Set(health, {5});
    progression->Set(damage, {5});
    progression->Set(speed, {5});
    Button(speed);
    Button(health, 1);
    Button(scrolling);
    Button(damage, 3);
    panel->AddComponent<UpgradeButtonsSorter>();
    // Without a player the three frames below must not bring on a sort, so the buttons stay in the
    // order they were made.
    Start(false);
    context.World().Frames(3);
    EXPECT_EQ(Order(), (std::vector<std::string>{"Speed", "Health", "Damage"}))
        << "the scrolling stat hid itself; the rest wait for the player";
    Ready();
    // Fixed indices 3 and 1 become -3 and -1, so the larger index goes first. Speed has no index
    // and no equipped part and falls to the end, though its button was made first.
    EXPECT_EQ(Order(), (std::vector<std::string>{"Damage", "Health", "Speed"}));
}

TEST_F(StatUpgradeButtonTests, AWaveLockOpeningSwitchesTheLayerAtOnceAndTheOrderOnlyAtTheNextSort) {
    auto waveLock = std::make_shared<ByCompletedWavesLock>();
    hudLocks.LocksAndBoostersData.push_back({health, waveLock, nullptr});
    // The list holds plain pointers, so the local shared pointer must live as long as the lock is
    // listed. It is filled before Start so that the first refresh finds the lock closed.
    context.Locks().closed = {waveLock.get()};
    progression->Set(health, {5});
    // Two prices keep Damage upgradeable for the whole test, while Health is maxed by a single
    // press.
    progression->Set(damage, {5, 5});
    experience->AddExpDirectly(100, false);
    StatUpgradeButton& locked = Button(health);
    Button(damage);
    panel->AddComponent<UpgradeButtonsSorter>();
    Start();
    EXPECT_TRUE(Shown(locked._lockDisabled));
    EXPECT_FALSE(Shown(locked._enabled));
    EXPECT_EQ(Order(), (std::vector<std::string>{"Damage", "Health"}));
    context.Locks().closed.clear();
    // Clearing the list tells the button nothing. The finished wave is what makes it look at its
    // locks again.
    context.Publisher<WaveFinishedEvent>().Publish({LevelMode::Main, 3});
    EXPECT_FALSE(Shown(locked._lockDisabled));
    EXPECT_TRUE(Shown(locked._enabled));
    EXPECT_EQ(Order(), (std::vector<std::string>{"Damage", "Health"}));
    locked._upgradeButton->Press();
    EXPECT_EQ(Order(), (std::vector<std::string>{"Damage", "Health"}))
        << "maxed below the upgradeable damage";
}

TEST_F(StatUpgradeButtonTests, AnAutoUpgradeRefreshesAndAnimatesUnlessAPressAnimationJustStarted) {
    progression->Set(health, {5, 5, 5});
    experience->AddExpDirectly(100, false);
    StatUpgradeButton& button = Button(health);
    Start();
    // Scaled time stands still from here on, so the animation has to run on unscaled time to pass.
    engine::Time::SetTimeScale(0);
    // The level is bought behind the button's back and then announced with the last value, the
    // auto flag, set. The button has to pick up the new level from the event.
    progression->TryUpgrade(health);
    context.Publisher<StatUpgradedEvent>().Publish({health, false, true});
    EXPECT_EQ(button._levelStat->GetText(), "2");
    ASSERT_TRUE(button.PressAnimation().IsActive()) << "the press plays in a pause too";
    context.World().Seconds(0.05);
    EXPECT_LT(button._upgradeButton->GetTransform().LocalScale().x, 1.0f);
    // Taken in mid-animation. An equal scale after the second event shows that the text was
    // refreshed while the running animation was left alone.
    const float pressed = button._upgradeButton->GetTransform().LocalScale().x;
    progression->TryUpgrade(health);
    context.Publisher<StatUpgradedEvent>().Publish({health, false, true});
    EXPECT_EQ(button._levelStat->GetText(), "3");
    EXPECT_FLOAT_EQ(button._upgradeButton->GetTransform().LocalScale().x, pressed) << "not restarted so soon";
    // Long enough for the animation to end, so that one starting after this must come from the two
    // events below.
    context.World().Seconds(0.5);
    EXPECT_FLOAT_EQ(button._upgradeButton->GetTransform().LocalScale().x, 1.0f);
    context.Publisher<StatUpgradedEvent>().Publish({damage, false, true});
    context.Publisher<StatUpgradedEvent>().Publish({health, false, false});
    EXPECT_FALSE(button.PressAnimation().IsActive()) << "another stat's and a pressed upgrade are ignored";
}

// The stat's name, the lock text made of it and the wave lock's text are made once per language: a
// wave's end refreshes the locks without asking for them again, and a language change makes them anew.
TEST_F(StatUpgradeButtonTests, NameTextsAreMadeOncePerLanguageNotAtEveryWaveEnd) {
    auto waveLock = std::make_shared<ByCompletedWavesLock>();
    // The button's text shows one less than this number, so 4 reads as "After wave 3" once the
    // text has a placeholder.
    waveLock->Wave = 4;
    hudLocks.LocksAndBoostersData.push_back({health, waveLock, nullptr});
    context.Locks().closed = {waveLock.get()};
    progression->Set(health, {10});
    StatUpgradeButton& button = Button(health);
    Start();
    const auto asked = [&](std::string_view key) {
        return std::count(localization.Asked().begin(), localization.Asked().end(), key);
    };
    // Counts are compared with what start-up used rather than with a fixed number, so several
    // lookups at the start are allowed. They must be at least 1, or an unchanged zero would prove
    // nothing.
    const auto lockAsked = asked("StatUpgradeLock");
    const auto waveLockAsked = asked("WaveLock");
    ASSERT_GE(lockAsked, 1);
    ASSERT_GE(waveLockAsked, 1);
    EXPECT_EQ(button._waveLockText->GetText(), "#WaveLock");
    for (std::int32_t wave = 1; wave <= 3; ++wave)
        context.Publisher<WaveFinishedEvent>().Publish({LevelMode::Main, wave});
    EXPECT_EQ(asked("StatUpgradeLock"), lockAsked);
    EXPECT_EQ(asked("WaveLock"), waveLockAsked);
    EXPECT_EQ(button._statUpgradeLockFormat->GetText(), "Upgrade #ParamType_MaxHealth");
    localization.ChangeText("WaveLock", "After wave {0}");
    EXPECT_EQ(button._waveLockText->GetText(), "After wave 3");

    localization.ChangeText("StatUpgradeLock", "Improve {0}");
    EXPECT_EQ(button._statUpgradeLockFormat->GetText(), "Improve #ParamType_MaxHealth");
    // The lock text contains the stat's name, so a change of the name alone has to remake both
    // texts.
    localization.ChangeText("ParamType_MaxHealth", "Vitality");
    EXPECT_EQ(button._statParameter->GetText(), "Vitality");
    EXPECT_EQ(button._statUpgradeLockFormat->GetText(), "Improve Vitality");
}

TEST_F(StatUpgradeButtonTests, TheExtraLocksNameIsLookedUpOncePerLanguageAndLockNotAtEveryWaveEnd) {
    auto bossLock = std::make_shared<ByCompletedWavesLock>();
    bossLock->Wave = 9;
    bossLock->SetName("BossLock");
    // The wave lock is left null, so this stat has just the extra lock.
    hudLocks.LocksAndBoostersData.push_back({health, nullptr, bossLock});
    progression->Set(health, {10});
    StatUpgradeButton& button = Button(health);
    Start();
    const auto asked = [&](std::string_view key) {
        return std::count(localization.Asked().begin(), localization.Asked().end(), key);
    };
    // Written with the other names at the start, under its hidden layer.
    EXPECT_FALSE(Shown(button._extraLockDisabled));
    EXPECT_EQ(button._extraLockText->GetText(), "#BossLock");
    const auto bossAsked = asked("BossLock");
    ASSERT_GE(bossAsked, 1);
    // Closed only after start-up, so the layer first appears at the next finished wave, with the
    // text already written.
    context.Locks().closed = {bossLock.get()};
    for (std::int32_t wave = 1; wave <= 3; ++wave) {
        context.Publisher<WaveFinishedEvent>().Publish({LevelMode::Main, wave});
        EXPECT_TRUE(Shown(button._extraLockDisabled));
        EXPECT_EQ(button._extraLockText->GetText(), "#BossLock");
    }
    EXPECT_EQ(asked("BossLock"), bossAsked);

    localization.ChangeText("BossLock", "Beat the boss");
    EXPECT_EQ(button._extraLockText->GetText(), "Beat the boss");

    // Another lock in its place shows its own name at the next refresh.
    auto chapterLock = std::make_shared<ByCompletedWavesLock>();
    chapterLock->SetName("ChapterLock");
    // The config entry now holds a different lock object under the same stat. The text kept from
    // the old lock must not be reused, although the language is the same.
    hudLocks.LocksAndBoostersData.back().ExtraLock = chapterLock;
    context.Locks().closed = {chapterLock.get()};
    context.Publisher<WaveFinishedEvent>().Publish({LevelMode::Main, 4});
    EXPECT_EQ(button._extraLockText->GetText(), "#ChapterLock");
    // Opened, the layer goes and the text is left as it was.
    context.Locks().closed.clear();
    context.Publisher<WaveFinishedEvent>().Publish({LevelMode::Main, 5});
    EXPECT_FALSE(Shown(button._extraLockDisabled));
}

}  // namespace
