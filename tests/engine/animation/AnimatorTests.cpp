/*
 * Drives animators through controllers from the test content and from code, and checks states,
 * normalised times, parameters and events. Most tests set parameters, advance by a chosen time and
 * compare with times worked out by hand, so the clip lengths and exit times of the content matter
 * to the numbers here. A few run whole engine frames instead, to cover time scale, disabling and
 * templates. The registrations at namespace scope connect the event names in clips with the
 * methods of the receiver components.
 */
#include <gtest/gtest.h>

#include <cstdio>

#include "engine/animation/AnimationEventRegistry.h"
#include "engine/animation/AnimatorOverrideController.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Time.h"
#include "engine/scene/AssetRegistry.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Instantiate.h"
#include "engine/serialization/JsonErrors.h"
#include "tests/engine/animation/AnimationTestSupport.h"

using namespace engine;
using animation_tests::AnimationFixture;
using animation_tests::EventLog;

// Gives the component a name for use in content; the "Enemy" template test finds an EventLog on
// its copy without adding one.
ENGINE_REGISTER_COMPONENT(animation_tests::EventLog, "Test.EventLog");
// Clips refer to an event by the method's name, so renaming a method of EventLog means changing
// the clips as well.
ENGINE_REGISTER_ANIMATION_EVENT(animation_tests::EventLog, Step);
ENGINE_REGISTER_ANIMATION_EVENT(animation_tests::EventLog, Footstep);
ENGINE_REGISTER_ANIMATION_EVENT(animation_tests::EventLog, AnimationEventAttack);
ENGINE_REGISTER_ANIMATION_EVENT(animation_tests::EventLog, AnimationEventDied);

namespace animation_tests {

// The candidates for StateOf with the "Enemy" graph. The override controller "EnemyFire" has the
// same states.
const std::vector<std::string> kEnemyStates{"Idle", "Run", "Attack", "Death"};

// A looping state "A" (1 s) that leaves for "B" (1 s) at exit time `exitTime` while "go" is set.
std::shared_ptr<AnimatorController> MakeExitController(float exitTime, float duration = 0) {
    auto controller = std::make_shared<AnimatorController>();
    controller->SetName("Exit");
    // Parameters, clips and states are referred to by the index their Add call returns, so each
    // must be added before the transition that uses it.
    const int go = controller->AddParameter("go", AnimatorControllerParameterType::Bool);
    // Added first, and the state a new animator starts in. Its event at 0.5 s shows how many loops
    // of A reached their middle.
    const int a =
        controller->AddState("A", controller->AddClip(std::make_shared<const AnimationClip>(
                                      "A", 1.0f, true, std::vector<AnimationEvent>{{0.5f, "Step"}})));
    // The event at 0 fires on entry, so a count of "Footstep" tells whether and how often B began.
    const int b =
        controller->AddState("B", controller->AddClip(std::make_shared<const AnimationClip>(
                                      "B", 1.0f, true, std::vector<AnimationEvent>{{0.0f, "Footstep"}})));
    AnimatorStateTransition t;
    t.destination = b;
    t.hasExitTime = true;
    t.exitTime = exitTime;
    // In seconds. With 0 the change is immediate; above 0 both states play for that long.
    t.duration = duration;
    t.conditions.push_back({AnimatorConditionMode::If, go, 0});
    controller->AddTransition(a, t);
    return controller;
}

}  // namespace animation_tests

using animation_tests::kEnemyStates;
using animation_tests::MakeExitController;

// The parameter is the frame time in seconds.
class AnimatorEventTimingTests : public AnimationFixture, public testing::WithParamInterface<double> {};

TEST_P(AnimatorEventTimingTests, EventAtTheClipsEndFiresOncePerLoopWhateverTheFrameTime) {
    EventLog* log;
    Animator& animator = MakeAnimated("Enemy", &log);
    const double step = GetParam();
    // The small tolerance keeps rounding in the sum from dropping the last step. The total differs
    // with the step, 4.2 s for 0.7 and 4.0 s for 1.0, but always lies between 4 and 4.5 s, so four
    // loops end in each case.
    for (double t = 0; t + step <= 4.5 + 1e-9; t += step) animator.Advance(step);
    // Idle (1 s, looping) has its event at 1 s: once at the end of each of the four full loops.
    EXPECT_EQ(log->Count("Step"), 4);
    // The time of the event, not of the frame: with a step of 0.7 the frame that crosses the end
    // stops at 1.4.
    EXPECT_EQ(log->calls.front(), "Step@1.00");
}

// The values include steps that do not divide the clip's length, one equal to it, and 2.25, which
// crosses two loop ends in a single advance.
INSTANTIATE_TEST_SUITE_P(FrameTimes, AnimatorEventTimingTests,
                         testing::Values(0.25, 0.1, 1.0 / 60.0, 0.7, 1.0, 2.25));

TEST_F(AnimationFixture, EventAtTheStartFiresWhenTheStateBeginsAndAtEveryLoop) {
    EventLog* log;
    Animator& animator = MakeAnimated("Enemy", &log);
    animator.SetFloat("move_speed", 1);
    animator.Advance(0.1);  // Idle -> Run at once: the footstep at 0 fires on entry
    EXPECT_EQ(log->calls, (std::vector<std::string>{"Footstep@0.00"}));
    animator.Advance(1.0);  // Run is 0.5 s: two more loops begin, at 0.5 s and 1.0 s
    // Run has played 1.1 s by now: one footstep on entry and one at the start of each of the two
    // loops.
    EXPECT_EQ(log->Count("Footstep"), 3);
}

TEST_F(AnimationFixture, TriggerStartsAttackIsConsumedAndExitTimeCarriesTheRestOfTheFrame) {
    EventLog* log;
    Animator& animator = MakeAnimated("Enemy", &log);
    animator.SetTrigger("attack");
    animator.Advance(0.5);
    EXPECT_EQ(StateOf(animator, kEnemyStates), "Attack");
    // GetBool also reads a trigger, and is true while the trigger is set and not yet used.
    EXPECT_FALSE(animator.GetBool("attack")) << "the trigger is consumed by the transition";
    EXPECT_NEAR(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5 / 0.6, 1e-5);
    EXPECT_EQ(log->calls, (std::vector<std::string>{"Attack@0.50"}));

    animator.Advance(0.2);  // the exit time (1.0) comes 0.1 s into this frame; Idle gets the other 0.1 s
    EXPECT_EQ(StateOf(animator, kEnemyStates), "Idle");
    EXPECT_NEAR(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.1, 1e-5);
    // A full second in Idle leaves plenty of time for a trigger that was not cleared to start a
    // second attack.
    animator.Advance(1.0);
    EXPECT_EQ(StateOf(animator, kEnemyStates), "Idle") << "a consumed trigger does not attack again";
    EXPECT_EQ(log->Count("Attack"), 1);
}

TEST_F(AnimationFixture, TriggerWaitsUntilAStateThatTestsItIsReached) {
    Animator& animator = MakeAnimated("Enemy");
    // Brings the animator into Run, whose transitions do not test "attack", so the trigger set
    // below stays pending.
    animator.SetFloat("move_speed", 1);
    animator.Advance(0.1);
    animator.SetTrigger("attack");
    animator.Advance(0.1);
    EXPECT_EQ(StateOf(animator, kEnemyStates), "Run");
    EXPECT_TRUE(animator.GetBool("attack"));
    // Run is left for Idle once the speed is 0, and Idle does test the trigger. Both transitions
    // happen in the one advance, so Idle is not seen from outside.
    animator.SetFloat("move_speed", 0);
    animator.Advance(0.1);  // Run -> Idle -> Attack within one advance
    EXPECT_EQ(StateOf(animator, kEnemyStates), "Attack");
    EXPECT_FALSE(animator.GetBool("attack"));
}

TEST_F(AnimationFixture, SpeedParameterAndAnimatorSpeedScaleTheStatesTime) {
    Animator& animator = MakeAnimated("Enemy");
    animator.SetFloat("attack_speed_mult", 2);
    animator.SetSpeed(1.5f);
    animator.SetTrigger("attack");
    animator.Advance(0.1);  // 0.1 s x 1.5 x 2 = 0.3 s of a 0.6 s clip
    EXPECT_NEAR(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5, 1e-5);
    // Reports the state's own multiplier from the parameter; the animator's 1.5 is not part of it.
    EXPECT_FLOAT_EQ(animator.GetCurrentAnimatorStateInfo(0).speedMultiplier, 2.0f);
    // Time neither runs backwards nor goes on: the state stays at the 0.5 reached before.
    animator.SetSpeed(-1);
    animator.Advance(0.1);
    EXPECT_NEAR(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5, 1e-5)
        << "a negative speed holds";
}

TEST_F(AnimationFixture, AnyStateTransitionDoesNotRestartItsOwnDestination) {
    EventLog* log;
    Animator& animator = MakeAnimated("Enemy", &log);
    // The flag stays set, so the condition of the any-state transition holds in each of the three
    // advances. Restarting Death each time would leave its time at 0.5 and the event at 0.9 would
    // not be reached.
    animator.SetBool("is_dead", true);
    animator.Advance(0.5);
    animator.Advance(0.5);
    animator.Advance(0.5);
    EXPECT_EQ(StateOf(animator, kEnemyStates), "Death");
    // A clip that does not loop keeps counting past 1, and its event fired once.
    EXPECT_NEAR(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 1.5, 1e-5);
    EXPECT_EQ(log->calls, (std::vector<std::string>{"Died(plain)@0.90"}));
}

// With an exit time below 1 the exit point returns in each loop: 0.5, 1.5, 2.5 and so on. Missing
// one just means waiting for the next.
TEST_F(AnimationFixture, ExitTimeBelowOneIsTakenAtThatPointOfTheFirstLoopWhoseConditionsHold) {
    EventLog* log;
    Animator& animator = MakeAnimated("Enemy", &log);
    animator.SetRuntimeAnimatorController(MakeExitController(0.5f));
    animator.Advance(0.7);  // the exit point 0.5 passes while "go" is false
    animator.SetBool("go", true);
    animator.Advance(0.7);  // 1.4: not yet at the next exit point
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("A"));
    animator.Advance(0.2);  // 1.6: left at 1.5, B has 0.1 s
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("B"));
    EXPECT_NEAR(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.1, 1e-5);
    // A's event at 0.5 fired in each loop that reached it (0.5 and 1.5: the exit point itself).
    EXPECT_EQ(log->Count("Step"), 2);
    EXPECT_EQ(log->Count("Footstep"), 1);
}

// An exit time of 1 or more is a single point and does not return with the loops. The animator
// ends at 3.6, past 2.5 and 3.5, and is still in A.
TEST_F(AnimationFixture, ExitTimeFromOneOnIsTakenOnceWhenCrossed) {
    Animator& animator = MakeAnimated("Enemy");
    animator.SetRuntimeAnimatorController(MakeExitController(1.5f));
    animator.Advance(1.6);  // crossed 1.5 with "go" false
    animator.SetBool("go", true);
    animator.Advance(2.0);
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("A"));
}

TEST_F(AnimationFixture, TransitionWithDurationKeepsTheSourceCurrentWhileBothPlay) {
    EventLog* log;
    Animator& animator = MakeAnimated("Enemy", &log);
    animator.SetRuntimeAnimatorController(MakeExitController(0.5f, 0.25f));
    animator.SetBool("go", true);
    // The transition starts at 0.5 s, so after 0.6 s B has played 0.1 s. A remains the current
    // state until the transition is over, and B is reported as the next one.
    animator.Advance(0.6);
    EXPECT_TRUE(animator.IsInTransition(0));
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("A"));
    EXPECT_TRUE(animator.GetNextAnimatorStateInfo(0).IsName("B"));
    EXPECT_NEAR(animator.GetNextAnimatorStateInfo(0).normalizedTime, 0.1, 1e-5);
    animator.Advance(0.2);  // the transition ends 0.15 s in; B then plays the remaining 0.05 s
    EXPECT_FALSE(animator.IsInTransition(0));
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("B"));
    // B's time runs from the start of the transition, not from its end: 0.8 - 0.5 = 0.3.
    EXPECT_NEAR(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.3, 1e-5);
    // B's event at 0 fired when the transition began and does not fire again when B becomes the
    // current state.
    EXPECT_EQ(log->Count("Footstep"), 1);
}

TEST_F(AnimationFixture, ParametersByNameAndByHashAreTheSame) {
    Animator& animator = MakeAnimated("Enemy");
    const std::int32_t hash = Animator::StringToHash("rotation_state");
    EXPECT_EQ(animator.GetInteger(hash), 2) << "the declared default";
    animator.SetInteger("rotation_state", 5);
    EXPECT_EQ(animator.GetInteger(hash), 5);
    animator.SetFloat(Animator::StringToHash("move_speed"), 0.5f);
    EXPECT_FLOAT_EQ(animator.GetFloat("move_speed"), 0.5f);
    // Reading an unknown parameter gives zero and does not throw.
    EXPECT_FLOAT_EQ(animator.GetFloat("no_such_parameter"), 0.0f);
    ASSERT_EQ(animator.ParameterCount(), 5);
    EXPECT_EQ(animator.Parameters()[4].name, "attack_speed_mult");
    EXPECT_EQ(animator.Parameters()[4].type, AnimatorControllerParameterType::Float);
    // The controller has a single layer, so index 1 is already out of range. The cast shows that
    // the result is dropped on purpose.
    EXPECT_THROW((void)animator.GetCurrentAnimatorStateInfo(1), ArgumentOutOfRangeException);
}

TEST_F(AnimationFixture, OverrideControllerFromContentPlaysTheReplacementClip) {
    EventLog* log;
    Animator& animator = MakeAnimated("EnemyFire", &log);
    animator.SetBool("is_dead", true);
    animator.Advance(1.0);
    EXPECT_EQ(StateOf(animator, kEnemyStates), "Death");
    // The replacement lasts 2 s, so one second is half of it. The state keeps its name, since only
    // the clip was exchanged.
    EXPECT_FLOAT_EQ(animator.GetCurrentAnimatorStateInfo(0).length, 2.0f);
    EXPECT_TRUE(log->calls.empty()) << "the original death event at 0.9 s belongs to the replaced clip";
    animator.Advance(1.0);
    // 0.75 of 2 s is 1.5 s, which falls in the second advance.
    EXPECT_EQ(log->calls, (std::vector<std::string>{"Died(fire)@0.75"}));
}

TEST_F(AnimationFixture, OverridesChangedWhilePlayingKeepTheStateAndItsNormalisedTime) {
    auto base = Assets().LoadController("Enemy");
    // The override controller wraps the base and shares its graph. That is why an animator can
    // switch between the two in the middle of a state.
    auto overrides = std::make_shared<AnimatorOverrideController>(base);
    Animator& animator = MakeAnimated("Enemy");
    animator.SetTrigger("attack");
    animator.Advance(0.3);  // half of the 0.6 s attack
    animator.SetRuntimeAnimatorController(overrides);
    EXPECT_EQ(StateOf(animator, kEnemyStates), "Attack") << "the same graph: the state stays";

    std::vector<AnimatorOverrideController::ClipPair> pairs;
    overrides->GetOverrides(pairs);
    // One pair for each clip of the base controller: the original first, then its replacement,
    // which is null while there is none.
    ASSERT_EQ(pairs.size(), 4u);
    EXPECT_EQ(pairs[2].first->Name(), "Attack");
    EXPECT_EQ(pairs[2].second, nullptr);
    // Editing the list changes nothing yet; ApplyOverrides below puts it into effect while the
    // animator is playing.
    pairs[2].second = std::make_shared<const AnimationClip>("SlowAttack", 3.0f, false);
    overrides->ApplyOverrides(pairs);
    EXPECT_EQ(overrides->Get("Attack")->Name(), "SlowAttack");
    // A clip without a replacement resolves to the original.
    EXPECT_EQ(overrides->Get("Idle")->Name(), "Idle");
    EXPECT_THROW(overrides->Set("NoSuchClip", nullptr), KeyNotFoundException);

    // The normalised time 0.5 is kept when the clip changes, not the 0.3 s played. The new clip
    // lasts 3 s, so another 0.3 s adds 0.1.
    animator.Advance(0.3);  // 0.5 + 0.3 / 3
    EXPECT_NEAR(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.6, 1e-5);
    EXPECT_FLOAT_EQ(animator.GetCurrentAnimatorStateInfo(0).length, 3.0f);

    animator.SetRuntimeAnimatorController(MakeExitController(1.0f));
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("A")) << "another graph restarts";
}

TEST_F(AnimationFixture, PlayRestartsAStateAndRebindRestoresDefaults) {
    EventLog* log;
    Animator& animator = MakeAnimated("Enemy", &log);
    animator.Play("Death");
    animator.Advance(1.0);
    // Death is already the current state, and Play still starts it from 0. Without the restart its
    // event at 0.9 s would have fired just once.
    animator.Play("Death");
    animator.Advance(1.0);
    EXPECT_EQ(log->Count("Died"), 2);
    animator.SetInteger("rotation_state", 9);
    // Returns both the state and the parameters to their start: rotation_state goes from 9 back to
    // its declared default, 2.
    animator.Rebind();
    EXPECT_EQ(StateOf(animator, kEnemyStates), "Idle");
    EXPECT_EQ(animator.GetInteger("rotation_state"), 2);
    // An unknown state name leaves the animator where it is and does not throw.
    animator.Play("NoSuchState");
    EXPECT_EQ(StateOf(animator, kEnemyStates), "Idle");
}

TEST_F(AnimationFixture, FramesAdvanceAnimatorsByScaledOrUnscaledTime) {
    Animator& scaled = MakeAnimated("Enemy");
    Animator& unscaled = MakeAnimated("Enemy");
    unscaled.SetUpdateMode(AnimatorUpdateMode::UnscaledTime);
    // 30 frames make half a second of the 1 s Idle clip, which is 60 frames a second.
    world.Frames(30);
    EXPECT_NEAR(scaled.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5, 1e-4);
    // Stops scaled time alone. In the next 30 frames the first animator stands still and the
    // second gains its other half second.
    Time::SetTimeScale(0);
    world.Frames(30);
    EXPECT_NEAR(scaled.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5, 1e-4);
    EXPECT_NEAR(unscaled.GetCurrentAnimatorStateInfo(0).normalizedTime, 1.0, 1e-4);
}

TEST_F(AnimationFixture, DisablingStopsAnAnimatorAndEnablingRestartsItUnlessItKeepsItsState) {
    Animator& animator = MakeAnimated("Enemy");
    Animator& keeper = MakeAnimated("Enemy");
    // With this set, disabling no longer resets the animator. The other one keeps the default, to
    // show the difference.
    keeper.SetKeepAnimatorStateOnDisable(true);
    for (Animator* a : {&animator, &keeper}) a->SetTrigger("attack");
    // Six frames are 0.1 s, which leaves both animators inside the 0.6 s attack.
    world.Frames(6);
    // The two are stopped in different ways, one through its object and one through the component.
    // Both must leave the set of active animators.
    animator.GetObject().SetActive(false);
    keeper.SetEnabled(false);
    world.Frames(6);
    EXPECT_EQ(StateOf(keeper, kEnemyStates), "Attack");
    EXPECT_NEAR(keeper.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.1 / 0.6, 1e-4)
        << "no time while disabled";
    EXPECT_EQ(world.Engine().Animation().ActiveCount(), 0u);
    animator.GetObject().SetActive(true);
    keeper.SetEnabled(true);
    // The restarted animator is back in Idle, and its used trigger does not take it to Attack
    // again.
    EXPECT_EQ(StateOf(animator, kEnemyStates), "Idle");
    EXPECT_EQ(StateOf(keeper, kEnemyStates), "Attack");
    EXPECT_EQ(world.Engine().Animation().ActiveCount(), 2u);
}

namespace animation_tests {

class ThrowingReceiver : public Component {
public:
    void Step() { throw InvalidOperationException("receiver failed"); }
};

// Has no event registration of its own, so it can be reached only through that of its base class.
class DerivedLog : public EventLog {};

// Removes its own object, and with it the animator, while that animator is still in the middle of
// an advance.
class Destroyer : public Component {
public:
    void Step() { DestroyImmediate(GetObject()); }
};

}  // namespace animation_tests

ENGINE_REGISTER_ANIMATION_EVENT(animation_tests::ThrowingReceiver, Step);
ENGINE_REGISTER_ANIMATION_EVENT(animation_tests::Destroyer, Step);

TEST_F(AnimationFixture, EventsReachEveryReceiverOfTheObjectOnlyAndSurviveAFailingOne) {
    EventLog* log;
    Animator& animator = MakeAnimated("Enemy", &log);
    // Added after the log and before the derived log, so its exception falls among other receivers
    // of the same event. Both logs must still get their call.
    animator.GetObject().AddComponent<animation_tests::ThrowingReceiver>();
    auto& derived = animator.GetObject().AddComponent<animation_tests::DerivedLog>();
    // Has a log but no animator: it would receive a call only if events went beyond the animator's
    // own object.
    SceneObject& other = SceneObject::Create("Other");
    auto& bystander = other.AddComponent<EventLog>();
    std::vector<std::string> errors;
    // Keeps errors alone. The handler refers to the local `errors`, so it has to be unsubscribed
    // before the test ends.
    const auto id = Log::Subscribe([&](std::string_view message, std::string_view, LogType type) {
        if (type == LogType::Error) errors.emplace_back(message);
    });
    animator.Advance(1.0);
    Log::Unsubscribe(id);
    EXPECT_EQ(log->Count("Step"), 1);
    EXPECT_EQ(derived.Count("Step"), 1) << "a method registered on a base class reaches derived components";
    EXPECT_TRUE(bystander.calls.empty());
    // The exception does not leave Advance; it appears as exactly one logged error that contains
    // its message.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("receiver failed"), std::string::npos);
}

TEST_F(AnimationFixture, ReceiverThatDestroysItsObjectEndsTheAdvance) {
    EventLog* log;
    Animator& animator = MakeAnimated("Enemy", &log);
    animator.GetObject().AddComponent<animation_tests::Destroyer>();
    // Idle ends a loop at 1, 2 and 3 s, so without the destruction this advance would fire the
    // event three times.
    animator.Advance(3.5);
    EXPECT_EQ(log->Count("Step"), 1) << "the later loops of the same advance do not fire";
    EXPECT_EQ(world.Engine().Animation().ActiveCount(), 0u);
}

TEST_F(AnimationFixture, TemplateAnimatorLoadsItsControllerByName) {
    SceneObject& copy = Instantiate(world.Engine().Assets().LoadTemplate("Enemy"));
    auto* animator = copy.GetComponent<Animator>();
    // Stops the test on failure, because the lines below go through the pointer.
    ASSERT_NE(animator, nullptr);
    ASSERT_NE(animator->RuntimeAnimatorController(), nullptr);
    EXPECT_EQ(animator->RuntimeAnimatorController()->Name(), "Enemy");
    animator->SetTrigger("attack");
    // Half a second of frames is enough to pass the attack's event, which lies at half of its 0.6
    // s clip.
    world.Frames(30);
    EXPECT_EQ(copy.GetComponent<EventLog>()->Count("Attack"), 1);
}

TEST_F(AnimationFixture, MissingControllerIsAnErrorNamingItAtLoad) {
    try {
        world.Engine().Assets().LoadTemplate("MissingController");
        FAIL() << "expected the template to fail";
    } catch (const JsonMappingException& e) {
        // The error must name both the controller that is missing and the template that asks for
        // it, since either could be the one to correct.
        EXPECT_NE(std::string(e.what()).find("Animator controller 'NoSuchController' not found"),
                  std::string::npos)
            << e.what();
        EXPECT_NE(std::string(e.what()).find("Templates/MissingController.json"), std::string::npos)
            << e.what();
    }
    // Asked for directly, the same missing controller is a failed lookup and not a fault of a
    // document, hence the other exception type.
    EXPECT_THROW(Assets().LoadController("NoSuchController"), KeyNotFoundException);
}

TEST_F(AnimationFixture, BrokenControllerDocumentsNameTheirProblem) {
    // The name of a controller document and a part of the error it must cause. MissingBase refers
    // to a controller that does not exist, and this too has to arrive as a format error of the
    // document that refers to it.
    const std::pair<const char*, const char*> cases[] = {
        {"BadDestination", "unknown state 'Nowhere'"},
        {"BadMode", "tests parameter 'speed' with a mode its type lacks"},
        {"MissingBase", "Animator controller 'NoSuchController' not found"},
        {"BadTrack", "Colour"},
    };
    for (const auto& [name, problem] : cases) {
        try {
            Assets().LoadController(name);
            // Records the failure and goes on to the next document, where FAIL would end the test.
            ADD_FAILURE() << name << " loaded";
        } catch (const FormatException& e) {
            EXPECT_NE(std::string(e.what()).find(problem), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(std::string("Animators/") + name + ".json"),
                      std::string::npos)
                << e.what();
        }
    }
}

TEST(AnimationClipTests, RefusesANonPositiveLengthAndEventsOutsideTheClip) {
    EXPECT_THROW(AnimationClip("a", 0.0f, false), ArgumentOutOfRangeException);
    // The event at 1.5 s lies beyond the clip's length of 1 s.
    EXPECT_THROW(AnimationClip("a", 1.0f, false, {{1.5f, "Late"}}), ArgumentOutOfRangeException);
    // Given in the wrong order on purpose: the clip sorts its events by time, so "A" at 0.2 comes
    // first.
    const AnimationClip clip("a", 1.0f, false, {{0.8f, "B"}, {0.2f, "A"}});
    EXPECT_EQ(clip.Events()[0].functionName, "A");
}
