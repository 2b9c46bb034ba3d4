/*
 * Runs the controller that checks a HUD's pop-ups in turn at the start of a battle, using pop-ups
 * that write their steps into a log. The end-of-queue event and the controller's warning go into
 * the same log, so one comparison covers both the steps and their order. The controller takes its
 * player from a child scope, and its queue waits until that player is initialised. Afterwards the
 * settings window makes the other pop-ups step aside and come back.
 */
#include "game/UI/Battle/HUD/PopUps/CorePopUpsController.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/async/Delay.h"
#include "engine/core/Log.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/scene/SceneObject.h"
#include "game/Battle/Player/PlayerCore.h"
#include "game/UI/Battle/HUD/PopUps/PlayPausePopUp.h"
#include "tests/game/Battle/Units/Support/UnitsTestContext.h"

namespace {

using namespace game;

// A pop-up whose check takes a tenth of a second of game time and writes down when it runs and what
// covers it.
class RecordingPopUp final : public PlaymodePopUp {
public:
    std::int32_t Priority() const override { return priority; }
    engine::Task<void> Check() override {
        log->push_back("check " + name);
        // The pause between the two entries exposes overlap: if two checks ran at once, the second
        // check entry would land before the first done entry.
        co_await engine::Delay(0.1, engine::DelayType::Scaled, Token());
        log->push_back("done " + name);
    }
    void OnOtherPopUpShow() override { log->push_back("aside " + name); }
    void OnOtherPopUpHide() override { log->push_back("back " + name); }

    std::string name;
    std::int32_t priority = 0;
    std::vector<std::string>* log = nullptr;
};

// The start-of-battle queue of a HUD over a player character that becomes ready when the test says.
class CorePopUpsControllerTests : public ::testing::Test {
protected:
    CorePopUpsControllerTests() {
        context.Equip(EquipType::PartBody, PartType::Body, {{ParamType::MaxHealth, 100}}, "Body");
        engine::SceneObject& playerObject = engine::SceneObject::Create("Player");
        player = &playerObject.AddComponent<PlayerCore>();
        context.Root().Inject(*player);
        // Held inactive, the character does not start, so it is ready only when a test calls Init.
        playerObject.SetActive(false);
        scope = context.Root().CreateChild(
            [this](engine::ContainerBuilder& builder) { builder.RegisterInstance(*player).As<IPlayer>(); });
        shown = std::make_unique<engine::Subscription>(context.Subscriber<CorePopUpsShowedEvent>().Subscribe(
            [this](const CorePopUpsShowedEvent&) { log.push_back("showed"); }));
        warnings = engine::Log::Subscribe([this](std::string_view message, std::string_view,
                                                 engine::LogType type) {
            // Only this one warning is recorded, so unrelated log output cannot disturb the exact
            // comparisons.
            if (type == engine::LogType::Warning && message == CorePopUpsController::NoSettingsPopUpWarning)
                log.push_back("warning");
        });
    }
    ~CorePopUpsControllerTests() override {
        // Both handlers write to the log through this fixture, so they are detached first. The log
        // subscription is registered statically and would otherwise outlive the fixture.
        engine::Log::Unsubscribe(warnings);
        shown.reset();
        scope->Dispose();
    }

    RecordingPopUp& PopUp(engine::SceneObject& hud, const std::string& name, int priority) {
        auto& popUp = engine::SceneObject::Create(name, &hud.GetTransform()).AddComponent<RecordingPopUp>();
        popUp.name = name;
        popUp.priority = priority;
        popUp.log = &log;
        return popUp;
    }
    CorePopUpsController& Controller(engine::SceneObject& hud, std::vector<PlaymodePopUp*> popUps) {
        auto& controller = hud.AddComponent<CorePopUpsController>();
        // The list is filled before injection, and its order matters: it decides between pop-ups
        // of equal priority.
        for (PlaymodePopUp* popUp : popUps) controller._popUps.emplace_back(popUp);
        scope->Inject(controller);
        return controller;
    }

    units_test::UnitsTestContext context;
    PlayerCore* player = nullptr;
    std::unique_ptr<engine::Container> scope;
    std::vector<std::string> log;
    std::unique_ptr<engine::Subscription> shown;
    engine::Log::SubscriptionId warnings = 0;
};

TEST_F(CorePopUpsControllerTests, ChecksWaitForThePlayerThenRunOneAfterAnotherHighestPriorityFirst) {
    engine::SceneObject& hud = engine::SceneObject::Create("Hud");
    auto& a = PopUp(hud, "A", 0);
    auto& b = PopUp(hud, "B", 100);
    auto& c = PopUp(hud, "C", 0);
    auto& d = PopUp(hud, "D", 5);
    Controller(hud, {&a, &b, &c, &d});
    // One second is far longer than a check takes, so an empty log means that the queue really is
    // waiting for the player.
    context.World().Seconds(1);
    EXPECT_TRUE(log.empty()) << "the player character is not ready";
    player->Init();
    context.World().Seconds(1);
    // Priorities 100, 5, 0, 0 give B, D, A, C, where A comes before C because it was listed first.
    // Four checks of 0.1 seconds fit well within the second. The warning appears because no
    // settings pop-up is in the list.
    EXPECT_EQ(log, (std::vector<std::string>{"check B", "done B", "check D", "done D", "check A", "done A",
                                             "check C", "done C", "warning", "showed"}));
}

TEST_F(CorePopUpsControllerTests, OnceTheQueueIsDoneTheSettingsWindowMakesEveryPopUpStepAside) {
    player->Init();
    engine::SceneObject& hud = engine::SceneObject::Create("Hud");
    auto& a = PopUp(hud, "A", 10);
    auto& settings =
        engine::SceneObject::Create("Settings", &hud.GetTransform()).AddComponent<PlayPausePopUp>();
    Controller(hud, {&a, &settings});
    settings.SetVisible(true);
    // No frame has run since the injection either, so even A's own check is not in the log yet.
    EXPECT_EQ(log, (std::vector<std::string>{})) << "before the queue ends nothing steps aside";
    context.World().Seconds(0.5);
    ASSERT_EQ(log.back(), "showed");
    // Drops the entries of the queue itself, so that what follows holds only the reactions to the
    // settings window.
    log.clear();
    // The window was already set visible above and not hidden since, yet showing it again still
    // has to send A aside.
    settings.SetVisible(true);
    settings.SetVisible(false);
    EXPECT_EQ(log, (std::vector<std::string>{"aside A", "back A"}));
}

}  // namespace
