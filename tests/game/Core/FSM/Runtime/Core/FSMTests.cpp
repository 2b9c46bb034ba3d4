/*
 * Builds small state graphs in code, runs them through the game's factory and machine, and checks
 * which nodes are asked, entered and left, and in what order. The test nodes answer from flags in
 * a shared Owner and write their calls to its log, which many tests compare with an exact list of
 * lines. A new machine stands at an entry point; Update first tries to enter an entry node, and
 * once in a state it updates that state and, if it may exit, offers it its connections. Many tests
 * therefore call Update once, empty the log, and examine the next call.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Exceptions.h"
#include "game/Core/FSM/Runtime/Abstractions/TriggerBaseState.h"
#include "game/Core/FSM/Runtime/Core/FSM.h"
#include "game/Core/FSM/Runtime/Core/FSMFactory.h"

namespace {

using game::FSMEntity;

// What the test nodes do and answer, by node name, and what they saw.
struct Owner {
    // The nodes read these maps at each call, so a flag changed between two updates takes effect
    // in the next one.
    std::map<std::string, bool> canEnter;
    std::map<std::string, bool> canExit;
    std::map<std::string, bool> condition;
    std::vector<std::string> log;

    bool Flag(const std::map<std::string, bool>& flags, const std::string& name) const {
        const auto found = flags.find(name);
        // A name without an entry answers true, so a test sets only the refusals it needs.
        return found == flags.end() || found->second;
    }
};

struct StateRecord : game::FSMStateData {
    std::string name;
};
struct TriggerRecord : game::TriggerStateData {
    std::string name;
};
struct ActionRecord : game::FSMStateData {
    std::string name;
};
// TestResolver has no branch for this type, so building a graph that holds it fails, and TypeName
// appears in the expected message.
struct UnmappedRecord : game::FSMStateData {
    static constexpr std::string_view TypeName = "Tests.UnmappedRecord";
};

// Declared ahead because the node classes log each other's names, while the definition needs those
// classes complete for its casts.
std::string Name(const FSMEntity* entity);

class TestState : public game::FSMState {
public:
    TestState(Owner& owner, std::string stateName) : _owner(owner), name(std::move(stateName)) {}
    bool CanEnter(FSMEntity* previous) override {
        _owner.log.push_back(name + ".CanEnter(" + Name(previous) + ")");
        return _owner.Flag(_owner.canEnter, name);
    }
    // Not logged: a state that refuses to leave shows only as an OnUpdate line with nothing after
    // it.
    bool CanExit(FSMEntity*) override { return _owner.Flag(_owner.canExit, name); }
    void OnEnter(FSMEntity* previous) override {
        _owner.log.push_back(name + ".OnEnter(" + Name(previous) + ")");
        game::FSMState::OnEnter(previous);
    }
    void OnExit(FSMEntity* nextState) override {
        _owner.log.push_back(name + ".OnExit(" + Name(nextState) + ")");
    }
    void OnUpdate() override { _owner.log.push_back(name + ".OnUpdate"); }

    Owner& _owner;
    std::string name;
};

class TestTrigger : public game::TypedTriggerBaseState<TriggerRecord> {
public:
    TestTrigger(Owner& owner, const TriggerRecord& data) : TypedTriggerBaseState(data), _owner(owner) {}
    // Asked only while the trigger has passes left; a spent trigger goes straight to OnCanNotExit
    // and leaves no Condition line.
    bool TriggerCondition(FSMEntity* previous) override {
        _owner.log.push_back(Data.name + ".Condition(" + Name(previous) + ")");
        return _owner.Flag(_owner.condition, Data.name);
    }
    FSMEntity* EnterAndGetNext(FSMEntity* previous) override {
        _owner.log.push_back(Data.name + ".Pass(" + Name(previous) + ")");
        // The base class chooses the node to go on to; this override only adds the Pass line
        // before it.
        return TypedTriggerBaseState::EnterAndGetNext(previous);
    }
    void OnCanNotExit() override { _owner.log.push_back(Data.name + ".OnCanNotExit"); }
    const std::string& TriggerName() const { return Data.name; }

    Owner& _owner;
};

class TestAction : public game::FSMStateThroughTransition {
public:
    TestAction(Owner& owner, std::string actionName) : _owner(owner), name(std::move(actionName)) {}
    FSMEntity* EnterAndGetNext(FSMEntity* previous) override {
        _owner.log.push_back(name + ".Act(" + Name(previous) + ")");
        // Follows the first connection and ignores any others. Without a connection it returns
        // null, which the machine must report as an error.
        return next.empty() ? nullptr : next.front();
    }
    void OnExit() override { _owner.log.push_back(name + ".OnExit"); }

    Owner& _owner;
    std::string name;
};

// Neither a state nor a transition, so a test can lead a chain to a kind of node the machine does
// not know.
class OddEntity : public FSMEntity {};

// Gives the text by which a node appears in the logs: its own name, entry for the entry point,
// null for no node and ? for anything else, such as OddEntity.
std::string Name(const FSMEntity* entity) {
    if (!entity) return "null";
    if (auto* state = dynamic_cast<const TestState*>(entity)) return state->name;
    if (auto* trigger = dynamic_cast<const TestTrigger*>(entity)) return trigger->TriggerName();
    if (auto* action = dynamic_cast<const TestAction*>(entity)) return action->name;
    if (dynamic_cast<const game::FSMEntryPointState*>(entity)) return "entry";
    return "?";
}

class TestResolver : public game::IFSMStateResolver<Owner> {
public:
    // Makes a new node on each call, even for a record it has seen before, so two machines or two
    // graph nodes never share one.
    std::unique_ptr<FSMEntity> Resolve(Owner& owner, const game::FSMStateData* data) override {
        if (auto* state = dynamic_cast<const StateRecord*>(data))
            return std::make_unique<TestState>(owner, state->name);
        if (auto* trigger = dynamic_cast<const TriggerRecord*>(data))
            return std::make_unique<TestTrigger>(owner, *trigger);
        if (auto* action = dynamic_cast<const ActionRecord*>(data)) {
            if (action->name == "odd") return std::make_unique<OddEntity>();
            return std::make_unique<TestAction>(owner, action->name);
        }
        // The factory adds the graph and the node to this text, as the last test expects.
        throw engine::ArgumentOutOfRangeException(
            std::string("Specified argument was out of the range of valid "
                        "values. (Parameter '") +
            std::string(UnmappedRecord::TypeName) + "')");
    }
};

// Builds graphs node by node: A("state"), T("trigger", order, maxPassCount), X("action").
class GraphBuilder {
public:
    // The bad-graph test finds this name in the error messages.
    GraphBuilder() { graph.SetAssetName("TestGraph"); }

    GraphBuilder& State(int id, std::string name, std::vector<int> connections, bool entry = false) {
        auto record = std::make_shared<StateRecord>();
        record->name = std::move(name);
        return Node(id, record, std::move(connections), entry);
    }
    // A trigger that sets neither number has order 0 and may pass once.
    GraphBuilder& Trigger(int id, std::string name, std::vector<int> connections, int order = 0,
                          int maxPassCount = 1, bool entry = false) {
        auto record = std::make_shared<TriggerRecord>();
        record->name = std::move(name);
        record->order = order;
        record->maxPassCount = maxPassCount;
        return Node(id, record, std::move(connections), entry);
    }
    GraphBuilder& Action(int id, std::string name, std::vector<int> connections) {
        auto record = std::make_shared<ActionRecord>();
        record->name = std::move(name);
        return Node(id, record, std::move(connections), false);
    }
    // Connections are node Ids and may name nodes added later. Nothing is checked here, neither
    // duplicate Ids nor missing targets, so a test can make a broken graph on purpose.
    GraphBuilder& Node(int id, std::shared_ptr<game::FSMStateData> record, std::vector<int> connections,
                       bool entry) {
        game::FSMNodeLinkData node;
        node.Data = std::move(record);
        node.Id = id;
        node.Connections = std::move(connections);
        node.IsEntry = entry;
        graph.Nodes.push_back(std::move(node));
        return *this;
    }

    game::FSMDataObject graph;
};

class FSMTests : public ::testing::Test {
protected:
    std::unique_ptr<game::FSM> Build(const game::FSMDataObject& graph) {
        // Machines built in one test share this owner, so flags and log lines carry over from one
        // machine to the next unless the test resets them.
        return factory.Create(owner, graph);
    }
    std::string Current(const game::FSM& machine) const { return Name(machine.CurrentState()); }
    // Hands over the lines so far and leaves the log empty, so the next comparison sees only what
    // came after.
    std::vector<std::string> TakeLog() { return std::exchange(owner.log, {}); }

    Owner owner;
    // Declared before factory, which is constructed from it.
    TestResolver resolver;
    game::FSMFactory<Owner> factory{resolver};
};

std::vector<std::string> Names(const FSMEntity::Links& entities) {
    std::vector<std::string> names;
    for (const FSMEntity* entity : entities) names.push_back(Name(entity));
    return names;
}

TEST_F(FSMTests, BuildPutsThroughTransitionsFirstByOrderDescendingAndKeepsEntryNodesInNodeOrder) {
    GraphBuilder b;
    // A lists its connections as B, T5, X, T10, T5b, Tneg. Sorted, the triggers and the action
    // come first: 10, then the two fives in their listed order, then X, which has no order set and
    // lands between 5 and -1, then Tneg. The state B comes last although it was listed first.
    b.State(1, "A", {2, 3, 4, 5, 6, 7}, true)
        .State(2, "B", {})
        .Trigger(3, "T5", {2}, 5)
        .Action(4, "X", {2})
        .Trigger(5, "T10", {2}, 10)
        .Trigger(6, "T5b", {2}, 5)
        .Trigger(7, "Tneg", {2}, -1)
        .Trigger(8, "Tentry", {2}, 99, 1, true);
    const auto machine = Build(b.graph);
    // Before the first Update the current state is the entry point, so its links are the entry
    // nodes. Tentry stays behind A despite its order of 99, since order does not sort entry nodes.
    const auto& entry = *machine->CurrentState();
    EXPECT_EQ(Names(entry.Next()), (std::vector<std::string>{"A", "Tentry"}));
    EXPECT_EQ(Names(entry.Next()[0]->Next()),
              (std::vector<std::string>{"T10", "T5", "T5b", "X", "Tneg", "B"}));
}

TEST_F(FSMTests, WithoutEnterableEntryNodeTheMachineStaysAtTheEntryPoint) {
    GraphBuilder b;
    b.State(1, "A", {});
    // No node is marked as entry, so the updates have nothing to ask and the log stays empty.
    auto machine = Build(b.graph);
    machine->Update();
    machine->Update();
    EXPECT_EQ(Current(*machine), "entry");
    EXPECT_TRUE(TakeLog().empty());

    GraphBuilder refusing;
    refusing.State(1, "A", {}, true);
    // The entry nodes are asked again on each Update, so the machine starts as soon as this flag
    // changes.
    owner.canEnter["A"] = false;
    machine = Build(refusing.graph);
    machine->Update();
    EXPECT_EQ(Current(*machine), "entry");
    owner.canEnter["A"] = true;
    machine->Update();
    EXPECT_EQ(Current(*machine), "A");
}

TEST_F(FSMTests, TheEarlierEntryNodeWinsAndAStateEnteredGetsItsFirstUpdateNextFrame) {
    GraphBuilder b;
    b.State(1, "A", {}, true).State(2, "B", {}, true);
    auto machine = Build(b.graph);
    // Once A has accepted, B is not asked, and A gets no OnUpdate within the call that enters it.
    machine->Update();
    EXPECT_EQ(Current(*machine), "A");
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"A.CanEnter(entry)", "A.OnEnter(entry)"}));
    machine->Update();
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"A.OnUpdate"}));
}

TEST_F(FSMTests, UpdateOffersTriggersBeforeStatesAndCallsOnCanNotExitOnRefusal) {
    GraphBuilder b;
    b.State(1, "A", {2, 3}, true).State(2, "B", {}).Trigger(3, "T", {4}).State(4, "C", {});
    auto machine = Build(b.graph);
    machine->Update();
    TakeLog();
    owner.condition["T"] = false;
    machine->Update();
    // B is listed before T among the connections, yet T is asked first. The refusal does not end
    // the search: B is asked next, and A exits only after B has accepted.
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"A.OnUpdate", "T.Condition(A)", "T.OnCanNotExit",
                                                   "B.CanEnter(A)", "A.OnExit(B)", "B.OnEnter(A)"}));
    EXPECT_EQ(Current(*machine), "B");
}

TEST_F(FSMTests, AStateThatWillNotExitIsNeverAskedAboutItsCandidates) {
    GraphBuilder b;
    b.State(1, "A", {2, 3}, true).State(2, "B", {}).Trigger(3, "T", {2});
    auto machine = Build(b.graph);
    machine->Update();
    TakeLog();
    owner.canExit["A"] = false;
    machine->Update();
    // T and B would both accept, but neither leaves a line, because A refused to exit before any
    // candidate was offered.
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"A.OnUpdate"}));
    EXPECT_EQ(Current(*machine), "A");
}

TEST_F(FSMTests, TriggersPassAsOftenAsTheirLimitAllows) {
    struct Case {
        int maxPassCount;
        int expectedPasses;
    };
    // A limit of zero or less means no limit: over five updates 0 and -3 allow five passes, while
    // 1 and 2 stop at one and two.
    for (const Case c : {Case{1, 1}, Case{2, 2}, Case{0, 5}, Case{-3, 5}}) {
        GraphBuilder b;
        // A loops back to itself through the trigger; B is the way out once the trigger is spent.
        b.State(1, "A", {2, 3}, true).Trigger(2, "T", {1}, 0, c.maxPassCount).State(3, "B", {});
        // Keeps the machine in A after the trigger is spent, so the remaining frames offer the
        // trigger again and it must go on refusing.
        owner.canEnter["B"] = false;
        auto machine = Build(b.graph);
        // This update only enters A. Each of the next five can pass T at most once, because A,
        // entered again, waits for the next frame.
        machine->Update();
        for (int frame = 0; frame < 5; ++frame) machine->Update();
        int passes = 0;
        for (const std::string& line : TakeLog()) passes += line == "T.Pass(A)";
        EXPECT_EQ(passes, c.expectedPasses) << "maxPassCount " << c.maxPassCount;
    }
}

TEST_F(FSMTests, AChainHandsOnTheStateThenThePassedTransitionAsPrevious) {
    GraphBuilder b;
    b.State(1, "A", {2}, true).Trigger(2, "T", {3}).Action(3, "X", {4}).Action(4, "Y", {5}).State(5, "B", {});
    auto machine = Build(b.graph);
    machine->Update();
    TakeLog();
    machine->Update();
    // X is given A, the state that was left, and not the trigger T. From then on each node gets
    // the transition just passed: Y gets X, and B gets Y in both of its calls. A exits before T
    // passes, and B is asked only at the very end.
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"A.OnUpdate", "T.Condition(A)", "A.OnExit(T)", "T.Pass(A)",
                                                   "X.Act(A)", "X.OnExit", "Y.Act(X)", "Y.OnExit",
                                                   "B.CanEnter(Y)", "B.OnEnter(Y)"}));
    EXPECT_EQ(Current(*machine), "B");
}

// A has Id 1 and T Id 2, and the actions follow from 3, each connected to the next Id. With 16
// actions, X0 to X15 take the Ids 3 to 18 and X15 leads to B at 19.
GraphBuilder ChainOf(int furtherTransitions) {
    GraphBuilder b;
    b.State(1, "A", {2}, true).Trigger(2, "T", {3});
    for (int i = 0; i < furtherTransitions; ++i) b.Action(3 + i, "X" + std::to_string(i), {4 + i});
    b.State(3 + furtherTransitions, "B", {});
    return b;
}

TEST_F(FSMTests, AChainMayPassSixteenFurtherTransitionsButNotSeventeen) {
    const GraphBuilder sixteen = ChainOf(16);
    auto machine = Build(sixteen.graph);
    machine->Update();
    machine->Update();
    EXPECT_EQ(Current(*machine), "B");

    // X16 is the seventeenth transition after T, one more than the limit.
    const GraphBuilder seventeen = ChainOf(17);
    machine = Build(seventeen.graph);
    machine->Update();
    TakeLog();
    try {
        machine->Update();
        FAIL() << "a chain of seventeen further transitions ran";
    } catch (const engine::InvalidOperationException& e) {
        // The message names the types of the two nodes, not their own names, hence TestState
        // twice.
        EXPECT_STREQ(e.what(), "Infinity loop detected current state: TestState, next: TestState");
    }
    const std::vector<std::string> log = TakeLog();
    // The seventeenth transition has acted and exited when the error is raised.
    ASSERT_GE(log.size(), 2u);
    EXPECT_EQ(log[log.size() - 2], "X16.Act(X15)");
    EXPECT_EQ(log.back(), "X16.OnExit");
    // The error leaves the current state as it was: A is still current, and the log ends before B
    // is asked.
    EXPECT_EQ(Current(*machine), "A");
}

TEST_F(FSMTests, AChainReachingARefusingNodeFailsAfterCountingThePass) {
    GraphBuilder b;
    b.State(1, "A", {2}, true).Trigger(2, "T", {3}).State(3, "B", {});
    // B refuses only after A has been told to exit and T has passed, so the machine cannot fall
    // back on another candidate and raises an error.
    owner.canEnter["B"] = false;
    auto machine = Build(b.graph);
    machine->Update();
    try {
        machine->Update();
        FAIL() << "the refused state was entered";
    } catch (const engine::InvalidOperationException& e) {
        EXPECT_STREQ(e.what(),
                     "Try transit from trigger to state that cannot enter from TestState to TestState");
    }
    EXPECT_EQ(Current(*machine), "A");
    TakeLog();
    // The pass was counted: the trigger is refused without its condition being asked.
    owner.canEnter["B"] = true;
    machine->Update();
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"A.OnUpdate", "T.OnCanNotExit"}));
}

TEST_F(FSMTests, AChainLeadingNowhereOrToAnOddNodeFails) {
    GraphBuilder nowhere;
    // X has no connection and returns null, so the chain ends without reaching a state.
    nowhere.State(1, "A", {2}, true).Trigger(2, "T", {3}).Action(3, "X", {});
    auto machine = Build(nowhere.graph);
    machine->Update();
    EXPECT_THROW(machine->Update(), engine::InvalidOperationException);

    GraphBuilder odd;
    // The resolver turns an action named odd into an OddEntity, and the message gives that type's
    // name.
    odd.State(1, "A", {2}, true).Trigger(2, "T", {3}).Action(3, "odd", {});
    machine = Build(odd.graph);
    machine->Update();
    try {
        machine->Update();
        FAIL() << "the odd node was taken";
    } catch (const engine::InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), "Unknown FSMEntity type OddEntity");
    }

    GraphBuilder empty;
    // Here the trigger itself has no connection, so the chain fails before it reaches any further
    // node.
    empty.State(1, "A", {2}, true).Trigger(2, "T", {});
    machine = Build(empty.graph);
    machine->Update();
    try {
        machine->Update();
        FAIL() << "a trigger without connections passed";
    } catch (const engine::InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), "Sequence contains no elements");
    }
}

TEST_F(FSMTests, StopExitsTheCurrentStateTowardsNoState) {
    GraphBuilder b;
    b.State(1, "A", {}, true);
    auto machine = Build(b.graph);
    machine->Update();
    TakeLog();
    // The null passed as the next node tells the state that the machine is stopping, not moving
    // on.
    machine->Stop();
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"A.OnExit(null)"}));
}

TEST_F(FSMTests, EachBuildMakesItsOwnNodesEvenFromSharedRecords) {
    GraphBuilder b;
    b.State(1, "A", {2}, true).Trigger(2, "T", {3}).State(3, "B", {});
    // A second node of the graph shares the first trigger's record.
    b.Node(4, b.graph.Nodes[1].Data, {3}, false);
    b.graph.Nodes[0].Connections.push_back(4);
    auto first = Build(b.graph);
    auto second = Build(b.graph);
    // Both triggers come from one record but must be two separate nodes.
    const auto& firstNext = first->CurrentState()->Next()[0]->Next();
    ASSERT_EQ(firstNext.size(), 2u);
    EXPECT_NE(firstNext[0], firstNext[1]);
    EXPECT_NE(first->CurrentState()->Next()[0], second->CurrentState()->Next()[0]);
    // T may pass once. The first machine uses up its own T here, and the second must still reach
    // B, which shows that passes are counted in the nodes and not in the shared record.
    first->Update();
    first->Update();
    EXPECT_EQ(Current(*first), "B");
    // The other machine's trigger has not passed.
    second->Update();
    second->Update();
    EXPECT_EQ(Current(*second), "B");
}

TEST_F(FSMTests, BadGraphsFailNamingTheGraphAndTheId) {
    GraphBuilder duplicate;
    duplicate.State(1, "A", {}, true).State(1, "B", {});
    try {
        // Two nodes claim the Id, so the message names the key and the graph but no node.
        Build(duplicate.graph);
        FAIL() << "a duplicate Id was built";
    } catch (const engine::ArgumentException& e) {
        EXPECT_STREQ(e.what(),
                     "An item with the same key has already been added. Key: 1 (state graph TestGraph)");
    }

    GraphBuilder missing;
    missing.State(1, "A", {7}, true);
    try {
        // The node named is 1, which holds the connection, while 7 is the Id that could not be
        // found.
        Build(missing.graph);
        FAIL() << "a connection to a missing Id was built";
    } catch (const engine::KeyNotFoundException& e) {
        EXPECT_STREQ(e.what(),
                     "The given key '7' was not present in the dictionary (state graph TestGraph, node 1)");
    }

    GraphBuilder unmapped;
    unmapped.State(1, "A", {}, true).Node(4, std::make_shared<UnmappedRecord>(), {}, false);
    try {
        // The resolver's message is kept with the graph and node added at its end, and the
        // exception is still an ArgumentOutOfRangeException.
        Build(unmapped.graph);
        FAIL() << "an unmapped record was built";
    } catch (const engine::ArgumentOutOfRangeException& e) {
        EXPECT_STREQ(e.what(),
                     "Specified argument was out of the range of valid values. (Parameter "
                     "'Tests.UnmappedRecord') (state graph TestGraph, node 4)");
    }
}

}  // namespace
