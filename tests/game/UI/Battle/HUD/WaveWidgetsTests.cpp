/*
 * Drives the HUD's wave widgets over a seeded battle and checks what they display: a countdown
 * text, a scrolling strip of wave numbers and the pop-ups that mark a new wave. The widgets are
 * assembled by hand, with their references set before any injection. A test then moves the battle
 * on by frames, kills or direct progress values and reads the texts, pivots, anchors and active
 * flags that result. The engine's time scale is global, so a test that changes it has to put it
 * back to 1. Heap counts are asserted only when the frame pool is enabled.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/async/detail/FramePool.h"
#include "engine/core/Time.h"
#include "engine/platform/Platform.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "game/Battle/Run/LevelScenarios/IdleLevelScenario.h"
#include "game/Battle/Run/WaveProgression/WaveProgressCompletion.h"
#include "game/Battle/Units/PlayerEvents.h"
#include "game/UI/Battle/HUD/PopupTextMovingUp.h"
#include "game/UI/Battle/HUD/WaveProgress.h"
#include "game/UI/Battle/HUD/WaveTimer.h"
#include "game/UI/Battle/HUD/WavesChecker.h"
#include "game/Utils/Extensions/FormatExtensions.h"
#include "game/Utils/Pool/IPrototypeProvider.h"
#include "game/Utils/Pool/ObjectPool.h"
#include "tests/game/Battle/LevelSpace/Support/SeededBattle.h"
#include "tests/game/Battle/Units/Support/UnitsTestContext.h"
#include "tests/game/UI/Battle/HUD/Support/NoPrototypes.h"
#include "tests/support/AllocationCounter.h"

namespace {

using namespace game;
using levels_test::Wave;

// The rect transform is added here because the strip's setup reads it back through
// GetRectTransform() on the container, the slots and the fill.
engine::SceneObject& WaveChild(engine::SceneObject& parent, const std::string& name) {
    engine::SceneObject& object = engine::SceneObject::Create(name, &parent.GetTransform());
    object.AddRectTransform();
    return object;
}

TEST(WaveTimerTests, TheTimeShowsInWholeSecondsHalvesToEvenInTheEndColourFromFiveSecondsDown) {
    units_test::UnitsTestContext context;
    engine::SceneObject& object = engine::SceneObject::Create("WaveTimer");
    auto& timer = object.AddComponent<WaveTimer>();
    timer._timer = &engine::SceneObject::Create("Time", &object.GetTransform()).AddComponent<engine::Text>();
    timer._timeEndColor = engine::Color(1, 0, 0, 1);
    const auto end = [&](const std::string& clock) {
        return FormatExtensions::Colorize(clock, timer._timeEndColor);
    };
    // Seconds round to the nearest whole, halves to the even one: 5.5 gives 6 and 4.5 gives 4,
    // while 6.5 also gives 6. The colour follows the rounded value, so 5.4, shown as 5, is
    // coloured and 5.5, shown as 6, is not. Hours appear at 3600 but not at 65.4.
    const std::vector<std::pair<float, std::string>> cases = {
        {65.4f, "01:05"},     {5.5f, "00:06"},       {5.4f, end("00:05")}, {4.5f, end("00:04")},
        {0.2f, end("00:00")}, {3600.0f, "01:00:00"}, {6.5f, "00:06"},      {5.6f, "00:06"},
    };
    for (const auto& [seconds, shown] : cases) {
        timer.UpdateTimerValue(seconds);
        EXPECT_EQ(timer._timer->GetText(), shown) << seconds;
    }
    // A countdown's last ten seconds, frame by frame, once the texts above have been shown.
    testing_support::AllocationCounter allocations;
    // These 601 calls go from 10.0 down to 0.0 in steps of a sixtieth, so the change from plain to
    // coloured text falls inside the measured stretch.
    for (int frame = 600; frame >= 0; --frame) timer.UpdateTimerValue(static_cast<float>(frame) / 60.0f);
    // Read before the expectations below, whose own strings could allocate.
    const std::uint64_t count = allocations.Count();
    EXPECT_EQ(timer._timer->GetText(), end("00:00"));
    if (engine::detail::FramePoolEnabled()) {
        EXPECT_EQ(count, 0u);
    }
}

// Runs the battle, its enemies dying as they come, until its scenario reaches `wave` (or a generous limit
// passes).
bool RunToWave(levels_test::SeededBattle& battle, std::int32_t wave) {
    // The wave is checked before each step, so a battle already at or past `wave` returns at once
    // without advancing. A step runs its frame first and kills afterwards, so enemies brought in
    // by that frame are dealt with before the next one.
    for (int frames = 0; frames < 400; ++frames) {
        if (battle.Scenario().WaveIndex >= wave) return true;
        battle.Frames(1);
        battle.KillAll();
    }
    // Callers wrap this in ASSERT_TRUE, so running out of steps ends the test there instead of
    // letting it read a widget in the wrong wave.
    return false;
}

// The wave widgets over a seeded battle of one chapter: waves 1 and 2 plain, 3 a boss wave, 4 plain.
class WaveWidgetsTests : public ::testing::Test {
protected:
    // Prepares the chapter and the pool but does not start the battle: each test picks the mode
    // and the starting wave through Start, and so can begin in the first, a middle or the last
    // wave.
    WaveWidgetsTests() {
        battle.Templates().Make("Grunt", EnemyTag::Regular);
        battle.WavePoint({EnemyTag::Regular}, {0, 0, 8});
        // Wave indices count from zero while the strip's numbers count from one, so starting at
        // index 3 means the wave shown as 4. The trailing `true` is what makes the third a boss
        // wave.
        battle.AddChapter({Wave(1, 1), Wave(1, 1), Wave(1, 1, {}, 0, true), Wave(1, 1)}, {"Grunt"});
        engine::SceneObject& poolObject = engine::SceneObject::Create("HudPool");
        pool = &poolObject.AddComponent<ObjectPool>();
        engine::Engine& engine = battle.Context().World().Engine();
        // A component made by hand gets its dependencies here; the pool must have them before a
        // widget is handed it.
        pool->Inject(prototypes, battle.Context().Root(), engine.GetPlatform().GetApplication(),
                     engine.Assets());
    }
    ~WaveWidgetsTests() override { engine::Time::SetTimeScale(1); }

    // Needs a battle that has already been started, since the strip is filled from its present
    // state before being returned. The caller gets a reference to a component that stays with its
    // scene object.
    WaveProgress& Strip() {
        engine::SceneObject& object = engine::SceneObject::Create("WaveProgress");
        object.AddRectTransform();
        auto& strip = object.AddComponent<WaveProgress>();
        strip._container = WaveChild(object, "Container").GetRectTransform();
        engine::SceneObject& container = strip._container->GetObject();
        // Builds one slot and points the two references passed in at its number text and boss
        // marker. The label's rect is returned for the two slots whose scale the strip changes;
        // for the next slot it is dropped.
        const auto slot = [&](const std::string& name, engine::Ref<engine::Text>& text,
                              engine::Ref<engine::SceneObject>& boss) -> engine::RectTransform& {
            engine::SceneObject& label = WaveChild(container, name);
            text = &WaveChild(WaveChild(label, "Number"), "Text").AddComponent<engine::Text>();
            boss = &WaveChild(label, "Boss");
            return *label.GetRectTransform();
        };
        strip._previousWaveLabel = &slot("Previous", strip._previousText, strip._previousBoss);
        strip._currentWaveLabel = &slot("Current", strip._currentText, strip._currentBoss);
        slot("Next", strip._nextText, strip._nextBoss);
        strip._currentUpcoming = &WaveChild(container, "CurrentUpcoming");
        strip._nextUpcoming = &WaveChild(container, "NextUpcoming");
        strip._fill = &WaveChild(container, "Fill").AddComponent<engine::Image>();
        strip.Inject(battle.Level(), battle.Holder());
        // Injected once the seeded scene is up: the start the scenario announced is replayed here.
        strip.SetProgress();
        return strip;
    }
    // Reduces a slot to one word for comparison. The boss marker is tested first, so it wins even
    // if the number is active too; a slot showing neither reads as a dash.
    static std::string Shown(const engine::Ref<engine::Text>& text,
                             const engine::Ref<engine::SceneObject>& boss) {
        if (boss->ActiveSelf()) return "boss";
        return text->GetObject().ActiveSelf() ? text->GetText() : "-";
    }
    static std::vector<std::string> Slots(const WaveProgress& s) {
        return {Shown(s._previousText, s._previousBoss), Shown(s._currentText, s._currentBoss),
                Shown(s._nextText, s._nextBoss)};
    }
    // The strip's scroll position: 0 puts the left slot in focus, 0.5 the middle one.
    static float PivotX(const WaveProgress& s) { return s._container->Pivot().x; }
    static engine::RectTransform& Fill(const WaveProgress& s) {
        return *s._fill->GetObject().GetRectTransform();
    }

    levels_test::SeededBattle battle;
    hud_test_support::NoPrototypes prototypes;
    // Points at the component on the HudPool scene object; the fixture does not delete it.
    ObjectPool* pool = nullptr;
};

// With no earlier wave to put on the left, the strip starts at its left end and scrolls towards
// the middle. Half the progress moves the pivot by 0.25, a rate that brings it to 0.5 at the end,
// just where the second wave begins.
TEST_F(WaveWidgetsTests, AtTheFirstWaveTheLeftSlotHoldsTheCurrentWaveEmphasisedAndTheFillStartsMidway) {
    battle.Start(LevelMode::Main, 0, 0);
    WaveProgress& strip = Strip();
    EXPECT_EQ(Slots(strip), (std::vector<std::string>{"1", "2", "boss"}));
    EXPECT_FLOAT_EQ(PivotX(strip), 0.0f);
    EXPECT_EQ(Fill(strip).AnchorMin(), engine::Vector2(0.5f, 0.5f));
    EXPECT_FLOAT_EQ(strip._previousWaveLabel->LocalScale().x, 1.2f);
    // The middle slot holds wave 2, which is still ahead.
    EXPECT_TRUE(strip._currentUpcoming->ActiveSelf());
    battle.Scenario().UpdateProgress(0.5f);
    EXPECT_FLOAT_EQ(PivotX(strip), 0.25f);
    // The fill's left edge moves by the same 0.25 as the pivot but the other way, 0.5 - 0.25, and
    // by now the label is back at its normal size.
    EXPECT_EQ(Fill(strip).AnchorMin(), engine::Vector2(0.25f, 0.5f));
    EXPECT_FLOAT_EQ(strip._previousWaveLabel->LocalScale().x, 1.0f);
}

TEST_F(WaveWidgetsTests, InTheMiddleTheStripScrollsAndShiftsBySlotAtHalfTheWave) {
    battle.Start(LevelMode::Main, 0, 1);
    WaveProgress& strip = Strip();
    EXPECT_EQ(Slots(strip), (std::vector<std::string>{"1", "2", "boss"}));
    EXPECT_FLOAT_EQ(strip._currentWaveLabel->LocalScale().x, 1.2f);
    EXPECT_FLOAT_EQ(PivotX(strip), 0.5f);
    battle.Scenario().UpdateProgress(0.25f);
    // 0.5 + 0.25 / 2 = 0.625. The emphasis fades from 1.2 at the start of the wave to 1.0 at its
    // half, so a quarter of the way in it stands at 1.1.
    EXPECT_FLOAT_EQ(PivotX(strip), 0.625f);
    EXPECT_FLOAT_EQ(strip._currentWaveLabel->LocalScale().x, 1.1f);
    battle.Scenario().UpdateProgress(0.75f);
    // Past the half, the slots have moved on by one wave and the pivot has stepped back by 0.5 to
    // match: 0.5 + 0.75 / 2 - 0.5 = 0.375. Without that step the content would leap as the labels
    // change. The middle label now belongs to the coming wave and is growing, 1.1 being halfway to
    // 1.2.
    EXPECT_EQ(Slots(strip), (std::vector<std::string>{"2", "boss", "4"}));
    EXPECT_FLOAT_EQ(PivotX(strip), 0.375f);
    EXPECT_FLOAT_EQ(strip._currentWaveLabel->LocalScale().x, 1.1f);
    EXPECT_TRUE(strip._currentUpcoming->ActiveSelf()) << "the wave shifted in is not reached yet";
}

TEST_F(WaveWidgetsTests, OnTheLastWaveTheStripStaysCentredAndOnlyTheFillFollows) {
    battle.Start(LevelMode::Main, 0, 3);
    WaveProgress& strip = Strip();
    // The last wave sits in the right slot instead of the middle one, and the left slot is blank.
    EXPECT_EQ(Slots(strip), (std::vector<std::string>{"-", "boss", "4"}));
    battle.Scenario().UpdateProgress(0.6f);
    EXPECT_FLOAT_EQ(PivotX(strip), 0.5f);
    // The right edge follows the progress: 0.5 + 0.6 / 2 = 0.8.
    EXPECT_EQ(Fill(strip).AnchorMax(), engine::Vector2(0.8f, 0.5f));
    // The middle slot is the boss wave, which has already been passed.
    EXPECT_FALSE(strip._currentUpcoming->ActiveSelf());
    EXPECT_EQ(Slots(strip), (std::vector<std::string>{"-", "boss", "4"}));
}

TEST_F(WaveWidgetsTests, EachNewWaveFloatsItsNumberABossWaveTwoAndEveryWaveIsAnnounced) {
    battle.Start(LevelMode::Hard, 0, 0);
    engine::SceneObject& object = engine::SceneObject::Create("WavesChecker");
    auto& checker = object.AddComponent<WavesChecker>();
    engine::SceneObject& root = WaveChild(object, "TextRoot");
    checker._textRoot = &root.GetTransform();
    // Each template's name goes into its format as well, so a logged text tells which of the two
    // it came from. The templates stay inactive and outside the text root, and so never show up in
    // the log themselves.
    for (auto [field, name] :
         {std::pair{&checker._waveText, "WavePopup"}, {&checker._bossWaveText, "BossPopup"}}) {
        engine::SceneObject& popup = WaveChild(object, name);
        popup.SetActive(false);
        auto& text = popup.AddComponent<PopupTextMovingUp>();
        text._text = &WaveChild(popup, "Text").AddComponent<engine::Text>();
        text._format = std::string(name) + " {0}";
        *field = &text;
    }
    auto& context = battle.Context();
    // The checker receives a publisher for WaveFinishedEvent: it sends the event logged below, and
    // listens for the other two.
    checker.Inject(battle.Level(), battle.Holder(), context.Publisher<WaveFinishedEvent>(), *pool,
                   context.Subscriber<LevelPassedEvent>(), context.Subscriber<NewWaveEvent>());
    std::vector<std::string> log;
    // The pop-ups are read inside the handler, so the log also shows that they are already up when
    // the event arrives.
    auto sub = context.Subscriber<WaveFinishedEvent>().Subscribe([&](const WaveFinishedEvent& m) {
        std::string line =
            "finished " + std::to_string(m.WaveIndex) + (m.Mode == LevelMode::Hard ? " hard" : "");
        for (int i = 0; i < root.GetTransform().ChildCount(); ++i) {
            engine::SceneObject& child = root.GetTransform().GetChild(i).GetObject();
            if (child.ActiveSelf())
                line += " [" + child.GetComponent<PopupTextMovingUp>()->_text->GetText() + "]";
        }
        log.push_back(line);
    });
    battle.Holder().InitialResources.Coins = 50;
    ASSERT_TRUE(RunToWave(battle, 1));
    EXPECT_EQ(log, (std::vector<std::string>{"finished 1 hard"})) << "starting resources pending: no number";
    battle.Holder().InitialResources.Coins = 0;
    ASSERT_TRUE(RunToWave(battle, 2));
    // Reaching index 2 finishes the second wave, while the pop-ups name the one now starting,
    // counted from one: 3. As that is a boss wave, both templates are used.
    EXPECT_EQ(log.back(), "finished 2 hard [WavePopup 3] [BossPopup 3]");
}

TEST(WaveTimerCountdownTests, ATimedWaveCountsDownOnGameTimeAndTheTimerLeavesWhenItsEnemiesAreDead) {
    levels_test::SeededBattle timed;
    timed.Templates().Make("Grunt", EnemyTag::Regular);
    timed.WavePoint({EnemyTag::Regular}, {0, 0, 8});
    // The fourth argument gives a wave its countdown, 30 seconds for the two middle waves; the
    // outer two are left without.
    timed.AddChapter({Wave(1, 1), Wave(3, 2, {}, 30), Wave(3, 2, {}, 30), Wave(1, 1)}, {"Grunt"});
    timed.Start(LevelMode::Main, 0, 0);
    engine::SceneObject& object = engine::SceneObject::Create("WaveTimer");
    auto& timer = object.AddComponent<WaveTimer>();
    timer._timer = &WaveChild(object, "Time").AddComponent<engine::Text>();
    // Injected before the first timed wave is reached, so the timer is listening when that wave
    // begins.
    timer.Inject(timed.Completion(), timed.Context().Subscriber<PlayerStartDeathEvent>());
    ASSERT_TRUE(RunToWave(timed, 1));
    ASSERT_TRUE(timer.TimerActive());
    timed.Frames(4);
    EXPECT_EQ(timer._timer->GetText(), "00:29");
    // Frames go on running at time scale zero; only game time stands still, and the countdown is
    // measured in that.
    engine::Time::SetTimeScale(0);
    timed.Frames(8);
    EXPECT_EQ(timer._timer->GetText(), "00:29") << "a pause holds the countdown";
    engine::Time::SetTimeScale(1);
    // The timer is still up after these running frames, so it is the kill below that hides it, not
    // the time running out.
    timed.Frames(10);
    ASSERT_TRUE(timer.TimerActive());
    timed.KillAll();
    timed.Frames(1);
    EXPECT_FALSE(timer.TimerActive()) << "the wave's enemies are all dead";
    ASSERT_TRUE(RunToWave(timed, 2));
    ASSERT_TRUE(timer.TimerActive()) << "the next timed wave starts a fresh countdown";
    timed.Context().Publisher<PlayerStartDeathEvent>().Publish({});
    EXPECT_FALSE(timer.TimerActive());
    // Being hidden is not enough: the text is compared again after more frames to show that the
    // countdown has stopped writing.
    const std::string stopped = timer._timer->GetText();
    timed.Frames(4);
    EXPECT_EQ(timer._timer->GetText(), stopped);
    engine::Time::SetTimeScale(1);
}

// Each countdown runs on its own token: one still running is cancelled when another replaces it or the
// timer is hidden, and neither an ended nor a replaced one then touches the text or the timer's state
// again. Starting a countdown after warm-up takes nothing from the heap (the frame pool serves a new
// source as well as a kept one, so this does not tell the two apart).
TEST(WaveTimerCountdownTests, ACountdownEndedOrReplacedNeverReachesTheNextAndStartingOneAllocatesNothing) {
    levels_test::SeededBattle timed;
    timed.Templates().Make("Grunt", EnemyTag::Regular);
    timed.WavePoint({EnemyTag::Regular}, {0, 0, 8});
    // Three timed waves are needed: one for replacing and hiding a countdown, one for letting it
    // end by itself, and one for starting afresh after that.
    timed.AddChapter({Wave(1, 1), Wave(3, 2, {}, 30), Wave(3, 2, {}, 30), Wave(3, 2, {}, 30), Wave(1, 1)},
                     {"Grunt"});
    timed.Start(LevelMode::Main, 0, 0);
    engine::SceneObject& object = engine::SceneObject::Create("WaveTimer");
    auto& timer = object.AddComponent<WaveTimer>();
    timer._timer = &WaveChild(object, "Time").AddComponent<engine::Text>();
    timer.Inject(timed.Completion(), timed.Context().Subscriber<PlayerStartDeathEvent>());
    const auto text = [&] { return timer._timer->GetText(); };
    const bool pooled = engine::detail::FramePoolEnabled();

    ASSERT_TRUE(RunToWave(timed, 1));
    // Serves as the reference for every later countdown: expectFresh compares the first four of
    // these six texts, frame by frame.
    std::vector<std::string> fresh;  // what a countdown shows over its first frames
    for (int frame = 0; frame < 6; ++frame) {
        timed.Frames(1);
        fresh.push_back(text());
    }
    // Guards the comparison: if the text were the same at both ends, a countdown left running
    // could pass for a new one.
    ASSERT_NE(fresh.front(), fresh.back());
    const auto expectFresh = [&](const char* what) {
        for (std::size_t frame = 0; frame < 4; ++frame) {
            timed.Frames(1);
            EXPECT_EQ(text(), fresh[frame]) << what << ", frame " << frame;
            EXPECT_TRUE(timer.TimerActive()) << what << ", frame " << frame;
        }
    };

    // Replaced while it runs, a countdown ends there: the new one counts from the start. Taking a new
    // source for it costs no heap once a replaced one's state has gone back to the frame pool.
    timer.ShowOrHideTimer();
    expectFresh("replaced");
    std::uint64_t allocated = 0;
    {
        // The counter's scope holds just the restart, as comparing texts would add allocations of
        // its own. The restart before it served as the warm-up.
        testing_support::AllocationCounter allocations;
        timer.ShowOrHideTimer();
        allocated = allocations.Count();
    }
    expectFresh("replaced again");
    if (pooled) {
        EXPECT_EQ(allocated, 0u);
    }

    // Hidden while it runs (the player starts dying), it writes nothing more.
    timed.Context().Publisher<PlayerStartDeathEvent>().Publish({});
    ASSERT_FALSE(timer.TimerActive());
    const std::string stopped = text();
    timed.Frames(3);
    EXPECT_EQ(text(), stopped);
    EXPECT_FALSE(timer.TimerActive());

    // The next timed wave's countdown is not ended by that cancellation, and one that ends as its enemies
    // die hides the timer itself.
    timed.KillAll();
    ASSERT_TRUE(RunToWave(timed, 2));
    expectFresh("after a hidden one");
    // Killing in every round lets the countdown end through the death of its enemies; the limit of
    // 40 frames keeps a timer that stays up from hanging the test.
    for (int frame = 0; frame < 40 && timer.TimerActive(); ++frame) {
        timed.KillAll();
        timed.Frames(1);
    }
    ASSERT_FALSE(timer.TimerActive());

    // It left its source uncancelled to the next, which starts without allocating (here it ends at once:
    // the wave's enemies are dead).
    {
        testing_support::AllocationCounter allocations;
        timer.ShowOrHideTimer();
        allocated = allocations.Count();
    }
    EXPECT_FALSE(timer.TimerActive());
    if (pooled) {
        EXPECT_EQ(allocated, 0u);
    }
    // The countdown started above ended at once, so this is the one that shows a full run of texts
    // after it.
    ASSERT_TRUE(RunToWave(timed, 3));
    expectFresh("on a kept source");
}

}  // namespace
