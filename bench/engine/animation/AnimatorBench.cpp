/*
 * Measures how long the animation system takes to advance 500 animators by one frame of 1/60 s
 * while their clips fire events. One controller is built and shared by all the animators, and each
 * scene object also carries a component whose method the events call. The timed loop calls the
 * animation system directly instead of running whole frames, and the receivers' counts become the
 * events per frame figure.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench/engine/BenchLoop.h"
#include "engine/animation/AnimationEventRegistry.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneSystem.h"

namespace animator_bench {

class Footsteps : public engine::Component {
public:
    int count = 0;
    void Footstep() { ++count; }
};

// Run (0.1 s, looping, a footstep at its start and one halfway) and Attack states: each animator
// fires an event every three frames, on average.
std::shared_ptr<engine::AnimatorController> MakeController() {
    using namespace engine;
    auto controller = std::make_shared<AnimatorController>();
    const int attack = controller->AddParameter("attack", AnimatorControllerParameterType::Trigger);
    const int speed = controller->AddParameter("speed", AnimatorControllerParameterType::Float, 1);
    const int run = controller->AddState(
        "Run",
        controller->AddClip(std::make_shared<const AnimationClip>(
            "Run", 0.1f, true, std::vector<AnimationEvent>{{0.0f, "Footstep"}, {0.05f, "Footstep"}})),
        1.0f, speed);
    const int hit = controller->AddState(
        "Attack", controller->AddClip(std::make_shared<const AnimationClip>(
                      "Attack", 0.5f, false, std::vector<AnimationEvent>{{0.25f, "Footstep"}})));
    AnimatorStateTransition toAttack;
    toAttack.destination = hit;
    toAttack.conditions.push_back({AnimatorConditionMode::If, attack, 0});
    controller->AddTransition(run, toAttack);
    // The way back has no condition, just an exit time, so an attacking animator returns to Run
    // without a parameter being set.
    AnimatorStateTransition back;
    back.destination = run;
    back.hasExitTime = true;
    back.exitTime = 1;
    controller->AddTransition(hit, back);
    return controller;
}

}  // namespace animator_bench

// The clips name their events by string, so renaming this method means changing the "Footstep"
// strings in MakeController too.
ENGINE_REGISTER_ANIMATION_EVENT(animator_bench::Footsteps, Footstep);

// 500 animators advanced by one 60 Hz frame, with their clip events.
static void BM_AnimatorsAdvanceOneFrameWithEvents(benchmark::State& state) {
    engine::Log::SetConsoleEnabled(false);
    engine::FrameLoop loop(engine_bench::FixedFrameLoopOptions());
    engine::SceneSystem scenes(loop);
    engine::AnimationSystem system(loop);
    auto controller = animator_bench::MakeController();
    std::vector<engine::Animator*> animators;
    std::vector<animator_bench::Footsteps*> receivers;
    for (int i = 0; i < 500; ++i) {
        engine::SceneObject& object = scenes.ActiveScene().CreateObject("Unit");
        auto& animator = object.AddComponent<engine::Animator>();
        receivers.push_back(&object.AddComponent<animator_bench::Footsteps>());
        animator.SetRuntimeAnimatorController(controller);
        // Seven speeds from 0.5 to 1.1 repeat over the crowd: unit 10 gets 0.5 + 3 * 0.1 = 0.8.
        // Together with the offsets below, which reach 499 * 0.0037 = 1.85 s, this keeps the
        // animators from running in step.
        animator.SetFloat("speed", 0.5f + static_cast<float>(i % 7) * 0.1f);
        animator.Advance(i * 0.0037);  // spread the phases
        animators.push_back(&animator);
    }
    std::int64_t frames = 0;
    for (auto _ : state) {
        // One animator is triggered every 20 frames, in turn: frame 0 takes animator 0, frame 40
        // animator 2, and frame 10,000 starts again at animator 0.
        if (frames % 20 == 0) animators[static_cast<std::size_t>(frames / 20 % 500)]->SetTrigger("attack");
        system.Advance(1.0 / 60.0, 1.0 / 60.0);
        ++frames;
    }
    std::int64_t events = 0;
    for (auto* receiver : receivers) events += receiver->count;
    state.counters["events/frame"] =
        benchmark::Counter(static_cast<double>(events) / static_cast<double>(frames));
    engine::Log::SetConsoleEnabled(true);
}
BENCHMARK(BM_AnimatorsAdvanceOneFrameWithEvents)->Unit(benchmark::kMicrosecond);
