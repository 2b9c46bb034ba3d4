/*
 * Tests the battle HUD: counters, health bar, damage vignette, floating gains, skill buttons and
 * the splash that waits for the player. MakeHud builds the widget tree inactive, fills its fields
 * and then activates it; Ready brings the player to life, after which the splash goes and the bar
 * follows the player's health. Resource gains reach the HUD as published events, while the
 * counter's number comes from the resource controller, so a test sets the two separately. Floating
 * gains are copies of a template, taken from an ObjectPool and returned to it after their flight.
 */
#include "game/UI/Battle/HUD/HudScreen.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/async/detail/FramePool.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/platform/Platform.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "game/Battle/Player/IdleStatUtil.h"
#include "game/Battle/Player/PlayerCore.h"
#include "game/Battle/RunRecord/Experience/IdleExperienceController.h"
#include "game/Battle/RunRecord/ResourceController/IBattleResourceController.h"
#include "game/Battle/Units/Health.h"
#include "game/Data/GameResources/ResourceDefinitions.h"
#include "game/Progress/Levels/Loading/IdleLevelDataHolder.h"
#include "game/UI/Battle/HUD/ActiveSkillButton.h"
#include "game/UI/Battle/HUD/PopupTextMovingUp.h"
#include "game/UI/Battle/InGamePause/PauseWindowBase.h"
#include "game/Utils/Extensions/FormatExtensions.h"
#include "game/Utils/Pool/IPrototypeProvider.h"
#include "game/Utils/Pool/ObjectPool.h"
#include "tests/game/Battle/Units/Support/UnitsTestContext.h"
#include "tests/game/UI/Battle/HUD/Support/NoPrototypes.h"
#include "tests/support/AllocationCounter.h"

namespace {

using namespace game;

// Holds the amounts a test gives it and ignores drops and wrapped rewards. Amounts are keyed by
// the definition's address, so the test and the HUD must mean the same definition object.
// Publishing a gain event doesn't change them.
class CountingResources final : public IBattleResourceController {
public:
    void Add(const ResourceRewardData&, std::string_view) override {}
    void Add(const GameResourceBase& resource, float count, std::string_view, bool, bool) override {
        counts[&resource] += count;
    }
    void Add(std::span<const RewardWrapper>, std::string_view) override {}
    void AddUncollectedDrop(const GameResourceBase&, float) override {}
    void CollectDrops() override {}
    void OnDropCollected(const GameResourceBase&, float) override {}
    // A resource that was never added counts as 0 and is not inserted, so asking for it changes
    // nothing and allocates nothing.
    float GetResourceCount(const GameResourceBase& res) const override {
        const auto it = counts.find(&res);
        return it == counts.end() ? 0.0f : it->second;
    }
    std::map<const GameResourceBase*, float> counts;
};

// Answers the damage a test sets and 0 for other stats, so the damage text can be checked against
// a known number.
class FixedStats final : public IdleStatUtil {
public:
    float GetStatValue(ParamType type) const override { return type == ParamType::Damage ? damage : 0.0f; }
    float damage = 0;
};

// Gives a skill button something to be initialised with; activating it does nothing.
class NamedSkill final : public IPartActiveSkill<PartActiveSkillData> {
public:
    const PartActiveSkillData& Data() const override { return data; }
    float Cooldown() const override { return 1; }
    void Activate() override {}
    PartActiveSkillData data;
};

// The child gets a RectTransform, which BarFill relies on when it reads the health bar's anchors.
engine::SceneObject& HudChild(engine::SceneObject& parent, const std::string& name) {
    engine::SceneObject& object = engine::SceneObject::Create(name, &parent.GetTransform());
    object.AddRectTransform();
    return object;
}

// A HUD built as its template lays it out, over a player character that is ready when the test says,
// in a run of the mode the test picks.
class HudScreenTests : public ::testing::Test {
protected:
    // The player's 200 health comes from the equipped body part, put on before the player is
    // initialised. The player object stays inactive until Ready, so a test can watch the HUD while
    // it waits.
    HudScreenTests() {
        coins = &context.Definitions().Add<CoinsResource>("Coins_Res");
        crystals = &context.Definitions().Add<CrystalsResource>("Crystals_Res");
        context.Definitions().Add<ExperienceResource>("Exp_Res");
        context.Equip(EquipType::PartBody, PartType::Body, {{ParamType::MaxHealth, 200}}, "Body");
        engine::SceneObject& playerObject = engine::SceneObject::Create("Player");
        player = &playerObject.AddComponent<PlayerCore>();
        context.Root().Inject(*player);
        playerObject.SetActive(false);
        engine::SceneObject& poolObject = engine::SceneObject::Create("Pool");
        pool = &poolObject.AddComponent<ObjectPool>();
        experience = std::make_unique<IdleExperienceController>(context.Publisher<ExperienceCountChanged>());
        scope = context.Root().CreateChild([this](engine::ContainerBuilder& builder) {
            builder.RegisterInstance(holder);
            builder.RegisterInstance(*pool);
            builder.RegisterInstance(*player).As<IPlayer>();
            builder.RegisterInstance(resources).As<IBattleResourceController>();
            builder.RegisterInstance(*experience);
            builder.RegisterInstance(stats).As<IdleStatUtil>();
        });
        // Copies made by the pool are injected from the HUD's scope, so pop-ups find their way back.
        engine::Engine& engine = context.World().Engine();
        pool->Inject(prototypes, *scope, engine.GetPlatform().GetApplication(), engine.Assets());
    }
    ~HudScreenTests() override { scope->Dispose(); }

    engine::Text& TextChild(engine::SceneObject& parent, const std::string& name) {
        return HudChild(parent, name).AddComponent<engine::Text>();
    }
    // A further call builds another HUD and moves `hud`, `splash` and both pop-up roots over to
    // it. The list in skillList is handed over in here, so a test that wants skills fills it
    // beforehand.
    HudScreen& MakeHud(LevelMode mode) {
        holder.Mode = mode;
        engine::SceneObject& object = engine::SceneObject::Create("HudScreen");
        object.AddRectTransform();
        // Inactive until the fields are set, so the screen doesn't start with empty ones.
        object.SetActive(false);
        hud = &object.AddComponent<HudScreen>();
        hud->resourcesCount = &TextChild(object, "ResourcesCount");
        hud->expCount = &TextChild(object, "ExpCount");
        hud->totalDamage = &TextChild(object, "TotalDamage");
        hud->viewersCount = &TextChild(object, "ViewersCount");
        hud->damageVignette = &HudChild(object, "Vignette").AddComponent<engine::Image>();
        // A straight line from 0 to 1 gives back its input, so the vignette's alpha can be read as
        // a share: 50 lost of 200 is 0.25.
        hud->vignetteCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
        hud->resImage = &HudChild(object, "ResImage").AddComponent<engine::Image>();
        hud->expImage = &HudChild(object, "ExpImage").AddComponent<engine::Image>();
        hud->_healthBar = &HudChild(object, "HealthBar").AddComponent<engine::Image>();
        hud->_healthText = &TextChild(object, "HealthText");
        engine::SceneObject& skills = HudChild(object, "Skills");
        engine::SceneObject& skill = HudChild(skills, "Skill");
        hud->_activeSkillButton = &skill.AddComponent<ActiveSkillButton>();
        engine::SceneObject& popup = HudChild(object, "Popup");
        // The template stays hidden and its copies are what float. Its object's name, Popup, is
        // also the name the tests use to count copies in the pool.
        popup.SetActive(false);
        auto& text = popup.AddComponent<PopupTextMovingUp>();
        text._text = &TextChild(popup, "Text");
        hud->_popupTextTemplate = &text;
        // Separate parents for the two kinds of gain let a test count coin and experience pop-ups
        // apart.
        coinsRoot = &HudChild(object, "CoinsPopups");
        expRoot = &HudChild(object, "ExpPopups");
        hud->_resourceCoinsPopupRoot = &coinsRoot->GetTransform();
        hud->_resourceExpPopupRoot = &expRoot->GetTransform();
        hud->pauseWindowContainer = &HudChild(object, "PauseWindows").GetTransform();
        splash = &HudChild(object, "Splash");
        splash->SetActive(false);
        hud->_splashScreen = splash;
        // Injection and the skills come before the activation below, which sets the screen going.
        scope->Inject(*hud);
        hud->SetActiveSkills(skillList);
        object.SetActive(true);
        return *hud;
    }
    // Activates the player before initialising it, then runs a few frames so that the HUD, which
    // waits for this, can drop its splash and hook up the bar.
    void Ready() {
        player->GetObject().SetActive(true);
        player->Init();
        context.World().Frames(3);
    }
    // The texts of the pop-ups floating under `root` now.
    std::vector<std::string> Floating(engine::SceneObject& root) const {
        std::vector<std::string> texts;
        for (int i = 0; i < root.GetTransform().ChildCount(); ++i) {
            engine::SceneObject& child = root.GetTransform().GetChild(i).GetObject();
            // An inactive copy is not in flight, so it is left out even if it still hangs under
            // the root.
            if (auto* popup = child.GetComponent<PopupTextMovingUp>(); popup && child.ActiveSelf())
                texts.push_back(popup->_text->GetText());
        }
        return texts;
    }
    // The bar is sized by its right anchor and not by the image's fill amount: 150 of 200 health
    // puts it at 0.75.
    float BarFill() const { return hud->_healthBar->GetObject().GetRectTransform()->AnchorMax().x; }

    units_test::UnitsTestContext context;
    hud_test_support::NoPrototypes prototypes;
    IdleLevelDataHolder holder;
    CountingResources resources;
    FixedStats stats;
    std::unique_ptr<IdleExperienceController> experience;
    PlayerCore* player = nullptr;
    ObjectPool* pool = nullptr;
    // Declared after the members registered in it by instance, so it is destroyed before them.
    std::unique_ptr<engine::Container> scope;
    std::vector<HudScreen::ActiveSkill*> skillList;
    HudScreen* hud = nullptr;
    engine::SceneObject* coinsRoot = nullptr;
    engine::SceneObject* expRoot = nullptr;
    engine::SceneObject* splash = nullptr;
    // MainResource() is compared with these two by address: coins in the Main mode, crystals in
    // BossRush.
    const CoinsResource* coins = nullptr;
    const CrystalsResource* crystals = nullptr;
};

TEST(HudScreenShowDataTests, HardAndWorldBossPickTheirOwnTemplates) {
    EXPECT_EQ(HudScreen::ShowData(LevelMode::Hard).OverridePrefabName(), "HudScreen_Hard");
    EXPECT_EQ(HudScreen::ShowData(LevelMode::WorldBoss).OverridePrefabName(), "HudScreen_WorldBoss");
    EXPECT_EQ(HudScreen::ShowData(LevelMode::Main).OverridePrefabName(), "");
    EXPECT_EQ(HudScreen::ShowData(LevelMode::BossRush).OverridePrefabName(), "");
}

TEST(HudScreenShowDataTests, TheCounterShowsInTheModesThatGiveResourcesAtOnceAndInGoldRush) {
    const std::map<LevelMode, bool> shown = {
        {LevelMode::Main, true},        {LevelMode::BossRush, false}, {LevelMode::GoldRush, true},
        {LevelMode::CollabMode, false}, {LevelMode::LabMode, false},  {LevelMode::PetShowcase, true},
        {LevelMode::WorldBoss, false},  {LevelMode::Hard, true},
    };
    for (const auto& [mode, expected] : shown)
        EXPECT_EQ(HudScreen::ShowsMainResource(mode), expected) << static_cast<int>(mode);
}

TEST(HudScreenShowDataTests, GainsAreRoundedToTwoDecimalsHalvesToEven) {
    // 0.125 and 0.375 are exact in binary, so they are true halves at the second decimal: 12.5
    // goes to the even 12 and 37.5 to the even 38. The rest check plain rounding, as 745.6 going
    // to 746.
    const std::vector<std::pair<float, float>> cases = {
        {0.125f, 0.12f}, {0.375f, 0.38f}, {1.0f, 1.0f}, {2.004f, 2.0f}, {7.456f, 7.46f}};
    for (const auto& [amount, rounded] : cases)
        EXPECT_FLOAT_EQ(HudScreen::RoundGain(amount), rounded) << amount;
}

TEST_F(HudScreenTests, TheSplashCoversTheScreenUntilThePlayerIsReadyThenHealthAndCountersShow) {
    // Set before the HUD is made, because the counter is filled without waiting for the player.
    resources.counts[coins] = 12;
    stats.damage = 42;
    MakeHud(LevelMode::Main);
    // Frames pass with the player still inactive, so a splash that went away by time alone would
    // be caught here.
    context.World().Frames(5);
    EXPECT_TRUE(splash->ActiveSelf());
    EXPECT_EQ(hud->resourcesCount->GetText(), "12");
    EXPECT_EQ(hud->expCount->GetText(), "0");
    EXPECT_EQ(hud->_healthText->GetText(), "") << "the bar is hooked once the player is ready";
    Ready();
    EXPECT_FALSE(splash->ActiveSelf());
    EXPECT_EQ(hud->_healthText->GetText(), "200/200");
    EXPECT_FLOAT_EQ(BarFill(), 1.0f);
    EXPECT_EQ(hud->totalDamage->GetText(), "42");
    EXPECT_TRUE(hud->resourcesCount->GetObject().ActiveSelf());
    EXPECT_EQ(hud->MainResource(), coins);
}

TEST_F(HudScreenTests, InAChallengeModeWithoutImmediateResourcesTheCounterHidesButGainsStillFloat) {
    MakeHud(LevelMode::BossRush);
    Ready();
    EXPECT_FALSE(hud->resourcesCount->GetObject().ActiveSelf());
    EXPECT_FALSE(hud->resImage->GetObject().ActiveSelf());
    EXPECT_EQ(hud->MainResource(), crystals);
    // The main resource of this mode is crystals, so a crystal gain floats although the counter
    // that would show the amount is hidden.
    resources.counts[crystals] = 3;
    context.Publisher<ResourceReceivedInBattleEvent>().Publish({3, crystals, true});
    EXPECT_EQ(Floating(*coinsRoot), (std::vector<std::string>{"3"}));
}

TEST_F(HudScreenTests, OnlyTriggeredPositiveGainsOfTheMainResourceFloatButEveryGainRewritesTheCounter) {
    MakeHud(LevelMode::Main);
    Ready();
    struct Case {
        float count;
        const GameResourceBase* resource;
        bool trigger;
        std::vector<std::string> floating;
    };
    // Two gains that check the rounding, then three that must not float: another resource, a gain
    // without the trigger, and an amount of zero.
    const std::vector<Case> cases = {
        {0.125f, coins, true, {"0.12"}},
        {0.375f, coins, true, {"0.38"}},
        {5, crystals, true, {}},
        {5, coins, false, {}},
        {0, coins, true, {}},
    };
    for (const Case& c : cases) {
        // The stored amount grows by 1 in each case, whatever the event says, so the counter has a
        // new number to show even when nothing floats: 1 after the first case, 5 after the last.
        resources.counts[coins] += 1;
        // Sends back the pop-up of the case before. It goes backwards because a release can take a
        // child out from under the root, which would shift the ones after it.
        for (int i = coinsRoot->GetTransform().ChildCount() - 1; i >= 0; --i)
            pool->Release(&coinsRoot->GetTransform().GetChild(i).GetObject());
        context.Publisher<ResourceReceivedInBattleEvent>().Publish({c.count, c.resource, c.trigger});
        EXPECT_EQ(Floating(*coinsRoot), c.floating) << c.count;
        EXPECT_EQ(hud->resourcesCount->GetText(), FormatExtensions::Prettify(resources.counts[coins]));
    }
}

TEST_F(HudScreenTests, ExperienceGainsFloatRoundedWhileSpendingOnlyRewritesTheCounter) {
    MakeHud(LevelMode::Main);
    Ready();
    // The pop-up shows 3.504 rounded to 3.5, while the counter formats the amount as it is.
    experience->AddExpDirectly(3.504f, true);
    EXPECT_EQ(hud->expCount->GetText(), FormatExtensions::Prettify(3.504f));
    EXPECT_EQ(Floating(*expRoot), (std::vector<std::string>{"3.5"}));
    // No time has passed, so the gain's own pop-up is still in flight and a count of 1 below means
    // the spending added none.
    experience->TrySpend(2);
    EXPECT_EQ(hud->expCount->GetText(), FormatExtensions::Prettify(experience->ExperienceCount()));
    EXPECT_EQ(Floating(*expRoot).size(), 1u) << "spending floats nothing";
}

TEST_F(HudScreenTests, AFloatingGainRisesFadesAndGoesBackToThePool) {
    MakeHud(LevelMode::Main);
    Ready();
    context.Publisher<ResourceReceivedInBattleEvent>().Publish({4, coins, true});
    ASSERT_EQ(Floating(*coinsRoot).size(), 1u);
    engine::Transform& popup = coinsRoot->GetTransform().GetChild(0);
    // Still rising at 0.35 seconds; by 0.85 in all, the flight is over and nothing floats any
    // more.
    context.World().Seconds(0.35);
    EXPECT_GT(popup.LocalPosition().y, 0.0f);
    context.World().Seconds(0.5);
    EXPECT_TRUE(Floating(*coinsRoot).empty());
    // Read after the return and before the next gain, so one fewer afterwards means that this gain
    // took a pooled copy.
    const std::size_t pooled = pool->PooledComponentCount("Popup");
    EXPECT_GE(pooled, 1u);
    context.Publisher<ResourceReceivedInBattleEvent>().Publish({4, coins, true});
    EXPECT_EQ(pool->PooledComponentCount("Popup"), pooled - 1) << "the next gain reuses a pooled pop-up";
    EXPECT_EQ(Floating(*coinsRoot).size(), 1u);
}

TEST_F(HudScreenTests, PopUpsAreMadeAheadAndOneShownAndRecycledThenAllocatesNothing) {
    MakeHud(LevelMode::Main);
    Ready();
    // How many copies lie ready before the first gain; the rest of the test is measured against
    // this number.
    const std::size_t ahead = pool->PooledComponentCount("Popup");
    EXPECT_GE(ahead, 2u) << "a coin gain and an experience gain in flight at once take none new";
    // Counts the copies under both roots, active or not.
    const auto madeCopies = [this] {
        int copies = 0;
        for (engine::SceneObject* root : {coinsRoot, expRoot}) {
            for (int i = 0; i < root->GetTransform().ChildCount(); ++i)
                copies +=
                    root->GetTransform().GetChild(i).GetObject().GetComponent<PopupTextMovingUp>() != nullptr;
        }
        return copies;
    };
    // Gains that overlap, as many as were made ahead: each takes a prepared pop-up.
    for (std::size_t i = 0; i < ahead; ++i) {
        // Alternates coins and experience, so both kinds draw on the same prepared copies.
        if (i % 2 == 0) {
            context.Publisher<ResourceReceivedInBattleEvent>().Publish({4, coins, true});
        } else {
            experience->AddExpDirectly(2, true);
        }
    }
    // The pool is empty and as many copies hang under the roots as were prepared, so no gain had
    // to make a new one.
    EXPECT_EQ(pool->PooledComponentCount("Popup"), 0u);
    EXPECT_EQ(static_cast<std::size_t>(madeCopies()), ahead);
    context.World().Seconds(1);
    ASSERT_EQ(pool->PooledComponentCount("Popup"), ahead);
    // One gain's flight after the warm-up above: shown, risen, faded and back in the pool.
    resources.counts[coins] = 40;
    testing_support::AllocationCounter allocations;
    context.Publisher<ResourceReceivedInBattleEvent>().Publish({4, coins, true});
    // Read before Floating, whose vector and strings allocate, and restarted after it, so the
    // test's own allocations stay out of the sum.
    std::uint64_t count = allocations.Count();
    EXPECT_EQ(Floating(*coinsRoot), std::vector<std::string>{"4"});
    allocations.Reset();
    context.World().Seconds(1);
    count += allocations.Count();
    EXPECT_EQ(pool->PooledComponentCount("Popup"), ahead);
    // Zero is demanded where the engine's frame pool is on; without it the count is not checked.
    if (engine::detail::FramePoolEnabled()) {
        EXPECT_EQ(count, 0u);
    }
}

TEST_F(HudScreenTests, DamageMovesTheBarAndDeepensTheVignetteAndAMaximumChangeMovesTheBarAlone) {
    MakeHud(LevelMode::Main);
    Ready();
    EXPECT_FLOAT_EQ(hud->damageVignette->GetColor().a, 0.0f);
    DamageParams hit;
    // 200 - 50 leaves 150, so the bar stands at 150 / 200 = 0.75 and the vignette at the missing
    // 0.25.
    hit.AppliedDamage = 50;
    player->Health()->SetDamage(hit);
    context.World().Frames(1);
    EXPECT_FLOAT_EQ(BarFill(), 0.75f);
    EXPECT_EQ(hud->_healthText->GetText(), "150/200");
    EXPECT_NEAR(hud->damageVignette->GetColor().a, 0.25f, 1e-4f);
    // Raised by hand while the health itself keeps its maximum of 200, so the HUD must take both
    // numbers from the event: 150 / 300 = 0.5. No frame is run before the checks.
    player->Health()->OnMaxValueChanged.Invoke(150, 300);
    EXPECT_FLOAT_EQ(BarFill(), 0.5f);
    EXPECT_EQ(hud->_healthText->GetText(), "150/300");
}

TEST_F(HudScreenTests, AStatUpgradeRewritesTheDamageText) {
    MakeHud(LevelMode::Main);
    Ready();
    // A plain field, so changing it tells the HUD nothing; the event published next makes it read
    // the stat again.
    stats.damage = 12345;
    context.Publisher<StatUpgradedEvent>().Publish({});
    EXPECT_EQ(hud->totalDamage->GetText(), FormatExtensions::Prettify(12345.0f));
}

TEST_F(HudScreenTests, WithoutSkillsTheButtonHidesAndWithThreeTheTemplateHoldsTheFirstAndCopiesFollow) {
    MakeHud(LevelMode::Main);
    Ready();
    EXPECT_FALSE(hud->_activeSkillButton->GetObject().ActiveSelf());

    NamedSkill a, b, c;
    // Filled before the second HUD is made, as MakeHud passes the list on.
    skillList = {&a, &b, &c};
    HudScreen& second = MakeHud(LevelMode::Main);
    context.World().Frames(2);
    engine::Transform& row = *second._activeSkillButton->GetTransform().Parent();
    // MakeHud puts the template button alone in this row, so three children are the template and
    // two copies.
    ASSERT_EQ(row.ChildCount(), 3);
    // The template keeps its place at the front and serves the first skill, so the buttons stand
    // in the order of the list.
    EXPECT_EQ(&row.GetChild(0), &second._activeSkillButton->GetTransform());
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(row.GetChild(i).GetObject().ActiveSelf());
        EXPECT_NE(row.GetChild(i).GetObject().GetComponent<ActiveSkillButton>(), nullptr);
    }
}

TEST_F(HudScreenTests, APauseWindowFillsItsContainer) {
    // Ready is not called: taking in a pause window doesn't depend on the player.
    MakeHud(LevelMode::Main);
    engine::SceneObject& windowObject = engine::SceneObject::Create("PauseWindow");
    engine::RectTransform& rect = windowObject.AddRectTransform();
    // A size and a position other than zero, so the zero offsets expected below must come from
    // AddPauseWindow.
    rect.SetSizeDelta(engine::Vector2(100, 50));
    rect.SetAnchoredPosition(engine::Vector2(7, 3));
    auto& window = windowObject.AddComponent<PauseWindowBase>();
    hud->AddPauseWindow(window);
    EXPECT_EQ(rect.Parent(), hud->pauseWindowContainer.Get());
    EXPECT_EQ(rect.OffsetMin(), engine::Vector2(0.0f));
    EXPECT_EQ(rect.OffsetMax(), engine::Vector2(0.0f));
}

}  // namespace
