/*
 * Builds battle HUD components by hand on bare scene objects, steps a test world frame by frame,
 * and checks the anchors, scales and play states that result. Each component gets its fields
 * filled first, is then injected from a container, and has one frame run before the test acts on
 * it. Input arrives as button presses, direct calls or published messages, and the outcome is read
 * back from the component or from messages it publishes. The time scale is global to the process,
 * so a test that changes it has to leave it at 1 for the next.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/Time.h"
#include "engine/core/detail/FramePool.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/random/Random.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/vfx/ParticleSystem.h"
#include "game/Data/GameResources/ResourceDefinitions.h"
#include "game/Data/Locks/ByCompletedWavesLock.h"
#include "game/Progress/Levels/Loading/IdleLevelDataHolder.h"
#include "game/UI/Battle/HUD/CollapsingTab.h"
#include "game/UI/Battle/HUD/IdleParticleFXControllerOnWaveFinished.h"
#include "game/UI/Battle/HUD/TextScaleHandler.h"
#include "tests/game/Battle/Units/Support/UnitsTestContext.h"
#include "tests/support/AllocationCounter.h"

namespace {

using namespace game;

// The stat panel on a canvas: open to 0.4 of its height, folding to 100 units.
class CollapsingTabTests : public ::testing::Test {
protected:
    CollapsingTabTests() {
        engine::SceneObject& canvasObject = engine::SceneObject::Create("Canvas");
        canvasObject.AddRectTransform();
        canvasObject.AddComponent<engine::Canvas>();
        engine::SceneObject& tabObject = engine::SceneObject::Create("Tab", &canvasObject.GetTransform());
        tab = &tabObject.AddRectTransform();
        tab->SetAnchorMin(engine::Vector2(0, 0));
        // With a zero size delta the anchors alone set the panel's size, so AnchorMax().y is the
        // fraction of the canvas it covers. The tests read the fold from that one number.
        tab->SetAnchorMax(engine::Vector2(1, 0.4f));
        tab->SetSizeDelta(engine::Vector2(0, 0));
        engine::SceneObject& amount = engine::SceneObject::Create("Amount", &canvasObject.GetTransform());
        engine::RectTransform& amountRect = amount.AddRectTransform();
        // The height here, 100, is the folded height the panel aims for; the fold test divides it
        // by the canvas height to get the expected anchor.
        amountRect.SetSizeDelta(engine::Vector2(100, 100));
        panel = &tabObject.AddComponent<CollapsingTab>();
        panel->_tab = tab;
        panel->_collapseAmount = &amountRect;
        engine::SceneObject& button = engine::SceneObject::Create("Collapse", &tabObject.GetTransform());
        button.AddRectTransform();
        panel->_collapseButton = &button.AddComponent<engine::Button>();
        engine::SceneObject& icon = engine::SceneObject::Create("Icon", &tabObject.GetTransform());
        icon.AddRectTransform();
        panel->_collapseIcon = &icon.AddComponent<engine::Image>();
        panel->_collapseLock = lock;
        // The fields above are filled before injection, so the panel already has its button, icon
        // and lock when it receives its services.
        context.Root().Inject(*panel);
        sub = std::make_unique<engine::Subscription>(
            context.Subscriber<UpgradesTabCollapsed>().Subscribe([this](const UpgradesTabCollapsed& m) {
                // Runs inside the publishing call, so the second list holds the panel's state at
                // the moment of the announcement. Entry i of both lists belongs to the same
                // message.
                published.push_back(m.IsCollapsed);
                stateWhenPublished.push_back(panel->IsCollapsed());
            }));
        context.World().Frames(1);
    }
    // The revive test leaves the time scale at 0; without this reset, later tests in the same
    // process would start with game time standing still.
    ~CollapsingTabTests() override { engine::Time::SetTimeScale(1); }

    // Declared first so that it is destroyed last, after the subscription that was made through
    // it.
    units_test::UnitsTestContext context;
    std::shared_ptr<ByCompletedWavesLock> lock = std::make_shared<ByCompletedWavesLock>();
    engine::RectTransform* tab = nullptr;
    CollapsingTab* panel = nullptr;
    std::unique_ptr<engine::Subscription> sub;
    std::vector<bool> published;
    std::vector<bool> stateWhenPublished;
};

TEST_F(CollapsingTabTests, FoldingAnnouncesTheNewStateFirstAndMovesThePanelToTheFoldedHeight) {
    panel->_collapseButton->Press();
    // No frame has run since the press: the message, the state and the icon flip all happen within
    // the call, and only the panel's movement needs time.
    EXPECT_EQ(published, (std::vector<bool>{true}));
    EXPECT_EQ(stateWhenPublished, (std::vector<bool>{false})) << "announced before the state flips";
    EXPECT_TRUE(panel->IsCollapsed());
    EXPECT_FLOAT_EQ(panel->_collapseIcon->GetTransform().LocalScale().y, -1.0f);
    context.World().Seconds(0.3);
    // The fixture sets no canvas size, so the height is read live. On a canvas 1000 units high the
    // folded anchor would be 100 / 1000 = 0.1.
    const float canvasHeight = tab->Parent()->GetObject().GetRectTransform()->GetRect().height;
    ASSERT_GT(canvasHeight, 0.0f);
    EXPECT_NEAR(tab->AnchorMax().y, 100.0f / canvasHeight, 1e-4f);
    EXPECT_FLOAT_EQ(tab->AnchorMax().x, 1.0f);
    // The same call folds and unfolds: from the folded state it brings the anchor back to 0.4 and
    // announces false.
    panel->Collapse();
    context.World().Seconds(0.3);
    EXPECT_NEAR(tab->AnchorMax().y, 0.4f, 1e-4f);
    EXPECT_EQ(published, (std::vector<bool>{true, false}));
    EXPECT_FLOAT_EQ(panel->_collapseIcon->GetTransform().LocalScale().y, 1.0f);
}

TEST_F(CollapsingTabTests, OnlyADownSwipeFoldsAnOpenPanelAndOnlyAnUpSwipeUnfoldsIt) {
    panel->OnSwipe(SwipeDirection::Up);
    panel->OnSwipe(SwipeDirection::Left);
    EXPECT_FALSE(panel->IsCollapsed());
    panel->OnSwipe(SwipeDirection::Down);
    EXPECT_TRUE(panel->IsCollapsed());
    // The repeated swipe shows that a swipe is not a plain toggle: a second Down on a folded panel
    // has to leave it folded.
    panel->OnSwipe(SwipeDirection::Down);
    EXPECT_TRUE(panel->IsCollapsed());
    panel->OnSwipe(SwipeDirection::Up);
    EXPECT_FALSE(panel->IsCollapsed());
    panel->DisableCollapse();
    panel->OnSwipe(SwipeDirection::Down);
    EXPECT_FALSE(panel->IsCollapsed()) << "no swipe while the button is off";
}

TEST_F(CollapsingTabTests, AReviveOpensAFoldedPanelAtOnceEvenInAPause) {
    panel->Collapse();
    context.World().Seconds(0.3);
    // With game time stopped and a single frame to run, a move animated on scaled time would not
    // progress at all, so reaching 0.4 proves that the panel jumps there.
    engine::Time::SetTimeScale(0);
    context.Publisher<PlayerReviveEvent>().Publish({});
    context.World().Frames(1);
    EXPECT_FALSE(panel->IsCollapsed());
    EXPECT_NEAR(tab->AnchorMax().y, 0.4f, 1e-4f);
    // A revive handled as a toggle would fold the open panel here.
    context.Publisher<PlayerReviveEvent>().Publish({});
    EXPECT_FALSE(panel->IsCollapsed()) << "an open panel stays open";
}

TEST_F(CollapsingTabTests, AClosedLockKeepsTheButtonOffUntilATutorialStepFindsItOpen) {
    // The lock service treats the listed locks as closed and is keyed by address, so this must be
    // the same lock object the panel was given.
    context.Locks().closed = {lock.get()};
    panel->CheckCollapseEnabled();
    // The second check covers a repeat while the lock is still closed. A listener left over from
    // it could show up at the end of the test, when the lock closes again and the button must stay
    // on.
    panel->CheckCollapseEnabled();
    EXPECT_FALSE(panel->_collapseButton->Interactable());
    context.Publisher<TutorialStepUpdated>().Publish({});
    EXPECT_FALSE(panel->_collapseButton->Interactable());
    context.Locks().closed.clear();
    context.Publisher<TutorialStepUpdated>().Publish({});
    EXPECT_TRUE(panel->_collapseButton->Interactable());
    context.Locks().closed = {lock.get()};
    context.Publisher<TutorialStepUpdated>().Publish({});
    EXPECT_TRUE(panel->_collapseButton->Interactable()) << "the listening ended once the lock opened";
}

TEST(HudParticlesTests, TheFirstWaveNeverCelebratesAndAZeroChanceNeverDoes) {
    units_test::UnitsTestContext context;
    engine::SceneObject& object = engine::SceneObject::Create("Particles");
    auto& controller = object.AddComponent<IdleParticleFXControllerOnWaveFinished>();
    auto& particles =
        engine::SceneObject::Create("Fx", &object.GetTransform()).AddComponent<engine::ParticleSystem>();
    controller._particleSystems.emplace_back(&particles);
    context.Root().Inject(controller);
    context.World().Frames(1);
    EXPECT_FALSE(particles.IsPlaying());
    auto& waves = context.Publisher<WaveFinishedEvent>();
    // Wave numbers start at 0, so this is the first wave and no particles may start. Number 1
    // below is the second wave, and it plays with the chance left at its default.
    waves.Publish({LevelMode::Main, 0});
    EXPECT_FALSE(particles.IsPlaying());
    waves.Publish({LevelMode::Main, 1});
    EXPECT_TRUE(particles.IsPlaying());
    // Stopped so that a playing system at the end can only come from the waves published after the
    // chance is set to 0.
    particles.Stop();
    controller._probability = 0;
    // Starts at 1 because wave 0 stays silent anyway and would prove nothing. Forty-nine tries
    // make a small leftover chance visible: at 10 percent, all of them staying silent has odds of
    // about 0.6 percent.
    for (int i = 1; i < 50; ++i) waves.Publish({LevelMode::Main, i});
    EXPECT_FALSE(particles.IsPlaying());
}

TEST(TextScaleHandlerTests, TheCountersPulseOnRealTimeForMainResourceGainsAndEveryExperienceChange) {
    units_test::UnitsTestContext context([](engine::ContainerBuilder&) {});
    IdleLevelDataHolder holder;
    holder.Mode = LevelMode::Main;
    const auto& coins = context.Definitions().Add<CoinsResource>("Coins_Res");
    const auto& crystals = context.Definitions().Add<CrystalsResource>("Crystals_Res");
    // The handler needs the level data as well, so it is injected from a child scope that adds the
    // holder to what the root offers.
    auto scope = context.Root().CreateChild([&](engine::ContainerBuilder& b) { b.RegisterInstance(holder); });
    engine::SceneObject& object = engine::SceneObject::Create("Counters");
    auto& handler = object.AddComponent<TextScaleHandler>();
    auto& res = engine::SceneObject::Create("Res", &object.GetTransform()).AddComponent<engine::Text>();
    auto& exp = engine::SceneObject::Create("Exp", &object.GetTransform()).AddComponent<engine::Text>();
    handler._resText = &res;
    handler._expText = &exp;
    scope->Inject(handler);
    context.World().Frames(1);
    // Game time is stopped for the rest of the test, so any change of scale below must come from
    // real time.
    engine::Time::SetTimeScale(0);
    // Each of these two messages fails one condition only: the first has a gain but the wrong
    // resource for the Main mode, the second has the right resource but an amount of zero.
    context.Publisher<ResourceReceivedInBattleEvent>().Publish({5, &crystals, true});
    context.Publisher<ResourceReceivedInBattleEvent>().Publish({0, &coins, true});
    context.World().Seconds(0.05);
    EXPECT_FLOAT_EQ(res.GetTransform().LocalScale().x, 1.0f) << "other resources and zero gains do not pulse";
    // Negative amounts are used on purpose: the filter drops zero, not losses, so -2 coins pulse
    // just as a gain would, and -3 experience does too.
    context.Publisher<ResourceReceivedInBattleEvent>().Publish({-2, &coins, false});
    context.Publisher<ExperienceCountChanged>().Publish({-3, 7, false});
    // A tenth of a second brings both texts near their peak of double size; 0.15 seconds more,
    // 0.25 in total, must see them back at exactly 1.
    context.World().Seconds(0.1);
    EXPECT_NEAR(res.GetTransform().LocalScale().x, 2.0f, 0.1f);
    EXPECT_NEAR(exp.GetTransform().LocalScale().x, 2.0f, 0.1f);
    context.World().Seconds(0.15);
    EXPECT_FLOAT_EQ(res.GetTransform().LocalScale().x, 1.0f);
    EXPECT_FLOAT_EQ(exp.GetTransform().LocalScale().x, 1.0f);
    engine::Time::SetTimeScale(1);
    scope->Dispose();
}

// Changes of one frame (a frame of many pickups) make the one pulse a single change makes, and no more
// of them, while a change in a later frame restarts the pulse from the scale reached.
TEST(TextScaleHandlerTests, ChangesOfOneFramePulseAsOneAndALaterChangeRestartsThePulse) {
    units_test::UnitsTestContext context([](engine::ContainerBuilder&) {});
    IdleLevelDataHolder holder;
    holder.Mode = LevelMode::Main;
    context.Definitions().Add<CoinsResource>("Coins_Res");
    auto scope = context.Root().CreateChild([&](engine::ContainerBuilder& b) { b.RegisterInstance(holder); });
    engine::SceneObject& object = engine::SceneObject::Create("Counters");
    auto& handler = object.AddComponent<TextScaleHandler>();
    auto& exp = engine::SceneObject::Create("Exp", &object.GetTransform()).AddComponent<engine::Text>();
    handler._expText = &exp;
    scope->Inject(handler);
    context.World().Frames(1);
    // The scale over the frames after `changes` changes made between two frames.
    const auto track = [&](int changes, int frames) {
        // All the changes are published before the first frame runs, so they fall between the same
        // two frames. One scale is then sampled after each frame.
        for (int i = 0; i < changes; ++i)
            context.Publisher<ExperienceCountChanged>().Publish({1, static_cast<float>(7 + i), false});
        std::vector<float> scales;
        for (int frame = 0; frame < frames; ++frame) {
            context.World().Frames(1);
            scales.push_back(exp.GetTransform().LocalScale().x);
        }
        return scales;
    };
    const std::vector<float> one = track(1, 16);
    // Both conditions are needed before this curve can serve as the reference: it must contain a
    // real pulse, and it must end at rest so that the next run starts from scale 1.
    ASSERT_GT(*std::max_element(one.begin(), one.end()), 1.9f);
    ASSERT_FLOAT_EQ(one.back(), 1.0f);
    // After that one pulse, a frame of many changes takes nothing from the heap: one pulse serves them.
    {
        testing_support::AllocationCounter allocations;
        for (int i = 0; i < 12; ++i)
            context.Publisher<ExperienceCountChanged>().Publish({1, static_cast<float>(20 + i), false});
        context.World().Frames(1);
        // Read into a local before the assertions, so that nothing they allocate is counted.
        const std::uint64_t count = allocations.Count();
        EXPECT_GT(exp.GetTransform().LocalScale().x, 1.0f) << "the burst pulses";
        // Zero allocations are only expected with the frame pool on. With it off, the pulse is
        // still checked but the count is not.
        if (engine::detail::FramePoolEnabled()) {
            EXPECT_EQ(count, 0u);
        }
        // Lets the burst's pulse run out, so the comparison below starts from rest like the
        // reference did.
        context.World().Frames(30);
        ASSERT_FLOAT_EQ(exp.GetTransform().LocalScale().x, 1.0f);
    }
    // The curves are compared float by float over 16 frames, so a pulse that is higher, longer or
    // shifted by one frame fails, as would a second one queued behind the first.
    for (int changes : {2, 12}) EXPECT_EQ(track(changes, 16), one) << changes << " changes";

    // Six frames in, at the top of the pulse, another change: the new pulse holds the top a while longer.
    const std::vector<float> first = track(1, 6);
    const std::vector<float> restarted = track(1, 6);
    // The last samples fall on frames 6 and 12 counted from the first change. Both sit near 2 only
    // because the second change restarted the pulse at its top.
    EXPECT_NEAR(first.back(), 2.0f, 0.05f);
    EXPECT_NEAR(restarted.back(), 2.0f, 0.05f) << "a pulse left to run on would be back at 1";
    scope->Dispose();
}

}  // namespace
