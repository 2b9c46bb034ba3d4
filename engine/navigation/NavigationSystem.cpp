/*
 * Keeps the graphs in use, answers nearest-point and path queries over them, and drives the agents
 * on the fixed step. A step queues the agents that await a path, serves the queue within a work
 * budget, then steps the agents. Agents and callers of RequestPath share that one first-in,
 * first-out queue; FindPath leaves its effort in _lastSearchWork, which ServeQueue adds up against
 * the budget. Components are held by raw pointer and point back to the system, so each must
 * unregister before it dies, and the destructor clears the back pointers of those still
 * registered.
 */
#include "engine/navigation/NavigationSystem.h"
#include "engine/async/WorkerGroup.h"

#include <algorithm>

#include "engine/core/Assert.h"
#include "engine/core/Exceptions.h"
#include "engine/math/Vectors.h"
#include "engine/navigation/AvoidanceAgent.h"
#include "engine/navigation/AvoidanceSimulator.h"
#include "engine/navigation/NavigationAgent.h"
#include "engine/navigation/NavigationGraphs.h"
#include "engine/scene/AssetRegistry.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace {

NavigationSystem* g_navigation = nullptr;

// Registered from here so that documents can name them whenever the navigation system is linked.
void RegisterNavigationComponents() {
    RegisterComponent<NavigationAgent>();
    RegisterComponent<AvoidanceAgent>();
    RegisterComponent<AvoidanceSimulator>();
    RegisterComponent<NavigationGraphs>();
}

}  // namespace

NavigationSystem::NavigationSystem(FrameLoop& loop, AssetRegistry* assets) : _loop(loop), _assets(assets) {
    RegisterNavigationComponents();
    _hook = _loop.AddHook(FrameStage::FixedUpdate, HookOrder::Navigation,
                          [this] { Step(float(_loop.Time().fixedDeltaTime)); });
    // The newest system becomes current and remembers the one before, which its destructor makes
    // current again, so nested systems must end in reverse order of creation.
    _previous = g_navigation;
    g_navigation = this;
}

NavigationSystem::~NavigationSystem() {
    _loop.RemoveHook(_hook);
    // Components that outlive the system (their scenes end later) must not call back.
    for (NavigationAgent* agent : _agents) {
        agent->_system = nullptr;
        agent->_pathQueued = false;
    }
    for (AvoidanceAgent* avoider : _avoiders) avoider->_system = nullptr;
    for (AvoidanceSimulator* simulator : _simulators) simulator->_system = nullptr;
    // Agents' entries have nobody awaiting them; a caller's request would otherwise never
    // complete.
    for (QueuedPath& entry : _queue) {
        if (!entry.agent) entry.request.completion.TrySetCanceled();
    }
    if (g_navigation == this) g_navigation = _previous;
}

NavigationSystem& NavigationSystem::Current() {
    ENGINE_ASSERT(g_navigation != nullptr, "no navigation system exists");
    return *g_navigation;
}

NavigationSystem* NavigationSystem::TryCurrent() {
    return g_navigation;
}

// --- Graphs.

std::shared_ptr<const NavGraph> NavigationSystem::LoadGraph(std::string_view name) {
    if (auto it = _loaded.find(name); it != _loaded.end()) return it->second;
    AssetRegistry* assets = _assets ? _assets : AssetRegistry::TryCurrent();
    const std::string assetName = std::string(kGraphFolder) + std::string(name);
    std::shared_ptr<const TextAsset> text = assets ? assets->TryLoadText(assetName) : nullptr;
    if (!text) {
        throw KeyNotFoundException("The navigation graph \"" + std::string(name) +
                                   "\" does not exist (no content asset " + assetName + ")");
    }
    std::shared_ptr<const NavGraph> graph = NavGraph::Parse(text->text, std::string(name), text->path);
    // Reached only when Parse did not throw, so a broken document is not remembered and a later
    // call reads it again.
    _loaded.emplace(std::string(name), graph);
    return graph;
}

void NavigationSystem::AddGraph(std::shared_ptr<const NavGraph> graph) {
    if (!graph) throw ArgumentNullException("AddGraph needs a graph");
    // A graph added twice keeps its first place in the order and is counted: after two additions
    // it takes two removals to go. Sameness is that of the object, not of the name.
    for (GraphUse& use : _graphs) {
        if (use.graph == graph) {
            ++use.count;
            return;
        }
    }
    _graphs.push_back({std::move(graph), 1});
}

void NavigationSystem::RemoveGraph(const NavGraph& graph) {
    for (auto it = _graphs.begin(); it != _graphs.end(); ++it) {
        if (it->graph.get() != &graph) continue;
        // The erase invalidates the iterator and may release the last owner of `graph`, so neither
        // is touched afterwards.
        if (--it->count == 0) _graphs.erase(it);
        return;
    }
}

std::vector<const NavGraph*> NavigationSystem::Graphs() const {
    std::vector<const NavGraph*> graphs;
    for (const GraphUse& use : _graphs) graphs.push_back(use.graph.get());
    return graphs;
}

NearestNode NavigationSystem::GetNearest(const Vector3& position) const {
    NearestNode best;
    for (const GraphUse& use : _graphs) {
        const NearestNode nearest = use.graph->Nearest(position);
        // Only a strictly smaller distance takes over: of two graphs both 2 units away, the one
        // added first wins.
        if (nearest.IsValid() && (!best.IsValid() || nearest.distance < best.distance)) best = nearest;
    }
    // With no graph in use the query point is its own answer, though the result stays invalid.
    // With graphs but no walkable node the positions stay zero.
    if (!best.IsValid() && _graphs.empty()) {
        best.position = position;
        best.nodePosition = position;
    }
    return best;
}

NearestNode NavigationSystem::GetNearestInFirstGraph(const Vector3& position) const {
    if (const NavGraph* first = FirstGraph()) return first->Nearest(position);
    NearestNode none;
    none.position = position;
    none.nodePosition = position;
    return none;
}

std::shared_ptr<const NavGraph> NavigationSystem::GraphNearest(const Vector3& position) const {
    const NearestNode nearest = GetNearest(position);
    // Finds the owning pointer for the raw one. An invalid result has a null graph, which matches
    // no entry because AddGraph refuses null.
    for (const GraphUse& use : _graphs) {
        if (use.graph.get() == nearest.graph) return use.graph;
    }
    return nullptr;
}

// --- Paths.

NavPath NavigationSystem::FindPath(const Vector3& from, const Vector3& to, float clearance) {
    NavPath path;
    // Set before the early returns, so that a path found without a search is charged to the budget
    // too.
    _lastSearchWork = kSearchWork;
    if (_graphs.empty()) {
        path.points = {from, to};
        return path;
    }
    const std::shared_ptr<const NavGraph> graph = GraphNearest(from);
    if (!graph) return path;
    // Both ends are looked up in the graph nearest to the start, as a path stays within one graph.
    // That graph has a walkable node, or GraphNearest would not have chosen it, so both nodes are
    // valid.
    const NearestNode start = graph->Nearest(from);
    const NearestNode end = graph->Nearest(to);
    const bool reached = _search.Run(*graph, start.node, end.node, _pathNodes);
    _lastSearchWork += _search.Expanded();

    std::vector<Vector3> corners;
    corners.reserve(_pathNodes.size() + 2);
    corners.push_back(from);
    for (int node : _pathNodes) corners.push_back(graph->NodePosition(node));
    if (reached) corners.push_back(end.position);
    // Drops corners repeated in a row, as when `from` lies exactly on the first node. `from`
    // itself remains, so the list is not empty below.
    corners.erase(std::unique(corners.begin(), corners.end(),
                              [](const Vector3& a, const Vector3& b) { return a == b; }),
                  corners.end());

    // Shortcuts across open ground: from each kept corner, on to the farthest corner in straight reach.
    path.points.push_back(corners.front());
    // Greedy: the reach grows one corner at a time and ends at the first that fails, even if a
    // later one would pass. With corners A, B, C, D and a straight walk from A to C but not to D,
    // the path is A, C, D. The directly following corner is taken untested, so each round
    // advances.
    std::size_t at = 0;
    while (at + 1 < corners.size()) {
        std::size_t next = at + 1;
        while (next + 1 < corners.size()) {
            // A straight walk costs about one step per unit of its length.
            _lastSearchWork += std::size_t(glm::distance(corners[at], corners[next + 1])) + 1;
            if (!graph->CanWalkStraight(corners[at], corners[next + 1], clearance)) break;
            ++next;
        }
        path.points.push_back(corners[next]);
        at = next;
    }
    return path;
}

Task<NavPath> NavigationSystem::RequestPath(const Vector3& from, const Vector3& to, CancellationToken token) {
    _queue.push_back({nullptr, {from, to, TaskCompletionSource<NavPath>()}});
    return _queue.back().request.completion.Task(std::move(token));
}

void NavigationSystem::QueuePendingAgents() {
    for (NavigationAgent* agent : _agents) {
        // The flag keeps an agent to one entry however many steps it waits. Its destination is
        // read when served, so changing it meanwhile needs no second entry.
        if (!agent->_pathPending || agent->_pathQueued) continue;
        agent->_pathQueued = true;
        _queue.push_back({agent, {}});
    }
}

void NavigationSystem::ServeQueue() {
    // Completing a request resumes its awaiter here, which may ask for more: those wait a step.
    std::size_t serving = _queue.size();
    // The budget is tested between searches, not within one, so a single long search can overrun
    // it but not block the queue. With a budget of 1000 and searches of 600, two are served and
    // the third waits. A budget of 0 sets no limit.
    std::size_t work = 0;
    while (serving > 0 && (_pathBudget == 0 || work < _pathBudget)) {
        QueuedPath entry = std::move(_queue.front());
        _queue.pop_front();
        --serving;
        if (NavigationAgent* agent = entry.agent) {
            agent->_pathQueued = false;
            // Its destination was cleared meanwhile.
            if (!agent->_pathPending) continue;
            const Vector3 position = agent->GetTransform().Position();
            // The same lookup FindPath makes from this position, so the graph the agent steers and
            // moves on is the one its path was found in.
            const std::shared_ptr<const NavGraph> graph = GraphNearest(position);
            agent->TakePath(FindPath(position, agent->_destination, agent->_radius).points, graph);
        } else {
            entry.request.completion.TrySetResult(FindPath(entry.request.from, entry.request.to));
        }
        work += _lastSearchWork;
    }
}

void NavigationSystem::Step(float seconds) {
    // Queueing first lets a destination set since the last step be served in this one, and
    // stepping the agents last lets them walk at once on the paths just found.
    QueuePendingAgents();
    ServeQueue();
    StepAgents(seconds);
}

// --- Registration.

void NavigationSystem::Register(NavigationAgent& agent) {
    if (agent._system) return;
    agent._system = this;
    _agents.push_back(&agent);
    _linksDirty = true;
}

void NavigationSystem::Unregister(NavigationAgent& agent) {
    // Past this test the agent is certain to be in _agents, so its erase below needs no check.
    if (agent._system != this) return;
    agent._system = nullptr;
    // The queue holds a raw pointer to the agent, so the entry must go too. The flag is set and
    // cleared together with the entry, so exactly one is found.
    if (agent._pathQueued) {
        agent._pathQueued = false;
        _queue.erase(std::find_if(_queue.begin(), _queue.end(),
                                  [&](const QueuedPath& entry) { return entry.agent == &agent; }));
    }
    _agents.erase(std::find(_agents.begin(), _agents.end(), &agent));
    _linksDirty = true;
}

void NavigationSystem::Register(AvoidanceAgent& agent) {
    if (agent._system) return;
    agent._system = this;
    agent._hasLastPosition = false;
    _avoiders.push_back(&agent);
    _linksDirty = true;
}

void NavigationSystem::Unregister(AvoidanceAgent& agent) {
    if (agent._system != this) return;
    agent._system = nullptr;
    _avoiders.erase(std::find(_avoiders.begin(), _avoiders.end(), &agent));
    _linksDirty = true;
}

void NavigationSystem::Register(AvoidanceSimulator& simulator) {
    if (simulator._system) return;
    simulator._system = this;
    _simulators.push_back(&simulator);
}

void NavigationSystem::Unregister(AvoidanceSimulator& simulator) {
    if (simulator._system != this) return;
    simulator._system = nullptr;
    _simulators.erase(std::find(_simulators.begin(), _simulators.end(), &simulator));
}

}  // namespace engine
