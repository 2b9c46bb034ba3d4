/*
 * Tests the damage panel of the run results and the tab view that switches between damage and
 * mastery. The fixture builds the panel template by hand; a panel test equips parts, writes damage
 * into the shared BattleRunData and calls Show, which instantiates the template from the world's
 * scope so that the view reads that record. The tab test makes its own host object and hands it a
 * mastery lock that it can open halfway through.
 */
#include "game/UI/Results/DamageDealtStatistics/DamageDealtStatisticsView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/di_scene/SceneInjection.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/RectTransform.h"
#include "game/Battle/RunRecord/BattleRunData.h"
#include "game/Data/GameResources/GameResource.h"
#include "game/Data/Idle/Parts/GlobalPartsConfig.h"
#include "game/Progress/CombatMastership/Core/ICombatMasteryModule.h"
#include "game/UI/Framework/Idle/PopUps/PopUpWithParams.h"
#include "game/UI/Results/DamageDealtStatistics/BattleRunStatisticsView.h"
#include "tests/game/UI/Results/WinLose/Support/ResultsTestWorld.h"

namespace {

using namespace game;
using results_test::ResultsTestWorld;

// A mastery lock the test opens by hand. IsUnlocked hands out lockWave whether or not the lock is
// open. The pop-up names the wave before it, so 31 is shown as 30.
struct MasteryLock final : ICombatMasteryModule {
    bool Unlocked() const override { return unlocked; }
    bool IsUnlocked(std::int32_t& wave) const override {
        wave = lockWave;
        return unlocked;
    }
    std::pair<std::string, std::string> GetAnalyticsMasteryString() const override { return {}; }
    bool unlocked = false;
    std::int32_t lockWave = 31;
};

// The run's damage panel over rows built here: the run record, the equipment of the units' test root,
// the looks a part cell needs, and the mastery lock of the test.
class DamageDealtStatisticsTests : public ::testing::Test {
protected:
    DamageDealtStatisticsTests() {
        for (const char* id : {"Blaster", "Drone", "Chair"})
            world.Context().Definitions().Add<GameResource>(id);
        engine::SceneObject& root = world.AddTemplate("DamagePanel");
        auto& view = root.AddComponent<DamageDealtStatisticsView>();
        engine::SceneObject& rows = ResultsTestWorld::Child(root, "Rows");
        rows.GetRectTransform()->SetSizeDelta({800, 800});
        engine::SceneObject& row = ResultsTestWorld::Child(rows, "Row");
        auto& element = row.AddComponent<DamageDealtStatisticsElement>();
        element._title = &ResultsTestWorld::Child(row, "Title").AddComponent<engine::Text>();
        element._totalDamage = &ResultsTestWorld::Child(row, "Damage").AddComponent<engine::Text>();
        element._progressValue = &ResultsTestWorld::Child(row, "Share").AddComponent<engine::Text>();
        element._progressFormat = "{0}%";
        element._partView = &ResultsTestWorld::Child(row, "Part").AddComponent<ResourceView>();
        element._gadgetView = &ResultsTestWorld::Child(row, "Gadget");
        element._skillIcon =
            &ResultsTestWorld::Child(*element._gadgetView, "Skill").AddComponent<engine::Image>();
        engine::SceneObject& back = ResultsTestWorld::Child(row, "BarBack");
        // The bar's parent is 400 wide, which sets the widths to expect: a share of 75% gives a
        // bar of 0.75 * 400 = 300.
        back.GetRectTransform()->SetSizeDelta({400, 20});
        engine::SceneObject& bar = ResultsTestWorld::Child(back, "Bar");
        element._progress = &bar.AddComponent<engine::Image>();
        view._viewTemplate = &element;
        view._holder = &rows.GetTransform();
        panelTemplate = &root;
    }
    // The body of a destructor runs before the members are destroyed, so the panel goes while the
    // world whose scope made it still exists.
    ~DamageDealtStatisticsTests() override {
        if (panel) engine::DestroyImmediate(*panel);
    }

    // Built on the first call and kept until the process ends, so it outlives the world of each
    // test. It has one entry for the Weapon part type and one default entry each for rarity and
    // tier.
    static GlobalPartsConfig& PartsLook() {
        static GlobalPartsConfig config = [] {
            GlobalPartsConfig c;
            c.PartTypeConfigs.push_back({PartType::Weapon, nullptr});
            c.RarityVisualConfig._rarityVisuals.push_back({});
            c.TiersVisualConfig._tierVisuals.push_back({});
            return c;
        }();
        return config;
    }

    // The run record is a singleton, so Run() and the injected view work on the same object. The
    // last argument supplies the text of the lock message, whose {0} takes the wave.
    ResultsTestWorld world{[](engine::ContainerBuilder& b, units_test::UnitsTestContext&) {
                               b.RegisterInstance(engine::Engine::Current().Loop());
                               b.Register<BattleRunData>(engine::Lifespan::Singleton).AsSelf();
                               b.RegisterInstance(PartsLook());
                           },
                           {{"ByCompletedWavesLock", "Complete wave {0}"}}};

    BattleRunData& Run() { return world.Scope().Resolve<BattleRunData>(); }
    // Destroys the panel of an earlier call first, so there is one at a time, and runs a frame
    // before the rows are read. The returned reference is good until the next Show, which destroys
    // the view behind it.
    DamageDealtStatisticsView& Show() {
        if (panel) engine::DestroyImmediate(*panel);
        panel = &engine::Instantiate(world.Scope(), *panelTemplate, &world.Windows().GetTransform());
        world.Frames(1);
        return *panel->GetComponent<DamageDealtStatisticsView>();
    }

    engine::SceneObject* panelTemplate = nullptr;
    engine::SceneObject* panel = nullptr;
};

TEST_F(DamageDealtStatisticsTests, RowsGoLargestFirstWithTheirSharesAndBarsAndNothingShowsBeforeAnyDamage) {
    world.Context().Equip(EquipType::MainWeapon, PartType::Weapon, {}, "Blaster");
    // An entry with zero damage makes no row at all, not a row at 0%.
    Run().DamageDealtByEquippedItem = {{EquipType::MainWeapon, 0}};
    EXPECT_EQ(Show().RowsShown(), 0u);

    // 750 from the weapon and 250 from the pet make 1000, hence shares of 75% and 25%.
    Run().DamageDealtByEquippedItem = {{EquipType::MainWeapon, 750}};
    Run().DamageDealtByTemporaryPet = {{PetUIData{"Buddy", 2, 5, ""}, 250}};
    DamageDealtStatisticsView& view = Show();
    ASSERT_EQ(view.RowsShown(), 2u);
    EXPECT_EQ(view.Row(0)->_title->GetText(), "#Blaster_title");
    EXPECT_EQ(view.Row(0)->_progressValue->GetText(), "75%");
    EXPECT_EQ(view.Row(0)->_totalDamage->GetText(), "750");
    EXPECT_FLOAT_EQ(view.Row(0)->_progress->GetObject().GetRectTransform()->GetRect().width, 300.0f);
    EXPECT_EQ(view.Row(1)->_title->GetText(), "Buddy");
    EXPECT_EQ(view.Row(1)->_progressValue->GetText(), "25%");
}

TEST_F(DamageDealtStatisticsTests, EqualDamageKeepsTheRecordsOrderAndEmptiedOrNoneSlotsAreSkipped) {
    world.Context().Equip(EquipType::MainWeapon, PartType::Weapon, {}, "Blaster");
    world.Context().Equip(EquipType::Gadget1, PartType::Gadget, {}, "Drone");
    // Two of these four sources get a row: None is no slot, and nothing is equipped in Gadget2.
    // Their 900 and 500 stay out of the total as well, so each row has 100 of 200, which is 50%.
    // The tie leaves the gadget first, as in the record.
    Run().DamageDealtByEquippedItem = {{EquipType::None, 900},
                                       {EquipType::Gadget1, 100},
                                       {EquipType::Gadget2, 500},
                                       {EquipType::MainWeapon, 100}};
    DamageDealtStatisticsView& view = Show();
    ASSERT_EQ(view.RowsShown(), 2u);
    EXPECT_EQ(view.Row(0)->_title->GetText(), "#Drone_title");
    // One row template serves gadgets and other parts, so filling a row has to switch one of the
    // two views on and the other off.
    EXPECT_TRUE(view.Row(0)->_gadgetView->ActiveSelf());
    EXPECT_FALSE(view.Row(0)->_partView->GetObject().ActiveSelf());
    EXPECT_EQ(view.Row(1)->_title->GetText(), "#Blaster_title");
    EXPECT_EQ(view.Row(0)->_progressValue->GetText(), "50%");
}

TEST_F(DamageDealtStatisticsTests, ASourceWithoutARowIsSkippedWithAnErrorAndRowsPastTheEntriesAreHidden) {
    world.Context().Equip(EquipType::MainWeapon, PartType::Weapon, {}, "Blaster");
    world.Context().Equip(EquipType::Gadget1, PartType::Gadget, {}, "Drone");
    Run().DamageDealtByEquippedItem = {{EquipType::MainWeapon, 300}, {EquipType::Gadget1, 200}};
    DamageDealtStatisticsView& view = Show();
    ASSERT_EQ(view.RowsShown(), 2u);
    // Shown again with a chair part that dealt damage and no gadget damage.
    world.Context().Equip(EquipType::PartBody, PartType::Body, {}, "Chair");
    // The body part did the most damage but gets no row, which leaves the weapon as row 0 and one
    // row where there were two.
    Run().DamageDealtByEquippedItem = {{EquipType::PartBody, 500}, {EquipType::MainWeapon, 300}};
    // Switching the view off and on fills the same panel again. Show would make a new one, with no
    // second row left over to hide.
    view.GetObject().SetActive(false);
    view.GetObject().SetActive(true);
    EXPECT_EQ(view.RowsShown(), 1u);
    EXPECT_EQ(view.Row(0)->_title->GetText(), "#Blaster_title");
    // The second row of the first filling still exists and is just switched off, so Row(1) can be
    // asked for.
    EXPECT_FALSE(view.Row(1)->GetObject().ActiveSelf());
}

TEST_F(DamageDealtStatisticsTests, TheMasteryTabOpensOnlyOnceUnlockedElseThePopUpTellsTheWaveBefore) {
    MasteryLock lock;
    // The click on the locked tab opens this pop-up through the window manager, so its template
    // has to be there before the click.
    engine::SceneObject& popUp = world.AddTemplate("PopUpWithParams");
    popUp.AddComponent<PopUpWithParams>()._text =
        &ResultsTestWorld::Child(popUp, "Text").AddComponent<engine::Text>();
    engine::SceneObject& host = engine::SceneObject::Create("Statistics", &world.Windows().GetTransform());
    host.AddRectTransform();
    auto& statistics = host.AddComponent<BattleRunStatisticsView>();
    statistics._damageDealtTab._button = &ResultsTestWorld::AddButton(host, "DamageTab");
    statistics._damageDealtTab._controlledHolder = &ResultsTestWorld::Child(host, "DamagePage");
    statistics._combatMasteryTab._button = &ResultsTestWorld::AddButton(host, "MasteryTab");
    statistics._combatMasteryTab._controlledHolder = &ResultsTestWorld::Child(host, "MasteryPage");
    statistics.Inject(&lock, &world.Windows());
    world.Frames(1);
    EXPECT_TRUE(statistics._damageDealtTab._controlledHolder->ActiveSelf());
    EXPECT_FALSE(statistics._combatMasteryTab._controlledHolder->ActiveSelf());
    EXPECT_EQ(statistics.TabSystem()->GetIndex(&statistics._combatMasteryTab), 1);

    ResultsTestWorld::Click(host, "MasteryTab");
    EXPECT_FALSE(statistics._combatMasteryTab._controlledHolder->ActiveSelf());
    auto* shown = world.Windows().Get<PopUpWithParams>();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->_text->GetText(), "Complete wave 30");

    // The lock is asked again at each click: opening it after Inject is enough, with no new set-up
    // of the view.
    lock.unlocked = true;
    ResultsTestWorld::Click(host, "MasteryTab");
    EXPECT_TRUE(statistics._combatMasteryTab._controlledHolder->ActiveSelf());
    EXPECT_FALSE(statistics._damageDealtTab._controlledHolder->ActiveSelf());
    // The view works with a pointer to the local lock, so the host is destroyed before the test
    // returns and the lock is gone.
    engine::DestroyImmediate(host);
}

}  // namespace
