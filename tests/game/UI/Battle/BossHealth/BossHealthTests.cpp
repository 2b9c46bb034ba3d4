/*
 * Checks three battle UI parts on a stepped engine: the banner shown after a boss is defeated, the
 * boss health bar, and the HUD's timer for temporary pets. The tests build the scene objects by
 * hand, wire the component's fields, inject it where it needs that, then step the world and read
 * the widgets back. Steps are given in real seconds, while the engine's global time scale decides
 * how much game time passes in them. Parts that destroy themselves are watched through
 * engine::Ref, since a raw pointer to them would be left dangling.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Battle/RunRecord/BattleRunData.h"
#include "game/Battle/Units/Health.h"
#include "game/Data/GameResources/ResourceDefinitions.h"
#include "game/Progress/GameResources/ResourceScaling/ResourceScalingModule.h"
#include "game/Progress/Levels/Loading/IdleLevelDataHolder.h"
#include "game/UI/Battle/BossHealth/BossDefeatedWindow.h"
#include "game/UI/Battle/BossHealth/BossHealth.h"
#include "game/UI/Battle/BossHealth/PetTimerDisplay.h"
#include "tests/game/Battle/Units/Support/TestBoosters.h"
#include "tests/game/Battle/Units/Support/UnitsTestContext.h"

namespace {

using namespace game;
using units_test::UnitsTestContext;

// Goes through the enemy's own GetDamage, so loss of health and death both follow from the hit.
// The tests count on the full amount landing: 25 off a boss of 100 has to leave the bar at 0.75.
void BossHealthHit(Enemy& boss, float damage) {
    boss.GetDamage(damage, 0, false, DamageType::Weapon, "Test", "Test", nullptr, engine::Ref<Unit>(),
                   EquipType::None);
}

TEST(BossDefeatedWindowTests, TheExperienceRewardTakesThePlayersModifierRoundedDown) {
    struct Case {
        float bonus;
        std::int32_t exp;
        std::int64_t shown;
    };
    // The bonus is applied first and the result then cut down: 7 * 1.5 = 10.5 shows 10, and 3 *
    // 1.25 = 3.75 shows 3, where rounding to the nearest would give 4.
    for (const Case& c : {Case{0.5f, 7, 10}, Case{0.0f, 7, 7}, Case{0.25f, 3, 3}, Case{0.5f, 0, 0}}) {
        // A new context for each case, so the effect added for one bonus can't stack onto the
        // player of the next.
        UnitsTestContext context;
        PlayerCore& player = context.SpawnPlayer();
        // With no bonus the player gets no effect at all, so this case covers a modifier that was
        // never set: 7 stays 7.
        if (c.bonus != 0)
            player.AddEffect(&units_test::ParamDefinition(context, "Exp", ParamType::ExperienceModifier,
                                                          ModificatorType::Pct, c.bonus),
                             1, EquipType::None);
        context.Definitions().Add<CoinsResource>(std::string(CoinsResource::CoinsResourceName));
        ResourceScalingModule scaling;
        IdleLevelDataHolder holder;
        holder.Mode = LevelMode::Main;
        engine::SceneObject& object = engine::SceneObject::Create("BossDefeatedWindow");
        auto& window = object.AddComponent<BossDefeatedWindow>();
        window.Inject(nullptr, scaling, holder, context.Definitions(), player);
        EXPECT_EQ(window.ExperienceReward(c.exp), c.shown) << c.bonus << " on " << c.exp;
        // Without a scene's scaling the main resource's amount stays as the boss gives it.
        EXPECT_EQ(window.ResourceReward(120), 120);
    }
}

TEST(BossDefeatedWindowTests, TheBannerShowsTheRunsMainResourceAndTheBossesRewards) {
    UnitsTestContext context;
    PlayerCore& player = context.SpawnPlayer();
    auto& coins = context.Definitions().Add<CoinsResource>(std::string(CoinsResource::CoinsResourceName));
    ResourceScalingModule scaling;
    IdleLevelDataHolder holder;
    holder.Mode = LevelMode::Main;
    engine::SceneObject& object = engine::SceneObject::Create("BossDefeatedWindow");
    object.AddRectTransform();
    auto& window = object.AddComponent<BossDefeatedWindow>();
    window._coinsText =
        &engine::SceneObject::Create("Coins", &object.GetTransform()).AddComponent<engine::Text>();
    window._epxText =
        &engine::SceneObject::Create("Exp", &object.GetTransform()).AddComponent<engine::Text>();
    window._resourceIcon =
        &engine::SceneObject::Create("Icon", &object.GetTransform()).AddComponent<engine::Image>();
    window.Inject(nullptr, scaling, holder, context.Definitions(), player);
    Enemy& boss = context.SpawnEnemy("Boss", {}, Faction::Enemy, EnemyTag::Boss);
    // Marks the window has to overwrite, so the zeros expected below can't be text left from the
    // start.
    window._coinsText->SetText("?");
    window._epxText->SetText("?");
    // Comes after Inject, as the icon is taken from the definitions and the experience reward
    // depends on the player.
    window.SetParameters(BossDefeatedWindowParams{&boss});
    EXPECT_EQ(window._resourceIcon->GetSprite(), coins.Icon());
    EXPECT_EQ(window._coinsText->GetText(), "0") << "a boss without a stage row is worth nothing";
    EXPECT_EQ(window._epxText->GetText(), "0");
    // The text is a child of the banner's object, so this reference empties when the whole banner
    // is destroyed. The window itself can't be asked once it is gone.
    const engine::Ref<engine::Text> coinsText = window._coinsText;
    window.Close();
    context.World().Frames(1);
    EXPECT_FALSE(coinsText.Get()) << "closing destroys the banner";
}

// The boss bar over bosses of 100 health each, closed by its own delay.
class BossHealthBarTests : public ::testing::Test {
protected:
    // The name and image are wired before the first frame runs, so the bar never steps without
    // them.
    BossHealthBarTests() {
        engine::SceneObject& object = engine::SceneObject::Create("BossHealth");
        object.AddRectTransform();
        bar = &object.AddComponent<BossHealth>();
        bar->nameText =
            &engine::SceneObject::Create("Name", &object.GetTransform()).AddComponent<engine::Text>();
        bar->image =
            &engine::SceneObject::Create("Bar", &object.GetTransform()).AddComponent<engine::Image>();
        // A plain pointer for reading the fill while the bar lives. Tests that outlast the bar
        // hold an engine::Ref to the image instead.
        fill = bar->image.Get();
        context.World().Frames(1);
    }
    // The time scale is global to the engine, so a test that stopped at 0 would freeze game time
    // for the tests after it.
    ~BossHealthBarTests() override { engine::Time::SetTimeScale(1); }
    // A maximum of 100 lets damage be read as percent: with one boss on the bar, 25 damage is a
    // quarter of the fill.
    Enemy& Boss(const std::string& name) {
        EnemyCharacteristics characteristics;
        characteristics.maxHealth = 100;
        return context.SpawnEnemy(name, characteristics, Faction::Enemy, EnemyTag::Boss);
    }

    // Declared first, so it exists before the constructor body makes scene objects and is
    // destroyed after the other members.
    UnitsTestContext context;
    BossHealth* bar = nullptr;
    engine::Image* fill = nullptr;
};

TEST_F(BossHealthBarTests, TheBarStartsEmptyAndNamelessThenFillsForABossFromTheNextFrame) {
    EXPECT_FALSE(bar->nameText->GetObject().ActiveSelf());
    EXPECT_FLOAT_EQ(fill->FillAmount(), 0);
    Enemy& boss = Boss("Golem");
    bar->AddBoss(boss);
    EXPECT_FLOAT_EQ(bar->TotalHealth(), 0) << "the boss joins one frame later";
    context.World().Frames(1);
    EXPECT_TRUE(bar->nameText->GetObject().ActiveSelf());
    EXPECT_EQ(bar->nameText->GetText(), "Golem");
    // The fill is animated. Despite its name, startFillSpeed is waited out as a length in seconds,
    // with 0.1 to spare.
    context.World().Seconds(bar->startFillSpeed + 0.1);
    EXPECT_FLOAT_EQ(fill->FillAmount(), 1);
    BossHealthHit(boss, 25);
    context.World().Seconds(bar->fillSpeed + 0.1);
    EXPECT_FLOAT_EQ(fill->FillAmount(), 0.75f);
}

TEST_F(BossHealthBarTests, AfterTheFirstOfTwoBossesDiesTheBarShowsTheSecondAloneAndClosesOnlyAfterBoth) {
    // The bar goes with its window: its image is asked after, never the bar.
    const engine::Ref<engine::Image> image = bar->image;
    Enemy& first = Boss("First");
    Enemy& second = Boss("Second");
    bar->AddBoss(first);
    bar->AddBoss(second);
    context.World().Seconds(1);
    // Both bosses have joined by now: 100 + 100.
    EXPECT_FLOAT_EQ(bar->TotalHealth(), 200);
    BossHealthHit(first, 50);
    context.World().Seconds(0.2);
    // The fill is the joint health over the joint maximum: (50 + 100) / 200 = 0.75.
    EXPECT_NEAR(fill->FillAmount(), 0.75f, 1e-4f);
    // Put to death with health left (as a revive's blast does): its share leaves the bar whole.
    first.Die();
    // The first boss's remaining 50 and its maximum of 100 both leave the sums, so the fill goes
    // from 150 / 200 to 100 / 100.
    context.World().Seconds(bar->onDeathFillSpeed + 0.1);
    EXPECT_FLOAT_EQ(bar->TotalHealth(), 100);
    EXPECT_FLOAT_EQ(fill->FillAmount(), 1) << "the unhurt second boss fills the bar";
    // Waits past the closing delay to prove that the first death didn't start it.
    context.World().Seconds(bar->afterDeathDelay + 1);
    ASSERT_TRUE(image.Get()) << "one boss still lives";
    // Exactly the second boss's full health, so this death comes from damage, unlike the first.
    BossHealthHit(second, 100);
    EXPECT_FALSE(second.IsAlive());
    // Half a second short of the delay; the further second below ends half a second past it.
    context.World().Seconds(bar->afterDeathDelay - 0.5);
    ASSERT_TRUE(image.Get()) << "the bar waits its delay after the last death";
    context.World().Seconds(1);
    EXPECT_FALSE(image.Get()) << "then the window goes";
}

TEST_F(BossHealthBarTests, TheClosingDelayIsGameTime) {
    const engine::Ref<engine::Image> image = bar->image;
    Enemy& boss = Boss("Boss");
    bar->AddBoss(boss);
    context.World().Seconds(1);
    boss.Die();
    // Set right after the death, before a frame runs, so none of the delay has been used up when
    // the pause begins.
    engine::Time::SetTimeScale(0);
    context.World().Seconds(bar->afterDeathDelay + 1);
    ASSERT_TRUE(image.Get()) << "a pause holds the closing";
    engine::Time::SetTimeScale(1);
    // The whole delay is still owed after the pause, so it is waited in full with a small margin.
    context.World().Seconds(bar->afterDeathDelay + 0.1);
    EXPECT_FALSE(image.Get());
}

// The HUD's pet timer over the run record's temporary pets.
class PetTimerDisplayTests : public ::testing::Test {
protected:
    // The run record is a singleton of a child container, and the timer is injected with that same
    // object, so pets granted through `run` are the ones it sees.
    PetTimerDisplayTests() {
        scope = context.Root().CreateChild([](engine::ContainerBuilder& b) {
            b.RegisterInstance(engine::Engine::Current().Loop());
            b.Register<BattleRunData>(engine::Lifespan::Singleton).AsSelf();
        });
        run = &scope->Resolve<BattleRunData>();
        engine::SceneObject& hud = engine::SceneObject::Create("Hud");
        hud.AddRectTransform();
        engine::SceneObject& object = engine::SceneObject::Create("PetTimer", &hud.GetTransform());
        rect = &object.AddRectTransform();
        // The place the timer slides in from; after the slide out, x has to be back at this 200.
        rect->SetAnchoredPosition({200, 0});
        timer = &object.AddComponent<PetTimerDisplay>();
        timer->_selfRT = rect;
        timer->_petGrayIcon =
            &engine::SceneObject::Create("Gray", &object.GetTransform()).AddComponent<engine::Image>();
        timer->_petFill =
            &engine::SceneObject::Create("Fill", &object.GetTransform()).AddComponent<engine::Image>();
        timer->_frameFill =
            &engine::SceneObject::Create("Frame", &object.GetTransform()).AddComponent<engine::Image>();
        timer->Inject(*run);
        context.World().Frames(1);
    }
    ~PetTimerDisplayTests() override {
        engine::Time::SetTimeScale(1);
        scope->Dispose();
    }
    // Adds a pet without boosters at the end of the list. The tests copy its Serial at once and
    // know the pet by that number, since positions shift when an earlier pet is erased.
    TemporaryPetBattleRunData& Grant(const std::string& name, float duration) {
        return run->TemporaryPets.emplace_back(std::vector<BoosterEffectInfo>{}, nullptr,
                                               PetUIData{name, 1, 5, ""}, duration);
    }

    UnitsTestContext context;
    std::unique_ptr<engine::Container> scope;
    BattleRunData* run = nullptr;
    engine::RectTransform* rect = nullptr;
    PetTimerDisplay* timer = nullptr;
};

TEST_F(PetTimerDisplayTests, APetSlidesTheTimerInOnRealTimeAndItsFillsFollowTheTimeLeft) {
    EXPECT_FALSE(timer->IsShowing());
    const std::uint64_t pet = Grant("Wolf", 10).Serial;
    // Paused before the timer's first frame with the pet, so the whole slide in has to run on real
    // time.
    engine::Time::SetTimeScale(0);
    context.World().Frames(1);
    EXPECT_EQ(timer->ShownSerial(), pet);
    EXPECT_FLOAT_EQ(timer->_petFill->FillAmount(), 1);
    context.World().Seconds(0.6);
    EXPECT_FLOAT_EQ(rect->AnchoredPosition().x, PetTimerDisplay::ShownPositionX) << "in a pause too";
    // Duration is the time left: 2.5 of the 10 granted gives 0.25, so the full length must still
    // be known after this overwrite.
    run->TemporaryPets.front().Duration = 2.5f;
    context.World().Frames(1);
    EXPECT_FLOAT_EQ(timer->_petFill->FillAmount(), 0.25f);
    EXPECT_FLOAT_EQ(timer->_frameFill->FillAmount(), 0.25f);
}

TEST_F(PetTimerDisplayTests, TheNextPetShowsOnlyOnceTheFirstOnesTimeIsOverAndItsSlideOutHasBegun) {
    const std::uint64_t first = Grant("Wolf", 10).Serial;
    const std::uint64_t second = Grant("Bear", 20).Serial;
    context.World().Seconds(1);
    ASSERT_EQ(timer->ShownSerial(), first);
    // The run drops a pet whose time is over; the next one moves to the front.
    run->TemporaryPets.erase(run->TemporaryPets.begin());
    // The pet at the front now has another serial, which first ends the wolf's showing: this frame
    // empties the fill, and the next one takes up the bear.
    context.World().Frames(1);
    EXPECT_FALSE(timer->IsShowing()) << "the bear took the wolf's place in the list, not on the timer";
    EXPECT_FLOAT_EQ(timer->_petFill->FillAmount(), 0);
    context.World().Frames(1);
    EXPECT_EQ(timer->ShownSerial(), second);
    EXPECT_FLOAT_EQ(timer->_petFill->FillAmount(), 1);
}

TEST_F(PetTimerDisplayTests, WhenThePetsTimeRunsOutTheTimerSlidesBackAfterHalfASecond) {
    Grant("Wolf", 10);
    context.World().Seconds(1);
    // Ends the time by hand while the pet is still in the list; the test above covers a pet that
    // is erased instead.
    run->TemporaryPets.front().Duration = 0;
    context.World().Frames(1);
    EXPECT_FALSE(timer->IsShowing());
    // 0.4 seconds fall inside the half-second wait. The 0.8 below make 1.2 in all, enough for the
    // wait and the slide back.
    context.World().Seconds(0.4);
    EXPECT_FLOAT_EQ(rect->AnchoredPosition().x, PetTimerDisplay::ShownPositionX) << "the slide waits";
    context.World().Seconds(0.8);
    EXPECT_FLOAT_EQ(rect->AnchoredPosition().x, 200);
}

}  // namespace
