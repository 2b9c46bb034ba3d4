/*
 * Tests what happens when the player dies in a battle and a revive may be offered. The fixture
 * joins the controller to a pause manager, an offer, a window manager, an enemy registry and a run
 * record, with recording doubles for events and analytics. Offer starts TryRevive as a task, lets
 * a few frames pass, answers by an event or the close button, then runs frames until the task
 * ends. The tests judge the outcome by the run's revive count, the recorded messages and which
 * enemies are alive. Revive is also called directly, which leaves the offer out.
 */
#include "game/Battle/Run/LevelScenarios/ReviveController.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/FrameLoop.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "game/Battle/RunRecord/BattleRunData.h"
#include "game/Battle/Units/EnemiesContainer.h"
#include "game/Battle/Units/Health.h"
#include "game/Core/App/UI/UiWindowsManager.h"
#include "game/Data/ReviveConfig.h"
#include "game/Progress/Levels/Pause/PauseManager.h"
#include "game/UI/Revive/ReviveOffer.h"
#include "game/UI/Revive/ReviveWindow.h"
#include "tests/game/Battle/LevelSpace/LevelsTestDoubles.h"
#include "tests/game/Battle/Units/Support/UnitsTestContext.h"
#include "tests/game/UI/Framework/Support/WindowsManagerObject.h"
#include "tests/game/Utils/Support/TemplateProvider.h"

namespace {

// A battle with the player at the origin, one enemy inside the revive blast and one outside it.
struct ReviveFixture : ::testing::Test {
    // Declared first because members below are initialised from its world, subscribers and
    // definitions; it is also destroyed after them.
    units_test::UnitsTestContext context;
    game::ReviveConfig config;
    levels_test::RecordingAnalytics analytics;
    levels_test::RecordingPublisher<game::GameOnPauseEvent> pausePub;
    levels_test::RecordingPublisher<game::PlayerReviveEvent> revived;
    levels_test::RecordingPublisher<game::StartReviveEvent> started;
    levels_test::RecordingPublisher<game::BossSpawnedEvent> bosses;
    game::PauseManager pause{pausePub, analytics, context.World().Loop()};
    game::test::TemplateProvider templates;
    std::unique_ptr<engine::Container> uiScope;
    game::UiWindowsManager* windows = nullptr;
    std::unique_ptr<game::ReviveOffer> offer;
    // The IsAuto flag of each revive request heard, in order of arrival.
    std::vector<bool> useRevive;
    engine::Subscription useReviveSub;
    game::BattleRunData run{context.Subscriber<game::EnemyKilledEvent>(),
                            context.Subscriber<game::AdWatchEvent>(), context.Subscriber<game::AdFailEvent>(),
                            context.Definitions(), context.World().Loop()};
    std::unique_ptr<engine::Container> playerScope;
    std::unique_ptr<game::LazyPlayer> lazyPlayer;
    std::unique_ptr<game::EnemiesContainer> registry;
    std::unique_ptr<game::ReviveController> controller;
    game::PlayerCore* player = nullptr;
    game::Enemy* near = nullptr;
    game::Enemy* far = nullptr;
    // One entry for each enemy kill heard, true when the revive blast caused it. Its size
    // therefore also tells how many enemies died.
    std::vector<bool> killedByRevive;
    engine::Subscription kills;

    ReviveFixture() {
        // One revive per run, so a single test can cover both the accepted offer and the refusal
        // after it.
        config.maxRevivesPerSession = 1;
        config.reviveCountdownTime = 3;
        config.hpPercentAfterRevive = 0.5f;
        config.reviveExplosionRadius = 5;
        player = &context.SpawnPlayer(100);
        // The lazy player takes the player from a container, so a small one holding just the
        // player is built for it. The container is a member because the lazy player is given a
        // reference to it.
        engine::ContainerBuilder builder;
        builder.RegisterInstance(static_cast<game::IPlayer&>(*player)).As<game::IPlayer>();
        playerScope = builder.Build();
        lazyPlayer = std::make_unique<game::LazyPlayer>(*playerScope);
        registry = std::make_unique<game::EnemiesContainer>(*lazyPlayer, bosses);
        near = &context.SpawnEnemy("near");
        // Distance from the origin is sqrt(9 + 16) = 5, exactly the blast radius, so this enemy
        // also checks that the edge counts as inside.
        near->GetTransform().SetPosition({3, 0, 4});
        far = &context.SpawnEnemy("far");
        // sqrt(9 + 16.81) is about 5.08, just beyond the radius of 5. Together the two positions
        // pin the limit closely.
        far->GetTransform().SetPosition({3, 0, 4.1f});
        registry->TryAddEnemy(*near);
        registry->TryAddEnemy(*far);
        // The revive window from a template with its close button, in a window manager on a canvas.
        engine::SceneObject& windowTemplate = templates.Add("ReviveWindow");
        windowTemplate.AddRectTransform();
        auto& reviveWindow = windowTemplate.AddComponent<game::ReviveWindow>();
        engine::SceneObject& close = engine::SceneObject::Create("Close", &windowTemplate.GetTransform());
        close.AddRectTransform();
        // Wired by hand, as the template is built in code; Offer clicks this button on the opened
        // window to decline.
        reviveWindow.closeButton = &close.AddComponent<engine::Button>();
        uiScope = context.Root().CreateChild([this](engine::ContainerBuilder& b) {
            b.RegisterInstance(templates).As<game::IResourceProvider>();
        });
        windows = &ui_test_support::MakeWindowsManager();
        // Inject comes before the offer is created, since the offer opens its window through this
        // manager.
        windows->Inject(templates, *uiScope, analytics);
        offer = std::make_unique<game::ReviveOffer>(*windows);
        useReviveSub = context.Subscriber<game::UseReviveEvent>().Subscribe(
            [this](const game::UseReviveEvent& e) { useRevive.push_back(e.IsAuto); });
        controller = std::make_unique<game::ReviveController>(config, analytics, *offer, run, context.Locks(),
                                                              *registry, pause, revived, started);
        kills = context.Subscriber<game::EnemyKilledEvent>().Subscribe(
            [this](const game::EnemyKilledEvent& e) { killedByRevive.push_back(e.KilledByRevive); });
    }
    // Takes things down from user to used: the controller holds references to the registry and the
    // offer, and the window manager was injected with the scope that is disposed last. The
    // remaining members follow in reverse order of declaration.
    ~ReviveFixture() override {
        controller.reset();
        registry.reset();
        engine::DestroyImmediate(windows->GetObject());
        uiScope->Dispose();
    }

    // Runs the offer, answering it after a few frames (or never).
    engine::Task<bool> Offer(std::optional<bool> answer) {
        auto task = controller->TryRevive(*player, {});
        // Gives the window time to open before it is answered; an answer sent at once could arrive
        // before anything listens for it.
        context.World().Frames(3);
        // Taken as auto play takes it; declined by the close button.
        if (answer && *answer) context.Publisher<game::UseReviveEvent>().Publish(game::UseReviveEvent{true});
        if (answer && !*answer) {
            game::ReviveWindow* window = windows->Get<game::ReviveWindow>();
            if (window) window->closeButton->OnClick().Invoke();
        }
        // With no answer the loop runs until the countdown ends the offer. The limit of 400 frames
        // turns a task that hangs into a failed check in the test instead of an endless loop.
        for (int i = 0; i < 400 && !task.IsCompleted(); ++i) context.World().Frames(1);
        return task;
    }
};

TEST_F(ReviveFixture, ATakenReviveRestoresThePlayerBlastsTheEnemiesInRangeAndCountsOnce) {
    // The player has to be dead first, or the later check that he is alive would prove nothing.
    player->Health()->SetDead();
    auto task = Offer(true);
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_TRUE(task.GetResult());
    EXPECT_EQ(run.revivesUsedInRun, 1);
    EXPECT_FALSE(pause.IsPause());
    EXPECT_EQ(started.messages.size(), 1u);
    EXPECT_EQ(revived.messages.size(), 1u);
    // The auto request and the window's own report of the revive.
    EXPECT_EQ(useRevive, (std::vector<bool>{true, false}));
    EXPECT_TRUE(player->IsAlive());
    EXPECT_FALSE(near->IsAlive());
    EXPECT_TRUE(far->IsAlive());
    EXPECT_EQ(killedByRevive, (std::vector<bool>{true}));
    // An assertion that stops the test, because back() on an empty list is undefined.
    ASSERT_FALSE(analytics.events.empty());
    EXPECT_EQ(analytics.events.back().name, "Revive");

    // The run's one revive is used: the next death gets no offer and no pause.
    auto second = controller->TryRevive(*player, {});
    ASSERT_TRUE(second.IsCompleted());
    EXPECT_FALSE(second.GetResult());
    EXPECT_EQ(started.messages.size(), 1u);
}

TEST_F(ReviveFixture, ADeclinedOrExpiredOfferResumesTheGameAndRevivesNobody) {
    auto declined = Offer(false);
    ASSERT_TRUE(declined.IsCompleted());
    EXPECT_FALSE(declined.GetResult());
    EXPECT_FALSE(pause.IsPause());

    // The countdown runs in unscaled time although the game is paused.
    auto expired = Offer(std::nullopt);
    ASSERT_TRUE(expired.IsCompleted());
    EXPECT_FALSE(expired.GetResult());
    // Neither a refusal nor a timeout uses up the run's single revive, and the enemy within the
    // radius is spared because no blast takes place.
    EXPECT_EQ(run.revivesUsedInRun, 0);
    EXPECT_TRUE(near->IsAlive());
}

TEST_F(ReviveFixture, ALockedReviveIsNeverOffered) {
    // Set after the controller was built, so the test relies on the controller reading this config
    // object at each attempt. The set of closed locks holds plain pointers, while the shared
    // pointer in the config keeps the lock alive.
    config.lockToShowRevive = std::make_shared<game::Lock>();
    context.Locks().closed.insert(config.lockToShowRevive.get());
    auto task = controller->TryRevive(*player, {});
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_FALSE(task.GetResult());
    EXPECT_TRUE(started.messages.empty());
}

TEST_F(ReviveFixture, AnAutomaticReviveOpensNoWindowAndCountsNoRevive) {
    // Goes past TryRevive, and with it the count, the lock and the start message. The revive
    // message and the blast still have to happen, so they belong to Revive itself.
    controller->Revive(*player, 1);
    EXPECT_EQ(run.revivesUsedInRun, 0);
    EXPECT_TRUE(started.messages.empty());
    EXPECT_EQ(revived.messages.size(), 1u);
    EXPECT_FALSE(near->IsAlive());
}

}  // namespace
