/*
 * Times two costs of the state machines: stepping 200 small ones for a frame, and building one
 * from a twelve-node graph. A graph is plain data filled by AddNode; the factory works through
 * Resolver, which turns node data into a state or a trigger. Both kinds of object keep a reference
 * to one Owner, whose frame number decides when a state may be left and when a trigger passes. The
 * Owner therefore has to outlive the machines, and its frame is advanced before each timed round
 * of updates.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "game/Core/FSM/Runtime/Abstractions/TriggerBaseState.h"
#include "game/Core/FSM/Runtime/Core/FSM.h"
#include "game/Core/FSM/Runtime/Core/FSMFactory.h"
#include "tests/support/AllocationCounter.h"

namespace fsm_bench {

struct Owner {
    int frame = 0;
};

struct StateData : game::FSMStateData {};
struct TriggerData : game::TriggerStateData {
    int every = 1;
};

class CountingState final : public game::FSMState {
public:
    explicit CountingState(Owner& owner) : _owner(owner) {}
    void OnUpdate() override { ++_updates; }
    // True on even frames only, so together with a trigger of 7 both conditions hold on multiples
    // of 14: on frame 7 the trigger passes but the state does not let go.
    bool CanExit(game::FSMEntity*) override { return (_owner.frame & 1) == 0; }

private:
    Owner& _owner;
    int _updates = 0;
};

// Passes every `every`-th frame, so the machines move now and then as AI graphs do.
class FrameTrigger final : public game::TypedTriggerBaseState<TriggerData> {
public:
    FrameTrigger(Owner& owner, const TriggerData& data) : TypedTriggerBaseState(data), _owner(owner) {}
    // `every` is the divisor, so it must not be 0; frame 0 passes for any other value.
    bool TriggerCondition(game::FSMEntity*) override { return _owner.frame % Data.every == 0; }

private:
    Owner& _owner;
};

class Resolver final : public game::IFSMStateResolver<Owner> {
public:
    std::unique_ptr<game::FSMEntity> Resolve(Owner& owner, const game::FSMStateData* data) override {
        // The trigger type is tested first. Any other data, null included, gives a CountingState,
        // which takes nothing from the data.
        if (auto* trigger = dynamic_cast<const TriggerData*>(data))
            return std::make_unique<FrameTrigger>(owner, *trigger);
        return std::make_unique<CountingState>(owner);
    }
};

void AddNode(game::FSMDataObject& graph, std::shared_ptr<game::FSMStateData> data, int id,
             std::vector<int> connections, bool entry = false) {
    game::FSMNodeLinkData node;
    node.Data = std::move(data);
    node.Id = id;
    node.Connections = std::move(connections);
    node.IsEntry = entry;
    graph.Nodes.push_back(std::move(node));
}

// Walk -> (every 7th frame, unlimited) -> attack -> walk, plus an idle reached by a second trigger.
game::FSMDataObject FourNodes() {
    game::FSMDataObject graph;
    auto state = std::make_shared<StateData>();
    auto trigger = std::make_shared<TriggerData>();
    trigger->every = 7;
    trigger->maxPassCount = 0;
    AddNode(graph, state, 1, {2, 3}, true);
    AddNode(graph, trigger, 2, {3});
    AddNode(graph, state, 3, {1, 4});
    AddNode(graph, state, 4, {1});
    return graph;
}

game::FSMDataObject TwelveNodes() {
    game::FSMDataObject graph;
    auto state = std::make_shared<StateData>();
    auto trigger = std::make_shared<TriggerData>();
    for (int i = 0; i < 6; ++i) {
        // States take the even ids and triggers the odd ones, and the remainder closes the ring:
        // state 10 links to 11, 0 and 2, and trigger 11 links to 0.
        AddNode(graph, state, 2 * i, {2 * i + 1, (2 * i + 2) % 12, (2 * i + 4) % 12}, i == 0);
        AddNode(graph, trigger, 2 * i + 1, {(2 * i + 2) % 12});
    }
    return graph;
}

}  // namespace fsm_bench

// 200 machines of four-node graphs stepped once each, as 200 enemies' machines are every frame.
static void BM_FSMUpdate200Machines(benchmark::State& state) {
    fsm_bench::Owner owner;
    fsm_bench::Resolver resolver;
    game::FSMFactory<fsm_bench::Owner> factory(resolver);
    const game::FSMDataObject graph = fsm_bench::FourNodes();
    std::vector<std::unique_ptr<game::FSM>> machines;
    for (int i = 0; i < 200; ++i) machines.push_back(factory.Create(owner, graph));
    // A first step on frame 0, outside the timing and before the counter exists, so that one-time
    // work of the first Update is not measured.
    for (auto& machine : machines) machine->Update();
    testing_support::AllocationCounter allocations;
    for (auto _ : state) {
        ++owner.frame;
        for (auto& machine : machines) machine->Update();
    }
    // Averaged over iterations, so the figure stands for 200 updates and not for one.
    state.counters["allocs/op"] =
        benchmark::Counter(static_cast<double>(allocations.Count()), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_FSMUpdate200Machines);

// Building one machine of a twelve-node graph, as an enemy's initialisation does.
static void BM_FSMBuild12Nodes(benchmark::State& state) {
    fsm_bench::Owner owner;
    fsm_bench::Resolver resolver;
    game::FSMFactory<fsm_bench::Owner> factory(resolver);
    const game::FSMDataObject graph = fsm_bench::TwelveNodes();
    // The machine is a temporary, so its destruction is timed along with its construction.
    for (auto _ : state) benchmark::DoNotOptimize(factory.Create(owner, graph));
}
BENCHMARK(BM_FSMBuild12Nodes);
